/*
 * Tests the store room: which shelves and boxes appear for the licensed products, and how goods
 * move between the player's pile and a box. The fixture extends Shop with fourteen products under
 * three licences, three shelves of stock boxes and a canvas with two buttons. Tests set licences
 * and stock in DB before stepping the first frame, then aim at a box by firing the interaction
 * event and call the button handlers directly. Results are read from the piles, the DB counts and
 * the last message.
 */
#include <string>
#include <vector>

#include "engine/render/WorldText.h"
#include "engine/ui/Button.h"
#include "game/core/DB.h"
#include "game/purchasing/LicenseController.h"
#include "game/stock/StockBox.h"
#include "game/stock/StockItem.h"
#include "game/stock/StockItemStack.h"
#include "game/stock/StockingShelf.h"
#include "game/stock/StoreRoomController.h"
#include "game/stock/StoreRoomInteraction.h"
#include "tests/game/stock/ShopFixtures.h"

namespace {

using game::ClotheDataType;
using game::DB;

class StoreRoom : public stock_fixtures::Shop {
 protected:
  static constexpr int kShelves = 3;

  StoreRoom() {
    // Licence 0 holds products 1-10, licence 1 products 11-13, licence 2 the sneakers.
    auto* licences = world().CreateObject("Licences")->AddComponent<game::LicenseController>();
    std::vector<ClotheDataType> first, second;
    // Drops the shirt and sneakers that Shop added, so the list holds just the products added
    // below. The sneakers return at the end, after product 13.
    spawner->AllItemData.products.clear();
    for (int n = 1; n <= 13; ++n) {
      const auto type = static_cast<ClotheDataType>(n);
      const std::string path = "Test/Licensed/" + std::to_string(n);
      // The type is captured by value because the loop variable is gone by the time a template may
      // be built.
      templates.Add(path, [type](engine::GameObject& r) {
        stock_fixtures::BuildPickableProduct(r, type, game::ClotheWearType::Top);
      });
      spawner->AllItemData.AddProduct(engine::Resources::Load(path));
      (n <= 10 ? first : second).push_back(type);
    }
    spawner->AllItemData.AddProduct(engine::Resources::Load(stock_fixtures::kSneakersPath));
    licences->licenses = {
        {0, 1, false, first}, {1, 2, false, second}, {2, 3, false, {ClotheDataType::BlackSneakers}}};

    auto* roomObject = world().CreateObject("StoreRoom");
    room = roomObject->AddComponent<game::StoreRoomController>();
    for (int s = 0; s < kShelves; ++s) {
      auto* shelfObject = world().CreateObject("Shelf" + std::to_string(s), &roomObject->transform());
      room->shelf.emplace_back(shelfObject->AddComponent<game::StockingShelf>());
      // Box numbers run on across shelves, so shelf 1 begins with box 12 and shelf 2 with box 24.
      // The literal 12 has to agree with kStockBoxesPerShelf, or names and positions would repeat
      // or skip.
      for (int b = 0; b < game::StockingShelf::kStockBoxesPerShelf; ++b)
        room->stockBoxes.emplace_back(MakeStockBox(*shelfObject, s * 12 + b));
      // Shelves and boxes start inactive, so whatever a test finds active was switched on by the
      // controller.
      shelfObject->SetActive(false);
    }
    auto* canvas = world().CreateObject("Canvas");
    buttons = canvas->AddComponent<game::StoreRoomInteraction>();
    buttons->placeButton =
        world().CreateObject("PlaceBtn", &canvas->transform())->AddComponent<engine::Button>();
    buttons->takeButton =
        world().CreateObject("TakeBtn", &canvas->transform())->AddComponent<engine::Button>();
  }

  game::StockBox* MakeStockBox(engine::GameObject& shelf, int index) {
    auto* object = world().CreateObject("StockBox" + std::to_string(index), &shelf.transform());
    // Boxes stand in columns of four, at x = 0, 0.5, 1 and 1.5. Box 4 returns to x = 0, so
    // positions overlap; the tests select boxes by index, not by looking at them.
    object->transform().SetLocalPosition({0.5f * static_cast<float>(index % 4), 0.5f, 8});
    auto* box = object->AddComponent<game::StockBox>();
    box->items = world().CreateObject("Pile", &object->transform())->AddComponent<game::StockItemStack>();
    // The pile and its box refer to each other, so both links have to be set.
    box->items->box = box;
    box->amountTxt = world().CreateObject("Amount", &object->transform())->AddComponent<engine::WorldText>();
    world().CreateObject("Aim", &object->transform())->AddComponent<game::StockItem>();
    object->SetActive(false);
    return box;
  }
  // Fires the interaction event with the box's StockItem, skipping the camera. Call it again after
  // the player's pile changes from outside, since the buttons reflect the state at the last aim.
  game::StockItem* AimAtBox(int index) {
    auto* aim =
        room->stockBoxes[static_cast<size_t>(index)]->gameObject().GetComponentInChildren<game::StockItem>();
    game::EventsManager::DoFireOnItemInteract(aim);
    return aim;
  }
  void PickUp(const char* path) {
    auto* item = engine::Instantiate(engine::Resources::Load(path))->GetComponent<game::ClotheData>();
    // Gives the new object one frame to start up before it is picked up.
    StepFrames(1);
    item->pickable->Interact();
  }
  // Reads the button object's own switch, so the state of the canvas above it does not matter.
  bool PlaceShown() const { return buttons->placeButton->gameObject().activeSelf(); }
  bool TakeShown() const { return buttons->takeButton->gameObject().activeSelf(); }

