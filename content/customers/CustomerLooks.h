#pragma once
// What each customer looks like: low-poly people built from primitives, men and women with their
// own skin, hair, clothes and height. Workers wear the same bodies in their uniform.
#include <array>
#include <memory>

#include "content/customers/CustomerTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace content {

struct CustomerLook {
  enum class Hair { Short, Long, Bun, Cap, Ponytail, Curly };
  enum class Bottom { Trousers, Shorts, Skirt, Dress };

  bool isMale = true;
  engine::Color skin, hair, top, bottom, shoes;
  Hair hairStyle = Hair::Short;
  Bottom bottomStyle = Bottom::Trousers;
  float height = 1;  // scale of the whole body
  bool canBecomeThief = true;
  bool shortSleeves = false;
  bool beard = false;
  bool badge = false;  // a name badge on the chest (staff)
};

// The look of customer n is entry n - 1.
const std::array<CustomerLook, kCustomerCount>& CustomerLooks();

// The body under `model` (feet at its origin, facing +z, about 1.75 m tall at height 1): the
// trunk with the head on the model itself, and the arms and legs as jointed limbs the window
// poses from the customer's animator through a rig on `root` (engine/render/CharacterRig.h).
// The model is scaled by the look's height. Every part is a mesh shared by all bodies and
// coloured by its renderer's material, so a crowd draws in a few batches whatever its looks.
void AddCustomerBody(engine::GameObject& root, engine::GameObject& model, const CustomerLook& look);
// The right palm in the right forearm's space (which is scaled with the body): where the customer
// holds what it hands over.
engine::Vec3 RightPalm();
// A beanie and an eye mask over the head of a body built by AddCustomerBody, hidden until shown.
engine::GameObject& AddThiefDisguise(engine::GameObject& model);

}  // namespace content
