// The checkout counter with customers and a player: stepping behind the till, laying out and
// scanning the head customer's items, taking the payment, and the queue moving up.
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Highlight.h"
#include "game/checkout/PaymentItem.h"
#include "game/core/Utilities.h"
#include "game/player/PickableItem.h"
#include "game/player/Pl_Controller.h"
#include "game/player/Pl_InteractionsManager.h"
#include "game/premises/StoreItem.h"
#include "tests/game/customers/CustomerFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::ClotheData;
using game::ClotheDataType;
using game::CustomerAI;
using game::DB;
namespace E = game::EventsManager;

// Records the till's events in firing order, so comparing a whole vector also catches an extra or
// missing event.
class TillLog : public engine::Component {
 public:
  std::vector<bool> leaveButton;
  std::vector<float> billed;
  std::vector<game::PaymentMethod> taken;
  void OnEnable() override {
    E::OnCheckoutCounterBtn.Add(this, &TillLog::Button);
    E::OnProductScanned.Add(this, &TillLog::Billed);
    E::OnPaymentRecieved.Add(this, &TillLog::Taken);
  }
  // Each removal names the same object and method as its registration, so no event reaches the log
  // once it is disabled.
  void OnDisable() override {
    E::OnCheckoutCounterBtn.Remove(this, &TillLog::Button);
    E::OnProductScanned.Remove(this, &TillLog::Billed);
    E::OnPaymentRecieved.Remove(this, &TillLog::Taken);
  }
  void Button(bool shown) { leaveButton.push_back(shown); }
  void Billed(float price) { billed.push_back(price); }
  void Taken(game::PaymentMethod type) { taken.push_back(type); }
};

// The customers' shop with the till's parts on its counter and a player beside it.
class Counter : public customer_fixtures::ShopFixture {
 protected:
  static inline const Vec3 kTill{-11, 0, 1};
  static inline const Vec3 kLeave{-11, 0, 5};
  static constexpr Vec3 kTillCamera{32, 0, 0};

  Counter() {
    DB::SetStoreLevel(1);
    log = world().CreateObject("Log")->AddComponent<TillLog>();
    world().CreateObject("Utilities")->AddComponent<game::Utilities>();
    GameObject& c = counter->gameObject();
    counter->startPoint = Point("StartPoint", kTill, {0, 90, 0});
    counter->startCameraRot = kTillCamera;
    counter->leavePoint = Point("LeavePoint", kLeave, {0, 90, 0});
    GameObject* bag = Point("Bag", {-10, 1, -1});
    // The bag starts hidden so that a test can see the layout show it. As bagPoint is its child,
    // the tests reach the bag through bagPoint's parent.
    bag->SetActive(false);
    counter->bagPoint = world().CreateObject("BagPoint", &bag->transform());
    auto bagController = std::make_shared<engine::AnimatorController>();
    const int layer = bagController->AddLayer("Base");
    bagController->AddState(layer, "Idle");
    bagController->AddState(layer, "Eat");
    counter->bagAnim = bag->AddComponent<engine::Animator>();
    counter->bagAnim->SetController(bagController);
    counter->cardPoint = Point("CardPoint", {-10, 1, -0.5f});
    counter->touchInputObject = world().CreateObject("Tap", &c.transform());
    // The tap object and the highlight start off, so finding them on proves that aiming switched
    // them on.
    counter->touchInputObject->SetActive(false);
    counter->highlighter = c.AddComponent<engine::Highlight>();
    counter->highlighter->SetEnabled(false);
    counter->counterCollider = c.AddComponent<engine::BoxCollider>();

    GameObject* player = Point("Player", {-12, 0, 3});
    controller = player->AddComponent<game::Pl_Controller>();
    controller->controller = player->AddComponent<engine::CharacterController>();
    controller->camera = world().CreateObject("Camera", &player->transform());
    // Starts true so that losing control at the till is a visible change.
    controller->isControllable = true;
    counter->p_Controller = controller;
    counter->p_camTrans = controller->camera;
  }

