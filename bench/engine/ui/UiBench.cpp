#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// A canvas of 300 widgets: a controls layer (joystick, touchpad, four buttons) and a scroll
// list of 48 rows, each a button with an image, a label and a price, plus panels around them.
int BuildCanvas() {
  int widgets = 0;
  auto add = [&](const std::string& name, Transform& parent, Vec2 anchor, Vec2 size) {
    GameObject* o = NewUiObject(name, &parent);
    o->GetComponent<RectTransform>()->AnchorAt(anchor, size);
    o->AddComponent<Image>();
    ++widgets;
    return o;
  };
  GameObject* canvas = NewUiObject("Canvas", nullptr);
  canvas->AddComponent<Canvas>();
  Transform& root = canvas->transform();
  GameObject* pad = add("Touchpad", root, {1, 0}, {900, 1080});
  pad->AddComponent<Touchpad>();
  add("Joystick", root, {0, 0}, {300, 300})->AddComponent<Joystick>();
  for (const char* name : {"Interact", "JumpBtn", "SprintBtn", "CrouchBtn"})
    add(name, root, {1, 0}, {150, 150})->AddComponent<TouchButton>(name);

  GameObject* list = add("List", root, {0.5f, 0.5f}, {800, 900});
  list->AddComponent<RectMask>();
  auto* scroll = list->AddComponent<ScrollRect>();
  GameObject* content = NewUiObject("Content", &list->transform());
  auto& rect = *content->GetComponent<RectTransform>();
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.sizeDelta = {0, 0};
  auto* column = content->AddComponent<LayoutGroup>();
  column->fitContent = true;
  column->spacing = 8;
  scroll->SetContent(&rect);
  for (int i = 0; widgets < 300; ++i) {
    GameObject* row = add("Row" + std::to_string(i), content->transform(), {0, 0}, {0, 120});
    row->AddComponent<Button>();
    add("Picture", row->transform(), {0, 0.5f}, {100, 100});
    for (const char* label : {"Name", "Price"}) {
      GameObject* text = NewUiObject(label, &row->transform());
      text->AddComponent<Text>()->SetText("<color=#D95C40>12.50</color> Jeans");
      ++widgets;
    }
    if (widgets < 300) add("Badge", row->transform(), {1, 1}, {40, 40});
  }
  return widgets;
}

// One UI frame: layout of every rectangle and the routing of a finger dragging the list and a
// second one on the joystick.
void BM_UiFrame(benchmark::State& state) {
  World world;
  const int widgets = BuildCanvas();
  UiSystem& ui = world.System<UiSystem>();
  world.Step(1.0f / 60);
  float y = 300;
  for (auto _ : state) {
    ui.PointerDown(1, {960, y});
    ui.PointerMove(1, {960, y + 40});
    ui.PointerUp(1, {960, y + 40});
    ui.PointerDown(2, {150, 150});
    ui.PointerMove(2, {200, 180});
    ui.PointerUp(2, {200, 180});
    ui.FrameBegin();
    ui.FrameEnd();
    y = y > 700 ? 300 : y + 1;
  }
  state.counters["widgets"] = widgets;
}
BENCHMARK(BM_UiFrame);

// The same frame after a change to the hierarchy (a panel shown), which rebuilds the draw list.
void BM_UiFrameAfterHierarchyChange(benchmark::State& state) {
  World world;
  BuildCanvas();
  UiSystem& ui = world.System<UiSystem>();
  GameObject* badge = world.Find("Badge");
  world.Step(1.0f / 60);
  for (auto _ : state) {
    badge->SetActive(!badge->activeSelf());
    ui.FrameBegin();
    ui.FrameEnd();
  }
}
BENCHMARK(BM_UiFrameAfterHierarchyChange);

}  // namespace
