#pragma once
// A headless world with a screen and helpers to build canvases in code.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiDriver.h"

namespace testing_support {

class UiFixture : public TestWorld {
 protected:
  ~UiFixture() override {
    engine::Screen::SetSize(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight);
  }
  engine::UiSystem& ui() { return world().System<engine::UiSystem>(); }

  engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    engine::GameObject* o = engine::NewUiObject(name, nullptr);
    auto* canvas = o->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
  }
  // A rectangle anchored at a point of its parent (a fraction of it), with an image.
  engine::RectTransform* MakeImage(const std::string& name, engine::Transform& parent, engine::Vec2 anchor,
                                   engine::Vec2 size, engine::Vec2 position = {}) {
    engine::GameObject* o = engine::NewUiObject(name, &parent);
    auto& rect = *o->GetComponent<engine::RectTransform>();
    rect.AnchorAt(anchor, size, position);
    o->AddComponent<engine::Image>();
    return &rect;
  }
  engine::Button* MakeButton(const std::string& name, engine::Transform& parent, engine::Vec2 anchor,
                             engine::Vec2 size, int* clicks) {
    engine::RectTransform* rect = MakeImage(name, parent, anchor, size);
    auto* button = rect->gameObject().AddComponent<engine::Button>();
    if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }
  // A full-screen image that takes presses and does nothing with them.
  engine::RectTransform* MakeBlocker(const std::string& name, engine::Transform& parent) {
    engine::RectTransform* rect = MakeImage(name, parent, {0.5f, 0.5f}, {0, 0});
    rect->Stretch();
    return rect;
  }

  UiDriver driver{world()};
};

}  // namespace testing_support
