/*
 * Fires the aiming event by hand for a rack and a box and checks that the outline moves with the
 * aim, then that neither lights up once the player holds an object alone.
 */
#include "tests/game/stock/ShopFixtures.h"

namespace {

namespace EventsManager = game::EventsManager;

class AimOutline : public stock_fixtures::Shop {};

TEST_F(AimOutline, RacksAndBoxesLightUpWhileAimedAtWithNoObjectHeldAlone) {
  game::Storage* stand = stock_fixtures::MakeStand(world(), {{.points = 2, .label = false}});
  game::HangerContainer* rack = stand->HangerContainers[0].get();
  spawner->SpawnItem(game::ClotheDataType::MensShirt1);
  game::ClothBox* box = spawner->SpawnedBoxes[0].get();
  StepFrames(1);

  EventsManager::DoFireOnItemInteract(rack);
  EXPECT_TRUE(rack->highlighter->enabled());
  EXPECT_FALSE(box->highlighter->enabled());
  // The rack gets no event of its own for losing the aim; the event for the box must switch it
  // off.
  EventsManager::DoFireOnItemInteract(box);
  EXPECT_FALSE(rack->highlighter->enabled());
  EXPECT_TRUE(box->highlighter->enabled());
  EXPECT_TRUE(box->touchInput->activeSelf());

  game::PickableItem* crate = player_fixtures::MakeHandObject(world(), {0, 0.3f, 1});
  // Gives the crate a frame to start before it is picked up.
  StepFrames(1);
  crate->Interact();
  EventsManager::DoFireOnItemInteract(rack);
  EXPECT_FALSE(rack->highlighter->enabled()) << "not while holding an object alone";
  EventsManager::DoFireOnItemInteract(box);
  EXPECT_FALSE(box->highlighter->enabled());
}

}  // namespace
