#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Highlight.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/frontend/OffscreenFixture.h"

namespace frontend_testing {
namespace {

using engine::Color;
using engine::Primitives;
using engine::Quat;
using engine::Vec3;

using RendererTest = OffscreenRender;

TEST_F(RendererTest, DrawsALitBoxInFrontOfTheCamera) {
  AddCamera({0, 0, -5});
  AddSun(Quat::Euler(30, 20, 0));
  AddMesh(Primitives::Box({1, 1, 1}), {0, 0, 0}, Color::Hex(0xC04020));
  const frontend::Image image = Render();
  EXPECT_TRUE(Pixel(image, 2, 2).Near(Background())) << Pixel(image, 2, 2);
  const Rgb centre = Pixel(image, kWidth / 2, kHeight / 2);
  EXPECT_FALSE(centre.Near(Background())) << centre;
  EXPECT_GT(centre.r, centre.g + 20) << "the box is red: " << centre;
  EXPECT_GT(CountNot(image, Background()), kWidth * kHeight / 60);
  EXPECT_EQ(stats().instances, 2);  // the box, once for the shadow map and once for the view
}

// The left-handed world must appear unmirrored: +X to the right, +Y up, the camera looking
// along +Z; behind the camera nothing shows.
TEST_F(RendererTest, WorldAxesKeepTheirSidesOnScreen) {
  AddCamera({0, 0, -6});
  AddSun(Quat::Euler(30, 0, 0));
  AddMesh(Primitives::Box({0.6f, 0.6f, 0.6f}), {1.8f, 0, 0}, Color::Red());
  AddMesh(Primitives::Box({0.6f, 0.6f, 0.6f}), {0, 1.3f, 0}, Color::Hex(0x20C020));
  AddMesh(Primitives::Box({0.6f, 0.6f, 0.6f}), {0, 0, -9}, Color::White());  // behind the camera
  const frontend::Image image = Render();
  int redX = 0, redCount = 0, greenY = 0, greenCount = 0, white = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Rgb p = Pixel(image, x, y);
      if (p.r > 100 && p.g < 60) redX += x, ++redCount;
      if (p.g > 100 && p.r < 60) greenY += y, ++greenCount;
      if (p.r > 200 && p.g > 200 && p.b > 200) ++white;
    }
  ASSERT_GT(redCount, 0);
  ASSERT_GT(greenCount, 0);
  EXPECT_GT(redX / redCount, kWidth * 3 / 5) << "+X is on the right";
  EXPECT_LT(greenY / greenCount, kHeight * 2 / 5) << "+Y is at the top";
  EXPECT_EQ(white, 0) << "an object behind the camera was drawn";
}

// A quad's front is the side a camera looking along +Z sees; from behind it is culled.
TEST_F(RendererTest, BackFacesAreCulled) {
  auto* camera = AddCamera({0, 0, -3});
  AddSun(Quat::Euler(20, 0, 0));
  AddMesh(Primitives::Quad(2, 2), {0, 0, 0}, Color::White());
  EXPECT_FALSE(Pixel(Render(), kWidth / 2, kHeight / 2).Near(Background()));
  camera->transform().SetPositionAndRotation({0, 0, 3}, Quat::Euler(0, 180, 0));
  EXPECT_TRUE(Pixel(Render(), kWidth / 2, kHeight / 2).Near(Background()));
}

TEST_F(RendererTest, SunIntensityAndSkyExposureSetTheBrightness) {
  auto* camera = AddCamera({0, 0, -4});
  auto* sun = AddSun(Quat::Euler(0, 0, 0));  // shining along +Z onto the box's front face
  AddMesh(Primitives::Box({1, 1, 1}), {0, 0, 0}, Color::White());
  const int bright = Pixel(Render(), kWidth / 2, kHeight / 2).Brightness();
  sun->intensity = 0.2f;
  const int dim = Pixel(Render(), kWidth / 2, kHeight / 2).Brightness();
  EXPECT_GT(bright, dim + 100);  // the tone curve's shoulder compresses the bright end

  camera->clearFlags = engine::Camera::ClearFlags::Skybox;
  auto& settings = engine::RenderSettings::Current();
  settings.skyExposure = 1.2f;
  const int day = Pixel(Render(), 2, kHeight / 2).Brightness();
  settings.skyExposure = 0.2f;
  const int dusk = Pixel(Render(), 2, kHeight / 2).Brightness();
  EXPECT_GT(day, 3 * dusk);
}

TEST_F(RendererTest, SunCastsShadowsOntoTheFloor) {
  AddCamera({0, 4, -4}, Quat::Euler(45, 0, 0));
  AddSun(Quat::Euler(90, 0, 0));  // straight down
  AddMesh(Primitives::Plane(20, 20), {0, 0, 0}, Color::White());
  AddMesh(Primitives::Box({1, 0.2f, 1}), {0, 1.5f, 0}, Color::White());
  const frontend::Image image = Render();
  // The screen centre looks at the floor under the board (the board shows above its shadow
  // from this camera); the floor beside it is in the sun.
  const Rgb shadowed = Pixel(image, kWidth / 2, kHeight / 2);
  const Rgb open = Pixel(image, 8, kHeight / 2);
  EXPECT_LT(shadowed.Brightness() + 90, open.Brightness()) << shadowed << " vs " << open;
}

// Lamps: a point light brightens the floor within its range and nothing beyond it; with more
// lamps in view than the shader takes, the nearest ones light the picture.
TEST_F(RendererTest, PointLightsLightTheFloorWithinTheirRange) {
  AddCamera({0, 6, 0}, Quat::Euler(90, 0, 0));  // looking straight down at the floor
  AddMesh(Primitives::Plane(40, 40), {0, 0, 0}, Color::White());
  const auto lamp = [&](Vec3 at, float range) {
    engine::GameObject* go = engine::NewObject("Lamp");
    go->transform().SetPosition(at);
    auto* light = go->AddComponent<engine::Light>();
    light->type = engine::Light::Type::Point;
    light->range = range;
    light->color = Color::White();
    return light;
  };
  const Rgb unlit = Pixel(Render(), kWidth / 2, kHeight / 2);
  // Far lamps first in the scene's list, all in view but beyond reach of the centre.
  for (int i = 0; i < 20; ++i)
    lamp({static_cast<float>(i % 2 ? 4 : -4), 1, static_cast<float>(i % 10) - 5}, 1.5f);
  lamp({0, 1, 0}, 2.5f);
  const frontend::Image image = Render();
  const Rgb under = Pixel(image, kWidth / 2, kHeight / 2);
  EXPECT_GT(under.Brightness(), unlit.Brightness() + 90) << under << " vs " << unlit;
  EXPECT_TRUE(Pixel(image, kWidth / 2, 2).Near(unlit, 3))
      << "beyond every lamp's range: " << Pixel(image, kWidth / 2, 2);
}

// The lamps' grid is kept between frames: a lamp that moves, dims or goes out must show it in
// the next frame.
TEST_F(RendererTest, LampChangesShowInTheNextFrame) {
  AddCamera({0, 6, 0}, Quat::Euler(90, 0, 0));
  AddMesh(Primitives::Plane(40, 40), {0, 0, 0}, Color::White());
  const auto centre = [&] { return Pixel(Render(), kWidth / 2, kHeight / 2).Brightness(); };
  const int unlit = centre();
  engine::GameObject* go = engine::NewObject("Lamp");
  go->transform().SetPosition({0, 1, 0});
  auto* lamp = go->AddComponent<engine::Light>();
  lamp->type = engine::Light::Type::Point;
  lamp->range = 2.5f;
  lamp->color = Color::White();
  const int lit = centre();
  ASSERT_GT(lit, unlit + 90);
  lamp->intensity = 0.3f;
  const int dimmed = centre();
  EXPECT_LT(dimmed, lit - 30);
  EXPECT_GT(dimmed, unlit + 10);
  go->transform().SetPosition({12, 1, 0});
  EXPECT_LE(centre(), unlit + 3) << "moved away";
  go->transform().SetPosition({0, 1, 0});
  EXPECT_EQ(centre(), dimmed) << "moved back";
  lamp->SetEnabled(false);
  EXPECT_LE(centre(), unlit + 3) << "switched off";
}

TEST_F(RendererTest, EmissionGlowsWithoutLight) {
  AddCamera({0, 0, -4});
  engine::MeshRenderer* lamp = AddMesh(Primitives::Box({1, 1, 1}), {0, 0, 0}, Color::Black());
  engine::RenderSettings::Current().ambientIntensity = 0;
  EXPECT_LT(Pixel(Render(), kWidth / 2, kHeight / 2).Brightness(), 10);
  lamp->material.emission = Color::Hex(0xFFE0A0);
  const Rgb glow = Pixel(Render(), kWidth / 2, kHeight / 2);
  EXPECT_GT(glow.r, 180) << glow;
  EXPECT_GT(glow.r, glow.b + 40) << "keeps its warm colour: " << glow;
}

TEST_F(RendererTest, IdenticalMeshesAreDrawnInOneCall) {
  AddCamera({0, 6, -12}, Quat::Euler(25, 0, 0));
  AddSun(Quat::Euler(50, 30, 0));
  const auto box = std::make_shared<const engine::Mesh>(Primitives::Box({0.4f, 0.4f, 0.4f}));
  for (int i = 0; i < 200; ++i) {
    engine::GameObject* go = engine::NewObject("Box");
    go->transform().SetPosition({static_cast<float>(i % 20) - 10, 0, static_cast<float>(i / 20)});
    go->AddComponent<engine::MeshRenderer>(box,
                                           engine::Material{Color::Hex(0x808080 + 0x0101 * i), nullptr, {}});
  }
  Render();
  EXPECT_EQ(stats().instances, 400);  // shadow map and view
  EXPECT_EQ(stats().drawCalls, 2);
}

TEST_F(RendererTest, OutlineShowsOnlyWhileTheHighlightIsEnabled) {
  AddCamera({0, 0, -5});
  AddSun(Quat::Euler(30, 20, 0));
  engine::MeshRenderer* box = AddMesh(Primitives::Box({1, 1, 1}), {0, 0, 0}, Color::Hex(0x3050C0));
  auto* highlight = box->gameObject().AddComponent<engine::Highlight>();
  highlight->color = Color{0, 1, 0, 1};
  highlight->width = 12;  // pixels at 1080 lines: about one pixel here
  const auto greenPixels = [&](const frontend::Image& image) {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) n += Pixel(image, x, y).Near({0, 255, 0}, 10);
    return n;
  };
  EXPECT_GT(greenPixels(Render()), 20);
  highlight->SetEnabled(false);
  EXPECT_EQ(greenPixels(Render()), 0);
}

