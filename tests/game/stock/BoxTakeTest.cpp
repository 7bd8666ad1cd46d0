/*
 * Follows a delivery box through its takes, from the first item to the removal of the empty box.
 * Each Interact moves at most one item from the box to the player's pile, so the tests compare
 * both counts after it. A refused take must leave both as they were and show a message. The last
 * two tests cover the lid, which opens with the first take and reports a clip it cannot find.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/DB.h"
#include "game/premises/OpenCloseAnimation.h"
#include "tests/game/stock/ShopFixtures.h"

namespace {

using game::ClothBox;
using game::ClotheDataType;

class DeliveryBox : public stock_fixtures::Shop {
 protected:
  ClothBox* Deliver(ClotheDataType type) {
    spawner->SpawnItem(type);
    // A new box is added at the end of the list, so the last entry is the one just spawned.
    return spawner->SpawnedBoxes.back().get();
  }
  // Puts a single item on the player's pile straight from its resource, without a box.
  void Pick(const char* path) {
    auto* item = engine::Instantiate(engine::Resources::Load(path))->GetComponent<game::ClotheData>();
    StepFrames(1);  // the pick-up part starts
    item->pickable->Interact();
  }
};

TEST_F(DeliveryBox, OfEightIsEmptiedInEightTakesAndRemovedJustAfterTheLast) {
  ClothBox* box = Deliver(ClotheDataType::MensShirt1);
  ASSERT_EQ(box->spawner->SpawnedItems.size(), 8u);
  // A handle turns false once its object is destroyed, whereas the raw pointer could not be tested
  // after the removal.
  engine::Handle<ClothBox> handle = box;
  StepFrames(1);
  for (int take = 1; take <= 8; ++take) {
    box->Interact();
    EXPECT_EQ(player.stack->GetCurrentStackCount(), take);
    // The two counts add up to eight at each step: after take 3 the pile holds 3 and the box 5.
    EXPECT_EQ(box->spawner->SpawnedItems.size(), static_cast<size_t>(8 - take));
  }
  EXPECT_TRUE(box->spawner->IsCrateEmpty());
  EXPECT_EQ(spawner->SpawnedBoxes.size(), 1u);
  // The two steps check at about 0.05 s and 0.15 s, on either side of the 0.1 s removal delay.
  StepSeconds(0.05f);
  EXPECT_TRUE(handle) << "still there before 0.1 s";
  StepSeconds(0.1f);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(spawner->SpawnedBoxes.empty());
}

TEST_F(DeliveryBox, RefusesShoesOntoAPileOfGarmentsAndKeepsEveryItem) {
  ClothBox* box = Deliver(ClotheDataType::BlackSneakers);
  ASSERT_EQ(box->spawner->SpawnedItems.size(), 6u);
  Pick(stock_fixtures::kShirtPath);
  ASSERT_EQ(player.stack->GetCurrentStackCount(), 1);
  box->Interact();
  EXPECT_EQ(messages->last(), "Can only pick Clothes");
  EXPECT_EQ(box->spawner->SpawnedItems.size(), 6u);
  EXPECT_FALSE(box->spawner->IsCrateEmpty());
  EXPECT_EQ(player.stack->GetCurrentStackCount(), 1);
  // Well past the removal delay, so a box wrongly taken for empty would be gone by now.
  StepSeconds(0.3f);
  EXPECT_EQ(spawner->SpawnedBoxes.size(), 1u);
}

TEST_F(DeliveryBox, OnAFullPileSaysSoAndTakesNothing) {
  ClothBox* box = Deliver(ClotheDataType::MensShirt1);
  // With room for one, the first take succeeds (8 to 7) and the second is refused.
  player.stack->MaxClotheCapacity = 1;
  box->Interact();
  box->Interact();
  EXPECT_EQ(messages->last(), "Stack is Full!");
  EXPECT_EQ(box->spawner->SpawnedItems.size(), 7u);
}

TEST_F(DeliveryBox, OpensItsLidOnTheFirstTakeAndKeepsItOpen) {
  ClothBox* box = Deliver(ClotheDataType::MensShirt1);
  auto* lid = box->gameObject().AddComponent<game::OpenCloseAnimation>();
  auto* clips = box->gameObject().AddComponent<engine::ClipPlayer>();
  for (const char* name : {"Open", "Close"}) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clips->AddClip(clip);
  }
  lid->anim = clips;
  box->Interact();
  EXPECT_EQ(lid->animState, game::AnimState::Open);
  EXPECT_TRUE(clips->IsPlaying("Open"));
  // Long enough for the Open clip to end; if the second take played it again, isPlaying would be
  // true below.
  StepSeconds(1.5f);
  box->Interact();
  EXPECT_EQ(lid->animState, game::AnimState::Open);
  EXPECT_FALSE(clips->isPlaying());
}

TEST_F(DeliveryBox, ALidWithoutItsClipSaysWhichIsMissing) {
  std::vector<std::string> errors;
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  auto* lid = world().CreateObject("Lid")->AddComponent<game::OpenCloseAnimation>();
  // The state's name is also the clip's name, which is why the error speaks of Open.
  lid->animState = game::AnimState::Open;
  lid->PlayAnimation();
  // The sink is restored before the assertions: a failing ASSERT leaves the test at once, and the
  // sink refers to the local errors list.
  engine::Log::SetSink(previous);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Animation clip not found: Open");
}

}  // namespace
