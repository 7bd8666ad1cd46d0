/*
 * Checks the game's JSON data from two sides. The shipped files are loaded once and tested for
 * rules that tie entries together, such as rising prices, each product sold by a single licence
 * and a first purchase the starting cash can cover. Copies of them are then broken one fault at a
 * time, and the loader has to refuse each copy with a message naming the file and the fault. These
 * edits find their place by exact text, so a change to the shipped files can require a change to
 * the table of cases.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "content/layout/BoxLayout.h"
#include "content/loading/GameData.h"
#include "game/core/ClotheDataType.h"
#include "game/progression/TopBarCanvas.h"

namespace {

using content::GameData;
using game::ClotheDataType;
namespace fs = std::filesystem;

// Loaded on the first call and shared by the tests in this process. If loading fails, the first
// caller records the error and the data stays empty, so later checks fail on missing entries.
const GameData& Shipped() {
  static const GameData data = [] {
    std::string error;
    auto loaded = content::LoadGameData(content::DefaultDataDir(), error);
    EXPECT_TRUE(loaded) << error;
    return loaded ? *loaded : GameData{};
  }();
  return data;
}

bool IsProduct(ClotheDataType t) {
  auto g = game::GroupOf(t);
  return g == game::ProductGroup::Garment || g == game::ProductGroup::Shoes;
}

TEST(ShippedData, EveryGarmentAndShoeTypeHasOrderedPricesAndFillsItsBox) {
  const GameData& data = Shipped();
  // Type 0 is left out; each number after it must have a product entry if it is a garment or
  // shoes, and a furniture entry otherwise.
  for (int n = 1; n < game::kProductTypeCount; ++n) {
    const auto type = static_cast<ClotheDataType>(n);
    if (!IsProduct(type)) {
      EXPECT_NE(data.Furniture(type), nullptr) << n;
      continue;
    }
    const content::ProductEntry* p = data.Product(type);
    ASSERT_NE(p, nullptr) << n;
    // Strictly rising, so equal prices fail too: 1.65, 3 and 5 would pass, 1.65, 3 and 3 would
    // not.
    EXPECT_LT(p->unitPrice, p->marketPrice) << n;
    EXPECT_LT(p->marketPrice, p->maximumPrice) << n;
    const bool shoes = p->wearType == game::ClotheWearType::Shoes;
    EXPECT_EQ(shoes, game::GroupOf(type) == game::ProductGroup::Shoes) << n;
    // The box layout decides how many pieces have a place, so the count in the data must match it
    // exactly: 12 pieces in a box with 10 places would leave two over.
    EXPECT_EQ(p->totalInBox, shoes ? content::kShoeBox.PointCount() : content::kGarmentBox.PointCount()) << n;
    EXPECT_FALSE(p->look.colors.empty()) << n;
  }
}

TEST(ShippedData, LicencesSellEveryProductOnceWithRisingGatesAndPrices) {
  const GameData& data = Shipped();
  ASSERT_GE(data.licences.size(), 8u);
  EXPECT_EQ(data.licences[0].licenseID, 0);
  EXPECT_EQ(data.licences[0].products.front(), ClotheDataType::MensShirt1);
  // Looking up a type that no licence sells creates a count of 0, so a forgotten product fails the
  // check for 1 just as one sold twice does.
  std::map<ClotheDataType, int> sold;
  for (size_t i = 0; i < data.licences.size(); ++i) {
    for (ClotheDataType t : data.licences[i].products) ++sold[t];
    // The first licence has no predecessor to compare with, but its products are already counted.
    // Between neighbours the required level may stay the same, while the price must rise.
    if (i == 0) continue;
    EXPECT_GT(data.licences[i].price, data.licences[i - 1].price) << i;
    EXPECT_GE(data.licences[i].requiredStoreLevel, data.licences[i - 1].requiredStoreLevel) << i;
  }
  for (int n = 1; n < game::kProductTypeCount; ++n)
    if (IsProduct(static_cast<ClotheDataType>(n))) {
      EXPECT_EQ(sold[static_cast<ClotheDataType>(n)], 1) << n;
    }
  // Goods get dearer licence by licence, on average.
  auto average = [&](const content::LicenceEntry& l) {
    // Relies on each product having an entry. A licence without products would divide 0 by 0, and
    // the resulting NaN fails the comparisons it takes part in.
    float sum = 0;
    for (ClotheDataType t : l.products) sum += data.Product(t)->unitPrice;
    return sum / static_cast<float>(l.products.size());
  };
  for (size_t i = 1; i < data.licences.size(); ++i)
    EXPECT_LT(average(data.licences[i - 1]), average(data.licences[i])) << i;
}

TEST(ShippedData, TheShopScreenSellsEveryStandAndOpensEverySectionInRisingOrder) {
  const content::ShopOffers& shop = Shipped().shop;
  // A set, so a type offered twice counts once and cannot make up for one that is left out.
  std::set<ClotheDataType> offered;
  for (const content::FurnitureOffer& f : shop.furniture) offered.insert(f.type);
  EXPECT_EQ(offered.size(), Shipped().furniture.size()) << "every furniture type has its tile";
  ASSERT_EQ(shop.sections.size(), 3u);
  for (size_t i = 1; i < shop.sections.size(); ++i)
    EXPECT_LT(shop.sections[i - 1].price, shop.sections[i].price);
  ASSERT_EQ(shop.tools.size(), 1u);
  EXPECT_EQ(shop.tools[0].item, game::ItemType::Mop);
  EXPECT_EQ(shop.services.size(), 3u);
}

// The tutorial has a new player buy a box of the first product and the first piece of furniture
// on the shop screen. Affordable with the starting cash alone, the cart never strands a player
// whose first sale brought little (its price can be set as low as a cent).
TEST(ShippedData, TheTutorialsCartCostsNoMoreThanTheStartingCash) {
  const GameData& data = Shipped();
  ASSERT_FALSE(data.licences.empty());
  ASSERT_FALSE(data.licences[0].products.empty());
  ASSERT_FALSE(data.shop.furniture.empty());
  const content::ProductEntry* product = data.Product(data.licences[0].products[0]);
  const content::FurnitureEntry* furniture = data.Furniture(data.shop.furniture[0].type);
  ASSERT_NE(product, nullptr);
  ASSERT_NE(furniture, nullptr);
  // A box is bought whole, so it costs the unit price times its content: 10 pieces at 1.65 come to
  // 16.50, and the furniture has to fit into what remains.
  EXPECT_LE(product->unitPrice * static_cast<float>(product->totalInBox) + furniture->price,
            game::TopBarCanvas::kStartCash);
}

// A copy of the shipped files in a scratch folder, to be broken one way.
class ScratchData {
 public:
  ScratchData() {
    // The process id keeps test processes running side by side apart, and the counter does the
    // same for copies within one process.
    static int count = 0;
    dir_ = fs::temp_directory_path() /
           ("shop_data_" + std::to_string(::getpid()) + "_" + std::to_string(count++));
    // A folder left by an earlier process with the same id would make copy_file fail on the files
    // already there.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "texts");
    for (const char* f : {"catalogue.json", "licences.json", "shop.json"})
      fs::copy_file(content::DefaultDataDir() / f, dir_ / f);
  }
  ~ScratchData() { fs::remove_all(dir_); }

  // The temporary stream is closed at the end of the statement, so the text is in the file before
  // the loader reads it.
  void Write(const std::string& file, const std::string& text) { std::ofstream(dir_ / file) << text; }
  // Replaces the first occurrence of `from` in a shipped file.
  bool Edit(const std::string& file, const std::string& from, const std::string& to) {
    std::ifstream in(dir_ / file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    auto at = text.find(from);
    // False tells the caller that the shipped file does not hold this text; going on would test an
    // unbroken copy.
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    Write(file, text);
    return true;
  }
  // A load that succeeds fails the test here; otherwise the loader's message goes back to the
  // caller to be searched.
  std::string Error() const {
    std::string error;
    EXPECT_FALSE(content::LoadGameData(dir_, error));
    return error;
  }

 private:
  fs::path dir_;
};

TEST(BrokenData, EachFaultIsNamedWithItsFile) {
  // One fault: the first `from` in `file` becomes `to`, and `message` is a part of the error
  // expected in return.
  struct Case {
    const char* file;
    const char* from;
    const char* to;
    const char* message;
  };
  // Some edits must leave the JSON well formed, or the intended check would not be reached. For
  // the price 1e300 the old number moves to a spare member "x", and removing the last section
  // takes the comma before it along. The product number 4294967297 is 2 to the power of 32 plus 1,
  // which would wrap round to 1 in a 32-bit integer and pass for a real product.
  const Case cases[] = {
      {"catalogue.json", "\"products\"", "\"product\"", "has no \"products\""},
      {"catalogue.json", "{", "{{", "not valid JSON"},
      {"catalogue.json", "\"unit_Price\": 1.65", "\"unit_Price\": 9.65", "prices must rise"},
      {"catalogue.json", "\"TotalInBox\": 10", "\"TotalInBox\": 12", "TotalInBox is 12 but its box holds 10"},
      {"catalogue.json", "\"wearType\": \"Top\"", "\"wearType\": \"Hat\"", "unknown value \"Hat\""},
      {"catalogue.json", "\"1\":", "\"x1\":", "\"x1\" is not a product number"},
      {"catalogue.json", "\"#E8EEF5\"", "\"blue\"", "#RRGGBB"},
      {"licences.json", "[1, 2, 3, 6, 9, 85]", "[1, 2, 3, 6, 9, 85, 4]", "already sold by licence 0"},
      {"licences.json", "[1, 2, 3, 6, 9, 85]", "[1, 2, 3, 6, 9]", "product 85 is in no licence"},
      {"licences.json", "[1, 2, 3, 6, 9, 85]", "[1, 2, 3, 6, 9, 85, 67]", "not a garment or shoes"},
      {"licences.json", "\"licenseID\": 1,", "\"licenseID\": 0,", "used twice"},
      // Numbers out of range: beyond a float they would become infinity, beyond an int wrap round.
      {"catalogue.json", "\"maximum_price\": ", "\"maximum_price\": 1e300, \"x\": ", "not a price above 0"},
      {"catalogue.json", "\"unit_Price\": 1.65", "\"unit_Price\": -1.65", "is -1.65, not a price above 0"},
      {"catalogue.json", "\"TotalInBox\": 10", "\"TotalInBox\": 1e1",
       "\"TotalInBox\" must be a whole number"},
      {"licences.json", "\"price\": 80", "\"price\": 99999999999",
       "\"price\" must be a whole number from 0"},
      {"licences.json", "[1, 2, 3, 6, 9, 85]", "[4294967297, 2, 3, 6, 9, 85]",
       "4294967297 is not a product number"},
      {"shop.json", "{\"type\": 68}", "{\"type\": 67}", "product 67 is offered twice"},
      {"shop.json", "{\"type\": 68}", "{\"type\": 12}", "product 12 is not furniture"},
      {"shop.json", "\"cost\": 10}", "\"cost\": 0}", "\"cost\" must be a whole number from 1"},
      {"shop.json", "\"item\": \"Mop\"", "\"item\": \"Broom\"", "unknown value \"Broom\""},
      {"shop.json", ",\n    {\"sectionId\": 2, \"storeLevel\": 10, \"price\": 1000}", "",
       "2 sections are listed but the shop has room for 3"},
      {"shop.json", "\"sectionId\": 1, \"storeLevel\": 6", "\"sectionId\": 2, \"storeLevel\": 6",
       "numbered 0, 1, 2"},
      {"shop.json", "\"sectionId\": 1, \"storeLevel\": 6", "\"sectionId\": 1, \"storeLevel\": 1",
       "must not fall below"},
      {"shop.json", "\"price\": 240", "\"price\": 1e9", "\"price\" must be a whole number from 1"},
      {"shop.json", "\"service\": \"FloorCleaning\"", "\"service\": \"GarbageCollection\"", "listed twice"},
      {"shop.json", "\"currency\": \"Energy\"", "\"currency\": \"Gold\"", "unknown value \"Gold\""},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, since the loader might otherwise report the fault of the case
    // before.
    ScratchData scratch;
    ASSERT_TRUE(scratch.Edit(c.file, c.from, c.to)) << c.from;
    const std::string error = scratch.Error();
    // The file is checked as well as the wording, because a phrase such as "must be a whole
    // number" can concern more than one file.
    EXPECT_NE(error.find(fs::path(c.file).filename().string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.file << ": " << error;
  }
}

TEST(BrokenData, AnEmptyOrMissingFileIsNamed) {
  ScratchData scratch;
  // Writing an empty text truncates the file, so the loader finds it but has no JSON to read.
  scratch.Write("licences.json", "");
  const std::string error = scratch.Error();
  EXPECT_NE(error.find("licences.json"), std::string::npos) << error;
  std::string missing;
  // With the whole folder absent, catalogue.json is the file the error has to name.
  EXPECT_FALSE(content::LoadGameData(fs::temp_directory_path() / "no_such_shop_data", missing));
  EXPECT_NE(missing.find("catalogue.json: the file is missing"), std::string::npos) << missing;
}

}  // namespace