// A body's parts are several renderers on one object: the outline goes round all of them.
TEST_F(RendererTest, OutlineCoversEveryRendererOfTheObject) {
  AddCamera({0, 0, -5});
  AddSun(Quat::Euler(30, 20, 0));
  engine::MeshRenderer* left = AddMesh(Primitives::Box({0.8f, 0.8f, 0.8f}), {-1, 0, 0}, Color::Hex(0x3050C0));
  engine::Mesh right;
  right.Append(Primitives::Box({0.8f, 0.8f, 0.8f}), engine::Mat4::TRS({2, 0, 0}, {}, Vec3::One()));
  engine::Material material;
  material.baseColor = Color::Hex(0x3050C0);
  left->gameObject().AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(right), material);
  auto* highlight = left->gameObject().AddComponent<engine::Highlight>();
  highlight->color = Color{0, 1, 0, 1};
  highlight->width = 12;
  const frontend::Image image = Render();
  int leftGreen = 0, rightGreen = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (Pixel(image, x, y).Near({0, 255, 0}, 10)) (x < kWidth / 2 ? leftGreen : rightGreen)++;
  EXPECT_GT(leftGreen, 20);
  EXPECT_GT(rightGreen, 20);
}

// Cloth up close shows its threads as fine light and dark lines; a plain surface, and cloth too
// far off for a thread to cover a pixel, are smooth.
TEST_F(RendererTest, ClothShowsItsThreadsOnlyWhereTheyCoverPixels) {
  AddCamera({0, 0, -1.5f});
  AddSun(Quat::Euler(30, 10, 0));
  // Threads are laid in the object's space: scaled up eightfold, they span a few pixels each.
  engine::MeshRenderer* quad = AddMesh(Primitives::Quad(1, 1), {0, 0, 0}, Color::Hex(0xC0C0C0));
  quad->transform().SetLocalScale(Vec3::One() * 8);
  const auto spread = [&] {  // of the brightness over the middle of the screen
    const frontend::Image image = Render();
    int low = 255, high = 0;
    for (int y = kHeight / 3; y < kHeight * 2 / 3; ++y)
      for (int x = kWidth / 3; x < kWidth * 2 / 3; ++x) {
        const int g = Pixel(image, x, y).g;
        low = std::min(low, g), high = std::max(high, g);
      }
    return high - low;
  };
  const int plain = spread();
  EXPECT_LE(plain, 3);
  for (engine::Fabric fabric : {engine::Fabric::Woven, engine::Fabric::Knit}) {
    quad->material.fabric = fabric;
    EXPECT_GT(spread(), plain + 8) << static_cast<int>(fabric);
  }
  quad->transform().SetLocalScale(Vec3::One());  // threads finer than a pixel
  EXPECT_LE(spread(), plain + 1);
}

