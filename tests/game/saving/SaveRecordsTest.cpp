/*
 * Pins down the JSON text of the save records in both directions. Writing is compared with exact
 * strings, so member order and number format are part of what is kept. Reading returns an optional
 * record together with a list of faults, and refusal has two levels: text with a wrong overall
 * shape gives no record, while a bad entry is left out with a fault and its neighbours still load.
 * Which product types are accepted depends on the record being read.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/core/Random.h"
#include "game/saving/SaveRecords.h"

namespace {

using engine::Vec3;
using game::ClotheDataType;

// WriteRecord is picked by the record's type, so this one helper serves every record below.
template <class Record>
std::string Text(const Record& record) {
  std::string out;
  game::WriteRecord(record, out);
  return out;
}

TEST(SaveRecordText, MembersInOrderAndShortestFloats) {
  // Whole floats lose their decimal point (180, not 180.0), others get just the digits needed to
  // identify them (-35.554), and a product type is written as its number, here 67.
  EXPECT_EQ(Text(game::FurnitureStorageList{{{ClotheDataType::ClothesRack1, {-35.554f, 0, -5.832f}, {0, 180, 0}}}}),
            R"({"furnitureStorages":[{"productType":67,"position":{"x":-35.554,"y":0,"z":-5.832},)"
            R"("rotation":{"x":0,"y":180,"z":0}}]})");
  EXPECT_EQ(Text(game::StorageData{{{1, static_cast<ClotheDataType>(4), 3, {1, 1, 1}}}}),
            R"({"items":[{"index":1,"prod_Type":4,"numberOfProduct":3,"scale":{"x":1,"y":1,"z":1}}]})");
  EXPECT_EQ(Text(game::PrefabsData{{{{2.5f, 0.4f, -7}, static_cast<ClotheDataType>(85), 6}}}),
            R"({"boxes":[{"position":{"x":2.5,"y":0.4,"z":-7},"productType":85,"numberOfProduct":6}]})");
  EXPECT_EQ(Text(game::DeliveryData{{{static_cast<ClotheDataType>(12), 4}, {static_cast<ClotheDataType>(70), 1}}}),
            R"({"deliveries":[{"type":12,"count":4},{"type":70,"count":1}]})");
  // An empty list is still written as a member with [] and not left out.
  EXPECT_EQ(Text(game::PrefabsData{}), R"({"boxes":[]})");
  EXPECT_EQ(Text(game::ClotheSaveDataList{}), R"({"clotheeDataList":[]})");
}

TEST(SaveRecordText, FloatsReadBackToTheSameBits) {
  // The fixed seed gives the same 200 entries on every run.
  engine::Random::Seed(7);
  game::ClotheSaveDataList list;
  for (int i = 0; i < 200; ++i) {
    // The tiny z values here and the 1e-30 below would be lost if floats were written with a fixed
    // number of decimals.
    const Vec3 p{engine::Random::Range(-50.0f, 50.0f), engine::Random::Range(-1.0f, 3.0f),
                 engine::Random::Range(-1e-6f, 1e-6f)};
    const Vec3 r{engine::Random::Range(-180.0f, 180.0f), engine::Random::Range(0.0f, 360.0f), 1e-30f};
    // Types run from 1 to 66 and start over (i = 65 gives 66, i = 66 gives 1), which keeps them
    // below ClothesRack1 at 67.
    list.clotheeDataList.push_back({static_cast<ClotheDataType>(1 + i % 66), p, r});
  }
  const auto read = game::ReadClotheSaveDataList(Text(list));
  // ASSERT stops the test here, since the lines below dereference the record.
  ASSERT_TRUE(read.record);
  EXPECT_TRUE(read.faults.empty());
  ASSERT_EQ(read.record->clotheeDataList.size(), list.clotheeDataList.size());
  for (size_t i = 0; i < list.clotheeDataList.size(); ++i) {
    const auto& a = list.clotheeDataList[i];
    const auto& b = read.record->clotheeDataList[i];
    EXPECT_EQ(a.productType, b.productType);
    // Compared exactly, without a tolerance, so a float rounded on its way through the text fails.
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.rotation, b.rotation);
  }
}

// A NaN is no JSON, and "-0" reads back as the whole number 0: a rewrite would change the text.
TEST(SaveRecordText, ANumberThatIsNoNumberAndMinusZeroAreWrittenAsZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::string text = Text(game::PrefabsData{{{{nan, -0.0f, 2}, static_cast<ClotheDataType>(1), 1}}});
  EXPECT_NE(text.find(R"("position":{"x":0,"y":0,"z":2})"), std::string::npos) << text;
  // The second argument, false, reads product boxes; true would accept furniture only, and type 1
  // would be dropped.
  const auto read = game::ReadPrefabsData(text, false);
  ASSERT_TRUE(read.record) << text;
  EXPECT_EQ(read.record->boxes.at(0).position, Vec3(0, 0, 2));
}

// What the box reader keeps of a text: nothing at all, or so many boxes, with so many faults.
struct BadRecord {
  const char* name;
  std::string text;
  // When true, the reader must return no record at all, and boxesKept is not looked at.
  bool refusedWhole;
  size_t boxesKept;
  size_t faults;
};

TEST(SaveRecordReading, BadRecordsAreRefusedAndTheRestLoads) {
  const std::string good = R"({"position":{"x":1,"y":0,"z":2},"productType":5,"numberOfProduct":3})";
  const std::string two = R"({"boxes":[)" + good + "," + good + "]}";
  // Cutting nine characters removes uct":3}]} and so ends the text inside the last member name.
  // The two large coordinates fail at different levels: 1e30 still fits a float and costs only its
  // own box, whereas 1e999 is beyond even a double and the whole text is refused. Where a good box
  // stands beside a bad one, one box is kept and one fault is reported.
  const BadRecord cases[] = {
      {"well formed", two, false, 2, 0},
      {"not JSON", "boxes: 3", true, 0, 1},
      {"cut short", two.substr(0, two.size() - 9), true, 0, 1},
      {"empty", "", true, 0, 1},
      {"a list, not an object", "[]", true, 0, 1},
      {"unknown member", R"({"boxes":[],"extra":1})", true, 0, 1},
      {"boxes not a list", R"({"boxes":{}})", true, 0, 1},
      {"missing list reads empty", R"({})", false, 0, 0},
      {"missing members read as 0", R"({"boxes":[{"productType":5,"numberOfProduct":1}]})", false, 1, 0},
      {"a missing count reads as 0, too few", R"({"boxes":[{"productType":5}]})", false, 0, 1},
      {"unknown product type", R"({"boxes":[{"productType":115,"numberOfProduct":1},)" + good + "]}", false, 1, 1},
      {"product type none", R"({"boxes":[{"productType":0,"numberOfProduct":1}]})", false, 0, 1},
      {"count zero", R"({"boxes":[{"productType":5,"numberOfProduct":0}]})", false, 0, 1},
      {"count far too large", R"({"boxes":[{"productType":5,"numberOfProduct":100000}]})", false, 0, 1},
      {"count not whole", R"({"boxes":[{"productType":5,"numberOfProduct":2.5}]})", false, 0, 1},
      {"count is text", R"({"boxes":[{"productType":5,"numberOfProduct":"3"}]})", false, 0, 1},
      {"huge coordinate", R"({"boxes":[{"position":{"x":1e30},"productType":5,"numberOfProduct":1}]})", false, 0, 1},
      {"coordinate overflows", R"({"boxes":[{"position":{"x":1e999},"productType":5,"numberOfProduct":1}]})", true, 0,
       1},
      {"unknown member in an entry", R"({"boxes":[{"colour":2},)" + good + "]}", false, 1, 1},
      {"unknown axis", R"({"boxes":[{"position":{"w":1},"productType":5,"numberOfProduct":1}]})", false, 0, 1},
      {"entry not an object", R"({"boxes":[3,)" + good + "]}", false, 1, 1},
  };
  for (const BadRecord& c : cases) {
    const auto read = game::ReadPrefabsData(c.text, false);
    EXPECT_EQ(!read.record, c.refusedWhole) << c.name;
    // Guards the dereference, as refused texts have no record to count boxes in.
    if (read.record) {
      EXPECT_EQ(read.record->boxes.size(), c.boxesKept) << c.name;
    }
    // Checked for both kinds of refusal: a text refused whole counts as one fault, however many
    // boxes it held.
    EXPECT_EQ(read.faults.size(), c.faults) << c.name;
  }
}

TEST(SaveRecordReading, EachRecordKeepsItsOwnProductKinds) {
  EXPECT_EQ(game::ReadPrefabsData(R"({"boxes":[{"productType":70,"numberOfProduct":1}]})", false).record->boxes.size(),
            1u)
      << "a product-box record may hold a furniture type";
  // The same kind of text as in the table's good entries, with type 5; only the flag makes the
  // reader drop it.
  EXPECT_TRUE(game::ReadPrefabsData(R"({"boxes":[{"productType":5,"numberOfProduct":1}]})", true).record->boxes.empty())
      << "a furniture-box record holds furniture only";
  // Type 90 is refused as a furniture storage, although 67 is a valid one in the writing test
  // above.
  EXPECT_TRUE(game::ReadFurnitureStorageList(R"({"furnitureStorages":[{"productType":90}]})")
                  .record->furnitureStorages.empty());
  EXPECT_TRUE(game::ReadStorageData(R"({"items":[{"index":0,"prod_Type":67,"numberOfProduct":1}]})")
                  .record->items.empty())
      << "no stand hangs on a rack";
  // A delivery may mix clothes and furniture, so 12 and 70 both survive, in their order and with
  // their counts.
  EXPECT_EQ(game::ReadDeliveryData(R"({"deliveries":[{"type":12,"count":4},{"type":70,"count":1}]})")
                .record->deliveries,
            (std::vector<game::CartData>{{static_cast<ClotheDataType>(12), 4}, {static_cast<ClotheDataType>(70), 1}}));
}

}  // namespace
