// What the player's parts do with the stock's own objects: delivery boxes, furniture boxes with
// lids, stands, and the loose-item parent of thrown items.
#include <memory>

#include "engine/anim/ClipPlayer.h"
#include "game/player/ButtonsInteractionManager.h"
#include "game/premises/OpenCloseAnimation.h"
#include "game/stock/ClothBox.h"
#include "game/stock/FurnitureBox.h"
#include "game/stock/ItemSpawner.h"
#include "game/stock/StorageItem.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/game/stock/StandFixtures.h"

namespace {

using engine::GameObject;
namespace EventsManager = game::EventsManager;
using player_fixtures::MakePlayer;
using player_fixtures::Player;

// A clip with only a name and a length. The name is what the lid test asks for with IsPlaying, so
// it matters more than any motion.
engine::ClipRef Clip(const char* name) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = 0.5f;
  return clip;
}

// A player and a button manager with a place button, a lid button and its label; no take button is
// assigned here.
class HeldObjects : public player_fixtures::PlayerWorld {
 protected:
  HeldObjects() : p(MakePlayer(world())) {
    GameObject* canvas = engine::NewUiObject("GameplayCanvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    buttons = canvas->AddComponent<game::ButtonsInteractionManager>();
    // Each button starts inactive, so a test that finds one active knows it was switched on later.
    // The names form the paths that driver.Tap uses.
    auto button = [&](const char* name, engine::Vec2 at) {
      engine::RectTransform* rect =
          player_fixtures::UiRect(name, canvas->transform(), {1, 0.5f}, {200, 100}, at);
      rect->gameObject().AddComponent<engine::Image>();
      rect->gameObject().SetActive(false);
      return rect->gameObject().AddComponent<engine::Button>();
    };
    buttons->placeButton = button("PlaceBtn", {-400, 60});
    buttons->openCloseButton = button("OpenCloseBtn", {-400, 200});
    buttons->text =
        player_fixtures::UiRect("Label", buttons->openCloseButton->transform(), {0.5f, 0.5f}, {200, 100})
            ->gameObject()
            .AddComponent<engine::Text>();
    StepFrames(1);
  }

  // A lidded furniture box, carried alone.
  game::PickableItem* FurnitureBox() {
    game::PickableItem* pickable = player_fixtures::MakeHandObject(world(), {2, 0.3f, 2});
    auto* box = pickable->gameObject().AddComponent<game::FurnitureBox>();
    // Marks the box as one with a lid, which the open/close button works on.
    box->boxType = game::BoxType::OpenClose;
    auto* player = pickable->gameObject().AddComponent<engine::ClipPlayer>();
    // The lid test expects a clip called "Open" to play, so these names must stay as they are.
    player->AddClip(Clip("Open"));
    player->AddClip(Clip("Close"));
    pickable->gameObject().AddComponent<game::OpenCloseAnimation>()->anim = player;
    // Stepped once the box, the clip player and the lid animation are all in place, so they start
    // together.
    StepFrames(1);
    return pickable;
  }
  // Each garment gets a frame before it is picked up; 10 make a full pile.
  void Carry(int garments) {
    for (int i = 0; i < garments; ++i) {
      game::ClotheData* item = player_fixtures::MakeLooseItem(world(), game::ClotheDataType::MensShirt1,
                                                              game::ClotheWearType::Top, {5, 0.2f, 5});
      StepFrames(1);
      item->pickable->Interact();
    }
  }
  std::string Label() { return buttons->text->text(); }

  Player p;
  game::ButtonsInteractionManager* buttons = nullptr;
};

// A furniture box is carried alone, so a single garment already withdraws the offer, whereas a
// loose garment is offered until the pile is full. The outline must follow the button.
TEST_F(HeldObjects, AFurnitureBoxIsOfferedOnlyToEmptyHands) {
  game::PickableItem* box = FurnitureBox();
  auto* outline = box->gameObject().AddComponent<engine::Highlight>();
  box->highlighter = outline;
  EventsManager::DoFireOnItemInteract(box);
  EXPECT_TRUE(p.canvas()->interactButton->activeSelf());
  EXPECT_TRUE(outline->enabled());
  Carry(1);
  // Aimed at again because the button and the outline are checked against the hands as they are
  // when the event fires.
  EventsManager::DoFireOnItemInteract(box);
  EXPECT_FALSE(p.canvas()->interactButton->activeSelf()) << "one garment carried";
  EXPECT_FALSE(outline->enabled());
}

// With a full pile the button goes but the instruction stays. A loose garment in the same
// situation loses both.
TEST_F(HeldObjects, ADeliveryBoxOffersItsItemsUntilThePileIsFull) {
  GameObject* object = world().CreateObject("Box");
  auto* box = object->AddComponent<game::ClothBox>();
  box->instruction = "Take the clothes";
  StepFrames(1);
  EventsManager::DoFireOnItemInteract(box);
  EXPECT_TRUE(p.canvas()->interactButton->activeSelf());
  Carry(10);
  EventsManager::DoFireOnItemInteract(box);
  EXPECT_FALSE(p.canvas()->interactButton->activeSelf());
  EXPECT_TRUE(p.canvas()->instruction->activeSelf()) << "a box is no pickable item";
}

// The reverse of the delivery box: a full pile hides the stand's instruction, and the interact
// button doesn't show even with empty hands.
TEST_F(HeldObjects, AStandsInstructionWaitsForRoomOnThePile) {
  game::Storage* stand = stock_fixtures::MakeStand(world(), {stock_fixtures::RackSpec{2}});
  auto* item = stand->gameObject().AddComponent<game::StorageItem>();
  item->instruction = "Hold to move";
  StepFrames(1);
  EventsManager::DoFireOnItemInteract(item);
  EXPECT_TRUE(p.canvas()->instruction->activeSelf());
  EXPECT_FALSE(p.canvas()->interactButton->activeSelf()) << "stands are held, not tapped";
  Carry(10);
  EventsManager::DoFireOnItemInteract(item);
  EXPECT_FALSE(p.canvas()->instruction->activeSelf());
}

// Follows the lid button through the box's whole stay in the hands: picking it up shows the
// button, each tap flips the lid, and losing the box hides it.
TEST_F(HeldObjects, TheLidButtonOpensAndClosesTheHeldFurnitureBox) {
  game::PickableItem* box = FurnitureBox();
  GameObject& openClose = buttons->openCloseButton->gameObject();
  box->Interact();
  EXPECT_EQ(p.hands->GetFurnitureBox(), box->gameObject().GetComponent<game::FurnitureBox>());
  EXPECT_TRUE(openClose.activeSelf());
  // The label names what the next tap will do, not the current state, so a closed box reads
  // "Open".
  EXPECT_EQ(Label(), "Open");
  game::HangerContainer* rack =
      stock_fixtures::MakeStand(world(), {stock_fixtures::RackSpec{2}})->HangerContainers[0].get();
  // Aimed at before the lid opens, so that opening has a rack to show the place button for.
  // Closing must hide that button again although the rack is still aimed at.
  EventsManager::DoFireOnItemInteract(rack);
  driver.Tap("GameplayCanvas/OpenCloseBtn");
  auto* lid = box->gameObject().GetComponent<game::OpenCloseAnimation>();
  EXPECT_EQ(lid->animState, game::AnimState::Open);
  EXPECT_TRUE(lid->anim->IsPlaying("Open"));
  EXPECT_EQ(Label(), "Close");
  EXPECT_TRUE(buttons->placeButton->gameObject().activeSelf()) << "a rack is aimed at";
  driver.Tap("GameplayCanvas/OpenCloseBtn");
  EXPECT_EQ(lid->animState, game::AnimState::Close);
  EXPECT_EQ(Label(), "Open");
  EXPECT_FALSE(buttons->placeButton->gameObject().activeSelf());
  p.hands->ItemThrow();
  EXPECT_FALSE(openClose.activeSelf()) << "the box left the hands";
  // The throw has already hidden the button, so it is forced on again to prove that the destroy
  // event hides it by itself, even with a null box.
  buttons->EnableOpenCloseBtn(true);
  EventsManager::DOFireOnDestroyBox(nullptr);
  EXPECT_FALSE(openClose.activeSelf());
}

// Throwing moves the garment from the stack to the parent that the item spawner names, and it must
// stay a normal item that can be picked up again.
TEST_F(HeldObjects, AThrownGarmentLandsAmongTheLooseItemsAndCanBePickedAgain) {
  GameObject* spawnerObject = world().CreateObject("ItemSpawner");
  auto* spawner = spawnerObject->AddComponent<game::ItemSpawner>();
  GameObject* loose = world().CreateObject("LooseItems");
  loose->transform().SetPosition({10, 0, 10});  // not at the origin: the throw keeps its world pose
  spawner->clotheDataParent = loose;
  Carry(1);
  game::ClotheData* item = p.stack->GetClotheData();
  item->pickable->rb->SetMass(50);  // a gentle throw that lands on the floor
  p.hands->ItemThrow();
  EXPECT_EQ(item->transform().parent(), &loose->transform());
  // Checked before time passes, so neither the throw nor gravity has moved the garment from its
  // start 1 unit in front of the camera along z. Had the throw kept the local position under the
  // moved parent, z would be off by 10.
  EXPECT_NEAR(item->transform().position().z, p.camera->transform().position().z + 1, 1e-3f);
  StepSeconds(2);
  // The tolerance accepts heights from -0.05 to 0.25, enough for a garment resting at any angle
  // but not for one still in the air or fallen through the floor.
  EXPECT_NEAR(item->transform().position().y, 0.1f, 0.15f) << "it lies on the floor";
  item->pickable->Interact();
  // The stack was empty after the throw, so finding the garment on top means this second pick
  // worked.
  EXPECT_EQ(p.stack->GetClotheData(), item);
}

}  // namespace