TEST_F(RendererTest, WorldTextDrawsLatinAndChineseGlyphs) {
  AddCamera({0, 0, -3});
  AddSun(Quat::Euler(30, 0, 0));
  for (const char* text : {"Price 12.50", "男衬衫"}) {
    engine::GameObject* go = engine::NewObject("Label");
    auto* label = go->AddComponent<engine::WorldText>(text);
    label->size = 0.5f;
    label->color = Color{1, 1, 0, 1};
    const frontend::Image image = Render();
    int yellow = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Rgb p = Pixel(image, x, y);
        yellow += p.r > 150 && p.g > 150 && p.b < 100;
      }
    EXPECT_GT(yellow, 30) << text;
    EXPECT_EQ(stats().texts, 1);
    engine::Destroy(go);
    StepFrames(1);
  }
}

// A resized window draws at its new size from the next frame, outlines included.
TEST_F(RendererTest, FollowsTheDrawableSize) {
  AddCamera({0, 0, -5});
  AddSun(Quat::Euler(30, 20, 0));
  AddMesh(Primitives::Box({1, 1, 1}), {0, 0, 0}, Color::White())
      ->gameObject()
      .AddComponent<engine::Highlight>();
  for (auto [w, h] : {std::pair{kWidth, kHeight}, {kWidth / 2, kHeight / 2}, {kWidth, kHeight / 3}}) {
    const frontend::Image image = Render(w, h);
    EXPECT_FALSE(Pixel(image, w / 2, h / 2).Near(Background())) << w << "x" << h;
    EXPECT_TRUE(Pixel(image, 1, 1).Near(Background())) << w << "x" << h;
  }
}

