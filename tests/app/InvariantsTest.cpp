#include "app/shop-sim/Invariants.h"
#include "game/core/DB.h"
#include "game/player/StackHandler.h"
#include "game/stock/ClotheData.h"
#include "game/stock/StockItemStack.h"
#include "tests/support/TestWorld.h"

namespace {

class Invariants : public testing_support::TestWorld {
 protected:
  game::ClotheData& NewItem(const char* name) {
    return *world().CreateObject(name)->AddComponent<game::ClotheData>();
  }
};

TEST_F(Invariants, AnItemHeldByTwoPlacesIsReported) {
  auto* stack = world().CreateObject("Stack")->AddComponent<game::StackHandler>();
  auto* pile = world().CreateObject("Pile")->AddComponent<game::StockItemStack>();
  game::ClotheData& shared = NewItem("Shared");
  game::ClotheData& alone = NewItem("Alone");
  stack->AddToStack(shared, {});
  pile->AddToStack(alone, {});
  StepFrames(2);
  auto clean = sim::CheckInvariants(world());
  EXPECT_TRUE(clean.failures.empty());
  EXPECT_EQ(clean.itemsByPlace["stack"], 1);
  EXPECT_EQ(clean.itemsByPlace["stockBox"], 1);

  pile->AddToStack(shared, {});  // a move that forgets to leave the stack
  auto broken = sim::CheckInvariants(world());
  ASSERT_EQ(broken.failures.size(), 1u);
  EXPECT_NE(broken.failures[0].find("Shared"), std::string::npos);
}

TEST_F(Invariants, NegativeCustomerCountIsReported) {
  game::DB::CustomersInShop = -1;
  EXPECT_EQ(sim::CheckInvariants(world()).failures.size(), 1u);
  game::DB::CustomersInShop = 0;
  EXPECT_TRUE(sim::CheckInvariants(world()).failures.empty());
}

}  // namespace
