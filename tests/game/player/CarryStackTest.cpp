/*
 * Checks what the player and the restocker carry: the pile of products, the single object in the
 * hand, and throwing from either. Items are made loose on the floor, picked through their own
 * Interact call, and then followed through flight, pile and throw. The pile's state decides what
 * may join it, so tests that run several cases empty it in between. Picks and throws act at once,
 * while the flight onto the pile takes time, so tests step about 0.6 seconds before they read a
 * resting place.
 */
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "tests/game/player/PlayerFixture.h"

namespace {

using engine::Vec3;
using game::ClotheDataType;
using game::ClotheWearType;
using player_fixtures::MakeLooseItem;
using player_fixtures::MakePlayer;
using player_fixtures::Player;

// Top stands for all garments here. The picking cases also put a Full garment on such a pile.
constexpr ClotheWearType kGarment = ClotheWearType::Top;
constexpr ClotheWearType kShoes = ClotheWearType::Shoes;

class CarryStack : public player_fixtures::PlayerWorld {
 protected:
  // One frame lets the player's components start before anything is picked.
  CarryStack() : p(MakePlayer(world())) { StepFrames(1); }

  // A loose item, started (components start in the frame after they were made).
  game::ClotheData* Item(ClotheWearType wear) {
    // Type and wear have to agree, so shoes get a shoe type and every other wear a shirt.
    const ClotheDataType type = wear == kShoes ? ClotheDataType::BlackSneakers : ClotheDataType::MensShirt1;
    game::ClotheData* item = MakeLooseItem(world(), type, wear, {3, 0.2f, 3});
    StepFrames(1);
    return item;
  }
  void Pick(game::ClotheData* item) { item->pickable->Interact(); }
  void Carry(ClotheWearType wear, int count) {
    for (int i = 0; i < count; ++i) Pick(Item(wear));
  }

