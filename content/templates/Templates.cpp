/*
 * Runs the registration of each template group in one call.
 */
#include "content/templates/Templates.h"

namespace content {

void RegisterTemplates() {
  RegisterEnvironment();
  RegisterLoading();
  RegisterProducts();
  RegisterCanvases();
  RegisterProps();
}

}  // namespace content
