/*
 * Drives the arms' animator from two sides: Update polls the controller for walking, while player
 * events start clips and set layer weights. Throw, grab and head shake use layers of their own,
 * apart from the walk parameters. OnEnable and OnDisable must keep matching lists, or a handler
 * would stay attached after disabling.
 */
#include "game/player/Pl_AnimController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wired.h"
#include "engine/physics/CharacterController.h"
#include "game/core/events/PlayerEvents.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_Controller.h"

namespace game {

namespace {
constexpr float kHeadShakeStart = 0.15f;  // the shake starts into its clip
}

void Pl_AnimController::Awake() {
  if (!playerController) playerController = gameObject().GetComponent<Pl_Controller>();
}

void Pl_AnimController::OnEnable() {
  EventsManager::OnItemThrowBtnPress.Add(this, &Pl_AnimController::ItemThrowInteract);
  EventsManager::OnItemPickStack.Add(this, &Pl_AnimController::ItemPick);
  EventsManager::OnItemThrow.Add(this, &Pl_AnimController::ItemThrow);
}

void Pl_AnimController::OnDisable() {
  EventsManager::OnItemThrowBtnPress.Remove(this, &Pl_AnimController::ItemThrowInteract);
  EventsManager::OnItemPickStack.Remove(this, &Pl_AnimController::ItemPick);
  EventsManager::OnItemThrow.Remove(this, &Pl_AnimController::ItemThrow);
}

void Pl_AnimController::Update() {
  RETURN_IF_UNWIRED(playerController);
  const auto* capsule = playerController->controller.get();
  UpdateWalkAnim(playerController->isWalking, capsule ? capsule->velocity().Length() : 0);
}

// Playback follows the real capsule speed: 1.3 units per second gives 1.3 / 2.6 = 0.5, half speed.
// When walking stops, WalkSpeed keeps its last value.
void Pl_AnimController::UpdateWalkAnim(bool isWalking, float speed) {
  RETURN_IF_UNWIRED(anim);
  anim->SetBool("isWalking", isWalking);
  if (isWalking) anim->SetFloat("WalkSpeed", speed / kWalkSpeedScale);
}

// The final 0 starts the clip from its beginning, even if the same one is still playing.
void Pl_AnimController::PlayArmsIkAnim(const char* state) {
  if (anim) anim->Play(state, kArmsLayer, 0);
}

void Pl_AnimController::ItemThrowInteract() { PlayArmsIkAnim("Throw"); }

void Pl_AnimController::ItemPickInteract(PickableItem*) { PlayArmsIkAnim("Grab"); }

void Pl_AnimController::ItemPick(PickableItem* item) {
  if (anim && item) anim->SetLayerWeight(kFistsLayer, item->fistCloseWeight);
}

void Pl_AnimController::ItemThrow(Throwable*) {
  if (anim) anim->SetLayerWeight(kFistsLayer, 0);
}

// Repeated calls with true do not restart a shake already in the "No" state. With false the clip
// is not stopped; its layer just loses all weight.
void Pl_AnimController::SayNoActive(bool status) {
  RETURN_IF_UNWIRED(anim);
  anim->SetLayerWeight(kHeadShakeLayer, status ? 1.0f : 0.0f);
  if (status && !anim->GetCurrentAnimatorStateInfo(kHeadShakeLayer).IsName("No"))
    anim->Play("No", kHeadShakeLayer, kHeadShakeStart);
}

}  // namespace game