  // A customer who queues with these items and whose card and cash can be taken.
  CustomerAI* Queued(std::vector<std::pair<ClotheDataType, game::ClotheWearType>> items) {
    // Skips the shopping trip: the products are handed over directly and the customer is switched
    // straight to walking to the counter. The call returns once the customer waits at checkout, so
    // successive calls build the queue in a known order.
    CustomerAI* ai = AddCustomer({-3, 0, -2});
    for (const auto& handle : ai->paymentItems) {
      auto* pay = handle->AddComponent<game::PaymentItem>();
      // The object's name decides the kind: "Cash" becomes cash and any other name becomes a card.
      pay->type = handle->name == "Cash" ? game::PaymentMethod::Cash : game::PaymentMethod::Card;
      pay->touchInputObject = world().CreateObject("Tap", &handle->transform());
      pay->touchInputObject->SetActive(false);
    }
    ai->shopDataAssigned = true;
    for (auto [type, wear] : items) {
      ClotheData* item = stock_fixtures::MakeProduct(world(), type, wear);
      item->transform().SetParent(&ai->productGrabPoint->transform(), false);
      // Items are inactive while carried; laying them out on the counter must activate them.
      item->gameObject().SetActive(false);
      ai->shoppedProducts.emplace_back(item);
    }
    States(ai).SwitchState(States(ai).GoToCounterState);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a pointer.
    EXPECT_TRUE(StepUntil([&] { return In(ai, States(ai).CheckoutWaitState); }, 12));
    return ai;
  }
  CustomerAI* QueuedWithADress() { return Queued({{ClotheDataType::Dress1, game::ClotheWearType::Full}}); }

  // The wait of 1.5 seconds covers the glide, so the player is standing at the till when this
  // returns.
  void StepBehindTheTill() {
    counter->Interact();
    Seconds(1.5f);
  }
  // Reads the item from the customer's payment state, so it is useful once the last scan has put
  // the customer there. It is null while nothing is offered, and may be a card or cash, so callers
  // go by its type.
  game::PaymentItem* Offered(CustomerAI* ai) {
    const auto& item = States(ai).PaymentState.paymentItem;
    return item ? item->GetComponent<game::PaymentItem>() : nullptr;
  }
  // Looks at the whole hierarchy, so an active tap object under a hidden item does not count as
  // tappable.
  static bool Tappable(const ClotheData& item) { return item.clothe->touchInputObject->activeInHierarchy(); }

  TillLog* log = nullptr;
  game::Pl_Controller* controller = nullptr;
};

TEST_F(Counter, ThePlayerStepsBehindTheTillAndBack) {
  DB::SetTutorialStep(7);
  // The checks up to the first wait run without stepping a frame: Interact itself must take the
  // controls away, show the leave button and move the tutorial from 7 to 8. Only the movement
  // takes time.
  counter->Interact();
  EXPECT_TRUE(counter->playerOnCounter);
  EXPECT_FALSE(controller->isControllable);
  EXPECT_FALSE(controller->controller->enabled());
  EXPECT_FALSE(counter->counterCollider->enabled());
  EXPECT_EQ(log->leaveButton, std::vector<bool>{true});
  EXPECT_EQ(DB::TutorialStep(), 8);

  Seconds(0.1f);
  // The player starts at (-12, 0, 3), about 2.24 from the till, so being more than 0.05 away after
  // 0.1 seconds rules out a jump.
  const float partWay = engine::Distance(controller->transform().position(), kTill);
  EXPECT_GT(partWay, 0.05f) << "the camera glides";
  Seconds(1.4f);
  EXPECT_EQ(controller->transform().position(), kTill);
  EXPECT_LT(
      engine::Quat::Angle(controller->camera->transform().localRotation(), engine::Quat::Euler(kTillCamera)),
      0.01f);
  EXPECT_FLOAT_EQ(controller->rotation, -kTillCamera.x) << "looking down is a negative pitch";
  counter->Interact();
  EXPECT_EQ(log->leaveButton.size(), 1u) << "already at the till";

  // Leaving is split in two: the counter is free at once, but the controls, the character
  // controller and the counter's collider come back only when the glide has ended.
  E::DOFireOnLeaveCheckoutCounter();
  EXPECT_FALSE(counter->playerOnCounter);
  EXPECT_FALSE(controller->isControllable) << "controls return once the glide is over";
  Seconds(1.5f);
  EXPECT_TRUE(controller->isControllable);
  EXPECT_TRUE(controller->controller->enabled());
  EXPECT_TRUE(counter->counterCollider->enabled());
  EXPECT_LT(game::FlatDistance(controller->transform().position(), kLeave), 0.2f);
  EXPECT_LT(engine::Quat::Angle(controller->camera->transform().localRotation(), {}), 0.2f);
}