// At a lower render scale the scene is drawn smaller and stretched over the whole screen: the same
// picture in the same place, outlines included. The interface is drawn over it at full size, so
// a line one pixel wide stays one sharp pixel.
TEST_F(RendererTest, ARenderScaleDrawsTheSceneSmallerAndTheInterfaceSharp) {
  AddCamera({0, 0, -5});
  AddSun(Quat::Euler(30, 20, 0));
  auto* highlight = AddMesh(Primitives::Box({1, 1, 1}), {0, 0, 0}, Color::Hex(0xC04020))
                        ->gameObject()
                        .AddComponent<engine::Highlight>();
  highlight->color = Color{0, 0, 1, 1};
  highlight->width = 24;
  engine::GameObject* canvas = engine::NewUiObject("Canvas", nullptr);
  canvas->AddComponent<engine::Canvas>();
  constexpr int kLineX = 41;  // in pixels; the canvas's 1080 reference lines are 96 here
  constexpr float kUnitsPerPixel = 1080.0f / kHeight;
  engine::GameObject* line = engine::NewUiObject("Line", &canvas->transform());
  line->GetComponent<engine::RectTransform>()->AnchorAt({0, 0}, {kUnitsPerPixel, 1080}, {kLineX * kUnitsPerPixel, 0});
  line->AddComponent<engine::Image>()->color = Color{0, 1, 0, 1};

  // Where the box lies (its red pixels' bounds) and how many outline pixels show.
  struct Look {
    int left = kWidth, right = -1, top = kHeight, bottom = -1, outline = 0;
  };
  const auto look = [&](const frontend::Image& image) {
    Look l;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Rgb p = Pixel(image, x, y);
        if (p.r > 120 && p.r > p.g + 60 && p.r > p.b + 60)
          l.left = std::min(l.left, x), l.right = std::max(l.right, x), l.top = std::min(l.top, y),
          l.bottom = std::max(l.bottom, y);
        l.outline += p.b > 200 && p.r < 60;
      }
    return l;
  };
  StepFrames(1);  // the canvas lays out
  const Look full = look(Render());
  engine::Screen::SetRenderScale(0.5f);
  const frontend::Image halfImage = Render();
  engine::Screen::SetRenderScale(1);
  const Look half = look(halfImage);
  ASSERT_GT(full.right - full.left, 12);
  ASSERT_GT(full.bottom - full.top, 12);
  EXPECT_NEAR(half.left, full.left, 2);
  EXPECT_NEAR(half.right, full.right, 2);
  EXPECT_NEAR(half.top, full.top, 2);
  EXPECT_NEAR(half.bottom, full.bottom, 2);
  EXPECT_GT(half.outline, full.outline / 3) << "the outline is drawn into the smaller scene too";
  EXPECT_TRUE(Pixel(halfImage, 2, 2).Near(Background())) << Pixel(halfImage, 2, 2);
  for (int y : {5, kHeight / 2, kHeight - 5}) {
    EXPECT_TRUE(Pixel(halfImage, kLineX, y).Near({0, 255, 0}, 2)) << Pixel(halfImage, kLineX, y) << " at " << y;
    EXPECT_LT(Pixel(halfImage, kLineX - 1, y).g, 150) << "the line is not smeared: " << y;
    EXPECT_LT(Pixel(halfImage, kLineX + 1, y).g, 150) << "the line is not smeared: " << y;
  }
}

