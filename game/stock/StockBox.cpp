/*
 * Fills one stock box from a product template and keeps three things in step: the pile of
 * garments, the stored stock amount and the number on the label. SetData sets the type that the
 * later calls use to read and write the amount. After that, items come in through AddToBox and
 * leave through RemoveFromBox, and both finish with UpdateQuantity, which writes the pile's size
 * back to the database. The label follows from the stock amount event, not from those calls.
 */
#include "game/stock/StockBox.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/DB.h"
#include "game/core/events/StockEvents.h"
#include "game/stock/StackPick.h"
#include "game/stock/StockItem.h"
#include "game/stock/StockItemStack.h"

namespace game {

void StockBox::OnEnable() { EventsManager::OnUpdateStockAmount.Add(this, &StockBox::UpdateAmountInBox); }

void StockBox::OnDisable() { EventsManager::OnUpdateStockAmount.Remove(this, &StockBox::UpdateAmountInBox); }

void StockBox::SetData(const ProductTemplate& template_) {
  product = template_;
  const ProductData& data = template_.data;
  type = data.ClotheDataType;
  ClotheData::AssignIcon(brandIcon.get(), data.brand);
  ClotheData::AssignIcon(productIcon.get(), data.icon);
  ClotheData::AssignIcon(genderIcon.get(), data.gender);
  // Needs `type` from above, since the amount is looked up by it.
  UpdateAmountInBox();
  if (auto* stockItem = gameObject().GetComponentInChildren<StockItem>(true))
    stockItem->UpdateName(type);
  SpawnItems(template_);
}

void StockBox::SpawnItems(const ProductTemplate& template_) {
  if (isAlreadySpawned || !items) return;
  // SetData can run again for the same box; without this flag a stored amount of 5 would be
  // spawned twice and leave 10 items in the pile.
  isAlreadySpawned = true;
  const int amount = DB::GetStockAmount(type);
  for (int i = 0; i < amount; ++i) {
    engine::GameObject* copy = engine::Instantiate(template_.tmpl, transform().position(), {});
    auto* clothe = copy ? copy->GetComponent<ClotheData>() : nullptr;
    if (!clothe) return;
    // Goes through AddToStack and not AddToBox, so the count of a half-filled pile is not written
    // over the stored amount while the loop runs.
    AddToStack(*clothe);
  }
}

void StockBox::UpdateAmountInBox() {
  if (amountTxt) amountTxt->SetText(std::to_string(DB::GetStockAmount(type)));
}

void StockBox::AddToStack(ClotheData& clothe) {
  if (!items) {
    engine::Log::Error("{}: a stock box without its pile cannot take {}", gameObject().name,
                       clothe.gameObject().name);
    return;
  }
  items->AddToStack(clothe, CR_Data{{}, {}, {1, 1, 1}, kFlightDuration, kFlightHeight});
  EventsManager::DoFireOnUpdateStoreClotheList(&clothe, true);
}

void StockBox::UpdateQuantity() {
  if (items) DB::SetStockAmount(type, items->GetCurrentStackCount());
}

ClotheData* StockBox::RemoveFromBox(bool pickable) {
  ClotheData* top = items ? items->Top() : nullptr;
  if (!top) return nullptr;
  if (pickable) {
    // The item is only looked at until the carry stack accepts it, so a refusal leaves pile, count
    // and listeners as they were.
    if (!PickOntoStack(*top)) return nullptr;
    items->Forget(*top);
  } else {
    items->RemoveFromStack(nullptr);
  }
  // The size is a count of child objects, so it may be stored only after the item has left the
  // pile.
  UpdateQuantity();
  EventsManager::DoFireOnUpdateStoreClotheList(top, false);
  return top;
}

void StockBox::AddToBox(ClotheData& clothe) {
  AddToStack(clothe);
  UpdateQuantity();
}

}  // namespace game