TEST_F(Counter, TheAimedCounterLightsUpOnlyWithEmptyHandsAndNoTool) {
  // Passing the counter means the player aims at it, and null means the aim has moved away.
  // Highlight and tap object must follow together.
  E::DoFireOnItemInteract(counter);
  EXPECT_TRUE(counter->highlighter->enabled());
  EXPECT_TRUE(counter->touchInputObject->activeSelf());
  E::DoFireOnItemInteract(nullptr);
  EXPECT_FALSE(counter->highlighter->enabled());
  EXPECT_FALSE(counter->touchInputObject->activeSelf());

  // A held mop changes nothing at the till: the player cannot step behind it with the tool.
  auto* hands = controller->gameObject().AddComponent<game::Pl_InteractionsManager>();
  // The fixture's constructor does not set this link, so the checks above ran without an item in
  // hand being involved. From here on the counter can see what the player holds.
  counter->p_InteractionsManager = hands;
  GameObject* mop = world().CreateObject("Mop");
  mop->AddComponent<game::StoreItem>();
  hands->singleItem.Reset(mop->AddComponent<game::PickableItem>());
  E::DoFireOnItemInteract(counter);
  EXPECT_FALSE(counter->highlighter->enabled()) << "the mop is held";
  EXPECT_FALSE(counter->touchInputObject->activeSelf()) << "the mop is held";
  hands->singleItem.Reset();
  // The event is fired again because the offer is checked here upon aiming, not upon the hands
  // becoming empty.
  E::DoFireOnItemInteract(counter);
  EXPECT_TRUE(counter->touchInputObject->activeSelf()) << "the mop put back";
  E::DoFireOnItemInteract(nullptr);

  // With a cashier on duty both ways in are closed: aiming offers no tap, and a direct Interact
  // leaves the player outside.
  counter->CashierOnCounter();
  E::DoFireOnItemInteract(counter);
  EXPECT_FALSE(counter->touchInputObject->activeSelf()) << "a cashier works the till";
  counter->Interact();
  EXPECT_FALSE(counter->playerOnCounter);
}

TEST_F(Counter, TheHeadsItemsAreLaidOutAndScanningSnapsThemIntoPlace) {
  CustomerAI* head = Queued({{ClotheDataType::MensShirt1, game::ClotheWearType::Top},
                             {ClotheDataType::Dress1, game::ClotheWearType::Full},
                             {ClotheDataType::BlackSneakers, game::ClotheWearType::Shoes}});
  // A copy of the handles is needed because each scan removes its item from the customer's list.
  // The handle also turns false once its object is destroyed, which is checked at the end.
  const std::vector<engine::Handle<ClotheData>> items = head->shoppedProducts;
  EXPECT_TRUE(counter->bagPoint->transform().parent()->gameObject().activeSelf())
      << "the bag is on the counter";
  EXPECT_FALSE(head->shoppingBag->activeSelf());
  // Pairs of item index and place index. The shirt and the dress take places 0 and 1, but the
  // shoes go to 45 instead of 2, so the place depends on the kind of item and not just on its
  // turn.
  for (auto [index, place] : {std::pair{0, 0}, {1, 1}, {2, 45}}) {
    ClotheData& item = *items[static_cast<size_t>(index)];
    EXPECT_EQ(item.transform().parent(),
              &counter->productsPlacePoints[static_cast<size_t>(place)]->transform());
    EXPECT_TRUE(item.gameObject().activeSelf());
    EXPECT_EQ(item.clothe->counter.get(), counter);
    EXPECT_FALSE(Tappable(item)) << "the player is not at the till";
  }
  // The parent changes at once while the local position still has to shrink to zero, so a parent
  // check alone would not show that an item has arrived.
  EXPECT_GT(items[1]->transform().localPosition().Length(), 0.01f) << "still gliding onto the counter";

  // Items become tappable as soon as the player interacts with the counter, before the player's
  // glide is over.
  counter->Interact();
  for (const auto& item : items) EXPECT_TRUE(Tappable(*item));
  // Scanning one item while the others are still gliding ends their glide at once: both jump to
  // local zero, while the scanned one is moved under the bag point.
  items[0]->clothe->Interact();
  EXPECT_EQ(items[1]->transform().localPosition(), Vec3{}) << "snapped into place by the scan";
  EXPECT_EQ(items[2]->transform().localPosition(), Vec3{});
  EXPECT_EQ(items[0]->transform().parent(), &counter->bagPoint->transform());
  EXPECT_TRUE(counter->IsScanning());

  items[1]->clothe->touchInputObject->SetActive(false);  // what the tap does before the item hears it
  // Only one item may fly to the bag at a time. A refused scan must switch the tap object back on,
  // or the item could not be tapped again, and it must leave the list at two items.
  items[1]->clothe->Interact();
  EXPECT_TRUE(Tappable(*items[1])) << "refused while an item is in flight";
  EXPECT_EQ(head->shoppedProducts.size(), 2u);

  // After the flight the scanned item is destroyed and the bag plays its state. The customer keeps
  // waiting because two items are still unscanned.
  Seconds(0.6f);
  EXPECT_FALSE(counter->IsScanning());
  EXPECT_FALSE(items[0]) << "the sold item is gone";
  EXPECT_TRUE(counter->bagAnim->GetCurrentAnimatorStateInfo(0).IsName("Eat"));
  EXPECT_TRUE(In(head, States(head).CheckoutWaitState));
}

