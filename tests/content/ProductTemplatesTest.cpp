/*
 * Instantiates the template of each product type and compares it with the product's data entry,
 * then looks at the meshes the item switches between. The fixture registers all content first,
 * because both the templates and the entries are looked up by type afterwards. Shoes and garments
 * are held to different shapes: shoes show their hanger mesh from the start, while garments start
 * as a pack and swap to the hanger through AnimateClothe.
 */
#include <string>

#include "content/Content.h"
#include "content/layout/BoxLayout.h"
#include "content/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "game/stock/ClotheCounter.h"
#include "game/stock/ClotheData.h"
#include "tests/support/TestWorld.h"

namespace {

using game::ClotheDataType;

class ProductTemplates : public testing_support::TestWorld {
 protected:
  ProductTemplates() {
    std::string error;
    // EXPECT rather than ASSERT, since googletest's fatal assertions return from a void function
    // and cannot be used in a constructor.
    EXPECT_TRUE(content::RegisterAll({}, error)) << error;
  }
};

TEST_F(ProductTemplates, EveryGarmentAndShoeTypeHasATemplateShapedAsItemsExpect) {
  for (int n = 1; n < game::kProductTypeCount; ++n) {
    const auto type = static_cast<ClotheDataType>(n);
    const content::ProductEntry* entry = content::Data().Product(type);
    const engine::Template* tmpl = engine::Resources::Load(content::ProductTemplatePath(type));
    // Template and entry must both exist or both be missing. A type number with neither is skipped
    // on the next line, so gaps in the numbering are allowed.
    ASSERT_EQ(tmpl != nullptr, entry != nullptr) << n;
    if (!entry) continue;
    engine::GameObject* item = engine::Instantiate(tmpl);
    auto* data = item->GetComponent<game::ClotheData>();
    ASSERT_NE(data, nullptr) << n;
    EXPECT_EQ(data->ClotheDataType, type);
    EXPECT_EQ(data->unit_Price, entry->unitPrice);
    EXPECT_EQ(data->maximum_price, entry->maximumPrice);
    EXPECT_EQ(data->Name, entry->name);
    EXPECT_EQ(data->TotalInBox,
              data->IsShoes() ? content::kShoeBox.PointCount() : content::kGarmentBox.PointCount());
    ASSERT_TRUE(data->hangerMesh) << n;
    engine::Transform& hanger = data->hangerMesh->transform();
    ASSERT_GT(hanger.childCount(), 0) << n;
    if (data->IsShoes()) {
      EXPECT_NE(hanger.GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>(), nullptr) << n;
      EXPECT_TRUE(data->hangerMesh->activeSelf());
    } else {
      // A garment's drawn mesh sits one level deeper than a shoe's, so this count has to hold
      // before child 0 of child 0 is fetched.
      ASSERT_GT(hanger.GetChild(0)->childCount(), 0) << n;
      EXPECT_NE(hanger.GetChild(0)->GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>(), nullptr)
          << n;
      EXPECT_TRUE(data->packMesh && data->packMesh->activeSelf()) << n;
      EXPECT_FALSE(data->hangerMesh->activeSelf()) << n;
      EXPECT_TRUE(data->clotheRenderer) << n;
    }
    ASSERT_TRUE(data->clothe) << n;
    EXPECT_EQ(data->clothe->clotheData.get(), data);
    EXPECT_TRUE(data->clothe->touchInputObject) << n;
    engine::Destroy(item);
  }
}

TEST_F(ProductTemplates, ARackHangsAGarmentUpAndTakesItDown) {
  engine::GameObject* item =
      engine::Instantiate(engine::Resources::Load(content::ProductTemplatePath(ClotheDataType::Dress1)));
  auto* data = item->GetComponent<game::ClotheData>();
  StepFrames(1);
  // Exactly one of the two meshes is active after each call: true shows the hanger, false brings
  // back the pack.
  data->AnimateClothe(true);
  EXPECT_TRUE(data->hangerMesh->activeSelf());
  EXPECT_FALSE(data->packMesh->activeSelf());
  data->AnimateClothe(false);
  EXPECT_FALSE(data->hangerMesh->activeSelf());
  EXPECT_TRUE(data->packMesh->activeSelf());
}

}  // namespace
