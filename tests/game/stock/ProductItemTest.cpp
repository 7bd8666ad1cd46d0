/*
 * Checks single product items, their checkout part and the catalogue that lists product templates.
 * Items come from MakeProduct and are driven directly: models are switched between packed and
 * hanger form, materials and tag pictures are set when the item starts, and a tap passes the item
 * to a fake counter. The catalogue tests feed registered templates to ItemData and look them up by
 * type, including a duplicate, a missing and an unsuitable template.
 */
#include <memory>
#include <string>

#include "engine/core/Layers.h"
#include "game/stock/ClotheCounter.h"
#include "game/stock/ClotheData.h"
#include "game/stock/ItemData.h"
#include "game/stock/MannequinClothe.h"
#include "tests/game/stock/StockFixtures.h"
#include "tests/support/ExpectLog.h"
#include "tests/support/TestWorld.h"

namespace {

using game::ClotheDataType;
using game::ClotheWearType;
using stock_fixtures::MakeProduct;

class ProductItem : public testing_support::TestWorld {};

// One row of the table below: how the item is built, the argument for AnimateClothe, and which
// models must be visible afterwards.
struct ModelCase {
  const char* name;
  ClotheWearType wear;
  bool withHanger;
  bool unpacking;
  bool packShown;
  bool hangerShown;  // checked only when the item has a hanger model
};

TEST_F(ProductItem, AnimateClotheSwitchesPackedAndHangerModelsExceptForShoes) {
  // Unpacking hides the packed model even when there is no hanger model to take its place; packing
  // reverses that. For shoes both flags stay true whichever way the call goes, because neither
  // model is touched.
  const ModelCase cases[] = {
      {"garment onto a rack", ClotheWearType::Top, true, true, false, true},
      {"garment off a rack", ClotheWearType::Bottom, true, false, true, false},
      {"garment without hanger onto a rack", ClotheWearType::Full, false, true, false, false},
      {"garment without hanger off a rack", ClotheWearType::Full, false, false, true, false},
      {"shoes stay as they are (unpacking)", ClotheWearType::Shoes, true, true, true, true},
      {"shoes stay as they are (packing)", ClotheWearType::Shoes, true, false, true, true},
  };
  for (const ModelCase& c : cases) {
    // A new item for each row, so no visibility carries over from the row before.
    game::ClotheData* item = MakeProduct(world(), ClotheDataType::MensShirt1, c.wear, c.withHanger);
    item->AnimateClothe(c.unpacking);
    EXPECT_EQ(item->packMesh->activeSelf(), c.packShown) << c.name;
    if (c.withHanger) {
      EXPECT_EQ(item->hangerMesh->activeSelf(), c.hangerShown) << c.name;
    }
  }
}

TEST_F(ProductItem, StartGivesTheBodyTheHangerMaterialAndTheTagsTheirPictures) {
  game::ClotheData* garment = MakeProduct(world(), ClotheDataType::Dress1, ClotheWearType::Full);
  auto picture = std::make_shared<engine::Picture>();
  garment->icon = picture;  // brand has no picture, the gender tag is missing
  garment->iconImg =
      world().CreateObject("Icon", &garment->transform())->AddComponent<engine::MeshRenderer>();
  garment->brandImg =
      world().CreateObject("Brand", &garment->transform())->AddComponent<engine::MeshRenderer>();
  garment->gender = picture;
  game::ClotheData* shoes = MakeProduct(world(), ClotheDataType::BlackSneakers, ClotheWearType::Shoes);
  // Red serves as a marker: if shoes were given the hanger material as well, it would be
  // overwritten.
  shoes->clotheRenderer->material.baseColor = engine::Color{1, 0, 0, 1};
  // Start runs with the first frame, so pictures, tags and colours all have to be in place before
  // this step.
  StepFrames(1);

  // The model is the first grandchild of the hanger mesh, and its layer is expected to be Light
  // after the start.
  engine::Transform& model = *garment->hangerMesh->transform().GetChild(0)->GetChild(0);
  EXPECT_EQ(garment->clotheRenderer->material.baseColor, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(model.gameObject().layer, engine::Layers::NameToLayer("Light"));
  EXPECT_EQ(garment->iconImg->material.picture, picture);
  // A tag whose picture was never set keeps an empty material picture and does not borrow the
  // icon's.
  EXPECT_EQ(garment->brandImg->material.picture, nullptr);
  EXPECT_EQ(shoes->clotheRenderer->material.baseColor, (engine::Color{1, 0, 0, 1}));
}

TEST_F(ProductItem, SavingKeyIsThePrefixAndTheDecimalIndex) {
  game::ClotheData* item = MakeProduct(world(), ClotheDataType::MensShirt1);
  item->SetSavingKey(12);
  EXPECT_EQ(item->GetSavingKey(), "Clothee_12");
  // A second call replaces the key completely, and index 0 is written out like any other.
  item->SetSavingKey(0);
  EXPECT_EQ(item->GetSavingKey(), "Clothee_0");
}

// A counter that records what it was asked to scan.
class FakeCounter : public game::Item, public game::ProductScanner {
 public:
  bool isScanning = false;
  // Stays null until ScanProduct is called, so null proves that the tap was refused.
  game::ClotheCounter* scanned = nullptr;
  bool IsScanning() const override { return isScanning; }
  void ScanProduct(game::ClotheCounter& clothe) override { scanned = &clothe; }
  void SetHighlighter(bool) override {}
  void Interact() override {}
};

TEST_F(ProductItem, ACounterTapScansOnlyWhileTheCounterIsFree) {
  auto* counter = world().CreateObject("Checkout")->AddComponent<FakeCounter>();
  game::ClotheData* item = MakeProduct(world(), ClotheDataType::MensShirt1);
  game::ClotheCounter* clothe = item->clothe.get();
  clothe->counter = counter;
  clothe->SetInteractable(true);
  EXPECT_TRUE(clothe->highlighter->enabled());
  EXPECT_EQ(clothe->touchInputObject->layer, engine::Layers::NameToLayer("TouchInput"));

  counter->isScanning = true;
  clothe->touchInputObject->SetActive(false);  // the tap hides its target
  clothe->Interact();
  EXPECT_EQ(counter->scanned, nullptr);
  // A refused tap switches the touch target back on; otherwise the item could not be tapped again
  // once the counter is free.
  EXPECT_TRUE(clothe->touchInputObject->activeSelf());
  EXPECT_TRUE(clothe->highlighter->enabled());

  counter->isScanning = false;
  clothe->Interact();
  EXPECT_EQ(counter->scanned, clothe);
  // An accepted tap removes both target and outline, so the same item cannot be tapped twice.
  EXPECT_FALSE(clothe->touchInputObject->activeSelf());
  EXPECT_FALSE(clothe->highlighter->enabled());
}

TEST_F(ProductItem, ACounterTapWithoutACounterChangesNothing) {
  game::ClotheData* item = MakeProduct(world(), ClotheDataType::MensShirt1);
  item->clothe->SetInteractable(true);
  item->clothe->Interact();
  // With no counter to scan it, the item stays tappable.
  EXPECT_TRUE(item->clothe->touchInputObject->activeSelf());
}

class ItemDataLookup : public testing_support::TestWorld {
 protected:
  // The templates are declared before the catalogue and therefore destroyed after it, so the
  // template pointers it keeps stay valid for its whole life.
  stock_fixtures::ScopedProductTemplate shirtA{"Test/ShirtA", ClotheDataType::MensShirt1};
  stock_fixtures::ScopedProductTemplate shirtB{"Test/ShirtB", ClotheDataType::MensShirt1};
  stock_fixtures::ScopedProductTemplate sneakers{"Test/Sneakers", ClotheDataType::BlackSneakers,
                                                 ClotheWearType::Shoes};
  game::ItemData data;
};

TEST_F(ItemDataLookup, FindsTheFirstTemplateOfATypeAndNothingForAnUnknownType) {
  ASSERT_TRUE(data.AddProduct(sneakers.get()));
  ASSERT_TRUE(data.AddProduct(shirtA.get()));
  // A second template of the same type is accepted, but Find returns the one added first, shirtA.
  ASSERT_TRUE(data.AddProduct(shirtB.get()));

  const game::ProductTemplate* shirt = data.Find(ClotheDataType::MensShirt1);
  ASSERT_NE(shirt, nullptr);
  EXPECT_EQ(shirt->tmpl, shirtA.get());
  EXPECT_EQ(shirt->data.wearType, ClotheWearType::Top);
  EXPECT_FLOAT_EQ(shirt->data.unit_Price, 1.5f);
  EXPECT_TRUE(data.Find(ClotheDataType::BlackSneakers)->data.IsShoes());
  EXPECT_EQ(data.Find(ClotheDataType::BlackSneakers)->tmpl, sneakers.get());
  EXPECT_EQ(data.Find(ClotheDataType::Dress1), nullptr);
  EXPECT_EQ(data.Find(ClotheDataType::None), nullptr);
  // A frame passes before the search, so an object whose destruction is still pending would not be
  // counted.
  StepFrames(1);
  EXPECT_TRUE(world().FindObjectsOfType<game::ClotheData>(true).empty()) << "reading leaves no item behind";
}

TEST_F(ItemDataLookup, RefusesATemplateThatIsNoProduct) {
  // The builder adds nothing, which gives a template that loads but has no ClotheData.
  engine::Resources::Register("Test/NotAProduct", [](engine::GameObject&) {});
  {
    // Each expected message has its own block, which ties it to the single call inside.
    testing_support::ExpectLog expected("has no ClotheData and was left out");
    EXPECT_FALSE(data.AddProduct(engine::Resources::Load("Test/NotAProduct")));
  }
  {
    testing_support::ExpectLog expected("a missing product template was left out");
    EXPECT_FALSE(data.AddProduct(nullptr));
  }
  // The name was registered by hand, so it is also removed by hand and cannot reach later tests.
  engine::Resources::Unregister("Test/NotAProduct");
  EXPECT_TRUE(data.products.empty());
}

}  // namespace