TEST_F(Counter, ScansBillTheSellingPriceAndTheFirstScanOfATypeSetsIt) {
  // The dress has a price set beforehand and the shirt has none, which covers both pricing paths
  // in one sale.
  DB::SetSellingPrice(ClotheDataType::Dress1, 4.25f);
  CustomerAI* head = Queued({{ClotheDataType::MensShirt1, game::ClotheWearType::Top},
                             {ClotheDataType::Dress1, game::ClotheWearType::Full}});
  StepBehindTheTill();
  const std::vector<engine::Handle<ClotheData>> items = head->shoppedProducts;
  EXPECT_FALSE(DB::IsBasePriceAlreadyAssigned(ClotheDataType::MensShirt1));
  items[0]->clothe->Interact();
  // Lets the first item reach the bag; a scan during the flight would be refused and bill nothing.
  Seconds(0.6f);
  items[1]->clothe->Interact();
  // The shirt bills 1.5 and that figure is then stored as its selling price, while the dress bills
  // the 4.25 set above.
  EXPECT_EQ(log->billed, (std::vector<float>{1.5f, 4.25f}));
  EXPECT_TRUE(DB::IsBasePriceAlreadyAssigned(ClotheDataType::MensShirt1));
  EXPECT_FLOAT_EQ(DB::GetSellingPrice(ClotheDataType::MensShirt1), 1.5f) << "the unit price";
}

