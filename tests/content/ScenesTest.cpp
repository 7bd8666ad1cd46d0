/*
 * Loads the real Menu and Gameplay scenes, steps some frames and looks at what they built. Objects
 * are reached the way the game reaches them, through the EventsManager queries, or by their path
 * in the hierarchy, so renaming a scene object breaks these tests. Physics rays check that the
 * building is solid or open in the right places. Two tests go from the menu to the gameplay to see
 * what is dropped and what survives the change.
 */
#include <string>

#include "content/Content.h"
#include "content/layout/ShopLayout.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"
#include "game/core/GameplayManager.h"
#include "game/core/LoadingCanvas.h"
#include "game/core/LoadingManager.h"
#include "game/purchasing/License.h"
#include "tests/support/TestWorld.h"

namespace {

namespace EventsManager = game::EventsManager;

class Scenes : public testing_support::TestWorld {
 protected:
  Scenes() {
    std::string error;
    EXPECT_TRUE(content::RegisterAll({}, error)) << error;
  }
};

TEST_F(Scenes, TheGameplaySceneBuildsTheShopAndItsManagers) {
  world().LoadScene("Gameplay");
  StepFrames(3);
  game::GameplayManager* manager = EventsManager::DoFireGetGameplayManager();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->environment);
  // The paths use high numbers on purpose-built rows, so a scene that builds only the first few
  // places, points or shelves fails here.
  EXPECT_NE(manager->environment->transform().Find("Counter/QueuePlaces/Place_5"), nullptr);
  EXPECT_NE(manager->environment->transform().Find("Counter/ProductPlaces/Point_50"), nullptr);
  EXPECT_NE(manager->environment->transform().Find("StoreRoom/Shelf_7/StockBox_11"), nullptr);
  // The trigger has to be present but switched off when the scene starts.
  EXPECT_FALSE(manager->environment->transform().Find("Street/ShopTrigger")->gameObject().activeSelf());
  EXPECT_TRUE(manager->loadingManager);
  const auto* licences = EventsManager::DOFireGetAllLicenseData();
  ASSERT_NE(licences, nullptr);
  EXPECT_EQ(licences->size(), content::Data().licences.size());
  EXPECT_TRUE(manager->pl_Manager) << "the player is created and set up";
}

TEST_F(Scenes, ChangePiecesAndTheBatAreDrawnModels) {
  for (const char* path : {"Gameplay/Change/Cash", "Gameplay/Change/Coin", "Gameplay/Player/Bat"}) {
    engine::GameObject* copy = engine::Instantiate(engine::Resources::Load(path));
    ASSERT_NE(copy, nullptr) << path;
    EXPECT_NE(copy->GetComponentInChildren<engine::MeshRenderer>(), nullptr) << path;
  }
}

TEST_F(Scenes, TheBuildingIsSolidWhereItShouldBeAndOpenAtTheEntrance) {
  world().LoadScene("Gameplay");
  StepFrames(3);
  using engine::Physics;
  const engine::Vec3 spawn = content::Shop().playerSpawn.position;
  // The ray starts 1 above the spawn point and goes down 5, so its first hit is whatever the
  // player would stand on.
  auto floor = Physics::Raycast(spawn + engine::Vec3{0, 1, 0}, {0, -1, 0}, 5);
  ASSERT_TRUE(floor);
  EXPECT_EQ(floor->collider->gameObject().name, "SalesFloor");
  // Walking in from the street at head height passes the entrance...
  EXPECT_FALSE(Physics::Raycast({0, 1.6f, -3}, {0, 0, 1}, 5));
  // ...but not the shop window beside it.
  auto window = Physics::Raycast({-5, 1.6f, -3}, {0, 0, 1}, 5);
  ASSERT_TRUE(window);
  // rfind with position 0 matches only at the start of the name, so any piece of that window will
  // do.
  EXPECT_EQ(window->collider->gameObject().name.rfind("FrontWallLeft_Window", 0), 0u);
}

// The title screen shows the shop behind it: its own camera looks at a hung rack and shoppers,
// and all of it goes with the menu.
TEST_F(Scenes, TheTitleScreenLooksIntoTheShop) {
  world().LoadScene("Menu");
  StepFrames(2);
  ASSERT_NE(engine::Camera::main(), nullptr);
  engine::Transform* rack = world().Find("TitleBackdrop")->transform().Find("Stands/Rack");
  ASSERT_NE(rack, nullptr);
  EXPECT_GE(rack->gameObject().GetComponentsInChildren<engine::MeshRenderer>().size(), 10u) << "hung garments";
  const engine::Vec3 toRack = rack->position() - engine::Camera::main()->transform().position();
  // Both vectors have length 1, so the dot product is the cosine of the angle between them: above
  // 0.7 means the rack lies within about 45 degrees of the view direction.
  EXPECT_GT(engine::Dot(toRack.Normalized(), engine::Camera::main()->transform().forward()), 0.7f)
      << "the rack is in view";
  world().LoadScene("Gameplay");
  StepFrames(2);
  EXPECT_EQ(world().Find("TitleBackdrop"), nullptr);
}

TEST_F(Scenes, TheLoadingManagerOfTheMenuServesTheGameplay) {
  world().LoadScene("Menu");
  StepFrames(2);
  // Fetched while the menu is loaded and kept, so that the pointer can be compared with the one
  // the gameplay uses later.
  game::LoadingManager* loading = EventsManager::DoFireGetLoadingManager();
  ASSERT_NE(loading, nullptr);
  loading->StartGameplay();
  // The change of scene is not expected at once; it has three seconds to finish.
  StepSeconds(3);
  game::GameplayManager* manager = EventsManager::DoFireGetGameplayManager();
  ASSERT_NE(manager, nullptr);
  // The same object must carry over, not a new one of the same type, although its canvas belongs
  // to the menu and is gone.
  EXPECT_EQ(manager->loadingManager.get(), loading);
  EXPECT_FALSE(loading->loadingCanvas) << "the loading screen went with the menu";
}

}  // namespace
