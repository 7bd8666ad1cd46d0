// The entrance decision: who the shop trigger lets in, and with which shopping list.
#include <algorithm>
#include <vector>

#include "tests/game/customers/CustomerFixture.h"

namespace {

using customer_fixtures::ShopFixture;
using game::ClotheDataType;
using game::DB;

// Where the shopping list of a case has to come from; Nothing stands for a customer who is not let
// in.
enum class ListFrom { Nothing, Stands, Licence, Tutorial };

using Why = game::EntranceRefusal;
constexpr int kNone = -1;
// Refusals are kept as int so that kNone fits into the same field of a case.
constexpr int Refusal(Why why) { return static_cast<int>(why); }

// One row of the entrance table. The defaults describe a customer who is let in and buys from the
// stands, so a row names just what differs. The designated initialisers in kCases must follow the
// order of these fields.
struct AdmissionCase {
  const char* name;
  int inside = 0;  // customers in the shop already
  bool queueFull = false;
  bool stockedStands = true;
  bool ownedLicence = true;
  bool favourable = true;
  int tutorialStep = 20;
  bool alreadyShopping = false;
  bool dayEnded = false;
  bool closedAtDayEnd = false;  // the trigger was hidden when the day ended
  ListFrom expected = ListFrom::Stands;
  // The refusal the entrance announces when it lets nobody in (a game::EntranceRefusal); none
  // for a customer on a visit.
  int refusal = kNone;
};

// The entrance's announcements of its decisions while it lives.
struct EntranceAnnouncements {
  int admitted = 0;
  std::vector<Why> refused;
  // The object registers its own address with both events, so the destructor has to remove it from
  // both before it goes.
  EntranceAnnouncements() {
    game::EventsManager::OnCustomerAdmitted.Add(this, &EntranceAnnouncements::Admitted);
    game::EventsManager::OnCustomerRefused.Add(this, &EntranceAnnouncements::Refused);
  }
  ~EntranceAnnouncements() {
    game::EventsManager::OnCustomerAdmitted.Remove(this, &EntranceAnnouncements::Admitted);
    game::EventsManager::OnCustomerRefused.Remove(this, &EntranceAnnouncements::Refused);
  }
  void Admitted(game::CustomerAI*) { ++admitted; }
  void Refused(Why why) { refused.push_back(why); }
};

// Several rows come in pairs around a limit: five inside still lets a customer in, six does not.
// The tutorial rows show its list winning over stocked stands at step 7 and over a failed favour
// test at step 8. AlreadyShopping is turned down without a refusal being announced, because that
// customer is on a visit already.
const AdmissionCase kCases[] = {
    {.name = "SixInside", .inside = 6, .expected = ListFrom::Nothing, .refusal = Refusal(Why::ShopFull)},
    {.name = "FiveInside", .inside = 5, .expected = ListFrom::Stands},
    {.name = "QueueFull",
     .queueFull = true,
     .expected = ListFrom::Nothing,
     .refusal = Refusal(Why::NoQueuePlace)},
    {.name = "EmptyStandsNoLicence",
     .stockedStands = false,
     .ownedLicence = false,
     .expected = ListFrom::Nothing,
     .refusal = Refusal(Why::NothingToBuy)},
    {.name = "EmptyStandsOwnedLicence", .stockedStands = false, .expected = ListFrom::Licence},
    {.name = "FavourFails", .favourable = false, .expected = ListFrom::Licence},
    {.name = "FavourFailsNoLicence",
     .ownedLicence = false,
     .favourable = false,
     .expected = ListFrom::Nothing,
     .refusal = Refusal(Why::NothingToBuy)},
    {.name = "TutorialStep7", .tutorialStep = 7, .expected = ListFrom::Tutorial},
    {.name = "TutorialStep8", .favourable = false, .tutorialStep = 8, .expected = ListFrom::Tutorial},
    {.name = "AlreadyShopping", .alreadyShopping = true, .expected = ListFrom::Nothing},
    {.name = "AfterTheDayEnded",
     .dayEnded = true,
     .expected = ListFrom::Nothing,
     .refusal = Refusal(Why::ShopClosed)},
    {.name = "OpenedAfterTheDayEnded",
     .dayEnded = true,
     .closedAtDayEnd = true,
     .expected = ListFrom::Nothing,
     .refusal = Refusal(Why::ShopClosed)},
};

// Joins the shop fixture with the case table, so each row runs in a newly built shop.
class Admission : public ShopFixture, public ::testing::WithParamInterface<AdmissionCase> {};

TEST_P(Admission, FollowsTheEntranceRules) {
  const AdmissionCase& c = GetParam();
  DB::SetStoreLevel(1);
  DB::SetTutorialStep(c.tutorialStep);
  game::Storage* stand = AddStand({0, 0, 6});
  if (c.stockedStands) Stock(*stand, ClotheDataType::Dress1, 4);
  // Licence 1 sells what the stands do not.
  AddLicence(1, {ClotheDataType::MensJacket1, ClotheDataType::BlackSneakers}, c.ownedLicence);
  manager->SetStorages();
  game::CustomerAI* customer = AddCustomer(kWalkStart);
  customer->shopDataAssigned = c.alreadyShopping;
  DB::CustomersInShop = c.inside;
  if (c.queueFull) counter->cusStandPointsCount = kQueuePlaces;
  // The trigger is hidden before the day-end event fires and shown again afterwards, so in that
  // case it has to learn on opening that the day is over.
  if (c.closedAtDayEnd) trigger->gameObject().SetActive(false);
  if (c.dayEnded) game::EventsManager::DOFireOnDayEnd();
  trigger->gameObject().SetActive(true);

  // Created after the set-up, so it hears just the decision made by TryAdmit() below.
  EntranceAnnouncements announced;
  // The outcome of the favour test is passed in, which leaves nothing about the admission itself
  // to chance.
  const bool admitted = trigger->TryAdmit(*customer, c.favourable);
  EXPECT_EQ(announced.admitted, admitted ? 1 : 0);
  EXPECT_EQ(announced.refused, c.refusal == kNone ? std::vector<Why>{} : std::vector<Why>{Why{c.refusal}});

  const auto& list = customer->clotheTypesToBuy;
  if (c.expected == ListFrom::Nothing) {
    EXPECT_FALSE(admitted);
    // A customer turned away must leave no trace: the count, the list, the walking state and the
    // shopDataAssigned flag are as they were.
    EXPECT_EQ(DB::CustomersInShop, c.inside);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(In(customer, States(customer).walkState));
    EXPECT_EQ(customer->shopDataAssigned, c.alreadyShopping);
    return;
  }
  ASSERT_TRUE(admitted);
  EXPECT_EQ(DB::CustomersInShop, c.inside + 1);
  EXPECT_TRUE(customer->shopDataAssigned);
  EXPECT_TRUE(In(customer, States(customer).GoToStorageState));
  // Checked before the switch because std::all_of is true for an empty range, which would let an
  // empty list pass as any source.
  ASSERT_FALSE(list.empty());
  EXPECT_LE(list.size(), 3u) << "store level 1 wants one to three entries";
  auto all = [&](auto pred) { return std::all_of(list.begin(), list.end(), pred); };
  // The three sources share no clothing type: Dress1 is on the stand, the jacket and sneakers
  // belong to licence 1, and MensShirt1 is in neither. The types alone therefore tell where a list
  // came from.
  switch (c.expected) {
    case ListFrom::Stands:
      EXPECT_TRUE(all([](ClotheDataType t) { return t == ClotheDataType::Dress1; }));
      break;
    case ListFrom::Licence:
      EXPECT_TRUE(all([](ClotheDataType t) {
        return t == ClotheDataType::MensJacket1 || t == ClotheDataType::BlackSneakers;
      }));
      break;
    case ListFrom::Tutorial:
      EXPECT_TRUE(all([](ClotheDataType t) { return t == ClotheDataType::MensShirt1; }));
      break;
    case ListFrom::Nothing: break;
  }
}

// The row's name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, Admission, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Here TryAdmit() is not called by the test: the customer walks from kWalkStart into a trigger
// box, and the contact has to start the admission.
TEST_F(ShopFixture, ATriggerContactAdmitsAPassingCustomer) {
  DB::SetStoreLevel(1);
  Stock(*AddStand({0, 0, 6}), ClotheDataType::Dress1, 4);
  engine::GameObject* zone = Point("Zone", {-10, 1, -16});
  zone->transform().SetLocalScale({1.2f, 2, 5});
  zone->AddComponent<engine::BoxCollider>()->SetTrigger(true);
  // This trigger takes the place of the fixture's pointer and needs the manager set by hand, as it
  // was not built by the fixture.
  trigger = zone->AddComponent<game::CustomerShopTrigger>();
  trigger->customerManager = manager;
  game::CustomerAI* customer = AddCustomer(kWalkStart);
  // The favour test and the licences decide who enters; walking into the zone is what counts.
  AddLicence(1, {ClotheDataType::MensJacket1}, true);

  // Whichever way the favour test goes, there is something to buy: Dress1 from the stand or
  // MensJacket1 from the owned licence. That is why the list is checked for being filled and not
  // for its types.
  ASSERT_TRUE(StepUntil([&] { return customer->shopDataAssigned; }, 6));
  EXPECT_EQ(DB::CustomersInShop, 1);
  EXPECT_FALSE(customer->clotheTypesToBuy.empty());
}

}  // namespace
