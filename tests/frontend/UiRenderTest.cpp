#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WaypointIndicator.h"
#include "tests/frontend/OffscreenFixture.h"

namespace frontend_testing {
namespace {

using engine::Color;
using engine::Vec2;

// The window is 160x96 pixels; the canvas's 1920x1080 reference scales by 96/1080 to fit it.
class UiRenderTest : public OffscreenRender {
 protected:
  static constexpr float kScale = 96.0f / 1080.0f;

  void SetUp() override {
    OffscreenRender::SetUp();
    AddCamera({0, 0, -5});
    engine::GameObject* canvas = engine::NewUiObject("Canvas", nullptr);
    canvas->AddComponent<engine::Canvas>();
    root = &canvas->transform();
  }
  // A rectangle of reference units with its bottom-left corner at `at` (from the bottom left).
  template <class G>
  G* Add(Vec2 at, Vec2 size) {
    engine::GameObject* o = engine::NewUiObject("Graphic", root);
    o->GetComponent<engine::RectTransform>()->AnchorAt({0, 0}, size, at);
    return o->AddComponent<G>();
  }
  // Pixels of the picture near the colour, inside a rectangle of reference units.
  static int CountIn(const frontend::Image& image, Vec2 at, Vec2 size, Rgb colour, int tolerance = 12) {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const float ux = (static_cast<float>(x) + 0.5f) / kScale,
                    uy = (static_cast<float>(kHeight - 1 - y) + 0.5f) / kScale;
        if (ux >= at.x && ux < at.x + size.x && uy >= at.y && uy < at.y + size.y)
          n += Pixel(image, x, y).Near(colour, tolerance);
      }
    return n;
  }
  static int Area(Vec2 size) { return static_cast<int>(size.x * kScale * size.y * kScale); }
  engine::Transform* root = nullptr;
};

TEST_F(UiRenderTest, ImagesFillTheirRectanglesAndTheirFillAmount) {
  auto* full = Add<engine::Image>({0, 0}, {540, 540});
  full->color = Color{1, 0, 0, 1};
  auto* bar = Add<engine::Image>({900, 0}, {540, 540});
  bar->color = Color{0, 1, 0, 1};
  bar->type = engine::Image::Type::Filled;
  bar->fillMethod = engine::Image::FillMethod::Horizontal;
  bar->SetFillAmount(0.5f);
  auto* ring = Add<engine::Image>({0, 540}, {540, 540});
  ring->color = Color{0, 0, 1, 1};
  ring->type = engine::Image::Type::Filled;
  ring->SetFillAmount(0.25f);
  StepFrames(1);
  const frontend::Image image = Render();
  const Vec2 square{540, 540};
  EXPECT_NEAR(CountIn(image, {0, 0}, square, {255, 0, 0}), Area(square), Area(square) / 10);
  EXPECT_NEAR(CountIn(image, {900, 0}, {270, 540}, {0, 255, 0}), Area({270, 540}), Area(square) / 10);
  EXPECT_EQ(CountIn(image, {1170, 0}, {270, 540}, {0, 255, 0}), 0) << "the bar's unfilled half";
  // A quarter ring from the bottom, clockwise: the bottom-left quarter of the square.
  EXPECT_NEAR(CountIn(image, {0, 540}, {270, 270}, {0, 0, 255}), Area({270, 270}), Area(square) / 10);
  EXPECT_EQ(CountIn(image, {270, 810}, {270, 270}, {0, 0, 255}), 0);
  EXPECT_EQ(stats().drawCalls, 1) << "the whole UI in one call";
}

TEST_F(UiRenderTest, RoundedImagesLeaveTheirCornersAndCastASoftShadowBelow) {
  // A circle: its middle filled, the square's corners left clear.
  auto* circle = Add<engine::Image>({0, 0}, {1080, 1080});
  circle->color = Color{1, 0, 0, 1};
  circle->cornerRadius = 10000;
  // A raised panel over white: its shadow darkens the white just under its bottom edge only.
  auto* ground = Add<engine::Image>({1200, 0}, {720, 1080});
  ground->color = Color{1, 1, 1, 1};
  auto* panel = Add<engine::Image>({1320, 400}, {480, 400});
  panel->color = Color{0, 0, 1, 1};
  panel->cornerRadius = 40;
  panel->shadow = true;
  StepFrames(1);
  const frontend::Image image = Render();
  const Vec2 middle{300, 300};
  EXPECT_NEAR(CountIn(image, {390, 390}, middle, {255, 0, 0}), Area(middle), Area(middle) / 10)
      << "the circle's middle";
  const Vec2 corner{150, 150};
  for (Vec2 at : {Vec2{0, 0}, Vec2{930, 0}, Vec2{0, 930}, Vec2{930, 930}})
    EXPECT_LT(CountIn(image, at, corner, {255, 0, 0}), Area(corner) / 10) << at.x << "," << at.y;
  EXPECT_NEAR(CountIn(image, {1350, 430}, {420, 340}, {0, 0, 255}), Area({420, 340}), Area({420, 340}) / 10);
  // The shadow reaches 16 reference units past the bottom edge (over a pixel and a half here).
  const Vec2 strip{320, 30};
  const int clearAbove = CountIn(image, {1400, 801}, strip, {255, 255, 255}, 6);
  EXPECT_GT(clearAbove, 0) << "nothing shades above the panel";
  EXPECT_LT(CountIn(image, {1400, 370}, strip, {255, 255, 255}, 6), clearAbove) << "its shadow shades under it";
  EXPECT_EQ(stats().drawCalls, 1) << "rounded shapes and shadows share the UI's one call";
}

// A picture's first row is its top: red over blue must show red above.
TEST_F(UiRenderTest, PicturesShowTheRightWayUp) {
  auto picture = std::make_shared<engine::Picture>();
  picture->width = 1, picture->height = 2;
  picture->rgba = {255, 0, 0, 255, 0, 0, 255, 255};
  auto* image = Add<engine::Image>({0, 0}, {1080, 1080});
  image->sprite = picture;
  StepFrames(1);
  const frontend::Image shown = Render();
  const Rgb top = Pixel(shown, 10, 5), bottom = Pixel(shown, 10, kHeight - 5);
  EXPECT_GT(top.r, 200) << top;
  EXPECT_GT(bottom.b, 200) << bottom;
  EXPECT_LT(top.b, 60) << top;
}

// An icon (white, its shape in alpha) is drawn from the glyph atlas, tinted: between two
// labels it does not break the UI's one call, and its shape stays where the picture has it.
TEST_F(UiRenderTest, IconsShareTheTextsCallAndKeepTheirShape) {
  auto icon = std::make_shared<engine::Picture>();
  icon->width = 16, icon->height = 16;
  icon->coverageOnly = true;
  icon->rgba.assign(16 * 16 * 4, 255);
  for (int y = 0; y < 16; ++y)  // rows top to bottom: only the bottom-left quarter covered
    for (int x = 0; x < 16; ++x)
      if (x >= 8 || y < 8) icon->rgba[static_cast<size_t>(y * 16 + x) * 4 + 3] = 0;
  for (float y : {0.0f, 720.0f}) {
    auto* label = Add<engine::Text>({0, y}, {1920, 240});
    label->fontSize = 200;
    label->color = Color{1, 1, 1, 1};
    label->SetText("Box");
  }
  auto* image = Add<engine::Image>({0, 240}, {1200, 480});
  image->sprite = icon;
  image->preserveAspect = true;  // a square in the middle: 480 x 480 from x = 360
  image->color = Color{1, 0, 0, 1};
  StepFrames(1);
  const frontend::Image shown = Render();
  const Vec2 quarter{240, 240};
  EXPECT_NEAR(CountIn(shown, {360, 240}, quarter, {255, 0, 0}), Area(quarter), Area(quarter) / 4)
      << "the bottom-left quarter, red";
  EXPECT_EQ(CountIn(shown, {360, 500}, {220, 220}, {255, 0, 0}), 0) << "above it clear";
  EXPECT_EQ(CountIn(shown, {620, 240}, {220, 480}, {255, 0, 0}), 0) << "the right half clear";
  EXPECT_EQ(stats().drawCalls, 1) << "icon and labels in one call";
}

TEST_F(UiRenderTest, LabelsDrawTheirTextInTheirColoursAndAlignment) {
  auto* label = Add<engine::Text>({0, 0}, {1920, 540});
  label->fontSize = 200;
  label->alignment = engine::TextAnchor::MiddleLeft;
  label->color = Color{1, 1, 1, 1};
  label->SetText("金额 <color=#FF0000>12.50</color>");
  StepFrames(1);
  const frontend::Image image = Render();
  EXPECT_GT(CountIn(image, {0, 0}, {960, 540}, {255, 255, 255}, 40), 10) << "the Chinese on the left, white";
  EXPECT_GT(CountIn(image, {0, 0}, {1920, 540}, {255, 0, 0}, 40), 10) << "the price in red";
  EXPECT_EQ(CountIn(image, {1440, 0}, {480, 540}, {255, 255, 255}, 40), 0)
      << "left aligned: the right is empty";
  EXPECT_EQ(CountIn(image, {0, 540}, {1920, 540}, {255, 255, 255}, 40), 0) << "nothing above its rectangle";
}

// A line in a right-to-left script reads its styled pieces from the right: the red caption that
// comes first stands at the right end in Arabic, at the left end in English.
TEST_F(UiRenderTest, ALineReadsItsStyledPiecesInItsScriptsDirection) {
  auto* label = Add<engine::Text>({0, 0}, {1920, 540});
  label->fontSize = 160;
  label->color = Color{1, 1, 1, 1};
  const auto redRightOfWhite = [&](const char* text) {
    label->SetText(text);
    StepFrames(1);
    const frontend::Image image = Render();
    double redX = 0, whiteX = 0;
    int red = 0, white = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Rgb p = Pixel(image, x, y);
        if (p.Near({255, 0, 0}, 60)) redX += x, ++red;
        if (p.Near({255, 255, 255}, 60)) whiteX += x, ++white;
      }
    EXPECT_GT(red, 5) << text;
    EXPECT_GT(white, 5) << text;
    return red > 0 && white > 0 && redX / red > whiteX / white;
  };
  EXPECT_TRUE(redRightOfWhite("<color=#FF0000>نصيحة:</color> اضغط على"));
  EXPECT_FALSE(redRightOfWhite("<color=#FF0000>Tip:</color> tap a label"));
}

