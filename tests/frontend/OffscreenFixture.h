/*
 * Lets a test build a scene, draw it without a display and read the pixels back. The constructor
 * opens the hidden window, then the fonts, then the renderer, and SetUp fails the test if that
 * chain broke. A test then adds a camera, lights and meshes to the world, calls Render and
 * examines the returned image with the pixel helpers. The UI's screen size is shared by the whole
 * process, so it is set for each test and put back afterwards.
 */
#pragma once
// A small offscreen window with the renderer over a fresh test world (SDL_VIDEODRIVER=offscreen:
// Mesa renders without a display).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screen.h"
#include "frontend/platform/Gl.h"
#include "frontend/platform/Screenshot.h"
#include "frontend/platform/Window.h"
#include "frontend/render/Renderer.h"
#include "frontend/text/FontStack.h"
#include "tests/support/TestWorld.h"

namespace frontend_testing {

// Channels are ints rather than bytes, so sums and differences cannot wrap around.
struct Rgb {
  int r, g, b;
  int Brightness() const { return r + g + b; }
  // Each channel is compared by itself: with the default tolerance 10 matches 16 but not 17,
  // however close the other two are.
  bool Near(Rgb o, int tolerance = 6) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
  }
};
// gtest finds this through the type's namespace and prints colours readably in failure messages.
inline std::ostream& operator<<(std::ostream& os, Rgb c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class OffscreenRender : public testing_support::TestWorld {
 protected:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 96;
  static constexpr engine::Color kBackground{0.1f, 0.2f, 0.3f, 1};

  explicit OffscreenRender(frontend::RendererOptions options = {}) {
    // Must come before the window opens; the 0 leaves a driver chosen in the environment in place.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    frontend::WindowOptions w;
    w.width = kWidth, w.height = kHeight, w.hidden = true, w.vsync = false;
    window_ = frontend::Window::Open(w);
    // A constructor cannot use gtest's ASSERT macros, so a failure just leaves renderer_ null for
    // SetUp to report.
    if (!window_) return;
    fonts_ = std::make_unique<frontend::FontStack>(frontend::FontStack::DebianSlots());
    renderer_ = frontend::Renderer::Create(*fonts_, options);
  }

  ~OffscreenRender() override {
    engine::Screen::SetSize(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight);
  }
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so the tests can use renderer_
    // unchecked.
    ASSERT_TRUE(renderer_) << "no offscreen GL window or renderer";
    engine::Screen::SetSize(kWidth, kHeight);  // the UI lays out to the window
  }

  // Draws a frame of the given size (the window's by default); any GL error fails the test.
  frontend::Image Render(int width = kWidth, int height = kHeight) {
    renderer_->Render(world(), width, height);
    frontend::Image image = frontend::ReadFramebuffer(width, height);
    // GL can hold several error flags at once and returns one per call, so the loop runs until
    // none is left. Coming after the readback, it catches that step's errors too.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError())
      ADD_FAILURE() << "GL error 0x" << std::hex << e;
    return image;
  }
  const frontend::FrameStats& stats() const { return renderer_->stats(); }

  // x from the left, y from the top.
  static Rgb Pixel(const frontend::Image& image, int x, int y) {
    // Four bytes per pixel, rows from the top: in a 160-wide image (2, 1) starts at byte (160 + 2)
    // * 4 = 648. Coordinates are not checked against the image.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
  }
  static Rgb Background() {
    // Adding 0.5 rounds to the nearest byte, which gives (26, 51, 77).
    return {static_cast<int>(kBackground.r * 255 + 0.5f), static_cast<int>(kBackground.g * 255 + 0.5f),
            static_cast<int>(kBackground.b * 255 + 0.5f)};
  }
  static int CountNot(const frontend::Image& image, Rgb colour) {
    int n = 0;
    // The tolerance of 2 is tighter than Near's default, so faint drawing over the background
    // still counts.
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) n += !Pixel(image, x, y).Near(colour, 2);
    return n;
  }

  // A camera at `position` looking along +Z (or `rotation`), clearing to kBackground.
  engine::Camera* AddCamera(engine::Vec3 position, engine::Quat rotation = engine::Quat::Identity()) {
    engine::GameObject* go = engine::NewObject("Camera");
    go->tag = "MainCamera";
    go->transform().SetPositionAndRotation(position, rotation);
    auto* camera = go->AddComponent<engine::Camera>();
    // A plain clear makes every pixel that nothing covers comparable with Background().
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = kBackground;
    return camera;
  }
  engine::Light* AddSun(engine::Quat rotation, float intensity = 1) {
    engine::GameObject* go = engine::NewObject("Sun");
    go->transform().SetRotation(rotation);
    auto* light = go->AddComponent<engine::Light>();
    light->intensity = intensity;
    light->color = engine::Color::White();
    return light;
  }
  engine::MeshRenderer* AddMesh(engine::Mesh mesh, engine::Vec3 position, engine::Color color,
                                engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::NewObject("Mesh", parent);
    // The position is local, so with a parent it is relative to that parent.
    go->transform().SetLocalPosition(position);
    return go->AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(std::move(mesh)),
                                                  engine::Material{color, nullptr, engine::Color::Black()});
  }

 private:
  // Members are destroyed in reverse order: the renderer goes first, while the fonts it was given
  // and the window's GL context still exist.
  std::unique_ptr<frontend::Window> window_;
  std::unique_ptr<frontend::FontStack> fonts_;
  std::unique_ptr<frontend::Renderer> renderer_;
};

}  // namespace frontend_testing
