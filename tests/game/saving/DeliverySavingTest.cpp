/*
 * Takes the delivery saver through a save and a later reload, with a small queue component at the
 * other end of its events. On the save event the pending lines end up as JSON under one
 * preferences key, and a newly started saver hands them back through the restart event. The stored
 * text outlives the objects, which lets one test play two days.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/PrefsStore.h"
#include "game/core/EventsManager.h"
#include "game/purchasing/CartData.h"
#include "game/saving/DeliverySavingSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using game::CartData;
using game::ClotheDataType;
namespace E = game::EventsManager;

// A delivery queue as the saver sees it: it answers with what is on its way and takes saved
// deliveries back.
class Queue : public engine::Component {
 public:
  std::vector<CartData> pending, restarted;
  void OnEnable() override {
    // Paired with the removals in OnDisable, so a destroyed queue neither answers nor receives on
    // the next day.
    E::OnGetPendingDeliveries.Add(this, &Queue::Pending);
    E::OnStartSavedDelivery.Add(this, &Queue::Restart);
  }
  void OnDisable() override {
    E::OnGetPendingDeliveries.Remove(this, &Queue::Pending);
    E::OnStartSavedDelivery.Remove(this, &Queue::Restart);
  }
  std::vector<CartData> Pending() const { return pending; }
  // Appends instead of replacing, so deliveries restarted twice would show up as extra lines in
  // the comparison.
  void Restart(const std::vector<CartData>& lines) { restarted.insert(restarted.end(), lines.begin(), lines.end()); }
};

class DeliverySaving : public testing_support::TestWorld {
 protected:
  Queue* AddQueueAndSaver() {
    engine::GameObject* object = world().CreateObject("Deliveries");
    // The queue is added before the saver so that it is already listening when the saver starts in
    // the frame below.
    auto* queue = object->AddComponent<Queue>();
    object->AddComponent<game::DeliverySavingSystem>();
    StepFrames(1);
    return queue;
  }
};

TEST_F(DeliverySaving, DeliveriesOnTheirWayAreSavedAndStartAgainTheNextDay) {
  Queue* queue = AddQueueAndSaver();
  EXPECT_TRUE(queue->restarted.empty()) << "nothing saved yet";
  const std::vector<CartData> ordered{{static_cast<ClotheDataType>(12), 4}, {static_cast<ClotheDataType>(70), 1}};
  queue->pending = ordered;
  E::DOFireOnSaveGame();
  EXPECT_EQ(engine::Prefs().GetString("DeliveryData"), R"({"deliveries":[{"type":12,"count":4},{"type":70,"count":1}]})");

  // The frame after Destroy lets the first queue and saver go before their successors are made.
  engine::Destroy(&queue->gameObject());
  StepFrames(1);
  Queue* nextDay = AddQueueAndSaver();
  EXPECT_EQ(nextDay->restarted, ordered);
}

TEST_F(DeliverySaving, NothingOnItsWayIsAnEmptyList) {
  AddQueueAndSaver();
  E::DOFireOnSaveGame();
  EXPECT_EQ(engine::Prefs().GetString("DeliveryData"), R"({"deliveries":[]})");
}

}  // namespace
