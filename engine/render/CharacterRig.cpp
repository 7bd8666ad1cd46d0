/*
 * Remembers each named limb's rest pose and sets held objects at their hands, within the rig's
 * registration in RenderScene. Hold may come before SetLimb: the entry is kept, and PlaceHeld
 * places it once the limb is named.
 */
#include "engine/render/CharacterRig.h"

#include "engine/anim/Animator.h"

namespace engine {

void CharacterRig::SetLimb(Limb limb, GameObject* object) {
  const size_t i = static_cast<size_t>(limb);
  limbs_[i].Reset(object);
  // The object's current local pose becomes the rest, so naming a limb while it is posed would
  // bake that pose in.
  if (object) rest_[i] = {object->transform().localPosition(), object->transform().localRotation()};
}

void CharacterRig::Hold(Limb limb, GameObject* object, Vec3 position, Quat rotation) {
  if (!object) return;
  held_.push_back({limb, object, position, rotation});
  Place(held_.back());
}

void CharacterRig::Place(const Held& held) const {
  const GameObject* hand = limb(held.limb);
  GameObject* object = held.object.get();
  // The entry stays in held_, so an object returned to the rig's own object goes back in the hand.
  if (!hand || !object || object->transform().parent() != &transform()) return;
  const Transform& frame = hand->transform();
  object->transform().SetPositionAndRotation(frame.TransformPoint(held.position),
                                             frame.rotation() * held.rotation);
}

void CharacterRig::PlaceHeld() const {
  for (const Held& held : held_)
    if (held.object && held.object->activeInHierarchy()) Place(held);
}

void CharacterRig::Awake() {
  if (!animator) animator = gameObject().GetComponentInChildren<Animator>(true);
}

void CharacterRig::OnEnable() {
  RenderScene::Of(gameObject().world()).rigs.Add(*this);
  hasLastRoot_ = false;  // it may have been moved while off
}

void CharacterRig::OnDisable() { RenderScene::Of(gameObject().world()).rigs.Remove(*this); }

}  // namespace engine
