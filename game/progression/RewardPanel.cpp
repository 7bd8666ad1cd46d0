/*
 * Shows the confirmation panel for a while through a routine that a new call restarts.
 */
#include "game/progression/RewardPanel.h"

#include "engine/core/Log.h"

namespace game {

void RewardPanel::Awake() {
  if (!ins) ins = this;
}

void RewardPanel::ShowConfirmReward() {
  // A second call 1 second after the first keeps the panel up until 5.5 seconds instead of 4.5.
  StopCoroutine(cor1);
  cor1 = StartCoroutine(Confirm());
  if (cor1 == 0) engine::Log::Warning("The reward confirmation cannot show: its canvas is hidden");
}

engine::Routine RewardPanel::Confirm() {
  co_await engine::WaitForSeconds{kShowDelay};
  if (rewardPanel) rewardPanel->SetActive(true);
  co_await engine::WaitForSeconds{kShowSeconds};
  if (rewardPanel) rewardPanel->SetActive(false);
}

}  // namespace game
