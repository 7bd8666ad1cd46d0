/*
 * Checks how the customers manager collects the stands under its container and answers queries
 * about them. The fixture creates the container and a manager pointing to it, and the tests add
 * stands, step a frame or fire the update event, then compare the list.
 */
#include "game/core/EventsManager.h"
#include "game/customers/CustomersManager.h"
#include "game/stock/Storage.h"
#include "tests/support/TestWorld.h"

namespace {

namespace EventsManager = game::EventsManager;

class StandList : public testing_support::TestWorld {
 protected:
  game::Storage* AddStand(const char* name, engine::GameObject* parent) {
    return world().CreateObject(name, &parent->transform())->AddComponent<game::Storage>();
  }
  // Must stay above the manager, whose initialiser reads it: members are initialised in the order
  // they are declared.
  engine::GameObject* container = world().CreateObject("StandsContainer");
  game::CustomersManager* manager = [this] {
    auto* m = world().CreateObject("CustomersManager")->AddComponent<game::CustomersManager>();
    m->storageContainer = container;
    return m;
  }();
};

TEST_F(StandList, ListsTheActiveStandsUnderTheContainerInHierarchyOrder) {
  game::Storage* first = AddStand("A", container);
  game::Storage* hidden = AddStand("B", container);
  hidden->gameObject().SetActive(false);
  // C sits one level deeper, under an object that is no stand itself. The expected order A, C, D
  // shows that a group's children come before its next sibling.
  auto* group = world().CreateObject("Group", &container->transform());
  game::Storage* nested = AddStand("C", group);
  game::Storage* last = AddStand("D", container);
  StepFrames(1);

  const auto* stands = EventsManager::DoFireGetAllStorages();
  ASSERT_NE(stands, nullptr);
  ASSERT_EQ(stands->size(), 3u);
  EXPECT_EQ((*stands)[0], first);
  EXPECT_EQ((*stands)[1], nested);
  EXPECT_EQ((*stands)[2], last);
  EXPECT_EQ(EventsManager::DoFireGetStorageContainer(), &container->transform());

  // The update event makes the manager gather again, and the reactivated stand raises the count
  // from 3 to 4.
  hidden->gameObject().SetActive(true);
  EventsManager::DoFireOnUpdateStorages();
  EXPECT_EQ(manager->storages.size(), 4u);
  manager->UpdateStorages(false, *first);
  // Removing the same stand again must change nothing: the count goes from 4 to 3 and stays there.
  manager->UpdateStorages(false, *first);
  EXPECT_EQ(manager->storages.size(), 3u);
}

// Both queries return null when no handler is registered, so callers have to check before using
// the result.
TEST_F(StandList, NobodyAnswersWhileTheManagerIsDisabled) {
  manager->SetEnabled(false);
  EXPECT_EQ(EventsManager::DoFireGetAllStorages(), nullptr);
  EXPECT_EQ(EventsManager::DoFireGetStorageContainer(), nullptr);
}

}  // namespace
