/*
 * Enables the animator only while the stored tutorial step equals stepId, checking on enable and
 * at each step update until disabled.
 */
#include "game/progression/TutorialBtnChecker.h"

#include "engine/core/GameObject.h"
#include "game/core/DB.h"
#include "game/core/events/ProgressionEvents.h"

namespace game {

void TutorialBtnChecker::OnEnable() {
  EventsManager::OnTutorialStepUpdate.Add(this, &TutorialBtnChecker::CheckBtnAnim);
  CheckBtnAnim();
}

void TutorialBtnChecker::OnDisable() {
  EventsManager::OnTutorialStepUpdate.Remove(this, &TutorialBtnChecker::CheckBtnAnim);
}

void TutorialBtnChecker::CheckBtnAnim() {
  if (!anim) return;
  const bool pulse = DB::TutorialStep() == stepId;
  // A repeated update stops here, so a running pulse does not start over.
  if (pulse == anim->enabled()) return;
  anim->SetEnabled(pulse);
  if (pulse) {
    anim->Play(kPulseState, 0, 0);
  } else if (trans) {
    // The animator can stop in mid-pulse, so the size is put back by hand.
    trans->transform().SetLocalScale({1, 1, 1});
  }
}

}  // namespace game
