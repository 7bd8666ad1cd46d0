/*
 * Two stateless rules that turn the aimed item and the contents of the hands into a yes or no for
 * the on-screen controls. Both branch on the item's exact class and treat missing hands as empty
 * ones, so a null `hands` never hides anything.
 */
#include "game/player/InteractionRules.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "game/checkout/CheckoutItem.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/stock/ClothBox.h"
#include "game/stock/Item.h"
#include "game/stock/StorageItem.h"

namespace game {

namespace {

// Matches the dynamic type alone: a class derived from T does not count, unlike with dynamic_cast.
template <class T>
bool IsExactly(const Item& item) {
  return typeid(item) == typeid(T);
}

}  // namespace

bool InteractButtonShown(const Item* item, const Pl_InteractionsManager* hands) {
  if (!item) return false;
  const bool holdingSingle = hands && hands->singleItem;
  const bool stackFull = hands && hands->IsStackFull();
  if (IsExactly<PickableItem>(*item)) {
    const auto& pickable = static_cast<const PickableItem&>(*item);
    if (pickable.IsProductItem()) return !holdingSingle && !stackFull;
    // Stricter than for a product: a single stacked item is enough to hide the button.
    if (pickable.NeedsEmptyStack()) return !holdingSingle && (!hands || hands->IsStackEmpty());
    return true;
  }
  if (IsExactly<ClothBox>(*item)) return !holdingSingle && !stackFull;
  return false;
}

bool InstructionShown(const Item* item, const Pl_InteractionsManager* hands) {
  if (!item) return false;
  const bool stackFull = hands && hands->IsStackFull();
  if ((IsExactly<PickableItem>(*item) || IsExactly<CheckoutItem>(*item) || IsExactly<StorageItem>(*item)) &&
      stackFull)
    return false;
  // A hired cashier works the till: no instruction to step behind it.
  const auto* counter = item->gameObject().GetComponent<CheckoutItem>();
  return !(counter && counter->cashierOnCounter);
}

}  // namespace game
