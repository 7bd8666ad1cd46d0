/*
 * Follows a clothes stand through being picked up, turned, checked for free floor and put down
 * again in a furnished test shop. Interact moves the stand from the shop's stand parent into the
 * player's hands, and events then turn or place it while its detector decides whether the spot is
 * free. A listener on the place button event records the answer the canvases would get. Further
 * tests cover the outline, the occupied fitting room, and a furniture box whose opening hands its
 * stand to the player.
 */
#include "game/premises/FittingRoom.h"
#include "tests/game/stock/ShopFixtures.h"

namespace {

using engine::Vec3;
using game::ClotheDataType;
namespace EventsManager = game::EventsManager;
using game::StorageItem;

// What the gameplay canvases hear about placing: the last answer and how often each came.
class PlaceButton : public engine::Component {
 public:
  bool shown = false;
  int answers = 0;
  void OnEnable() override { EventsManager::UpdatePlaceStorageUI.Add(this, &PlaceButton::Update); }
  void OnDisable() override { EventsManager::UpdatePlaceStorageUI.Remove(this, &PlaceButton::Update); }
  void Update(bool canBePlaced) {
    shown = canBePlaced;
    ++answers;
  }
};

class CarryStand : public stock_fixtures::Shop {
 protected:
  // The stand is laid out at a yaw of 30, which is no quarter turn, so a kept facing can be told
  // from one that was reset or snapped. A frame passes before the stand is looked up as the first
  // child.
  CarryStand() {
    Settle();
    spawner->SpawnFurnitureInShop(ClotheDataType::ClothesRack1, {0, 0, 4}, {0, 30, 0});
    StepFrames(1);
    stand = stands->transform().GetChild(0)->gameObject().GetComponent<StorageItem>();
  }
  float Yaw() const { return stand->transform().eulerAngles().y; }
  game::StoragePlaceDetector& detector() const { return *stand->placeDetector; }

