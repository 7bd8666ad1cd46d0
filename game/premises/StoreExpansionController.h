#pragma once
// Opens the shop's sections: the back wall and its blocking volume stand one step further out
// per section bought (an absolute place, so the same after a reload as right after buying), and
// the lamps over the floor they open come on. The navigation mesh re-bakes itself once the moved
// wall is still, so customers walk the new floor and stands can be put there.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class StoreExpansionController : public engine::Component {
 public:
  engine::Handle<engine::GameObject> Wall;
  engine::Handle<engine::GameObject> Collider;
  float Offset_Z = -6;  // along the wall parent's local depth, per section
  // Lamps of the whole floor; those behind the wall stay off.
  std::vector<engine::Handle<engine::GameObject>> lamps;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void UpdateSection();
};

}  // namespace game
