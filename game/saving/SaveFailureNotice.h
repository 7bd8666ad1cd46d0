#pragma once
// Tells the player on the message strip, once while saves keep failing, that progress cannot be
// saved, where and why. The store keeps every change and retries at each commit; once a save
// succeeds again, a later failure is told afresh.
#include <string>

#include "engine/core/Component.h"

namespace engine {
struct SaveStatus;
}

namespace game {

class SaveFailureNotice : public engine::Component {
 public:
  void Update() override;

  static std::string Message(const engine::SaveStatus& status);
  // Said when the game closes with changes that could not be saved.
  static std::string LossMessage(const engine::SaveStatus& status);
};

}  // namespace game
