/*
 * Turns a tap on a laid-out item into a scan. SetInteractable shows the outline and tap target
 * together; Interact hands the item to its counter and then hides both.
 */
#include "game/stock/ClotheCounter.h"

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Wired.h"
#include "game/stock/ClotheData.h"

namespace game {

void ClotheCounter::SetInteractable(bool status) {
  SetHighlighter(status);
  SetTouchInput(status);
}

void ClotheCounter::SetTouchInput(bool activeStatus) {
  RETURN_IF_UNWIRED(touchInputObject);
  touchInputObject->layer = engine::Layers::NameToLayer(ClotheData::kLayerTouchInput);
  touchInputObject->SetActive(activeStatus);
}

void ClotheCounter::Interact() {
  // The cast gives null both for an unset counter and for an Item that cannot scan.
  auto* scanner = dynamic_cast<ProductScanner*>(counter.get());
  if (!scanner) {
    engine::Log::Warning("{} was tapped but lies on no checkout counter", gameObject().name);
    return;
  }
  if (scanner->IsScanning()) {
    SetTouchInput(true);  // the tap hid the target; keep it for the next try
    return;
  }
  scanner->ScanProduct(*this);
  SetHighlighter(false);
  SetTouchInput(false);
}

}  // namespace game
