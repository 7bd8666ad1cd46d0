/*
 * Drives the player's place and take buttons against racks, stands and mannequin spots, and checks
 * which button shows, which message appears and where the garment ends up. The fixture builds one
 * player and a canvas with two hidden buttons; tests fill racks and the player's stack through
 * helpers, fire an item event to aim, then tap a button or call its handler. Rows of a table share
 * that player, so each row first clears what the last one left. A derived fixture adds a mannequin
 * with two spots and also asks the placement rule directly for its verdict.
 */
#include <string>
#include <vector>

#include "game/player/ButtonsInteractionManager.h"
#include "game/player/MannequinRule.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/game/stock/StandFixtures.h"

namespace {

using engine::GameObject;
using game::ClotheData;
using game::ClotheDataType;
using game::ClotheWearType;
namespace EventsManager = game::EventsManager;
using game::Gender;
using game::HangerContainer;
using game::StorageType;
using player_fixtures::MakePlayer;
using player_fixtures::Player;
using stock_fixtures::RackSpec;

// In the case tables Top also serves as the filler value where the kind has no effect, such as the
// rack kind of an empty rack.
constexpr ClotheWearType kTop = ClotheWearType::Top;
constexpr ClotheWearType kBottom = ClotheWearType::Bottom;
constexpr ClotheWearType kFull = ClotheWearType::Full;
constexpr ClotheWearType kShoeWear = ClotheWearType::Shoes;

// The object starts inactive, so a button found active later was switched on after the fixture was
// built. The name is also the last part of the path that driver.Tap uses.
engine::Button* MakeButton(GameObject& canvas, const char* name, engine::Vec2 position) {
  engine::RectTransform* rect =
      player_fixtures::UiRect(name, canvas.transform(), {1, 0.5f}, {200, 100}, position);
  rect->gameObject().AddComponent<engine::Image>();
  rect->gameObject().SetActive(false);
  return rect->gameObject().AddComponent<engine::Button>();
}

// One player and one button manager, shared by the tests of this fixture and by the mannequin
// tests that derive from it.
class ContextButtons : public player_fixtures::PlayerWorld {
 protected:
  ContextButtons() : p(MakePlayer(world())) {
    // Tests tap by path, as in "GameplayCanvas/PlaceBtn", so this name and the button names must
    // match those strings.
    GameObject* canvas = engine::NewUiObject("GameplayCanvas", nullptr);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
    buttons = canvas->AddComponent<game::ButtonsInteractionManager>();
    buttons->placeButton = MakeButton(*canvas, "PlaceBtn", {-400, 60});
    buttons->takeButton = MakeButton(*canvas, "TakeBtn", {-400, -80});
    // Stepped only after both buttons are assigned, so the manager's first frame already finds
    // them.
    StepFrames(1);
  }

  // A started product item of the kind, made for `gender`.
  ClotheData* Item(ClotheWearType wear, ClotheDataType type = ClotheDataType::None,
                   Gender gender = Gender::Female) {
    // None asks for a type that fits the wear: Full gives Dress1 and Bottom gives Skirt1, while
    // Top falls through to WomensShirt1. An explicit type is kept even if it doesn't fit the wear.
    if (type == ClotheDataType::None)
      type = wear == kShoeWear    ? ClotheDataType::BlackSneakers
             : wear == kFull   ? ClotheDataType::Dress1
             : wear == kBottom ? ClotheDataType::Skirt1
                               : ClotheDataType::WomensShirt1;
    ClotheData* item = player_fixtures::MakeLooseItem(world(), type, wear, {6, 0.2f, 6});
    // Set before the frame is stepped, so the item starts with the gender the test asked for.
    item->genderType = gender;
    StepFrames(1);
    return item;
  }
  // Picks up each garment through its own Interact(), the same call the other player tests use,
  // instead of pushing it onto the stack. A count of 0 leaves the stack as it is.
  void Carry(ClotheWearType wear, int count, ClotheDataType type = ClotheDataType::None) {
    for (int i = 0; i < count; ++i) Item(wear, type)->pickable->Interact();
  }
  // Removes one garment at a time and destroys its object, so nothing carried in one table row
  // reaches the next. The loop ends only because each removal shrinks the stack.
  void DropStack() {
    while (!p.stack->IsStackEmpty()) engine::Destroy(&p.stack->RemoveFromStack(nullptr)->gameObject());
  }
  // Fills a rack at once, as a loaded save does.
  void Hang(HangerContainer& rack, ClotheWearType wear, int count,
            ClotheDataType type = ClotheDataType::None) {
    // The garments go straight to the rack and never pass through the player's stack or the place
    // button, so the placement rules under test take no part in the setup.
    for (int i = 0; i < count; ++i) rack.SpawnToRack(*Item(wear, type), true, {1, 1, 1});
  }
  // Builds another stand with a single rack on each call, so a table row gets an empty rack of its
  // own. The points are the rack's capacity: 2 garments on 2 points make it full.
  HangerContainer* Rack(StorageType kind, int points) {
    return stock_fixtures::MakeStand(world(), {RackSpec{points}}, kind)->HangerContainers[0].get();
  }
  // Fires the aim event directly, without moving the camera. Null means that nothing is aimed at.
  void Aim(game::Item* item) { EventsManager::DoFireOnItemInteract(item); }
  bool PlaceShown() { return buttons->placeButton->gameObject().activeSelf(); }
  bool TakeShown() { return buttons->takeButton->gameObject().activeSelf(); }
  std::string Message() { return messages->last(); }

