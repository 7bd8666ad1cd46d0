#pragma once
// Dust raised while a patch is cleaned: its puffs (child renderers) swell, drift up and fade,
// each starting a little after the one before, for as long as it plays.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class Dust : public engine::Component {
 public:
  static constexpr float kPuffSeconds = 1.2f;
  static constexpr float kRise = 0.35f;  // metres over a puff's life

  std::vector<engine::Handle<engine::MeshRenderer>> puffs;

  // Shows the dust for the given seconds, then hides it.
  void Play(float seconds);

 private:
  engine::Routine Puff(float seconds);
  engine::RoutineId playing_ = 0;
};

}  // namespace game
