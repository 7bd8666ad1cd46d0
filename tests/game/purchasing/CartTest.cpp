/*
 * Checks the store cart from adding goods to placing the order. Tests fire the add-to-cart event
 * with a type, a signed count and a signed price, and the panel turns those changes into lines, a
 * total and a count that are read back from its labels. Buying then either sends one delivery
 * order and takes the cash, or leaves a message. The later tests start one step earlier, at the
 * product and furniture tiles that fire the same event. The cash, licences and tutorial step
 * behind it all live in DB, so each test sets the ones it depends on before it acts.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DB.h"
#include "game/core/events/PurchasingEvents.h"
#include "game/purchasing/CartData.h"
#include "game/purchasing/CartItem.h"
#include "game/purchasing/FurnitureUI.h"
#include "game/purchasing/ProductsUI.h"
#include "game/purchasing/StorePanelUI.h"
#include "tests/game/stock/MessageLog.h"
#include "tests/support/TestWorld.h"

namespace {

using game::CartData;
using game::ClotheDataType;
using game::DB;
namespace E = game::EventsManager;

constexpr const char* kLinePath = "Test/Shop/CartLine";
constexpr auto kShirt = ClotheDataType::MensShirt1;
constexpr auto kRack = ClotheDataType::ClothesRack1;

// Keeps each order as its own entry, so a test can tell one order of two lines from two orders of
// one line.
class OrderLog : public engine::Component {
 public:
  std::vector<std::vector<CartData>> orders;
  void OnEnable() override { E::OnStartDelivery.Add(this, &OrderLog::Order); }
  void OnDisable() override { E::OnStartDelivery.Remove(this, &OrderLog::Order); }
  void Order(const std::vector<CartData>& lines) { orders.push_back(lines); }
};

engine::Text* Label(engine::GameObject& parent, const char* name) {
  return engine::NewUiObject(name, &parent.transform())->AddComponent<engine::Text>();
}

class Cart : public testing_support::TestWorld {
 protected:
  Cart() {
    // The builder fills in a fresh root for each line, and has to wire both labels itself because
    // the panel writes the price and amount through them.
    engine::Resources::Register(kLinePath, [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>();
      auto* line = root.AddComponent<game::CartItem>();
      line->priceText.Reset(Label(root, "Price"));
      line->amountText.Reset(Label(root, "Amount"));
    });
    engine::GameObject* root = world().CreateObject("Cart");
    root->AddComponent<engine::RectTransform>();
    cart = root->AddComponent<game::StorePanelUI>();
    cart->cartItemResPath = kLinePath;
    cart->cartItemsContainer = world().CreateObject("Lines", &root->transform());
    cart->totalPriceText.Reset(Label(*root, "Total"));
    cart->totalCountText.Reset(Label(*root, "Count"));
    // The first test reads "0.00" before it fires anything, so the total label has to be written
    // by the end of this frame.
    StepFrames(1);
  }
  // The registry is static and would otherwise keep this template for the tests that follow.
  ~Cart() override { engine::Resources::Unregister(kLinePath); }

  game::CartItem& Line(size_t i) { return *cart->cartData.at(i); }
  std::string Total() const { return cart->totalPriceText->text(); }
  std::string Count() const { return cart->totalCountText->text(); }

  game::StorePanelUI* cart = nullptr;
  // Member initialisers run after the TestWorld base is built and before the constructor body, so
  // world() is usable here and both listeners exist before the panel does.
  OrderLog* orders = world().CreateObject("Orders")->AddComponent<OrderLog>();
  stock_fixtures::MessageLog* messages =
      world().CreateObject("Messages")->AddComponent<stock_fixtures::MessageLog>();
};

TEST_F(Cart, LinesAddUpByTypeInTheOrderFirstAdded) {
  EXPECT_EQ(Total(), "0.00");
  E::DOFireOnAddToCart(kShirt, 3, 75);  // 3 boxes of 10 at 2.50
  ASSERT_EQ(cart->cartData.size(), 1u);
  EXPECT_EQ(Line(0).GetItemCount(), 3);
  EXPECT_EQ(Line(0).priceText->text(), "75.00");
  E::DOFireOnAddToCart(kRack, 1, 40);
  // A type already in the cart joins its line instead of opening another: 3 + 2 = 5 boxes and 75 +
  // 50 = 125.00, still in front of the rack.
  E::DOFireOnAddToCart(kShirt, 2, 50);
  ASSERT_EQ(cart->cartData.size(), 2u);
  EXPECT_EQ(Line(0).type, kShirt);
  EXPECT_EQ(Line(0).GetItemCount(), 5);
  EXPECT_EQ(Line(0).priceText->text(), "125.00");
  EXPECT_EQ(Line(1).type, kRack);
  EXPECT_EQ(Total(), "165.00");
  EXPECT_EQ(Count(), "6") << "boxes and pieces together";
}

// A line's plus and minus add the price of one unit of the latest change; whatever the taps, the
// total is exactly the sum of what was added, to the cent.
TEST_F(Cart, MixedPlusAndMinusTapsWithFloatPricesKeepTheTotalExact) {
  E::DOFireOnAddToCart(kShirt, 3, 3 * 16.5f);             // 1.65 x 10 a box
  E::DOFireOnAddToCart(ClotheDataType(3), 1, 12.0f);      // 1.20 x 10
  E::DOFireOnAddToCart(ClotheDataType(4), 7, 7 * 41.1f);  // 4.11 x 10
  // The reference can be held through the taps because this line never empties: it starts at 7 and
  // the first minus takes it to 6, its lowest.
  game::CartItem& dresses = Line(2);
  std::int64_t expectedCents = 4950 + 1200 + 7 * 4110;
  for (int round = 0; round < 40; ++round) {
    // Rounds 0, 3, 6 and so on to 39 are the 14 minus taps and the other 26 are plus, so the line
    // grows by 12 to 19.
    const int count = round % 3 == 0 ? -1 : 1;
    E::DOFireOnAddToCart(dresses.type, count, static_cast<float>(count) * dresses.unitPrice);
    expectedCents += count * 4110;
  }
  E::DOFireOnAddToCart(ClotheDataType(3), -1, -12.0f);  // the line goes
  expectedCents -= 1200;
  ASSERT_EQ(cart->cartData.size(), 2u);
  std::int64_t sumOfLines = 0;
  // Summed in whole cents so that the check adds no rounding of its own. Both sides come to 4950 +
  // 19 * 4110 = 83040, shown as 830.40.
  for (const auto& line : cart->cartData) sumOfLines += line->GetItemPriceCents();
  EXPECT_EQ(sumOfLines, expectedCents);
  EXPECT_EQ(Total(), fmt::format("{}.{:02}", expectedCents / 100, expectedCents % 100));
  EXPECT_EQ(Count(), std::to_string(3 + 7 + 26 - 14));  // 26 plus taps, 14 minus
}

TEST_F(Cart, TheLastMinusRemovesALineDownToAnEmptyCart) {
  E::DOFireOnAddToCart(kShirt, 1, 16.5f);
  E::DOFireOnAddToCart(kShirt, -1, -16.5f);
  // The line leaves cartData at once, but the container's children are counted only after a frame,
  // when the line's object has gone too.
  StepFrames(1);
  EXPECT_TRUE(cart->cartData.empty());
  EXPECT_EQ(cart->cartItemsContainer->transform().childCount(), 0);
  EXPECT_EQ(Total(), "0.00");
  EXPECT_EQ(Count(), "0");
}

// Every case buys the same cart of 49.50 + 80 = 129.50, so cash alone decides the outcome: 200
// leaves 70.50, while 129.49 is refused and stays whole.
struct BuyCase {
  const char* name;
  float cash;
  bool bought;
  float cashAfter;
};

class CartBuy : public Cart, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(CartBuy, TakesTheTotalAndOrdersEveryLineInOneGo) {
  const BuyCase& c = GetParam();
  DB::SetCash(c.cash, game::LedgerCause::TestGrant);
  E::DOFireOnAddToCart(kShirt, 3, 49.5f);
  E::DOFireOnAddToCart(kRack, 2, 80);
  cart->OnBuyBtn();
  EXPECT_FLOAT_EQ(DB::Cash(), c.cashAfter);
  if (c.bought) {
    ASSERT_EQ(orders->orders.size(), 1u);
    // A single event carries both lines, as type and count in the order they were added. Prices
    // are not part of the order.
    EXPECT_EQ(orders->orders[0], (std::vector<CartData>{{kShirt, 3}, {kRack, 2}}));
    EXPECT_TRUE(cart->cartData.empty());
    EXPECT_EQ(Total(), "0.00");
  } else {
    EXPECT_TRUE(orders->orders.empty());
    EXPECT_EQ(cart->cartData.size(), 2u) << "the cart stays as it was";
    EXPECT_NE(messages->last().find("129.50"), std::string::npos) << messages->last();
  }
}

// The last argument names each case after its name field, so those names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CartBuy,
                         ::testing::Values(BuyCase{"ExactlyEnough", 129.5f, true, 0},
                                           BuyCase{"More", 200, true, 70.5f},
                                           BuyCase{"ACentShort", 129.49f, false, 129.49f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Cart, AnEmptyCartBuysNothingAndACartOfNothingToPayIsRefused) {
  DB::SetCash(100, game::LedgerCause::TestGrant);
  cart->OnBuyBtn();
  EXPECT_TRUE(orders->orders.empty());
  EXPECT_TRUE(messages->messages.empty()) << "an empty cart is silently nothing";

  // Two shirts at a price of 0 make a line with nothing to pay. Unlike the empty cart, this one is
  // refused with a message.
  E::DOFireOnAddToCart(kShirt, 2, 0);
  cart->OnBuyBtn();
  EXPECT_TRUE(orders->orders.empty());
  EXPECT_EQ(DB::Cash(), 100);
  EXPECT_FALSE(messages->messages.empty());
}

// Product and furniture tiles: plus and minus (never below 0), the total, adding and the reset
// to 1 after it.
class Tiles : public Cart {
 protected:
  // Works for any tile type that has these two label fields. The caller still has to set the
  // product and its price.
  template <class Tile>
  Tile* MakeTile(const char* name) {
    engine::GameObject* object = world().CreateObject(name);
    object->AddComponent<engine::RectTransform>();
    auto* tile = object->AddComponent<Tile>();
    tile->amountToBuyText.Reset(Label(*object, "Amount"));
    tile->totalPriceText.Reset(Label(*object, "Total"));
    return tile;
  }
};

TEST_F(Tiles, AmountsNeverFallBelowZeroAndAddingNothingOnlyWarns) {
  auto* rack = MakeTile<game::FurnitureUI>("Rack");
  rack->productType = kRack;
  rack->unitPrice = 40;
  StepFrames(1);
  EXPECT_EQ(rack->totalPriceText->text(), "40");
  rack->Plus();
  rack->Plus();
  EXPECT_EQ(rack->totalPriceText->text(), "120");
  // The tile starts at 1 and two plus taps made it 3, so the fourth minus meets 0 and must leave
  // it there.
  for (int i = 0; i < 4; ++i) rack->Minus();
  EXPECT_EQ(rack->amountToBuy, 0);
  EXPECT_EQ(rack->amountToBuyText->text(), "0");
  rack->AddToCart();
  EXPECT_TRUE(cart->cartData.empty());
  EXPECT_FALSE(messages->messages.empty());
  rack->Plus();
  rack->Plus();
  rack->AddToCart();
  ASSERT_EQ(cart->cartData.size(), 1u);
  EXPECT_EQ(Line(0).GetItemCount(), 2);
  EXPECT_EQ(Total(), "80.00");
  EXPECT_EQ(rack->amountToBuy, 1) << "back to 1 after adding";
}

TEST_F(Tiles, AProductTileSellsBoxesAndIsLockedUntilItsLicenceIsOwned) {
  auto* tile = MakeTile<game::ProductsUI>("Shirt");
  tile->LicenseText.Reset(Label(tile->gameObject(), "LicenseText"));
  tile->Locked = world().CreateObject("Locked", &tile->transform());
  game::ProductData shirt;
  shirt.ClotheDataType = kShirt;
  shirt.unit_Price = 1.65f;
  shirt.TotalInBox = 10;
  // Owning another licence must not open the tile, which asks for licence 3.
  DB::PurchaseLicense(0);
  tile->UpdateData(shirt, 3);
  EXPECT_EQ(tile->totalPriceText->text(), "16.5");
  EXPECT_TRUE(tile->Locked->activeSelf());
  EXPECT_EQ(tile->LicenseText->text(), "Requires product licence 3");
  // The amount can be changed while the tile is locked: 3 boxes of 10 at 1.65 make 49.5. Showing
  // the tile again puts it back to 1.
  tile->Plus();
  tile->Plus();
  EXPECT_EQ(tile->totalPriceText->text(), "49.5");

  DB::PurchaseLicense(3);
  tile->UpdateData(shirt, 3);  // the product panel is shown again
  EXPECT_FALSE(tile->Locked->activeSelf());
  EXPECT_EQ(tile->amountToBuy, 1);
  tile->AddToCart();
  EXPECT_EQ(Total(), "16.50");
}

TEST_F(Tiles, TheTutorialMovesOnOnlyFromItsOwnStep) {
  auto* rack = MakeTile<game::FurnitureUI>("Rack");
  rack->productType = kRack;
  rack->unitPrice = 40;
  StepFrames(1);
  // Pairs of the step before adding and the step expected after it. Only 13 moves on.
  const std::pair<int, int> steps[] = {{13, 14}, {12, 12}, {14, 14}};
  for (auto [before, after] : steps) {
    DB::SetTutorialStep(before);
    rack->AddToCart();
    EXPECT_EQ(DB::TutorialStep(), after) << before;
  }
  // The three passes left three racks at 40 in the cart, so 1000 covers the 120 and the purchase
  // can go through.
  DB::SetCash(1000, game::LedgerCause::TestGrant);
  DB::SetTutorialStep(14);
  cart->OnBuyBtn();
  EXPECT_EQ(DB::TutorialStep(), 15);
}

}  // namespace
