/*
 * Makes a job candidate something the player can aim at and tap. While enabled it listens for the
 * item under the crosshair and shows its outline and tap target only when that item is itself. A
 * tap puts the candidate into its waiting state, announces the interview and starts a routine that
 * glides the player to the stand point.
 */
#include "game/workers/WorkerItem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/GameplayManager.h"
#include "game/core/events/GameFlowEvents.h"
#include "game/core/events/PlayerEvents.h"
#include "game/core/events/WorkerEvents.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_Manager.h"
#include "game/settings/SFX.h"
#include "game/workers/WorkerAI.h"

namespace game {

namespace E = EventsManager;

void WorkerItem::OnEnable() { E::OnItemInteract.Add(this, &WorkerItem::OnItemCrosshair); }

void WorkerItem::OnDisable() { E::OnItemInteract.Remove(this, &WorkerItem::OnItemCrosshair); }

// Also runs when another item, or null, is announced; that is how the outline and tap target are
// cleared.
void WorkerItem::OnItemCrosshair(Item* item) {
  const bool aimed = item == this;
  SetHighlighter(aimed);
  SetTouchInput(aimed);
}

void WorkerItem::Interact() {
  if (!ai) {
    engine::Log::Error("{}: a candidate's tap target without its candidate", gameObject().name);
    return;
  }
  if (aimCollider) aimCollider->SetEnabled(false);
  SetHighlighter(false);
  SetTouchInput(false);
  // Must precede the event: WorkersManager may reject the candidate while handling it, and a later
  // switch to waiting would undo the leaving state.
  ai->ActiveHiringWaitState();
  E::DoFireOnWorkerInteract(ai.get());
  const GameplayManager* gameplay = E::DoFireGetGameplayManager();
  const Pl_Manager* player = gameplay ? gameplay->pl_Manager.get() : nullptr;
  if (player && player->pl_Controller && playerStandPoint) {
    // A glide still running is stopped first, so that two routines do not pull the player at once.
    StopCoroutine(glide_);
    glide_ = StartCoroutine(GlidePlayer(player->pl_Controller));
  }
  PlaySfx(&SFX::click_clip);
}

engine::Routine WorkerItem::GlidePlayer(engine::Handle<Pl_Controller> player) {
  // Both handles are tested again each frame, since either object may go away while the routine
  // waits.
  for (float elapsed = 0; elapsed < kGlideSeconds && player && playerStandPoint;) {
    elapsed += engine::Time::deltaTime();
    const float f = std::clamp(elapsed / kGlideSeconds, 0.0f, 1.0f);
    engine::Transform& body = player->transform();
    const engine::Transform& goal = playerStandPoint->transform();
    // Blends from the current pose, not the starting one, so the move runs ahead of a linear one:
    // steps of f = 0.25 and 0.5 leave 0.75 and then 0.375 of the distance. At f = 1 nothing is
    // left.
    body.SetPositionAndRotation(engine::Lerp(body.position(), goal.position(), f),
                                engine::Quat::Slerp(body.rotation(), goal.rotation(), f));
    if (player->camera) {
      engine::Transform& camera = player->camera->transform();
      camera.SetLocalRotation(engine::Quat::Slerp(camera.localRotation(), engine::Quat{}, f));
    }
    player->rotation = engine::Lerp(player->rotation, 0.0f, f);
    co_await engine::NextFrame{};
  }
  glide_ = 0;
  if (!player || !playerStandPoint) co_return;
  const engine::Transform& goal = playerStandPoint->transform();
  // A frame passes after the last blend, so the exact end pose is set once more.
  player->transform().SetPositionAndRotation(goal.position(), goal.rotation());
  if (player->camera) player->camera->transform().SetLocalRotation(engine::Quat{});
  player->rotation = 0;
}

}  // namespace game
