#pragma once
// One service row of the grow tab, paid in cash or energy once the store level allows it: the
// garbage collection clears every empty box and the floor cleaning all dirt for the rest of the
// day, each as often as wanted; the worker-hiring licence is bought once and lets job candidates
// come.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/core/Enums.h"

namespace game {

class ServicesUI : public engine::Component {
 public:
  CurrencyType currencyType = CurrencyType::Cash;
  ServicesType service = ServicesType::GarbageCollection;
  int Cost = 0;
  int requiredStoreLevel = 0;

  engine::Handle<engine::Text> storeLicenseText;
  engine::Handle<engine::Button> purchaseBtn;
  engine::Handle<engine::GameObject> ownedMark;  // in the button's place once a licence is owned

  void OnEnable() override;
  void OnDisable() override;

  void Purchase();
  void Refresh();

 private:
  // Takes the cost from the panel's currency; false when the balance is short.
  bool Pay();
  bool Owned() const;
  engine::ListenerId listener_ = 0;
};

}  // namespace game
