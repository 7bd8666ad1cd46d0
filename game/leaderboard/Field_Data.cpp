/*
 * Fills one leaderboard row from plain values: SetData stores what the getters return, writes each
 * label or image that is wired, and restyles the player's row. Run it once per freshly made row,
 * since nothing here undoes the player's look.
 */
#include "game/leaderboard/Field_Data.h"

#include "engine/ui/RectTransform.h"

namespace game {

namespace {
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void Field_Data::SetData(const std::string& name, int score, std::shared_ptr<const engine::Picture> picture,
                         bool isPlayer, bool isFirstPlace, bool isSecondPlace, int rankNo) {
  playerName_ = name;
  score_ = score;
  isPlayer_ = isPlayer;
  if (playerNametxt) playerNametxt->SetText(name);
  if (scoretxt) scoretxt->SetText(std::to_string(score));
  if (pictureImg) pictureImg->sprite = std::move(picture);
  if (playerrankTxt) playerrankTxt->SetText(std::to_string(rankNo));
  if (isPlayer) {
    if (background) background->sprite = playerActiveSprite;
    transform().SetLocalScale({kPlayerRowScale, kPlayerRowScale, 1});
    // The shift adds to the label's own place, so 10 becomes 45, and a second call would make it
    // 80.
    if (auto* rank = playerrankTxt ? playerrankTxt->gameObject().GetComponent<engine::RectTransform>() : nullptr)
      rank->anchoredPosition.x += kPlayerRankShift;
  }
  Show(suspectBtn, !isPlayer);
  Show(PlayerBatch, isPlayer);
  Show(firstPlaceBadge, isFirstPlace);
  Show(secondPlaceBadge, isSecondPlace);
}

}  // namespace game
