/*
 * Checks how a customer's shopping list is drawn, as plain function calls without a world. A
 * source stands for one stand and holds a candidate per item; AddFromSources picks from the
 * sources, appends to the list and returns how many entries it added. The draws are random, so
 * tests run over fixed seeds and check bounds that must hold for each, which lets a failure be
 * repeated from its seed. The `used` vector remembers visited sources during one selection and
 * comes back empty, so one vector can serve several calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "game/customers/ShoppingList.h"
#include "game/customers/UniqueRandom.h"

namespace {

using game::BuyRange;
using game::ClotheDataType;
using game::ShoppingCandidate;
using game::ShoppingSource;

// One candidate per item, all alike, as on a stand stocked with a single product.
ShoppingSource Many(ClotheDataType type, int count, bool shoes = false) {
  return ShoppingSource(static_cast<size_t>(count), ShoppingCandidate{type, shoes});
}

int CountOf(const std::vector<ClotheDataType>& list, ClotheDataType type) {
  return static_cast<int>(std::count(list.begin(), list.end(), type));
}

TEST(ShoppingList, LengthStaysWithinTheRangeAndTheStock) {
  struct Case {
    const char* name;
    int stands;
    int stock;  // on each stand
    BuyRange range;
    int minLength, maxLength;
  };
  // The third case in numbers: 2 items in stock and a range of 3 to 5 give min(2, 5) = 2, which is
  // below 3. The wish is therefore 3, but the stand holds only 2, so the list ends at 2 or fewer.
  const Case cases[] = {
      {"plenty of stock", 10, 4, {3, 5}, 3, 5},
      // One stand gives a random share of what is wanted.
      {"one stand", 1, 40, {3, 5}, 1, 5},
      // min(total, y) below x: the customer wants x, and only the stands limit the list.
      {"less stock than the lower bound", 1, 2, {3, 5}, 1, 2},
      {"stock equal to the lower bound", 1, 3, {3, 5}, 1, 3},
  };
  for (const Case& c : cases)
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      engine::Random::Seed(seed);
      std::vector<ClotheDataType> list;
      std::vector<int> used;
      const std::vector<ShoppingSource> stands(static_cast<size_t>(c.stands),
                                               Many(ClotheDataType::MensShirt1, c.stock));
      const int added = game::AddFromSources(list, stands, c.stands * c.stock, c.range, used);
      // The list starts empty, so the number added must equal its length.
      EXPECT_EQ(added, static_cast<int>(list.size())) << c.name;
      EXPECT_GE(added, c.minLength) << c.name << " seed " << seed;
      EXPECT_LE(added, c.maxLength) << c.name << " seed " << seed;
      EXPECT_TRUE(used.empty()) << "the visits are forgotten after each selection";
    }
}

TEST(ShoppingList, NeverMoreThan51EntriesNorSixPairsOfShoes) {
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    engine::Random::Seed(seed);
    std::vector<ShoppingSource> sources;
    for (int i = 0; i < 12; ++i) sources.push_back(Many(ClotheDataType::MensShirt1, 20));
    sources.push_back(Many(ClotheDataType::BlackSneakers, 20, true));
    std::vector<ClotheDataType> list;
    std::vector<int> used;
    // 12 x 20 shirts and 20 pairs of shoes make 260. The wish of 70 to 90 is above 51 whatever is
    // drawn, so the cap decides, and the 240 shirts can fill the list without the shoes.
    game::AddFromSources(list, sources, 260, {70, 90}, used);
    EXPECT_EQ(list.size(), 51u) << "seed " << seed;

    // Seeded again, so the shoe part does not depend on how many draws the first part used.
    engine::Random::Seed(seed);
    std::vector<ClotheDataType> shoes;
    const std::vector<ShoppingSource> shoeStands(10, Many(ClotheDataType::BlackSneakers, 10, true));
    // Only shoes are on offer and at least 20 are wanted, so the list has to stop at the limit of
    // six.
    game::AddFromSources(shoes, shoeStands, 100, {20, 30}, used);
    EXPECT_EQ(shoes.size(), 6u) << "seed " << seed;
  }
}

TEST(ShoppingList, DrawsRepeatsAndSkipsEmptySources) {
  engine::Random::Seed(3);
  // Only the middle source has anything to give; landing on an empty one must add nothing.
  const std::vector<ShoppingSource> sources = {{}, Many(ClotheDataType::Dress1, 1), {}};
  std::vector<ClotheDataType> list;
  std::vector<int> used;
  // One item on the stands, yet a customer may want its type several times over.
  EXPECT_EQ(game::AddFromSources(list, sources, 1, {4, 6}, used), 1);
  EXPECT_EQ(list, std::vector<ClotheDataType>{ClotheDataType::Dress1});

  bool repeated = false;
  // One repeat is enough, so the loop ends at the first seed that gives the same type twice.
  for (std::uint32_t seed = 1; seed <= 20 && !repeated; ++seed) {
    engine::Random::Seed(seed);
    std::vector<ClotheDataType> longer;
    game::AddFromSources(longer, {{{ClotheDataType::Dress1, false}, {ClotheDataType::Skirt1, false}}}, 2,
                         {2, 2}, used);
    // The size is tested first, because a single source may give fewer than two entries and
    // longer[1] would not exist.
    repeated = longer.size() == 2 && longer[0] == longer[1];
  }
  EXPECT_TRUE(repeated) << "picks are drawn with repeats";

  std::vector<ClotheDataType> none;
  // With nothing on any stand the selection must still end, and add nothing.
  EXPECT_EQ(game::AddFromSources(none, {{}, {}}, 0, {1, 3}, used), 0);
  EXPECT_TRUE(none.empty());
}

TEST(ShoppingList, TutorialCustomersWantOneToThreeOfTheFirstProduct) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    engine::Random::Seed(seed);
    // Starts with two other products; the check at the end shows that neither survives.
    std::vector<ClotheDataType> list{ClotheDataType::Dress1, ClotheDataType::BlackSneakers};
    game::ApplyTutorialList(list);
    EXPECT_GE(list.size(), 1u);
    EXPECT_LE(list.size(), 3u);
    EXPECT_EQ(CountOf(list, ClotheDataType::MensShirt1), static_cast<int>(list.size()));
  }
}

TEST(UniqueRandom, EveryNumberOnceThenNone) {
  engine::Random::Seed(5);
  std::vector<int> used;
  std::vector<int> drawn;
  // The upper bound is exclusive: twelve draws from 0 to 12 give 0 to 11, each once, while `used`
  // fills up.
  for (int i = 0; i < 12; ++i) drawn.push_back(game::UniqueRandomInt(used, 0, 12));
  std::sort(drawn.begin(), drawn.end());
  for (int i = 0; i < 12; ++i) EXPECT_EQ(drawn[static_cast<size_t>(i)], i);
  EXPECT_EQ(game::UniqueRandomInt(used, 0, 12), -1) << "a used-up range does not loop forever";
}

}  // namespace