  Player p;
  game::ButtonsInteractionManager* buttons = nullptr;
};

// Place needs an aimed rack, something on the stack and no single object in the hand; take needs
// an aimed rack with items and room on the stack. With 10 carried and 2 on the rack, place shows
// but take does not, because 10 is a full pile.
TEST_F(ContextButtons, PlaceAndTakeShowForTheAimedRackByWhatThePlayerCarries) {
  struct Case {
    const char* name;
    int onStack;
    int onRack;
    bool holdSingle;
    bool aimRack;
    bool place, take;
  };
  const Case cases[] = {
      {"empty hands, rack with items", 0, 2, false, true, false, true},
      {"empty hands, empty rack", 0, 0, false, true, false, false},
      {"garments, empty rack", 2, 0, false, true, true, false},
      {"garments, rack with items", 2, 2, false, true, true, true},
      {"full stack, rack with items", 10, 2, false, true, true, false},
      {"holding a single object", 0, 2, true, true, false, false},
      {"aiming at something else", 2, 2, false, false, false, false},
  };
  for (const Case& c : cases) {
    DropStack();
    // The single-object row sets this directly, so it has to be cleared before the next row
    // carries garments.
    p.hands->singleItem = nullptr;
    HangerContainer* rack = Rack(StorageType::ClothStand, 4);
    Hang(*rack, kTop, c.onRack);
    Carry(kTop, c.onStack);
    if (c.holdSingle) p.hands->singleItem = player_fixtures::MakeHandObject(world(), {0, 5, 5});
    // The one row that doesn't aim at the rack has an empty hand, so it fires null. Its stack and
    // rack hold 2 garments each, which would show both buttons if the rack were aimed at.
    Aim(c.aimRack ? rack
                  : static_cast<game::Item*>(p.hands->singleItem ? p.hands->singleItem.get() : nullptr));
    EXPECT_EQ(PlaceShown(), c.place) << c.name;
    EXPECT_EQ(TakeShown(), c.take) << c.name;
  }
}

// One tap on the place button: the rack and the stack before it, then the expected message and
// whether the button is still shown.
struct PlaceCase {
  const char* name;
  StorageType stand;
  int points;
  int onRack;
  ClotheWearType onRackKind;
  ClotheWearType top;  // on the stack; Top with count 0 is an empty stack
  int onStack;
  // Turns the rack into a mannequin spot for tops, which has its own message when it is full.
  bool mannequin;
  const char* message;  // null: placed
  bool placeStays;
};

// Rows that break two rules at once fix the order. Shoes at a full cloth stand give "Cannot place
// shoes in Cloth Stand" and not "This Stand is Full", so the kind is checked before the room; with
// free points the same mismatch gives a different message and leaves the button shown.
TEST_F(ContextButtons, PlaceTriesItsRulesInOrder) {
  const PlaceCase cases[] = {
      {"garment on a cloth rack", StorageType::ClothStand, 4, 1, kTop, kTop, 2, false, nullptr, true},
      {"shoes on a shoe stand", StorageType::ShoeStand, 4, 0, kShoeWear, kShoeWear, 1, false, nullptr, false},
      {"anything on a decor stand", StorageType::Decor, 4, 0, kShoeWear, kShoeWear, 2, false, nullptr, true},
      {"nothing carried", StorageType::ClothStand, 4, 1, kTop, kTop, 0, false, "You got nothing to Hang",
       false},
      {"garment on a shoe stand", StorageType::ShoeStand, 4, 0, kShoeWear, kTop, 1, false,
       "This Stand can only be used for Shoes", true},
      {"shoes on a cloth stand", StorageType::ClothStand, 4, 0, kTop, kShoeWear, 1, false,
       "This Stand can only be used for Cloths", true},
      {"full rack, shoes at a cloth stand", StorageType::ClothStand, 2, 2, kTop, kShoeWear, 1, false,
       "Cannot place shoes in Cloth Stand", false},
      {"full rack, garment at a shoe stand", StorageType::ShoeStand, 2, 2, kShoeWear, kTop, 1, false,
       "Cannot place cloths in Shoe Stand", false},
      {"full mannequin spot", StorageType::ClothStand, 1, 1, kTop, kTop, 1, true, "Cannot Place Here", false},
      {"full rack", StorageType::ClothStand, 2, 2, kTop, kTop, 1, false, "This Stand is Full", false},
  };
  for (const PlaceCase& c : cases) {
    DropStack();
    HangerContainer* rack = Rack(c.stand, c.points);
    if (c.mannequin) stock_fixtures::MakeMannequinSpot(world(), *rack, kTop, {});
    Hang(*rack, c.onRackKind, c.onRack);
    Carry(c.top, c.onStack);
    Aim(rack);
    // Cleared after the setup, so the checks below see only what the tap itself posts.
    messages->messages.clear();
    // Read before the tap, because a successful place takes this garment off the stack while a
    // refusal must leave it on top.
    ClotheData* top = p.stack->GetClotheData();
    // Called directly, since the row with nothing carried has its place button hidden and the
    // handler must still answer with a message.
    buttons->OnPlaceBtnTapped();
    if (!c.message) {
      EXPECT_EQ(rack->GetTotalItemCount(), c.onRack + 1) << c.name;
      EXPECT_NE(p.stack->GetClotheData(), top) << c.name;
      EXPECT_TRUE(messages->messages.empty()) << c.name;
      EXPECT_TRUE(TakeShown()) << c.name;
    } else {
      EXPECT_EQ(Message(), c.message) << c.name;
      EXPECT_EQ(rack->GetTotalItemCount(), c.onRack) << c.name;
      EXPECT_EQ(p.stack->GetClotheData(), top) << c.name;
    }
    // After a successful place the button depends on what is left: 2 carried leaves 1 and keeps
    // it, 1 carried leaves none and hides it. After a refusal it stays only where the kind is
    // wrong but the rack has room.
    EXPECT_EQ(PlaceShown(), c.placeStays) << c.name;
  }
}

// The rack has 2 of its 4 points free and takes cloths, so only the product type can refuse the
// shirt. The button still shows on aiming, because the type is checked at the tap, and the message
// names the type on the rack, not the one carried.
TEST_F(ContextButtons, ARackKeepsToItsProductType) {
  HangerContainer* rack = Rack(StorageType::ClothStand, 4);
  Hang(*rack, kFull, 2, ClotheDataType::Dress1);
  Carry(kTop, 1, ClotheDataType::MensShirt1);
  Aim(rack);
  ASSERT_TRUE(PlaceShown());
  buttons->OnPlaceBtnTapped();
  EXPECT_EQ(Message(), std::string("This Stand can only be used for ") +
                           std::string(game::DisplayName(ClotheDataType::Dress1)));
  EXPECT_FALSE(PlaceShown());
  EXPECT_EQ(rack->GetTotalItemCount(), 2);
}

TEST_F(ContextButtons, PlacingTheLastItemHidesPlaceAndTheThrowButtonAndShowsTake) {
  HangerContainer* rack = Rack(StorageType::ClothStand, 4);
  Carry(kTop, 2);
  Aim(rack);
  ASSERT_TRUE(p.canvas()->throwBtn->activeSelf());
  // Tapped through the UI rather than by calling the handler, so this also covers the link from
  // the button to the manager.
  driver.Tap("GameplayCanvas/PlaceBtn");
  EXPECT_TRUE(PlaceShown());
  EXPECT_TRUE(p.canvas()->throwBtn->activeSelf()) << "one garment still carried";
  driver.Tap("GameplayCanvas/PlaceBtn");
  EXPECT_FALSE(PlaceShown());
  EXPECT_TRUE(TakeShown());
  EXPECT_FALSE(p.canvas()->throwBtn->activeSelf());
  // Gives the placed garments time to reach their hangers; only then must their local position be
  // exactly zero.
  StepSeconds(0.3f);
  ASSERT_EQ(rack->GetTotalItemCount(), 2);
  for (ClotheData* item : rack->GetItemsAsList()) {
    EXPECT_EQ(item->transform().localPosition(), (engine::Vec3{}));
    EXPECT_EQ(item->packMesh->layer, engine::Layers::NameToLayer("Light"));
    EXPECT_FALSE(item->packMesh->activeSelf()) << "hangs on its hanger";
  }
  // The stand keeps its own product list, which has to stay in step with the rack's count.
  EXPECT_EQ(rack->storage->products.size(), 2u);
}

// Garments of different wear may share a pile, as a top onto 3 bottoms shows, but shoes and
// garments never mix. A refused take must leave the rack, the stand's product list and the stack
// unchanged.
TEST_F(ContextButtons, TakeTakesTheHighestItemUnlessThePileRefusesIt) {
  struct Case {
    const char* name;
    ClotheWearType onStackKind;
    int onStack;
    ClotheWearType onRackKind;
    int onRack;
    const char* message;  // null: taken
    bool takeStays;
  };
  const Case cases[] = {
      {"garment onto empty hands", kTop, 0, kTop, 3, nullptr, true},
      {"garment onto garments", kBottom, 3, kTop, 2, nullptr, true},
      {"shoes onto garments", kTop, 2, kShoeWear, 2, "Can only pick Clothes", true},
      {"garment onto shoes", kShoeWear, 2, kTop, 2, "Can only pick Shoes", true},
      {"a full pile", kTop, 10, kTop, 2, "Stack is Full!", false},
      {"an empty rack", kTop, 1, kTop, 0, "All Products Taken", false},
  };
  for (const Case& c : cases) {
    DropStack();
    // A decor stand accepts garments and shoes alike, so one kind of stand serves every row.
    HangerContainer* rack = Rack(StorageType::Decor, 4);
    Hang(*rack, c.onRackKind, c.onRack);
    Carry(c.onStackKind, c.onStack);
    Aim(rack);
    // Aiming leaves take hidden for a full pile or an empty rack. Forcing it on makes the hidden
    // button at the end of those rows the work of the tap.
    buttons->EnableTakeBtn(true);
    messages->messages.clear();
    // Asked for before the tap, because a successful take removes this garment from the rack and
    // puts it on top of the stack.
    ClotheData* highest = rack->TryGetClothe();
    buttons->OnTakeBtnTapped();
    if (!c.message) {
      EXPECT_EQ(p.stack->GetClotheData(), highest) << c.name;
      EXPECT_EQ(rack->GetTotalItemCount(), c.onRack - 1) << c.name;
      EXPECT_EQ(rack->storage->products.size(), static_cast<size_t>(c.onRack - 1)) << c.name;
      EXPECT_TRUE(highest->packMesh->activeSelf()) << c.name << ": packed again";
      EXPECT_TRUE(PlaceShown()) << c.name;
    } else {
      EXPECT_EQ(Message(), c.message) << c.name;
      EXPECT_EQ(rack->GetTotalItemCount(), c.onRack) << c.name;
      EXPECT_EQ(rack->storage->products.size(), static_cast<size_t>(c.onRack)) << c.name;
      EXPECT_EQ(p.stack->GetCurrentStackCount(), c.onStack) << c.name;
    }
    EXPECT_EQ(TakeShown(), c.takeStays) << c.name;
  }
}

// The first garment gives the rack its type, and an empty rack must go back to None, or it would
// go on refusing other products. The assert before the take makes sure there was a type to forget.
TEST_F(ContextButtons, TakingTheLastItemLetsTheRackForgetItsType) {
  HangerContainer* rack = Rack(StorageType::ClothStand, 2);
  Hang(*rack, kTop, 1);
  ASSERT_NE(rack->clotheType, ClotheDataType::None);
  Aim(rack);
  buttons->OnTakeBtnTapped();
  EXPECT_TRUE(rack->IsRackEmpty());
  EXPECT_EQ(rack->clotheType, ClotheDataType::None);
  EXPECT_EQ(rack->infoName, "Rack");
}

// A female mannequin: an upper spot of `upperKind` with two points and a lower spot of one.
class MannequinRule : public ContextButtons {
 protected:
  MannequinRule() {
    mannequin = stock_fixtures::MakeStand(world(), {RackSpec{2}, RackSpec{1}}, StorageType::ClothStand,
                                          ClotheDataType::FemaleMannequin1);
    // The containers follow the order of the specs: index 0 is the rack with 2 points, index 1 the
    // one with 1.
    upper = mannequin->HangerContainers[0].get();
    lower = mannequin->HangerContainers[1].get();
    upperSpot = stock_fixtures::MakeMannequinSpot(world(), *upper, kTop, {});
    stock_fixtures::MakeMannequinSpot(world(), *lower, kBottom, {});
    StepFrames(1);
  }
  game::Storage* mannequin = nullptr;
  HangerContainer* upper = nullptr;
  HangerContainer* lower = nullptr;
  // Kept because the rule table changes this spot's wear slot; the lower spot stays Bottom
  // throughout.
  game::MannequinSpot* upperSpot = nullptr;
};

// Calls the rule function itself, with no button or stack involved. The number in a row's name is
// the rule that decides it, and rule 6 has three rows. Rows 8 and 9 differ only in the upper spot:
// a dress may replace a worn top even over a bottom, but is refused when only the bottom is worn.
// Row 7 refuses with an empty message, so callers must read the refused flag and not the text.
TEST_F(MannequinRule, AllTenRowsInOrder) {
  struct Case {
    const char* name;
    ClotheWearType upperKind;  // the upper spot's wear slot
    std::vector<ClotheWearType> onUpper, onLower;
    ClotheWearType item;
    Gender gender;
    bool toLower;
    bool refused;
    const char* message;
  };
  const Case cases[] = {
      {"1: male garment on a female mannequin",
       kTop,
       {},
       {},
       kTop,
       Gender::Male,
       false,
       true,
       "Place on a male mannequin"},
      {"2: a top on the top spot", kTop, {}, {}, kTop, Gender::Female, false, false, ""},
      {"3: a bottom, nothing on the upper spot", kTop, {}, {}, kBottom, Gender::Female, true, false, ""},
      {"4: a bottom under a dress",
       kFull,
       {kFull},
       {},
       kBottom,
       Gender::Female,
       true,
       true,
       "Cannot Place with Full Dress"},
      {"5: a bottom under a top", kTop, {kTop}, {}, kBottom, Gender::Female, true, false, ""},
      {"6: a top on the lower spot", kTop, {}, {}, kTop, Gender::Female, true, true, "Cannot Place here!"},
      {"6: a bottom on the top spot",
       kTop,
       {},
       {},
       kBottom,
       Gender::Female,
       false,
       true,
       "Cannot Place here!"},
      {"6: a dress on the lower spot", kTop, {}, {}, kFull, Gender::Female, true, true, "Cannot Place here!"},
      {"7: a dress on a full top spot", kTop, {kTop, kTop}, {}, kFull, Gender::Female, false, true, ""},
      {"8: a dress on a top spot already worn",
       kTop,
       {kTop},
       {kBottom},
       kFull,
       Gender::Female,
       false,
       false,
       ""},
      {"9: a dress over a worn bottom",
       kTop,
       {},
       {kBottom},
       kFull,
       Gender::Female,
       false,
       true,
       "Cannot Place with bottom clothe"},
      {"10: a dress on a bare mannequin", kTop, {}, {}, kFull, Gender::Female, false, false, ""},
  };
  for (const Case& c : cases) {
    for (HangerContainer* rack : {upper, lower})
      for (ClotheData* item : rack->GetItemsAsList()) engine::Destroy(&item->gameObject());
    // Lets the destroyed garments leave the racks before new ones are hung, so no row is judged
    // with the clothes of the row before.
    StepFrames(1);
    // Written in each row because the spot is shared and row 4 switches it to Full.
    upperSpot->wearType = c.upperKind;
    for (ClotheWearType kind : c.onUpper) Hang(*upper, kind, 1);
    for (ClotheWearType kind : c.onLower) Hang(*lower, kind, 1);
    ClotheData* item = Item(c.item, ClotheDataType::None, c.gender);
    const game::MannequinVerdict verdict =
        game::MannequinSpotIsNotAvailable(*mannequin, *item, c.toLower ? *lower : *upper);
    EXPECT_EQ(verdict.refused, c.refused) << c.name;
    EXPECT_EQ(verdict.message, c.message) << c.name;
    // The garment was only judged and never hung, so clearing the racks would not find it.
    engine::Destroy(&item->gameObject());
  }
}

// Reaches rule 9 through the button: the upper spot is empty, but the bottom on the lower spot
// refuses the dress. The same spot then takes a top while that bottom still hangs below.
TEST_F(MannequinRule, PlaceShowsTheRulesMessageAndHidesTheButton) {
  Hang(*lower, kBottom, 1);
  Carry(kFull, 1);
  Aim(upper);
  ASSERT_TRUE(PlaceShown());
  buttons->OnPlaceBtnTapped();
  EXPECT_EQ(Message(), "Cannot Place with bottom clothe");
  EXPECT_FALSE(PlaceShown());
  EXPECT_TRUE(upper->IsRackEmpty());
  Carry(kFull, 0);
  DropStack();
  Carry(kTop, 1);
  Aim(upper);
  buttons->OnPlaceBtnTapped();
  EXPECT_EQ(upper->GetTotalItemCount(), 1) << "a top goes on the top spot";
}

}  // namespace
