/*
 * Checks the player in the gameplay scene: where it starts and how its parts are linked, how it
 * answers the touch controls, and which animations its arms play. The fixture supplies the started
 * scene, the player and a driver that stands in for the fingers. Input goes in through the driver
 * or an event, frames are stepped, and the transform or animator is read afterwards. The player
 * pointer is asserted first in each test, because everything after it goes through that pointer.
 */
#include <string>

#include "content/Content.h"
#include "content/layout/ShopLayout.h"
#include "content/player/PlayerTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/TouchControls.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayManager.h"
#include "game/core/GameplayUIManager.h"
#include "game/player/Pl_AnimController.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_ControlsCanvas.h"
#include "game/player/Pl_InteractionsDetector.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/player/Pl_Manager.h"
#include "game/player/Pl_UIManager.h"
#include "tests/support/GameplayWorld.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace {

namespace EventsManager = game::EventsManager;

class PlayerTemplate : public testing_support::GameplayWorld {
 protected:
};

TEST_F(PlayerTemplate, TheGameplaySceneSetsThePlayerUpAtItsSpawnPointReadyToPlay) {
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(player->pl_Controller && player->pl_UIManager && player->pl_InteractionsDetector &&
              player->pl_InteractionsManager && player->pl_AnimController);
  EXPECT_TRUE(player->pl_Controller->isControllable);
  EXPECT_TRUE(player->pl_InteractionsDetector->canInteract);
  EXPECT_EQ(EventsManager::GetPl_InteractionManager(), player->pl_InteractionsManager.get());
  const engine::Vec3 at = player->transform().position();
  const engine::Vec3 spawn = content::Shop().playerSpawn.position;
  // Only x and z are compared with the spawn point; the height is covered by the grounded check
  // below.
  EXPECT_NEAR(at.x, spawn.x, 1e-3f);
  EXPECT_NEAR(at.z, spawn.z, 1e-3f);
  EXPECT_TRUE(player->pl_Controller->controller->isGrounded());
  EXPECT_EQ(engine::Camera::main(), player->pl_Controller->camera->GetComponent<engine::Camera>());

  game::Pl_ControlsCanvas* canvas = player->pl_UIManager->controlsCanvas.get();
  ASSERT_NE(canvas, nullptr);
  game::GameplayManager* gameplay = EventsManager::DoFireGetGameplayManager();
  // The controls canvas has to hang under the gameplay UI's container, not under the player.
  EXPECT_EQ(canvas->transform().parent(), &gameplay->uiManager->uiContainer->transform());
  for (const char* control : {"JumpBtn", "SprintBtn", "CrouchBtn"})
    EXPECT_NE(driver.Find(std::string("ControlsCanvas/") + control), nullptr) << control;
  // With nothing aimed at and nothing carried, the interact and throw buttons start hidden.
  EXPECT_FALSE(canvas->interactButton->activeSelf());
  EXPECT_FALSE(canvas->throwBtn->activeSelf());
}

TEST_F(PlayerTemplate, ThePlayerWalksAndLooksAroundTheShopThroughTheTouchControls) {
  ASSERT_NE(player, nullptr);
  const engine::Vec3 start = player->transform().position();
  // Taken before the walk, so the movement is measured against the direction the player faced at
  // the start.
  const engine::Vec3 ahead = player->transform().forward();
  driver.SetJoystick({0, 1});
  StepSeconds(0.5f);
  driver.Release("Joystick");
  const engine::Vec3 moved = player->transform().position() - start;
  // The dot product on the floor plane gives the distance walked forward; sideways drift adds
  // nothing. More than 1 unit in half a second means over 2 units per second.
  EXPECT_GT(moved.x * ahead.x + moved.z * ahead.z, 1.0f);
  EXPECT_NEAR(player->transform().position().y, start.y, 0.05f) << "walking on the floor";
  const float yaw = player->transform().eulerAngles().y;
  driver.MoveTouchpad({200, 0});
  EXPECT_GT(player->transform().eulerAngles().y, yaw + 10);
}

TEST_F(PlayerTemplate, TheArmsHaveTheStatesAndLayersTheirCodePlays) {
  ASSERT_NE(player, nullptr);
  engine::Animator* arms = player->pl_AnimController->anim.get();
  ASSERT_NE(arms, nullptr);
  EXPECT_EQ(arms->layerCount(), 6);
  // Fired directly, because the throw button is hidden while the hands are empty.
  EventsManager::DoFireOnItemThrowBtnPress();
  EXPECT_TRUE(arms->GetCurrentAnimatorStateInfo(2).IsName("Throw"));
  StepSeconds(1);
  EXPECT_FALSE(arms->GetCurrentAnimatorStateInfo(2).IsName("Throw")) << "back to rest after the clip";
  player->pl_AnimController->SayNoActive(true);
  EXPECT_TRUE(arms->GetCurrentAnimatorStateInfo(5).IsName("No"));
  StepSeconds(1.5f);
  // Nobody calls SayNoActive(false): the layer's weight must return to 0 by itself within the 1.5
  // seconds.
  EXPECT_EQ(arms->GetLayerWeight(5), 0) << "the shake's clip switches it off at its end";
  EXPECT_EQ(arms->GetLayerWeight(4), 0) << "fists open while nothing is carried";
}

}  // namespace
