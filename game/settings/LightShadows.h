#pragma once
// Casts the shadows of the light it sits on while the shadows setting is on: taken from the store
// when enabled, followed at once when the setting changes. Weak phones switch them off.
#include "engine/core/Component.h"

namespace game {

class LightShadows : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateShadows(bool on);
};

}  // namespace game
