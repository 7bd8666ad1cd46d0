// The bag customization screen in the running gameplay scene, and every bag of the shop.
#include <vector>

#include "content/customization/BagLooks.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"
#include "game/core/DB.h"
#include "game/customization/BagCustom.h"
#include "game/customization/Customization.h"
#include "game/purchasing/DesignBtn.h"
#include "tests/support/ExpectLog.h"
#include "tests/support/GameplayWorld.h"

namespace {

using game::BagCustom;
using game::DB;

// Drives the design screen as a player would and reads the result from two places: the choices
// stored in DB and the materials and texts of the bags. Lookups pass true so that hidden bags and
// the closed screen are found as well.
class BagCustomization : public testing_support::GameplayWorld {
 protected:
  std::vector<BagCustom*> Bags() { return world().FindObjectsOfType<BagCustom>(true); }
  game::Customization* Screen() { return world().FindObjectOfType<game::Customization>(true); }
  // A bag as it shows (the till's bag and the customers' are hidden between sales): a bag
  // takes the design when it is shown.
  static bool Shows(BagCustom& bag, int colour, int sticker, const std::string& text, int textColour) {
    // Activates the bag and each of its ancestors up to the root, since one inactive parent would
    // keep it hidden. They stay active afterwards, so a check also changes the scene for the
    // checks that follow.
    for (engine::Transform* t = &bag.transform(); t; t = t->parent()) t->gameObject().SetActive(true);
    return bag.bagMesh->material.baseColor == content::BagColors()[colour] &&
           bag.stickerImgs[0]->material.picture == content::BagStickers()[sticker] &&
           bag.bagTexts[0]->text() == text && bag.bagTexts[0]->color == content::BagTextColors()[textColour];
  }
  // Grants the store level and cash before buying, then opens the screen from its row. One test
  // calls this twice, so a repeated Purchase must leave the licence at 1. A failed ASSERT here
  // returns from this helper, not from the test that called it.
  void OpenTheScreen() {
    DB::SetStoreLevel(5);
    DB::SetCash(1000, game::LedgerCause::TestGrant);
    auto* row = world().FindObjectOfType<game::DesignBtn>(true);
    ASSERT_NE(row, nullptr);
    row->Purchase();
    EXPECT_EQ(DB::DesignBagLicense(), 1);
    row->OpenDesign();
    StepFrames(2);
    ASSERT_TRUE(Screen()->gameObject().activeInHierarchy());
  }
  // A finger pressed at the screen point, moved by dx pixels in steps, and lifted.
  void Drag(engine::Vec2 at, float dx) {
    auto& ui = world().System<engine::UiSystem>();
    ui.PointerDown(1, at);
    StepFrames(1);
    // Five equal moves with a frame after each, so a drag of 200 goes 40 pixels at a time. The
    // fifth lands exactly where the finger is lifted, so the lift itself adds no movement.
    for (int i = 1; i <= 5; ++i) {
      ui.PointerMove(1, {at.x + dx * static_cast<float>(i) / 5, at.y});
      StepFrames(1);
    }
    ui.PointerUp(1, {at.x + dx, at.y});
    StepFrames(1);
  }
  float PreviewYaw() { return Screen()->previewBag->transform().eulerAngles().y; }
};

TEST_F(BagCustomization, ANewGameDrawsEveryBagInTheFirstDesign) {
  ASSERT_GE(Bags().size(), 2u) << "the counter's bag and the customers'";
  for (BagCustom* bag : Bags()) EXPECT_TRUE(Shows(*bag, 0, 0, "", 0)) << bag->gameObject().name;
}

TEST_F(BagCustomization, ASavedDesignRedrawsEveryBagAndABagMadeLater) {
  OpenTheScreen();
  // No tab is tapped before the colour, so the paint panel has to be the one showing when the
  // screen opens.
  driver.Tap("PaintPanel/Colour_3");
  driver.Tap("CustomizationCanvas/Panel/StickerTab");
  driver.Tap("StickerPanel/Sticker_2");
  driver.Tap("CustomizationCanvas/Panel/WriteTab");
  driver.Tap("WritePanel/TextInput");
  world().System<engine::UiSystem>().TypeText("Mira");
  StepFrames(1);
  // The choices are in DB before the save; what the save adds is the redrawing of the other bags.
  EXPECT_EQ(DB::PaintId(), 3);
  EXPECT_EQ(DB::StickerId(), 2);
  EXPECT_EQ(DB::WriteText(), "Mira");
  BagCustom* preview = Screen()->previewBag->GetComponent<BagCustom>();
  EXPECT_TRUE(Shows(*preview, 3, 2, "Mira", 0)) << "the preview follows every choice";
  // Hidden bags are left out here: Shows would activate them, and a bag being shown takes the
  // design that is already in DB.
  for (BagCustom* bag : Bags())
    if (bag != preview && bag->isActiveAndEnabled()) {
      EXPECT_TRUE(Shows(*bag, 0, 0, "", 0)) << "before the save";
    }

  driver.Tap("CustomizationCanvas/Panel/SaveBtn");
  StepFrames(1);
  EXPECT_FALSE(Screen()->gameObject().activeInHierarchy());
  for (BagCustom* bag : Bags()) EXPECT_TRUE(Shows(*bag, 3, 2, "Mira", 0)) << bag->gameObject().name;
  world().BeginConstruction();  // as a template makes it
  engine::GameObject* later = world().CreateObject("Later");
  BagCustom* made = content::AddShoppingBag(*later, "Bag", {}, {0.3f, 0.3f, 0.1f}).GetComponent<BagCustom>();
  world().EndConstruction();
  // Nothing calls Redraw on this bag, so it must pick up the stored design by itself.
  EXPECT_TRUE(Shows(*made, 3, 2, "Mira", 0));

  OpenTheScreen();
  EXPECT_EQ(world().FindObjectOfType<engine::InputField>()->text(), "Mira") << "the field opens with the stored text";
  driver.Tap("WritePanel/TextInput");
  // One Backspace for each of the four letters of Mira, which leaves an empty text to save.
  for (int i = 0; i < 4; ++i) world().System<engine::UiSystem>().Backspace();
  driver.Tap("CustomizationCanvas/Panel/SaveBtn");
  StepFrames(1);
  EXPECT_EQ(DB::WriteText(), "");
  for (BagCustom* bag : Bags()) EXPECT_EQ(bag->bagTexts[0]->text(), "");
}

TEST_F(BagCustomization, ADragTurnsThePreviewOnlyOverItsArea) {
  OpenTheScreen();
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  // Aims 0.2 above the bag's own position and turns that point into screen pixels, which the drags
  // below start from.
  const engine::Vec3 centre = camera->WorldToScreenPoint(Screen()->previewBag->transform().position() +
                                                         engine::Vec3{0, 0.2f, 0});
  const float start = PreviewYaw();
  Drag({centre.x, 40}, 200);  // along the top of the screen, far from the bag
  EXPECT_NEAR(PreviewYaw(), start, 0.01f);
  // Runs from 60 pixels left of the centre to 60 right of it, and the next drag retraces it, so
  // the two turns should cancel out.
  Drag({centre.x - 60, centre.y}, 120);
  const float right = PreviewYaw();
  EXPECT_GT(std::abs(right - start), 1) << "a drag over the bag turns it";
  Drag({centre.x + 60, centre.y}, -120);
  EXPECT_NEAR(PreviewYaw(), start, 0.5f) << "the same drag back turns it back";
}

TEST_F(BagCustomization, ADamagedStoredDesignDrawsTheFirstEntries) {
  // One index far past the end of its table, one negative and one more out of range. Each must
  // fall back to entry 0 instead of being used as an index.
  DB::SetPaintId(42);
  DB::SetStickerId(-3);
  DB::SetWriteClrId(9);
  for (BagCustom* bag : Bags()) {
    bag->Redraw();
    EXPECT_TRUE(Shows(*bag, 0, 0, "", 0));
  }
}

}  // namespace
