#pragma once
// The full-screen panel of a house advert: the promoted licence or section, gently pulsing, a
// countdown with its bar, and a close button. The reward is earned when the countdown ends,
// never by closing early; either way the panel then goes. The countdown runs in real time, so
// a raised game speed does not shorten it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace game {

struct HouseOffer;

class HouseAdvertPanel : public engine::Component {
 public:
  static constexpr float kSeconds = 5;

  engine::Handle<engine::Text> titleText, detailText, priceText, countdownText;
  engine::Handle<engine::Image> countdownFill;
  engine::Handle<engine::GameObject> promotion;  // pulses while the advert runs
  engine::Handle<engine::Button> closeBtn;

  // Fills the panel with the offer (a greeting of the shop when there is none) and starts the
  // countdown; finished(earned) is called once, as the panel goes.
  void Play(const HouseOffer* offer, std::function<void(bool earned)> finished);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  float elapsed() const { return elapsed_; }

 private:
  void Finish(bool earned);
  void ShowCountdown();

  std::function<void(bool)> finished_;
  float elapsed_ = 0;
  bool playing_ = false;
  engine::ListenerId closeListener_ = 0;
};

}  // namespace game
