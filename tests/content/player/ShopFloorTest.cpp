// The player at work in the gameplay scene with the real templates: picking garments, hanging
// them on a clothes rack with the context buttons and taking them back.
#include <string>

#include "content/Content.h"
#include "content/stock/StockTemplates.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayManager.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/Pl_Manager.h"
#include "game/player/StackHandler.h"
#include "game/stock/ClotheData.h"
#include "game/stock/HangerContainer.h"
#include "game/stock/Storage.h"
#include "tests/support/GameplayWorld.h"
#include "tests/support/PlayerDriver.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::Vec3;
namespace EventsManager = game::EventsManager;

// Garments and racks are made from the real templates, placed relative to the player, and then
// worked through the same buttons the player taps.
class ShopFloor : public testing_support::GameplayWorld {
 protected:
  // Makes the garment at height -5, away from the player; a test then picks it up directly or
  // moves it into reach. The frame stepped here lets the copy start before it is used.
  game::ClotheData* Garment(game::ClotheDataType type) {
    engine::GameObject* copy =
        engine::Instantiate(engine::Resources::Load(content::ProductTemplatePath(type)), {0, -5, 0}, {});
    StepFrames(1);
    return copy ? copy->GetComponent<game::ClotheData>() : nullptr;
  }
  // A clothes rack standing 1.6 units in front of the player, facing it.
  game::Storage* Rack() {
    // The rack goes along the player's forward direction and is turned by 180 degrees from the
    // player's yaw: a player at 90 gives a rack at 270, front to front.
    const engine::Transform& body = player->transform();
    const Vec3 at = body.position() + body.forward() * 1.6f;
    engine::GameObject* stand = engine::Instantiate(
        engine::Resources::Load(content::FurnitureTemplatePath(game::ClotheDataType::ClothesRack1)), at,
        engine::Quat::Euler({0, body.eulerAngles().y + 180, 0}));
    StepFrames(2);
    return stand ? stand->GetComponent<game::Storage>() : nullptr;
  }
};

TEST_F(ShopFloor, GarmentsGoOnTheRackWithPlaceAndComeBackWithTake) {
  ASSERT_NE(player, nullptr);
  game::StackHandler& stack = *player->pl_InteractionsManager->stack;
  for (int i = 0; i < 3; ++i) {
    game::ClotheData* garment = Garment(game::ClotheDataType::MensShirt1);
    ASSERT_NE(garment, nullptr);
    ASSERT_TRUE(garment->pickable) << "product templates are pickable";
    // Interact is called directly, so the garments need not be aimed at; they only fill the stack
    // for the rack.
    garment->pickable->Interact();
  }
  ASSERT_EQ(stack.GetCurrentStackCount(), 3);
  game::Storage* stand = Rack();
  ASSERT_NE(stand, nullptr);
  game::HangerContainer* rack = stand->HangerContainers[0].get();
  // AimAt returns what the player ends up aiming at. Aiming at a hanger point must give the
  // container itself, since the context buttons act on it.
  ASSERT_EQ(testing_support::PlayerDriver(world(), *player).AimAt(*rack->Points[1]), rack);
  EXPECT_EQ(driver.Find("GenericCanvas/TakeBtn"), nullptr) << "an empty rack has nothing to take";

  driver.Tap("GenericCanvas/PlaceBtn");
  driver.Tap("GenericCanvas/PlaceBtn");
  // Gives both garments time to reach the rack before counting: of the 3 carried, 2 hang and 1
  // stays in the stack.
  StepSeconds(0.5f);
  EXPECT_EQ(rack->GetTotalItemCount(), 2);
  EXPECT_EQ(stack.GetCurrentStackCount(), 1);
  // The empty rack has taken on the type of the garments hung on it.
  EXPECT_EQ(rack->clotheType, game::ClotheDataType::MensShirt1);
  EXPECT_NE(driver.Find("GenericCanvas/TakeBtn"), nullptr);

  driver.Tap("GenericCanvas/TakeBtn");
  StepSeconds(0.6f);
  EXPECT_EQ(rack->GetTotalItemCount(), 1);
  EXPECT_EQ(stack.GetCurrentStackCount(), 2);
  // The stand's own product list must shrink along with its container's count, from 2 to 1.
  EXPECT_EQ(stand->products.size(), 1u);
}

TEST_F(ShopFloor, TheInteractButtonPicksUpTheAimedGarment) {
  ASSERT_NE(player, nullptr);
  game::ClotheData* garment = Garment(game::ClotheDataType::Dress1);
  ASSERT_NE(garment, nullptr);
  const engine::Transform& body = player->transform();
  garment->transform().SetPosition(body.position() + body.forward() * 1.2f + Vec3{0, 0.8f, 0});
  // Physics is switched on after the garment has been placed, and the second that follows lets it
  // come to rest.
  garment->pickable->UpdatePhysics(true);  // lying loose
  StepSeconds(1);
  // The position is read again after the fall, since the garment no longer lies where it was put.
  ASSERT_EQ(testing_support::PlayerDriver(world(), *player)
                .AimAt(garment->transform().position() + Vec3{0, 0.05f, 0}),
            garment->pickable.get());
  driver.Tap("ControlsCanvas/Interact");
  EXPECT_EQ(player->pl_InteractionsManager->stack->GetClotheData(), garment);
  EXPECT_NE(driver.Find("ControlsCanvas/ThrowBtn"), nullptr);
}

}  // namespace