  PlaceButton* button = world().CreateObject("Canvas")->AddComponent<PlaceButton>();
  // Null until the constructor body has spawned the stand; the button above already exists by
  // then.
  StorageItem* stand = nullptr;
};

TEST_F(CarryStand, IsCarriedInFrontOfThePlayerAndPutDownOnTheFloor) {
  stand->Interact();
  EXPECT_TRUE(stand->isStoragePicked);
  EXPECT_EQ(stand->transform().parent(), &player.hands->pickedItemContainer->transform());
  EXPECT_TRUE(button->shown) << "the place button shows at once";
  EXPECT_FALSE(player.detector->canInteract);
  EXPECT_TRUE(detector().isActive);
  EXPECT_TRUE(detector().boundaryLine->activeSelf());
  EXPECT_TRUE(stand->highlighter->enabled());
  // The stand's own collider is off for the length of the carry and must come back on when it is
  // put down, as checked below.
  EXPECT_FALSE(stand->gameObject().GetComponent<engine::BoxCollider>()->enabled());

  // Placing is sent as an event with no target; the stand that is being carried answers it.
  EventsManager::DoFireOnStoragePlaced();
  EXPECT_FALSE(stand->isStoragePicked);
  EXPECT_EQ(stand->transform().parent(), &stands->transform());
  EXPECT_FLOAT_EQ(stand->transform().localPosition().y, 0);
  EXPECT_FALSE(button->shown);
  EXPECT_TRUE(player.detector->canInteract);
  EXPECT_FALSE(detector().isActive);
  EXPECT_FALSE(detector().boundaryLine->activeSelf());
  EXPECT_TRUE(stand->gameObject().GetComponent<engine::BoxCollider>()->enabled());
  // Putting the stand down must not enter it a second time in the customers' list.
  EXPECT_EQ(customers->storages.size(), 1u);
}

TEST_F(CarryStand, TurnsInQuarterStepsAndKeepsItsTurnFromOneCarryToTheNext) {
  stand->Interact();
  StepFrames(1);
  EXPECT_NEAR(Yaw(), 30, 1e-3f) << "picked up at the facing it was laid out with";
  // True takes 90 degrees off the detector's yaw: 30 - 90 - 90 = -150. The transform reports the
  // same angle as 210.
  EventsManager::DoFireOnStorageRotated(true);
  EventsManager::DoFireOnStorageRotated(true);
  StepFrames(1);
  EXPECT_FLOAT_EQ(detector().worldRotation.y, -150);
  EXPECT_NEAR(Yaw(), 210, 1e-3f);
  // The carried stand hangs under the player's hands, so without a facing held in world space it
  // would swing by these 50 degrees.
  player.camera->transform().SetLocalEulerAngles({0, 50, 0});  // the player turns; the stand does not
  StepFrames(1);
  EXPECT_NEAR(Yaw(), 210, 1e-3f);
  EventsManager::DoFireOnStoragePlaced();

  EventsManager::DoFireOnStorageRotated(false);  // not carried: ignored
  EXPECT_FLOAT_EQ(detector().worldRotation.y, -150);
  // The second carry starts from the turn the first one ended with, 210, and not from the original
  // 30.
  stand->Interact();
  StepFrames(1);
  EXPECT_NEAR(Yaw(), 210, 1e-3f);
  // False adds 90 degrees: -150 becomes -60, which the transform reports as 300.
  EventsManager::DoFireOnStorageRotated(false);
  StepFrames(1);
  EXPECT_NEAR(Yaw(), 300, 1e-3f);
}

TEST_F(CarryStand, CannotBePutDownWhileAnythingOverlapsItsFootprint) {
  stand->Interact();
  StepFrames(2);
  EXPECT_TRUE(button->shown);
  const Vec3 at = stand->transform().position();
  // The block is centred 0.8 above the stand's own position, and is later moved 6 along x to clear
  // the footprint. Frames are stepped before each reading so that the detector can look again.
  engine::GameObject* other = Wall(at + Vec3{0, 0.8f, 0}, {0.5f, 0.5f, 0.5f});
  StepFrames(3);
  EXPECT_FALSE(button->shown);
  EXPECT_EQ(stand->highlighter->color, detector().badColor);
  other->transform().SetPosition(at + Vec3{6, 0.8f, 0});
  StepFrames(3);
  EXPECT_TRUE(button->shown);
  EXPECT_EQ(stand->highlighter->color, detector().goodColor);
}

TEST_F(CarryStand, IsOutlinedOnlyWhileTheHandsAreEmpty) {
  EventsManager::DoFireOnItemInteract(stand);
  EXPECT_TRUE(stand->highlighter->enabled());
  // An interact event that carries null puts out the outline that the event naming the stand had
  // lit.
  EventsManager::DoFireOnItemInteract(nullptr);
  EXPECT_FALSE(stand->highlighter->enabled());

  auto* item = engine::Instantiate(engine::Resources::Load(stock_fixtures::kShirtPath))
                   ->GetComponent<game::ClotheData>();
  StepFrames(1);
  // Picking up a garment fills the hands, which is what keeps the outline dark for the event that
  // follows.
  item->pickable->Interact();
  EventsManager::DoFireOnItemInteract(stand);
  EXPECT_FALSE(stand->highlighter->enabled()) << "not while carrying a pile";
}

TEST_F(CarryStand, AnOccupiedFittingRoomKeepsItsOutlineAndIsOfferedToNobody) {
  // Adding the component to the existing stand is enough for the spawner to find it as a fitting
  // room.
  auto* room = stand->gameObject().AddComponent<game::FittingRoom>();
  EXPECT_EQ(spawner->GetFittingRoom(), room);
  room->isOccupied = true;
  EXPECT_EQ(spawner->GetFittingRoom(), nullptr);
  EventsManager::DoFireOnItemInteract(stand);
  EXPECT_FALSE(stand->highlighter->enabled());
  room->isOccupied = false;
  EventsManager::DoFireOnItemInteract(stand);
  EXPECT_TRUE(stand->highlighter->enabled());
  room->isOccupied = true;
  // Null would normally put the outline out. Occupation freezes it in both directions: it was not
  // lit above and is not put out here.
  EventsManager::DoFireOnItemInteract(nullptr);
  EXPECT_TRUE(stand->highlighter->enabled()) << "nothing changes while it is occupied";
}

TEST_F(CarryStand, AnOpenedFurnitureBoxLeavesThePlayerCarryingItsStand) {
  spawner->SpawnItem(ClotheDataType::ClothesRack1);
  game::FurnitureBox* box = spawner->SpawnedFurnitureBoxes.back().get();
  // A handle is kept because the box object is destroyed during this test; it then tests false,
  // whereas the plain box pointer must no longer be used.
  engine::Handle<engine::GameObject> boxObject = &box->gameObject();
  // Fetched now, since the way to the stand leads through the box that is about to go.
  game::Storage* packed = box->spawner->GetFurniture();
  StepFrames(1);
  box->gameObject().GetComponent<game::PickableItem>()->Interact();
  ASSERT_EQ(player.hands->singleItem, box->gameObject().GetComponent<game::PickableItem>());

  auto* lid = box->gameObject().GetComponent<game::OpenCloseAnimation>();
  // PlayAnimation takes no argument, so the state is set before the call.
  lid->animState = game::AnimState::Open;
  lid->PlayAnimation();
  auto* carried = packed->gameObject().GetComponent<StorageItem>();
  EXPECT_TRUE(packed->gameObject().activeSelf());
  EXPECT_TRUE(carried->isStoragePicked);
  EXPECT_EQ(packed->transform().parent(), &player.hands->pickedItemContainer->transform());
  EXPECT_FALSE(player.hands->singleItem);
  EXPECT_TRUE(button->shown);
  EXPECT_TRUE(spawner->SpawnedFurnitureBoxes.empty());
  // The spawner's list is cleared at once, but the object itself is gone only after a frame.
  StepFrames(1);
  EXPECT_FALSE(boxObject);

  EventsManager::DoFireOnStoragePlaced();
  EXPECT_EQ(packed->transform().parent(), &stands->transform());
  // Two: the stand from the fixture and the one just unpacked.
  EXPECT_EQ(customers->storages.size(), 2u);
}

}  // namespace
