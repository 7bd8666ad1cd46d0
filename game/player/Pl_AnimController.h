#pragma once
// The first-person arms: walking, the throw and grab clips, the closed fists while carrying and
// the head shake.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}

namespace game {

class PickableItem;
class Pl_Controller;
class Throwable;

class Pl_AnimController : public engine::Component {
 public:
  static constexpr int kArmsLayer = 2;            // "Throw" and "Grab"
  static constexpr int kFistsLayer = 4;           // closed fists while carrying
  static constexpr int kHeadShakeLayer = 5;       // "No"
  static constexpr float kWalkSpeedScale = 2.6f;  // the capsule speed at which the walk clip plays at 1

  engine::Handle<Pl_Controller> playerController;
  engine::Handle<engine::Animator> anim;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void UpdateWalkAnim(bool isWalking, float speed);
  void ItemThrowInteract();
  void ItemPick(PickableItem* item);
  void ItemThrow(Throwable* throwable);
  void ItemPickInteract(PickableItem* item);
  void SayNoActive(bool status);

 private:
  void PlayArmsIkAnim(const char* state);
};

}  // namespace game
