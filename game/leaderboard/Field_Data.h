#pragma once
// One row of the leaderboard: rank, avatar, shop name and store level; the player's row stands
// out (its own background, a little larger, its badge) and the first two rows carry theirs.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class Field_Data : public engine::Component {
 public:
  static constexpr float kPlayerRowScale = 1.1f;
  static constexpr float kPlayerRankShift = 35;

  engine::Handle<engine::Text> playerNametxt, playerrankTxt, scoretxt;
  engine::Handle<engine::Image> pictureImg, background;
  std::shared_ptr<const engine::Picture> playerActiveSprite;  // the player's row background
  engine::Handle<engine::GameObject> suspectBtn, firstPlaceBadge, secondPlaceBadge, PlayerBatch;

  void SetData(const std::string& name, int score, std::shared_ptr<const engine::Picture> picture, bool isPlayer,
               bool isFirstPlace, bool isSecondPlace, int rankNo);

  const std::string& PlayerName() const { return playerName_; }
  int Score() const { return score_; }
  bool IsPlayer() const { return isPlayer_; }

 private:
  std::string playerName_;
  int score_ = 0;
  bool isPlayer_ = false;
};

}  // namespace game
