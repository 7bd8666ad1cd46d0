#pragma once
// One shop-section row of the grow tab. Sections are bought strictly in order: section n needs
// the n sections before it, the store level and the price (a balance equal to it is enough).
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace game {

class GrowthUI : public engine::Component {
 public:
  static constexpr std::string_view kRequiredSectionText = "Requires section {0} to be unlocked";

  int sectionId = 0;
  int storeLevel = 0;
  int price = 0;

  engine::Handle<engine::Text> requiredSectionLevel, storeLevelRequiredText, priceText;
  engine::Handle<engine::GameObject> OwnedText;
  engine::Handle<engine::Button> PurchasedBtn;

  void OnEnable() override;
  void OnDisable() override;

  void Refresh();
  void Purchase();

 private:
  engine::ListenerId listener_ = 0;
};

}  // namespace game
