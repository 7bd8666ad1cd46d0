/*
 * Checks the pixel rectangles and draw order that UI layout produces, from anchors and canvas
 * scaling to columns, grids, scrolling and right-to-left mirroring. Tests build a small tree under
 * a canvas, run a layout pass or a whole frame, and then read the results; later changes need
 * another pass before they show. Rectangles are given by their bottom left corner, with y growing
 * upwards. Outside the anchor cases the expected numbers assume a 1920 by 1080 screen at scale 1.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::UiRect;
using engine::Vec2;
using testing_support::UiFixture;

// The tolerance covers expected values written with two decimals, such as 142.22 for 142.222.
void ExpectRect(const UiRect& actual, const UiRect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.02f);
  EXPECT_NEAR(actual.y, expected.y, 0.02f);
  EXPECT_NEAR(actual.width, expected.width, 0.02f);
  EXPECT_NEAR(actual.height, expected.height, 0.02f);
}

struct AnchorCase {
  const char* name;
  Vec2 screen;
  float match;
  UiRect topRight;     // anchored at the top right corner, 200x100, 20 in and 30 down
  UiRect insets;       // stretched with insets left 10, bottom 20, right 30, top 40
  UiRect bottomStrip;  // bottom centre, pivot at its bottom, 400x80, 50 up
};

class AnchorLayout : public UiFixture, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorLayout, RectanglesFollowTheScreen) {
  const AnchorCase& c = GetParam();
  engine::Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
  engine::Canvas* canvas = MakeCanvas("Canvas");
  // A match of 1 scales by height and 0 by width, against 1920 by 1080. At 1024 by 768 that gives
  // 768 / 1080 = 0.711 or 1024 / 1920 = 0.533, so a width of 200 becomes 142.22 or 106.67 pixels.
  canvas->matchWidthOrHeight = c.match;
  engine::Transform& root = canvas->transform();
  // At the reference size x is 1920 - 20 - 200 = 1700 and y is 1080 - 30 - 100 = 950.
  engine::RectTransform* topRight = MakeImage("TopRight", root, {1, 1}, {200, 100}, {-20, -30});
  engine::RectTransform* insets = MakeImage("Insets", root, {0, 0}, {});
  // The arguments run left, bottom, right, top, leaving 1920 - 10 - 30 = 1880 by 1080 - 20 - 40 =
  // 1020.
  insets->Stretch(10, 20, 30, 40);
  engine::RectTransform* strip = MakeImage("Strip", root, {0.5f, 0}, {400, 80}, {0, 50});
  ui().UpdateLayout();

  ExpectRect(topRight->screenRect(), c.topRight);
  ExpectRect(insets->screenRect(), c.insets);
  ExpectRect(strip->screenRect(), c.bottomStrip);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AnchorLayout,
    // clang-format off
    ::testing::Values(
        AnchorCase{"Reference", {1920, 1080}, 1,
                   {1700, 950, 200, 100}, {10, 20, 1880, 1020}, {760, 50, 400, 80}},
        AnchorCase{"Hd720", {1280, 720}, 1,
                   {1133.33f, 633.33f, 133.33f, 66.67f}, {6.67f, 13.33f, 1253.33f, 680}, {506.67f, 33.33f, 266.67f, 53.33f}},
        AnchorCase{"FourThree", {1024, 768}, 1,
                   {867.56f, 675.56f, 142.22f, 71.11f}, {7.11f, 14.22f, 995.56f, 725.33f}, {369.78f, 35.56f, 284.44f, 56.89f}},
        AnchorCase{"UltraWide", {2520, 1080}, 1,
                   {2300, 950, 200, 100}, {10, 20, 2480, 1020}, {1060, 50, 400, 80}},
        AnchorCase{"FourThreeMatchingWidth", {1024, 768}, 0,
                   {906.67f, 698.67f, 106.67f, 53.33f}, {5.33f, 10.67f, 1002.67f, 736}, {405.33f, 26.67f, 213.33f, 42.67f}}),
    // clang-format on
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, ScaleAndPivotCarryToChildren) {
  engine::Transform& root = MakeCanvas("Canvas")->transform();
  engine::RectTransform* panel = MakeImage("Panel", root, {0.5f, 0.5f}, {800, 600});
  // The panel shrinks about its centre to 400 by 300 pixels, with its corner at 960 - 200 = 760
  // and 540 - 150 = 390. Inside it the insets of 100 take 50 pixels and the corner image of 50
  // takes 25.
  panel->SetScale({0.5f, 0.5f});
  engine::RectTransform* inner = MakeImage("Inner", panel->transform(), {0, 0}, {});
  inner->Stretch(100, 100, 100, 100);
  engine::RectTransform* corner = MakeImage("Corner", panel->transform(), {1, 1}, {50, 50});
  corner->pivot = {1, 1};
  ui().UpdateLayout();

  ExpectRect(panel->screenRect(), {760, 390, 400, 300});
  ExpectRect(inner->screenRect(), {810, 440, 300, 200});
  ExpectRect(corner->screenRect(), {1135, 665, 25, 25});
  EXPECT_FLOAT_EQ(inner->pixelsPerUnit().x, 0.5f);
  // size() stays in unscaled units, 800 - 200 by 600 - 200, while screenRect() is in pixels.
  EXPECT_EQ(inner->size(), (Vec2{600, 400}));
}

TEST_F(UiFixture, LayoutFollowsHierarchyChanges) {
  engine::Transform& root = MakeCanvas("Canvas")->transform();
  engine::RectTransform* a = MakeImage("A", root, {0, 0}, {100, 100});
  engine::RectTransform* b = MakeImage("B", root, {1, 1}, {100, 100});
  engine::RectTransform* child = MakeImage("Child", a->transform(), {0, 0}, {10, 10});
  child->pivot = {0, 0};
  ui().UpdateLayout();
  EXPECT_FLOAT_EQ(child->screenRect().x, 0);
  EXPECT_EQ(ui().drawList().size(), 3u);

  // Moving a child to another parent, hiding a panel and adding a new image all show up.
  child->transform().SetParent(&b->transform(), false);
  // The child has already left this panel, so hiding it removes one graphic, and the new image
  // brings the count back to three. That is why the names are checked as well.
  a->gameObject().SetActive(false);
  MakeImage("New", root, {0.5f, 0.5f}, {10, 10});
  ui().UpdateLayout();
  // The child keeps its offset relative to the new parent, whose left edge is at 1920 - 100 =
  // 1820.
  EXPECT_FLOAT_EQ(child->screenRect().x, 1820);
  EXPECT_FALSE(a->visibleOnScreen());
  ASSERT_EQ(ui().drawList().size(), 3u);
  EXPECT_EQ(ui().drawList()[0]->gameObject().name, "B");
  EXPECT_EQ(ui().drawList()[1]->gameObject().name, "Child");
  EXPECT_EQ(ui().drawList()[2]->gameObject().name, "New");
}

TEST_F(UiFixture, CanvasesDrawBySortingOrderThenHierarchy) {
  engine::Canvas* top = MakeCanvas("Top", 5);
  engine::Canvas* bottom = MakeCanvas("Bottom", -1);
  engine::GameObject* container = engine::NewObject("Container");
  engine::Canvas* first = MakeCanvas("First");
  engine::Canvas* second = MakeCanvas("Second");
  // Second goes into the container before First, the reverse of their creation, so the expected
  // order shows that ties in sorting order follow the hierarchy.
  second->transform().SetParent(&container->transform());
  first->transform().SetParent(&container->transform());
  for (engine::Canvas* c : {top, bottom, first, second})
    MakeImage(c->gameObject().name + "Image", c->transform(), {}, {1, 1});
  ui().UpdateLayout();

  std::vector<std::string> order;
  for (engine::Graphic* g : ui().drawList()) order.push_back(g->gameObject().name);
  EXPECT_EQ(order, (std::vector<std::string>{"BottomImage", "SecondImage", "FirstImage", "TopImage"}));

  top->sortingOrder = -5;  // changing the order at run time re-sorts
  ui().UpdateLayout();
  EXPECT_EQ(ui().drawList().front()->gameObject().name, "TopImage");

  // A canvas made inside another fills its parent's rectangle and draws in hierarchy order.
  engine::RectTransform* panel = MakeImage("Panel", bottom->transform(), {0, 0}, {300, 200});
  // The order of 99 has no effect on a nested canvas: its image is drawn straight after Panel,
  // before the canvases with a higher order than Bottom.
  engine::Canvas* inner = MakeCanvas("Inner", 99);
  inner->transform().SetParent(&panel->transform(), false);
  engine::RectTransform* corner = MakeImage("InnerImage", inner->transform(), {1, 1}, {10, 10});
  ui().UpdateLayout();
  ExpectRect(corner->screenRect(), {290, 190, 10, 10});
  order.clear();
  for (engine::Graphic* g : ui().drawList()) order.push_back(g->gameObject().name);
  EXPECT_EQ(order, (std::vector<std::string>{"TopImage", "BottomImage", "Panel", "InnerImage", "SecondImage",
                                             "FirstImage"}));
}

TEST_F(UiFixture, ColumnFitsItsRowsAndScrollListKeepsThemInView) {
  engine::Transform& root = MakeCanvas("Canvas")->transform();
  engine::RectTransform* view = MakeImage("List", root, {0.5f, 0.5f}, {400, 300});
  view->gameObject().AddComponent<engine::RectMask>();
  auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
  engine::RectTransform* content = &engine::RectOf(*engine::NewUiObject("Content", &view->transform()));
  // The content spans the view's width and hangs from its top edge; its height is left at 0 for
  // the column to fill in.
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  content->pivot = {0.5f, 1};
  content->sizeDelta = {0, 0};
  auto* column = content->gameObject().AddComponent<engine::LayoutGroup>(engine::LayoutGroup::Axis::Vertical);
  column->spacing = 10;
  column->padding.top = 5;
  // The fitted height is the top padding, five rows and four gaps: 5 + 500 + 40 = 545.
  column->fitContent = true;
  scroll->SetContent(content);
  std::vector<engine::RectTransform*> rows;
  for (int i = 0; i < 5; ++i)
    rows.push_back(MakeImage("Row" + std::to_string(i), content->transform(), {}, {0, 100}));
  ui().UpdateLayout();

  EXPECT_FLOAT_EQ(content->size().y, 545);
  // The list's top edge is at 540 + 150 = 690 pixels; rows stack 110 apart from 5 below it.
  ExpectRect(rows[0]->screenRect(), {760, 585, 400, 100});
  ExpectRect(rows[3]->screenRect(), {760, 255, 400, 100});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

  content->anchoredPosition.y = 5000;  // far past the end: held at the bottom of the content
  ui().UpdateLayout();
  // The scroll range is the content height less the view height, 545 - 300 = 245.
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 245);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  // Normalized position runs from 1 at the top to 0 at the bottom, so 0.5 is half the range of
  // 245, or 122.5.
  scroll->SetVerticalNormalizedPosition(0.5f);
  ui().UpdateLayout();
  EXPECT_NEAR(content->anchoredPosition.y, 122.5f, 1e-3f);
  content->anchoredPosition.y = -80;  // above the top
  ui().UpdateLayout();
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

TEST_F(UiFixture, GridFillsRowsFromTheTopLeft) {
  engine::Transform& root = MakeCanvas("Canvas")->transform();
  engine::RectTransform* panel = MakeImage("Grid", root, {0, 1}, {330, 0});
  // With its pivot at the top left, the panel grows downwards as its height is fitted, and the
  // first row stays at the screen's top edge.
  panel->pivot = {0, 1};
  auto* grid = panel->gameObject().AddComponent<engine::LayoutGroup>(engine::LayoutGroup::Axis::Grid);
  grid->cellSize = {100, 50};
  grid->spacing = 10;
  // Three columns need 320 of the 330 units and a fourth would need 430. Three rows of 50 with two
  // gaps of 10 give the height of 170.
  grid->fitContent = true;
  std::vector<engine::RectTransform*> cells;
  for (int i = 0; i < 7; ++i)
    cells.push_back(MakeImage("Cell" + std::to_string(i), panel->transform(), {}, {}));
  ui().UpdateLayout();

  // 330 wide holds three columns of 100 with 10 between; seven cells make three rows.
  EXPECT_FLOAT_EQ(panel->size().y, 170);
  ExpectRect(cells[0]->screenRect(), {0, 1030, 100, 50});
  ExpectRect(cells[2]->screenRect(), {220, 1030, 100, 50});
  // Cell 4 is column 1 of row 1: 110 to the right and 60 below the first cell.
  ExpectRect(cells[4]->screenRect(), {110, 970, 100, 50});
  ExpectRect(cells[6]->screenRect(), {0, 910, 100, 50});
}

// Static storage lets the query lambda read this without a capture, and the test flips it between
// frames.
bool readsRightToLeft = false;

// Right to left every rectangle takes its mirror place, left alignments turn right, a slider runs
// from the right, and presses land on what is drawn; a panel that keeps left to right moves whole
// with its keys in their designed order. Back to left to right, everything is as designed.
TEST_F(UiFixture, RightToLeftMirrorsEveryRectangleButWhatKeepsLeftToRight) {
  engine::Canvas::SetRightToLeftQuery([] { return readsRightToLeft; });
  engine::Transform& root = MakeCanvas("Canvas")->transform();
  int captionClicks = 0;
  engine::Button* caption = MakeButton("Caption", root, {0, 0.5f}, {300, 80}, &captionClicks);
  // The caption spans 200 to 500 from the left, so its mirrored left edge is 1920 - 500 = 1420.
  engine::RectOf(caption->gameObject()).anchoredPosition = {200, 0};
  engine::GameObject* labelObject = engine::NewUiObject("Label", &caption->transform());
  labelObject->GetComponent<engine::RectTransform>()->Stretch();
  auto* label = labelObject->AddComponent<engine::Text>();
  label->alignment = engine::TextAnchor::UpperLeft;
  engine::RectTransform* track = MakeImage("Slider", root, {0.5f, 0.5f}, {400, 40});
  auto* slider = track->gameObject().AddComponent<engine::Slider>();
  engine::RectTransform* fill = MakeImage("Fill", track->transform(), {0, 0}, {0, 0});
  fill->Stretch();
  slider->fillRect.Reset(fill);
  engine::RectTransform* pad = MakeImage("Pad", root, {1, 0}, {200, 100}, {-150, 100});
  // The pad's own place is still mirrored, from 1570 to 1920 - 1770 = 150; the flag governs what
  // lies inside it, so Key1 remains on the left.
  pad->keepsLeftToRight = true;
  engine::RectTransform* one = MakeImage("Key1", pad->transform(), {0, 0.5f}, {100, 100});
  engine::RectTransform* two = MakeImage("Key2", pad->transform(), {1, 0.5f}, {100, 100});
  // Each press is released at the same point, as a click requires, and then given a frame.
  const auto press = [&](Vec2 at) {
    ui().PointerDown(1, at);
    ui().PointerUp(1, at);
    StepFrames(1);
  };

  readsRightToLeft = true;
  StepFrames(1);
  ExpectRect(engine::RectOf(caption->gameObject()).screenRect(), {1420, 500, 300, 80});
  EXPECT_EQ(label->shownAlignment(), engine::TextAnchor::UpperRight);
  ExpectRect(pad->screenRect(), {150, 100, 200, 100});
  EXPECT_LT(one->screenRect().x, two->screenRect().x) << "the keys keep their order";
  ExpectRect(one->screenRect(), {150, 100, 100, 100});
  EXPECT_FALSE(pad->mirrored());
  // This is the middle of the mirrored caption. The next press is at its designed middle, now
  // empty, so the count stays at one.
  press({1570, 540});
  press({350, 540});
  EXPECT_EQ(captionClicks, 1) << "a press lands where the caption is drawn";
  press({1060, 520});  // a quarter in from the slider's right end
  // The track runs from 760 to 1160, and measured from the right (1160 - 1060) / 400 is 0.25.
  EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
  // The fill gets its new rectangle in a further frame: a quarter of 400 is 100 pixels, ending at
  // the track's right edge.
  StepFrames(1);
  ExpectRect(slider->fillRect->screenRect(), {1060, 520, 100, 40});

  readsRightToLeft = false;
  StepFrames(1);
  ExpectRect(engine::RectOf(caption->gameObject()).screenRect(), {200, 500, 300, 80});
  EXPECT_EQ(label->shownAlignment(), engine::TextAnchor::UpperLeft);
  ExpectRect(pad->screenRect(), {1570, 100, 200, 100});
  // The point that missed while mirrored now hits the caption again.
  press({350, 540});
  EXPECT_EQ(captionClicks, 2);
  // The query is static and would outlive this test, so it is cleared for those that follow.
  engine::Canvas::SetRightToLeftQuery(nullptr);
}

}  // namespace
