#pragma once
// Shared helpers of the gameplay scene: the arc movement by which items fly into a hand, onto a
// rack or into a bag, layer and parent changes, and the customers' favour test.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "game/core/CR_Data.h"

namespace engine {
class Transform;
}

namespace game {

class Utilities : public engine::Component {
 public:
  // The scene's copy, looked up again only when the remembered one has gone; null without one.
  static Utilities* _utils();

  // Flies `transform` to `data` as a routine of this component and calls `action(true)` on
  // arrival. The routine ends silently when the object is destroyed on the way. While this
  // component is inactive the object lands at once (and 0 is returned).
  engine::RoutineId StartLerpingInArc(engine::Transform& transform, const CR_Data& data,
                                      std::function<void(bool)> action);

  // Puts the object exactly on the target of `data`.
  static void OnLerpComplete(engine::Transform& transform, const CR_Data& data);
  // The object and everything below it, inactive objects included. An unknown name is logged
  // and changes nothing.
  static void ChangeLayersRecursively(engine::Transform& trans, std::string_view layerName);
  // Re-parents the object, then sets its local scale, position and rotation (Euler degrees).
  static void UpdateLocation(engine::Transform& trans, engine::Transform* parent, engine::Vec3 scale,
                             engine::Vec3 position, engine::Vec3 rotation);
  // True four times in six.
  static bool RandomnessIsInFavor();

 private:
  engine::Routine MoveInArc(engine::Handle<engine::GameObject> target, CR_Data data,
                            std::function<void(bool)> action);
};

}  // namespace game