  game::StoreRoomController* room = nullptr;
  game::StoreRoomInteraction* buttons = nullptr;
};

TEST_F(StoreRoom, ThirteenLicensedProductsFillTwoShelvesAndBoxesNoughtToTwelve) {
  DB::PurchaseLicense(0);
  DB::PurchaseLicense(1);
  // Set before the first frame so that the room finds the amount when it fills its boxes. Product
  // 13 lands in box 12, the first on the second shelf.
  DB::SetStockAmount(ClotheDataType::WomensHat1, 2);  // product 13
  StepFrames(1);
  EXPECT_TRUE(room->shelf[0]->gameObject().activeSelf());
  EXPECT_TRUE(room->shelf[1]->gameObject().activeSelf());
  EXPECT_FALSE(room->shelf[2]->gameObject().activeSelf());
  // Ten products from licence 0 and three from licence 1 make 13: twelve fill shelf 0 and one goes
  // on shelf 1. Boxes 13 to 35 must stay hidden.
  for (int i = 0; i < 3 * 12; ++i) {
    game::StockBox* box = room->stockBoxes[static_cast<size_t>(i)].get();
    EXPECT_EQ(box->gameObject().activeSelf(), i < 13) << i;
    if (i < 13) {
      EXPECT_EQ(box->type, static_cast<ClotheDataType>(i + 1)) << i;
    }
  }
  EXPECT_EQ(room->stockBoxes[12]->items->GetCurrentStackCount(), 2);
  EXPECT_EQ(room->stockBoxes[12]->amountTxt->text(), "2");

  DB::PurchaseLicense(2);
  // The event makes the room lay itself out again without another frame. The sneakers take the
  // next free box, number 13, and the earlier ones keep their places.
  game::EventsManager::DOFireOnLicensePurchased();
  EXPECT_EQ(room->stockBoxes[13]->type, ClotheDataType::BlackSneakers);
  EXPECT_TRUE(room->stockBoxes[13]->gameObject().activeSelf());
}

TEST_F(StoreRoom, PlaceAndTakeMoveItemsBetweenThePileAndTheBoxAndKeepTheCount) {
  DB::PurchaseLicense(0);
  StepFrames(1);
  // With nothing in hand and an empty box there is nothing to place or take, so neither button
  // shows.
  AimAtBox(0);
  EXPECT_FALSE(PlaceShown());
  EXPECT_FALSE(TakeShown());

  PickUp("Test/Licensed/1");
  AimAtBox(0);
  EXPECT_TRUE(PlaceShown());
  buttons->OnPlaceTapped();
  EXPECT_TRUE(player.stack->IsStackEmpty());
  EXPECT_EQ(DB::GetStockAmount(ClotheDataType::MensShirt1), 1);
  // The buttons swap without a new aim, because placing emptied the hands and put one item in the
  // box.
  EXPECT_FALSE(PlaceShown());
  EXPECT_TRUE(TakeShown());

  buttons->OnTakeTapped();
  EXPECT_EQ(player.stack->GetCurrentStackCount(), 1);
  EXPECT_EQ(DB::GetStockAmount(ClotheDataType::MensShirt1), 0);
  EXPECT_FALSE(TakeShown());
  // The handler is called although its button is hidden, which shows that it checks for an empty
  // box itself.
  buttons->OnTakeTapped();
  EXPECT_EQ(messages->last(), "All Products Taken");
}

TEST_F(StoreRoom, TellsWhichBoxAnItemBelongsInAndRefusesShoesOntoGarments) {
  DB::PurchaseLicense(0);
  DB::PurchaseLicense(2);
  DB::SetStockAmount(ClotheDataType::BlackSneakers, 1);
  StepFrames(1);
  PickUp("Test/Licensed/2");
  AimAtBox(0);
  buttons->OnPlaceTapped();
  EXPECT_EQ(messages->last(),
            "Can't Place Here, Use " + std::string(game::DisplayName(ClotheDataType::MensShorts1)) + " Box");
  EXPECT_EQ(player.stack->GetCurrentStackCount(), 1);

  // Licence 1 is not bought here, so the ten garments fill boxes 0 to 9 and the sneakers follow in
  // box 10.
  AimAtBox(10);  // the sneakers
  ASSERT_TRUE(TakeShown());
  buttons->OnTakeTapped();
  EXPECT_EQ(messages->last(), "Can only pick Clothes");
  // A refused take leaves both the visible pile and the saved count at 1.
  EXPECT_EQ(room->stockBoxes[10]->items->GetCurrentStackCount(), 1);
  EXPECT_EQ(DB::GetStockAmount(ClotheDataType::BlackSneakers), 1);

  // The player already holds one item, so the pile is now full as well as of the wrong kind. The
  // message shows that fullness is reported ahead of the kind.
  player.stack->MaxClotheCapacity = 1;
  buttons->OnTakeTapped();
  EXPECT_EQ(messages->last(), "Stack is full");
}

}  // namespace
