#pragma once
// The change tray: every note or coin the player hands back appears at the spawn point and slides
// to a random spot of the note or coin area; the tray is cleared when the change is taken back
// or the sale is done.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Picture.h"

namespace game {

class CashGenerator : public engine::Component {
 public:
  static constexpr float kLayDuration = 1.5f;  // seconds a piece takes to reach its spot

  engine::Vec3 cashArea, coinArea;  // sizes of the two areas
  engine::Handle<engine::GameObject> cashCenter, coinCenter, spawnPoint;
  std::string cashResPath = "Gameplay/Change/Cash";
  std::string coinResPath = "Gameplay/Change/Coin";
  // Indexed by a denomination button's id.
  std::vector<std::shared_ptr<const engine::Picture>> cashSprites, coinSprites;
  std::vector<engine::Handle<engine::GameObject>> change;  // the pieces on the tray

  void OnEnable() override;
  void OnDisable() override;

  void SpawnChange(bool isCash, int id);  // on OnCashReturned
  void ClearChange();                     // on OnCashReturnedReset and OnPaymentComplete

 private:
  engine::Routine LayOnTray(engine::Handle<engine::GameObject> piece, engine::Vec3 target,
                            engine::Quat targetRotation);
};

}  // namespace game
