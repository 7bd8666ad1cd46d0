/*
 * Registers the stand templates, then the box templates, in one call.
 */
#include "content/stock/StockTemplates.h"

namespace content {

void RegisterStock() {
  RegisterStands();
  RegisterBoxes();
}

}  // namespace content