TEST_F(UiRenderTest, LongLabelsWrapInsideTheirWidth) {
  auto* label = Add<engine::Text>({0, 540}, {700, 540});
  label->fontSize = 120;
  label->alignment = engine::TextAnchor::UpperLeft;
  label->color = Color{1, 1, 1, 1};
  label->SetText("Box Box Box Box Box");
  StepFrames(1);
  const frontend::Image image = Render();
  EXPECT_EQ(CountIn(image, {720, 0}, {1200, 1080}, {255, 255, 255}, 60), 0) << "nothing past the width";
  EXPECT_GT(CountIn(image, {0, 540}, {700, 200}, {255, 255, 255}, 60), 0) << "the first line at the top";
  EXPECT_GT(CountIn(image, {0, 540}, {700, 540}, {255, 255, 255}, 60),
            CountIn(image, {0, 880}, {700, 200}, {255, 255, 255}, 60))
      << "more than one line";
}

TEST_F(UiRenderTest, WaypointMarksItsTargetOnScreen) {
  engine::GameObject* target = engine::NewObject("Counter");
  target->transform().SetPosition({1.5f, 0, 0});
  auto* marker = target->AddComponent<engine::WaypointIndicator>();
  marker->offset = {0, 0, 0};
  marker->color = Color{1, 0, 1, 1};
  StepFrames(1);
  EXPECT_EQ(CountIn(Render(), {0, 0}, {1920, 1080}, {255, 0, 255}, 20), 0)
      << "no marker shows before the waypoint system is on";
  engine::GameObject* hud = engine::NewObject("HudManager");
  hud->AddComponent<engine::WaypointSystem>()->camera = engine::Camera::main();
  StepFrames(1);
  const frontend::Image image = Render();
  int left = 0, right = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (Pixel(image, x, y).Near({255, 0, 255}, 20)) (x < kWidth / 2 ? left : right)++;
  EXPECT_GT(right, 10) << "the target is right of the view's centre";
  EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace frontend_testing
