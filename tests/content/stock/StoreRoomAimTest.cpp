#include <string>

#include "content/layout/ShopLayout.h"
#include "engine/physics/Collider.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_InteractionsDetector.h"
#include "game/player/Pl_Manager.h"
#include "engine/core/GameObject.h"
#include "game/stock/StockBox.h"
#include "game/stock/StockItem.h"
#include "game/stock/StockingShelf.h"
#include "game/stock/StoreRoomController.h"
#include "tests/support/GameplayWorld.h"

namespace {

using engine::Vec3;

class StoreRoomAim : public testing_support::GameplayWorld {};

// A player at a shelf's stand point finds every stock box of the shelf with the crosshair,
// standing and crouched: nothing of the shelf stands in front of a box's face.
TEST_F(StoreRoomAim, EveryStockBoxCanBeAimedAtFromItsShelfsStandPoint) {
  ASSERT_NE(player, nullptr);
  auto* room = world().FindObjectOfType<game::StoreRoomController>();
  ASSERT_NE(room, nullptr);
  ASSERT_EQ(room->shelf.size(), content::Shop().stockShelves.size());
  // Every shelf and box out, as a shop licensed for everything has them.
  for (auto& shelf : room->shelf) shelf->gameObject().SetActive(true);
  for (auto& box : room->stockBoxes) box->gameObject().SetActive(true);
  StepFrames(2);
  for (const bool crouched : {false, true}) {
    player->pl_Controller->isCrouching = crouched;
    StepSeconds(1);  // the camera settles at its height
    for (size_t s = 0; s < room->shelf.size(); ++s) {
      const Vec3 standPoint = content::Shop().stockShelves[s].standPoint.position;
      for (auto* item : room->shelf[s]->gameObject().GetComponentsInChildren<game::StockItem>()) {
        const auto* collider = item->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_NE(collider, nullptr);
        StandAndLook(standPoint, item->transform().TransformPoint(collider->center()));
        const game::Item* aimed = player->pl_InteractionsDetector->interactionObject.get();
        EXPECT_EQ(aimed, item) << "shelf " << s << ", " << item->gameObject().name
                               << (crouched ? " crouched" : " standing") << ": aimed at "
                               << (aimed ? aimed->gameObject().name : std::string("nothing"));
      }
    }
  }
}

}  // namespace
