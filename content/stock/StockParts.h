#pragma once
// Parts shared by the stock templates: tap targets and the pick-up parts of carried objects.
#include "engine/core/GameObject.h"

namespace engine {
class Highlight;
}

namespace game {
class Item;
class PickableItem;
}  // namespace game

namespace content {

// The outline of an aimed object, off until it is aimed at.
engine::Highlight* AddOutline(engine::GameObject& object);
// A hidden trigger box on the layer "TouchInput" that uses `item` when tapped.
engine::GameObject& AddTapTarget(engine::GameObject& parent, game::Item& item, engine::Vec3 center,
                                 engine::Vec3 size);
// The same for a press-and-hold (stands).
engine::GameObject& AddHoldTarget(engine::GameObject& parent, game::Item& item, engine::Vec3 center,
                                  engine::Vec3 size);

struct PickableShape {
  engine::Vec3 colliderCenter;
  engine::Vec3 colliderSize;
  float mass = 1;
  bool physicsOn = false;  // items come packed with their physics off; boxes lie loose
  engine::Vec3 inHandPosition, inHandRotation;
  float fistCloseWeight = 0;
};

// Collider, body, pick-up and throw on a carried object; its models below `meshContainer`.
game::PickableItem& MakePickable(engine::GameObject& root, engine::GameObject& meshContainer,
                                 const PickableShape& shape);

}  // namespace content
