/*
 * Checks the product catalogue by number: the order and names of its table, the lookups that take
 * a product type, and the group tests at the edges of their ranges. One helper casts numbers to
 * the enumeration, so values that match no product can be passed as well. A last test covers the
 * names of two smaller enumerations.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "game/core/ClotheDataType.h"
#include "game/core/Enums.h"

namespace {

using game::ClotheDataType;
using game::kCatalogue;

// The cast checks no range, which is what lets the tests pass -1 or 115 as a product type.
ClotheDataType Type(int number) { return static_cast<ClotheDataType>(number); }

TEST(Catalogue, Holds115ProductTypesInNumberOrderWithUniqueIdentifierKeyNames) {
  ASSERT_EQ(kCatalogue.size(), 115u);
  std::set<std::string_view> keys;
  for (size_t i = 0; i < kCatalogue.size(); ++i) {
    const game::CatalogueEntry& e = kCatalogue[i];
    // An entry's position must equal its type's number, so an entry inserted or swapped in the
    // middle of the table fails here.
    EXPECT_EQ(static_cast<size_t>(e.type), i);
    // The second member of insert's result is false when the key name was already in the set.
    EXPECT_TRUE(keys.insert(e.keyName).second) << e.keyName;
    // This has to stop the test, because the next line reads the first character.
    ASSERT_FALSE(e.keyName.empty());
    // The cast to unsigned char is needed because isalpha is undefined for a negative char.
    EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(e.keyName[0]))) << e.keyName;
    for (char c : e.keyName) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << e.keyName;
    EXPECT_EQ(e.displayName.empty(), i == 0) << e.keyName;
  }
}

TEST(Catalogue, NamesProductsByNumber) {
  struct Case {
    int number;
    std::string_view key, display;
  };
  // Numbers 1, 5 and 31 show the same display name under different key names, so only the key name
  // tells them apart.
  const Case cases[] = {
      {0, "None", ""},
      {1, "MensShirt1", "男衬衫"},
      {5, "MensShirt2", "男衬衫"},
      {31, "MensShirt5", "男衬衫"},
      {66, "GlossyShortSkirt", "光艳短裙"},
      {67, "ClothesRack1", "衣架"},
      {78, "FittingCubicle", "试衣间"},
      {84, "ShoeStall", "鞋摊"},
      {85, "BlackSneakers", "黑运动鞋"},
      {114, "PurplePlatforms", "紫色厚底鞋"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::KeyName(Type(c.number)), c.key) << c.number;
    EXPECT_EQ(game::DisplayName(Type(c.number)), c.display) << c.number;
  }
}

TEST(Catalogue, NumbersOutsideTheCatalogueHaveNoProductType) {
  // The last entry is 114, which makes 115 the first number past the end.
  for (int number : {-1, 115, 100000}) {
    EXPECT_FALSE(game::ProductTypeFromNumber(number).has_value()) << number;
    EXPECT_FALSE(game::IsValid(Type(number))) << number;
    EXPECT_EQ(game::KeyName(Type(number)), "") << number;
    EXPECT_EQ(game::DisplayName(Type(number)), "") << number;
  }
  EXPECT_EQ(game::ProductTypeFromNumber(0), ClotheDataType::None);
  EXPECT_EQ(game::ProductTypeFromNumber(114), ClotheDataType::PurplePlatforms);
}

TEST(Catalogue, FurnitureMannequinAndGroupRangesByNumber) {
  using G = game::ProductGroup;
  struct Case {
    int number;
    bool furniture, mannequin;
    G group;
  };
  // The rows sit on both sides of each boundary: 66 and 67 for furniture, 78 and 79 where
  // mannequins begin, 83 and 84 where they end, 84 and 85 for shoes.
  const Case cases[] = {
      {0, false, false, G::None},      {1, false, false, G::Garment},   {66, false, false, G::Garment},
      {67, true, false, G::Furniture}, {78, true, false, G::Furniture}, {79, true, true, G::Furniture},
      {83, true, true, G::Furniture},  {84, true, false, G::Furniture}, {85, false, false, G::Shoes},
      {114, false, false, G::Shoes},   {115, false, false, G::None},    {-1, false, false, G::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::IsFurnitureType(Type(c.number)), c.furniture) << c.number;
    EXPECT_EQ(game::IsMannequinType(Type(c.number)), c.mannequin) << c.number;
    EXPECT_EQ(game::GroupOf(Type(c.number)), c.group) << c.number;
  }
}

TEST(SharedEnumerations, NamesShownToThePlayer) {
  EXPECT_EQ(game::ToString(game::Gender::Male), "Male");
  EXPECT_EQ(game::ToString(game::Gender::Female), "Female");
  EXPECT_EQ(game::ToString(game::WorkerTypes::Cashier), "Cashier");
  EXPECT_EQ(game::ToString(game::WorkerTypes::Restocker), "Restocker");
  EXPECT_EQ(game::ToString(static_cast<game::Gender>(7)), "");
}

}  // namespace