TEST_F(RendererTest, MalformedMeshIsSkippedWithALogLine) {
  std::vector<std::string> lines;
  auto previous =
      engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  AddCamera({0, 0, -5});
  engine::Mesh broken = Primitives::Box({1, 1, 1});
  broken.indices.push_back(999);
  broken.indices.push_back(0);
  broken.indices.push_back(1);
  AddMesh(std::move(broken), {0, 0, 0}, Color::White());
  AddMesh(Primitives::Box({1, 1, 1}), {2, 0, 0}, Color::White());
  Render();
  Render();
  engine::Log::SetSink(previous);
  EXPECT_EQ(stats().instances, 1);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("mesh") != std::string::npos; }),
            1);
}

TEST_F(RendererTest, DisabledAndDestroyedRenderersAreNotDrawn) {
  AddCamera({0, 0, -5});
  engine::MeshRenderer* a = AddMesh(Primitives::Box({1, 1, 1}), {0, 0, 0}, Color::White());
  engine::MeshRenderer* b = AddMesh(Primitives::Box({1, 1, 1}), {1, 0, 0}, Color::White());
  Render();
  EXPECT_EQ(stats().instances, 2);
  a->SetEnabled(false);
  Render();
  EXPECT_EQ(stats().instances, 1);
  engine::Destroy(&b->gameObject());
  StepFrames(1);
  Render();
  EXPECT_EQ(stats().instances, 0);
  EXPECT_TRUE(Pixel(Render(), kWidth / 2, kHeight / 2).Near(Background()));
}

}  // namespace
}  // namespace frontend_testing