  Player p;
};

struct CapacityCase {
  ClotheWearType wear;
  int count;
  bool full;
};

TEST_F(CarryStack, CapacityDependsOnWhatThePileHolds) {
  const CapacityCase cases[] = {{kGarment, 0, false}, {kGarment, 7, false}, {kGarment, 9, false},
                                {kGarment, 10, true}, {kShoes, 5, false},   {kShoes, 6, true}};
  // The pile is shared by all cases, so each starts by emptying it. The items are destroyed too,
  // so that they do not lie about in later cases.
  for (const CapacityCase& c : cases) {
    while (!p.stack->IsStackEmpty()) engine::Destroy(&p.stack->RemoveFromStack(nullptr)->gameObject());
    Carry(c.wear, c.count);
    EXPECT_EQ(p.stack->GetCurrentStackCount(), c.count);
    EXPECT_EQ(p.stack->IsStackFull(), c.full)
        << c.count << (c.wear == kShoes ? " pairs of shoes" : " garments");
  }
  // The pile holds six pairs of shoes at this point, yet the maximum reads 10: it is the garments'
  // limit and does not follow the contents.
  EXPECT_EQ(p.stack->GetMaxCapacity(), 10);
}

TEST_F(CarryStack, EachItemArrivesOneHeightStepAboveTheLast) {
  Carry(kGarment, 3);
  game::ClotheData* fourth = Item(kGarment);
  Pick(fourth);
  StepSeconds(0.6f);
  // Three garments lie below at 0.15 each, so the fourth rests at 0.45.
  EXPECT_NEAR(fourth->transform().localPosition().y, 0.45f, 1e-5f);
  EXPECT_EQ(fourth->transform().parent(), &p.stack->transform());
  EXPECT_EQ(fourth->transform().localScale(), (Vec3{1, 0.9f, 1}));
  EXPECT_EQ(fourth->packMesh->layer, engine::Layers::NameToLayer("InPlayerHand"));
  // Takes the fourth and then the third item off the top. Two remain, so the next one belongs at 2
  // * 0.15 = 0.30, and the height after it is 0.45 again.
  p.stack->RemoveFromStack(nullptr);
  p.stack->RemoveFromStack(nullptr);
  game::ClotheData* next = Item(kGarment);
  Pick(next);
  StepSeconds(0.6f);
  EXPECT_NEAR(next->transform().localPosition().y, 0.30f, 1e-5f);
  EXPECT_NEAR(p.stack->_currentYPos, 0.45f, 1e-5f);
}

TEST_F(CarryStack, ShoesArriveAtHalfSizeWithTheirOwnHeightStep) {
  Carry(kShoes, 2);
  game::ClotheData* third = Item(kShoes);
  Pick(third);
  StepSeconds(0.6f);
  // Shoes take 0.14 each: the third pair rests on two others at 0.28.
  EXPECT_NEAR(third->transform().localPosition().y, 0.28f, 1e-5f);
  EXPECT_EQ(third->transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
}

struct PickCase {
  const char* name;
  ClotheWearType pile;
  int onPile;
  ClotheWearType item;
  const char* message;  // null: picked
};

TEST_F(CarryStack, ThePileNeverMixesGarmentsAndShoesAndRefusesWhenFull) {
  // A full pile is reported before a wrong kind: shoes offered to ten garments get "Stack is
  // Full!", not the message about clothes.
  const PickCase cases[] = {
      {"garment on an empty pile", kGarment, 0, kGarment, nullptr},
      {"shoes on an empty pile", kShoes, 0, kShoes, nullptr},
      {"garment on garments", kGarment, 4, ClotheWearType::Full, nullptr},
      {"shoes on shoes", kShoes, 2, kShoes, nullptr},
      {"shoes on garments", kGarment, 3, kShoes, "Can only pick Clothes"},
      {"garment on shoes", kShoes, 3, kGarment, "Can only pick Shoes"},
      {"garment on a full pile", kGarment, 10, kGarment, "Stack is Full!"},
      {"shoes on a full pile of garments", kGarment, 10, kShoes, "Stack is Full!"},
      {"garment on a full pile of shoes", kShoes, 6, kGarment, "Stack is Full!"},
  };
  for (const PickCase& c : cases) {
    while (!p.stack->IsStackEmpty()) engine::Destroy(&p.stack->RemoveFromStack(nullptr)->gameObject());
    Carry(c.pile, c.onPile);
    // Cleared after the pile is built, so only the tested pick can have left a message.
    messages->messages.clear();
    game::ClotheData* item = Item(c.item);
    // No frame passes between this reading and the check, so a refused item must be at exactly the
    // same place.
    const Vec3 where = item->transform().position();
    Pick(item);
    if (!c.message) {
      EXPECT_EQ(p.stack->GetClotheData(), item) << c.name;
      EXPECT_TRUE(messages->messages.empty()) << c.name;
      // A carried item is kinematic, so gravity and collisions no longer move it. A refused one
      // stays under physics.
      EXPECT_TRUE(item->pickable->rb->isKinematic()) << c.name;
    } else {
      EXPECT_EQ(p.stack->GetCurrentStackCount(), c.onPile) << c.name;
      EXPECT_EQ(messages->last(), c.message) << c.name;
      EXPECT_EQ(item->transform().position(), where) << c.name;
      EXPECT_FALSE(item->pickable->rb->isKinematic()) << c.name;
    }
  }
}

TEST_F(CarryStack, TheRestockersPileStacksTheSameWayWithoutTheCarriedLayer) {
  engine::GameObject* restocker = world().CreateObject("RestockerStack");
  auto* pile = restocker->AddComponent<game::StackHandler>();
  game::ClotheData* first = Item(kShoes);
  game::ClotheData* second = Item(kShoes);
  // Noted before stacking: only the player's pile moves items to the layer for carried things.
  const int layer = first->packMesh->layer;
  first->pickable->UpdatePhysics(false);  // as the restocker's own pick does
  second->pickable->UpdatePhysics(false);
  pile->AddToRestockerStack(*first, game::CR_Data{});
  pile->AddToRestockerStack(*second, game::CR_Data{});
  StepSeconds(0.6f);
  EXPECT_NEAR(second->transform().localPosition().y, 0.14f, 1e-5f);
  EXPECT_EQ(first->packMesh->layer, layer);
  // The list runs from the top of the pile down.
  EXPECT_EQ(pile->GetStackAsList(), (std::vector<game::ClotheData*>{second, first}));
  EXPECT_FALSE(pile->IsStackFull());
  EXPECT_EQ(pile->RemoveFromRestockerStack(), second);
  // Taking from this pile leaves the item's parent alone. A throw by the player, in contrast,
  // detaches it.
  EXPECT_EQ(second->transform().parent(), &restocker->transform()) << "the taker moves it";
  // One pair is left, so the height falls back from 0.28 to 0.14.
  EXPECT_NEAR(pile->_currentYPos, 0.14f, 1e-5f);
}

TEST_F(CarryStack, AThrowPushesHarderTheFartherTheCrosshairPointsAndIgnoresThePlayerAwhile) {
  struct ThrowCase {
    const char* name;
    float wallDistance;  // 0: open space
    float impulse;
  };
  // Near walls give 5 per unit of distance: 2 units make 10 and 6 make 30. With nothing ahead the
  // push is 250.
  const ThrowCase cases[] = {
      {"a wall 2 units ahead", 2, 10}, {"a wall 6 units ahead", 6, 30}, {"open space", 0, 250}};
  for (const ThrowCase& c : cases) {
    engine::GameObject* wall = nullptr;
    const Vec3 eye = p.camera->transform().position();
    // The wall is 0.1 thick, so its centre is set 0.05 farther away to put the near face at
    // exactly the wanted distance.
    if (c.wallDistance > 0) wall = Wall({eye.x, eye.y, eye.z + c.wallDistance + 0.05f}, {8, 8, 0.1f});
    game::ClotheData* item = Item(kGarment);
    // A known mass makes the speed predictable: 10 / 50 = 0.2, 30 / 50 = 0.6 and 250 / 50 = 5.
    item->pickable->rb->SetMass(50);
    Pick(item);
    p.hands->ItemThrow();
    EXPECT_TRUE(p.stack->IsStackEmpty()) << c.name;
    EXPECT_EQ(item->transform().parent(), nullptr) << c.name;
    EXPECT_NEAR(item->transform().position().z, eye.z + 1, 1e-3f) << c.name << ": from the throw start point";
    EXPECT_FALSE(item->pickable->rb->isKinematic()) << c.name;
    // Read before any step, so gravity and collisions have not changed the speed yet.
    EXPECT_NEAR(item->pickable->rb->velocity().z, c.impulse / 50, 1e-3f) << c.name;
    auto* col = item->gameObject().GetComponent<engine::Collider>();
    EXPECT_TRUE(col->enabled()) << c.name;
    // The item starts close to the player's capsule and would bump into it without this pause.
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(*col, *p.capsule)) << c.name;
    StepSeconds(1.6f);
    EXPECT_FALSE(engine::Physics::GetIgnoreCollision(*col, *p.capsule))
        << c.name << ": collides again after 1.5 s";
    engine::Destroy(&item->gameObject());
    if (wall) engine::Destroy(wall);
    // Lets the destroyed item and wall disappear before the next case aims at its own wall.
    StepFrames(1);
  }
}

TEST_F(CarryStack, AThrowAtAWallCloserThanTheStartPointStaysOnThePlayersSide) {
  const Vec3 eye = p.camera->transform().position();
  const float wallZ = eye.z + 0.73f;  // the throw start point lies 1 ahead: inside and beyond it
  // The wall is 0.3 thick and covers 0.58 to 0.88 ahead of the eye, so the usual start point at 1
  // would be behind it.
  Wall({eye.x, eye.y, wallZ}, {8, 8, 0.3f});
  game::ClotheData* item = Item(kGarment);
  Pick(item);
  p.hands->ItemThrow();
  // The near face lies 0.15 before the wall's centre. The further 0.1 leaves room for the item's
  // own size.
  EXPECT_LT(item->transform().position().z, wallZ - 0.15f - 0.1f) << "started short of the wall";
  StepSeconds(2);
  EXPECT_LT(item->transform().position().z, wallZ) << "and stayed on this side";
  EXPECT_GT(item->transform().position().y, -0.5f);
}

TEST_F(CarryStack, AThrownItemThatFallsBelowTheFloorComesBackToIt) {
  // Noted before the throw, as the place near which the item has to come back.
  const Vec3 feet = p.root->transform().position();
  game::ClotheData* item = Item(kGarment);
  Pick(item);
  p.hands->ItemThrow();
  StepFrames(2);
  item->transform().SetPosition({30, -5, 30});  // out through a gap, off the floor
  StepSeconds(1);
  const Vec3 at = item->transform().position();
  EXPECT_GT(at.y, -1) << "put back above the floor";
  // Height is left out. The 1.5 allows for the start point, which lies 1 ahead of the player.
  EXPECT_LT(std::hypot(at.x - feet.x, at.z - feet.z), 1.5f) << "where it was thrown from";
  StepSeconds(2);
  EXPECT_GT(item->transform().position().y, -1) << "and it rests there";
}

TEST_F(CarryStack, AnItemThrownWhileStillFlyingOntoThePileDoesNotFlyBack) {
  game::ClotheData* item = Item(kGarment);
  Pick(item);
  StepFrames(5);  // part of the way
  p.hands->ItemThrow();
  const Vec3 thrownFrom = item->transform().position();
  // Long enough for the broken-off flight to have ended. If it were still running, it would put
  // the item back under the pile and on the carried layer.
  StepSeconds(0.6f);
  EXPECT_EQ(item->transform().parent(), nullptr);
  EXPECT_NE(item->packMesh->layer, engine::Layers::NameToLayer("InPlayerHand"));
  EXPECT_GT(item->transform().position().z, thrownFrom.z) << "it flew on, forward";
}

TEST_F(CarryStack, OtherObjectsGoIntoTheHandOneAtATime) {
  game::PickableItem* crate = player_fixtures::MakeHandObject(world(), {2, 0.3f, 2});
  game::PickableItem* second = player_fixtures::MakeHandObject(world(), {-2, 0.3f, 2});
  StepFrames(1);
  crate->Interact();
  EXPECT_EQ(p.hands->singleItem.get(), crate);
  // Objects that are not products go to a holder of their own and not onto the pile.
  EXPECT_EQ(crate->transform().parent(), &p.hands->pickedItemContainer->transform());
  StepSeconds(0.5f);
  EXPECT_EQ(crate->transform().localPosition(), (Vec3{0, 0, 0.2f}));
  EXPECT_EQ(crate->meshContainer->layer, engine::Layers::NameToLayer("InPlayerHand"));
  second->Interact();
  EXPECT_EQ(p.hands->singleItem.get(), crate) << "a second single pick does nothing";
  EXPECT_EQ(second->transform().parent(), nullptr);
  // Letting go undoes the pick: the hand is free, physics moves the object again and its mesh goes
  // back to the "Light" layer.
  crate->ResetPickableItem();
  EXPECT_FALSE(p.hands->singleItem);
  EXPECT_FALSE(crate->rb->isKinematic());
  EXPECT_EQ(crate->meshContainer->layer, engine::Layers::NameToLayer("Light"));
}

TEST_F(CarryStack, ThrowingTakesTheSingleObjectFirstAndKeepsOneThatCannotBeThrown) {
  game::PickableItem* stuck = player_fixtures::MakeHandObject(world(), {2, 0.3f, 2}, /*throwable=*/false);
  StepFrames(1);
  stuck->Interact();
  // The hand keeps an object that may not be thrown, and the call simply has no effect.
  p.hands->ItemThrow();
  EXPECT_EQ(p.hands->singleItem.get(), stuck);
  // The hand holds one object only, so this one must be let go before the crate can be picked.
  stuck->ResetPickableItem();
  game::PickableItem* crate = player_fixtures::MakeHandObject(world(), {-2, 0.3f, 2});
  StepFrames(1);
  crate->Interact();
  // Three frames leave the crate still on its way to the hand, so the throw has to stop that
  // flight as well.
  StepFrames(3);
  p.hands->ItemThrow();
  EXPECT_FALSE(p.hands->singleItem);
  EXPECT_EQ(crate->transform().parent(), nullptr) << "not a product item: no loose-item parent";
  StepSeconds(0.5f);
  EXPECT_NE(crate->meshContainer->layer, engine::Layers::NameToLayer("InPlayerHand"))
      << "its flight was stopped";
  p.hands->ItemThrow();  // nothing held: nothing happens
  EXPECT_FALSE(p.hands->singleItem);
}

}  // namespace
