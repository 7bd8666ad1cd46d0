#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WaypointIndicator.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayManager.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_Manager.h"
#include "tests/support/GameplayWorld.h"

namespace {

class WaypointSystem : public testing_support::GameplayWorld {};

// The day's start switches the markers' system on with the player's camera and body, so a
// marker the tutorial shows is drawn through the player's eyes and hides once it is reached.
TEST_F(WaypointSystem, TheDaysStartGivesItThePlayerAndSwitchesItOn) {
  ASSERT_NE(player, nullptr);
  const engine::WaypointSystem* system = world().System<engine::UiSystem>().waypoints().system();
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->camera.get(), player->pl_Controller->camera->GetComponent<engine::Camera>());
  EXPECT_EQ(system->player.get(), &player->gameObject());

  engine::GameObject* far = world().CreateObject("Laptop");
  far->transform().SetPosition(player->transform().position() + engine::Vec3{5, 0, 0});
  auto* marker = far->AddComponent<engine::WaypointIndicator>();
  EXPECT_TRUE(system->Shows(*marker));
  far->transform().SetPosition(player->transform().position() + engine::Vec3{1, 0, 0});
  EXPECT_FALSE(system->Shows(*marker)) << "the player stands by it";
  marker->hideWhenReached = false;
  EXPECT_TRUE(system->Shows(*marker)) << "a marker that stays while its target is used";
}

}  // namespace