TEST_F(Counter, TheLeaveButtonHidesAfterTheLastScanUntilThePaymentIsDone) {
  CustomerAI* head = QueuedWithADress();
  StepBehindTheTill();
  head->shoppedProducts.front()->clothe->Interact();
  // True came from stepping behind the till and false from the scan. With one dress the first scan
  // is also the last, so the customer enters the payment state in the same call.
  EXPECT_EQ(log->leaveButton, (std::vector<bool>{true, false}));
  EXPECT_TRUE(In(head, States(head).PaymentState));

  game::PaymentItem* payment = Offered(head);
  ASSERT_NE(payment, nullptr);
  // The payment becomes tappable between 1.0 and 1.2 seconds after the last scan.
  Seconds(1.0f);
  EXPECT_FALSE(payment->touchInputObject->activeSelf()) << "held out, not yet to be taken";
  Seconds(0.2f);
  EXPECT_TRUE(payment->touchInputObject->activeSelf());
  payment->Interact();
  EXPECT_EQ(log->taken, std::vector<game::PaymentMethod>{payment->type});
  EXPECT_FALSE(head->anim->GetBool(CustomerAI::kPaying));
  EXPECT_FALSE(payment->touchInputObject->activeSelf());

  // The event is fired by hand, as no payment panel is part of this fixture. It brings the leave
  // button back and moves the bag from the counter to the customer.
  E::DoFireOnPaymentComplete();
  EXPECT_EQ(log->leaveButton, (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(counter->bagPoint->transform().parent()->gameObject().activeSelf());
  EXPECT_TRUE(head->shoppingBag->activeSelf());
}

TEST_F(Counter, PaidCustomersLeaveAndTheQueueMovesUpToPlacesZeroAndOne) {
  CustomerAI* first = QueuedWithADress();
  CustomerAI* second = QueuedWithADress();
  CustomerAI* third = QueuedWithADress();
  DB::SetTutorialStep(8);
  StepBehindTheTill();
  first->shoppedProducts.front()->clothe->Interact();
  // Completing the sale needs no payment to be taken first; the event alone sends the customer
  // away, counts the sale and moves the tutorial from 8 to 9.
  E::DoFireOnPaymentComplete();

  EXPECT_EQ(DB::TotalCustomers(), 1);
  EXPECT_EQ(DB::TutorialStep(), 9);
  EXPECT_TRUE(In(first, States(first).walkState));
  // The count falls from three to two and both customers move up one place: the second from 1 to
  // 0, the third from 2 to 1.
  EXPECT_EQ(counter->cusStandPointsCount, 2);
  ASSERT_EQ(counter->waitingCustomers.size(), 2u);
  EXPECT_EQ(second->checkoutCounterPoint, counter->customerStandPoints[0]);
  EXPECT_EQ(third->checkoutCounterPoint, counter->customerStandPoints[1]);

  // The new places are assigned at once, but the second customer still has to walk. Items are laid
  // out on arrival, and must be tappable without the player interacting again.
  ASSERT_TRUE(StepUntil([&] { return counter->customerSet; }, 10)) << "the new head comes to the till";
  EXPECT_EQ(counter->Head(), second);
  EXPECT_TRUE(Tappable(*second->shoppedProducts.front())) << "the player is still at the till";
}

TEST_F(Counter, ACashierServesWithoutTheLeaveButtonAndCustomersStillCount) {
  CustomerAI* head = QueuedWithADress();
  counter->CashierOnCounter();
  // The scan works although the player never stepped behind the till; the cashier's presence is
  // enough.
  head->shoppedProducts.front()->clothe->Interact();
  // Long enough for the payment to become tappable, so the empty log below is not due to asking
  // too early.
  Seconds(1.2f);
  Offered(head)->Interact();
  EXPECT_TRUE(log->taken.empty()) << "the player cannot take the payment from a cashier";
  // Called directly instead of firing the payment event, and it must still count the customer.
  counter->NextCustomer();
  EXPECT_EQ(DB::TotalCustomers(), 1);
  EXPECT_EQ(log->leaveButton, std::vector<bool>{false}) << "only the last scan's";
}

TEST_F(Counter, ACardGoesOntoTheCounterAndBackToTheHandAfterTheSale) {
  CustomerAI* head = QueuedWithADress();
  engine::Handle<GameObject> card = head->paymentItems[0];
  game::PaymentItem* payment = card->GetComponent<game::PaymentItem>();
  ASSERT_EQ(payment->type, game::PaymentMethod::Card);
  const Vec3 inHand = card->transform().localPosition();
  // Bypasses the payment state, so the test decides that the card is offered instead of depending
  // on what the customer would hold out.
  payment->SetData(States(head));
  EXPECT_TRUE(card->activeSelf());
  Seconds(0.1f);  // it starts, remembering where it is held
  payment->Interact();
  // Gives the card time to travel; a local position of exactly zero means it rests on the card
  // point.
  Seconds(2);
  EXPECT_EQ(card->transform().parent(), &counter->cardPoint->transform());
  EXPECT_EQ(card->transform().localPosition(), Vec3{});

  // The card must be hidden, return under the customer and regain the local position noted before
  // it was offered.
  E::DoFireOnPaymentComplete();
  EXPECT_FALSE(card->activeSelf());
  EXPECT_EQ(card->transform().parent(), &head->transform());
  EXPECT_EQ(card->transform().localPosition(), inHand);

  game::PaymentItem* cash = head->paymentItems[1]->GetComponent<game::PaymentItem>();
  cash->SetData(States(head));
  // Unlike the card, cash has no journey to wait for: it is hidden within the call.
  cash->Interact();
  EXPECT_FALSE(cash->gameObject().activeSelf()) << "the cash goes into the till";
}

}  // namespace
