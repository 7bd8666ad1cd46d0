#pragma once
// Writes the game's diagnostic texts (OnDebug) to the log while switched on. One copy survives
// scene loads; later copies remove themselves.
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class Debugger : public engine::Component {
 public:
  bool enableDebug = false;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void DebugLog(std::string_view msg);
};

}  // namespace game
