/*
 * Turns object paths and control names into screen points, queues pointer events there on UiSystem
 * and steps the World, since queued input takes effect at the start of the next frame. Taps and
 * path drags share one pointer id, while named controls get their own, so a held joystick and a
 * tap can overlap. fingers_ keeps the id given to each name, and held_ the last point of the
 * controls still held down.
 */
#include "engine/ui/UiDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TouchControls.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiSystem& UiDriver::ui() { return world_.System<UiSystem>(); }

void UiDriver::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_.Step(frame_);
}

GameObject* UiDriver::Find(std::string_view path) const {
  // "ShopCanvas/Cart/BuyBtn" splits into "ShopCanvas" for the World and "Cart/BuyBtn" for the
  // transform below it; without a slash the whole path is the first name.
  const auto slash = path.find('/');
  GameObject* root = world_.Find(path.substr(0, slash));
  if (!root || slash == std::string_view::npos) return root;
  Transform* t = root->transform().Find(path.substr(slash + 1));
  return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
}

bool UiDriver::CenterOf(std::string_view path, Vec2& centre) {
  ui().UpdateLayout();
  GameObject* o = Find(path);
  auto* rect = o ? o->GetComponent<RectTransform>() : nullptr;
  if (!rect || !rect->visibleOnScreen()) {
    Log::Warning("\"{}\" is not on screen", path);
    return false;
  }
  // Aims at the part that shows: a button spanning y 0 to 100 but clipped below 60 is pressed at y
  // 80.
  centre = rect->screenRect().Intersect(rect->clipRect()).center();
  return true;
}

Widget* UiDriver::Tap(std::string_view path) {
  Vec2 centre;
  return CenterOf(path, centre) ? TapAt(centre) : nullptr;
}

Widget* UiDriver::PressAt(Vec2 p, int frames) {
  ui().UpdateLayout();
  // Noted before the press, because its handlers may destroy or cover the widget; the handle then
  // gives null instead of a dangling pointer.
  const Handle<Widget> reached(ui().PressWidgetAt(p));
  ui().PointerDown(kTapPointer, p);
  Step(std::max(1, frames));
  ui().PointerUp(kTapPointer, p);
  Step();
  return reached.get();  // null when the tap removed what it pressed
}

bool UiDriver::Drag(std::string_view path, Vec2 by, int steps) {
  Vec2 from;
  if (!CenterOf(path, from)) return false;
  steps = std::max(1, steps);
  ui().PointerDown(kTapPointer, from);
  Step();
  for (int i = 1; i <= steps; ++i) {
    // Each point is measured from the start, so rounding doesn't add up: 100 pixels in 5 steps
    // gives 20, 40, 60, 80 and 100.
    ui().PointerMove(kTapPointer, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
    Step();
  }
  ui().PointerUp(kTapPointer, from + by);
  Step();
  return true;
}

bool UiDriver::DragSlider(std::string_view path, float value) {
  GameObject* o = Find(path);
  auto* slider = o ? o->GetComponent<Slider>() : nullptr;
  Vec2 centre;
  if (!slider || !CenterOf(path, centre)) {
    Log::Warning("No slider on screen at \"{}\"", path);
    return false;
  }
  const float range = slider->maxValue() - slider->minValue();
  const float t = range > 0 ? Clamp01((value - slider->minValue()) / range) : 0;
  const UiRect& r = RectOf(*o).screenRect();
  // Drag starts at the visible centre, so the distance is taken from there. With r.x 100, width
  // 200, centre 200 and t 0.75 the target is 250, a move of 50; mirrored, it is 150, a move of
  // -50.
  Drag(path, {r.x + r.width * (RectOf(*o).mirrored() ? 1 - t : t) - centre.x, 0});
  const float wanted = slider->minValue() + range * t;
  // A value outside the range is compared with the nearest end, as t is clamped. The tolerance is
  // 0.01 for a range of 10 and 0.001 for ranges up to 1.
  if (std::fabs(slider->value() - wanted) <= 0.001f * std::max(range, 1.0f)) return true;
  Log::Warning("The drag left \"{}\" at {}, not {}", path, slider->value(), wanted);
  return false;
}

Widget* UiDriver::Control(std::string_view name) {
  auto* c = ui().controls().Find(name);
  Widget* w = c ? c->source.get() : nullptr;
  if (w && w->isActiveAndEnabled()) return w;
  Log::Warning("No live touch control \"{}\"", name);
  return nullptr;
}

bool UiDriver::ControlCenter(std::string_view name, Vec2& centre) {
  ui().UpdateLayout();
  Widget* w = Control(name);
  if (!w) return false;
  centre = RectOf(w->gameObject()).screenRect().center();
  return true;
}

PointerId UiDriver::FingerFor(std::string_view control) {
  // Ids count up from 10 and entries are not erased, so a name keeps its id and none meets
  // kTapPointer.
  auto it = fingers_.find(control);
  if (it == fingers_.end())
    it = fingers_.emplace(std::string(control), 10 + static_cast<PointerId>(fingers_.size())).first;
  return it->second;
}

bool UiDriver::Hold(std::string_view control) {
  Vec2 p;
  if (!ControlCenter(control, p)) return false;
  ui().PointerDown(FingerFor(control), p);
  held_[std::string(control)] = p;
  Step();
  return true;
}

bool UiDriver::Release(std::string_view control) {
  auto it = held_.find(control);
  if (it == held_.end()) {
    Log::Warning("\"{}\" is not held", control);
    return false;
  }
  ui().PointerUp(FingerFor(control), it->second);
  held_.erase(it);
  Step();
  return true;
}

bool UiDriver::SetJoystick(Vec2 value, std::string_view name) {
  Vec2 centre;
  if (!ControlCenter(name, centre)) return false;
  const UiRect& r = RectOf(Control(name)->gameObject()).screenRect();
  const float radius = 0.5f * std::min(r.width, r.height);
  const PointerId id = FingerFor(name);
  // A second down for the same id would make UiSystem end the running press first, so a held stick
  // just moves.
  if (!held_.contains(name)) ui().PointerDown(id, centre);
  // For a 200 by 160 stick the radius is 80, so a value of (0.5, 0) lands 40 pixels right of the
  // centre.
  const Vec2 p = centre + value * radius;
  ui().PointerMove(id, p);
  held_[std::string(name)] = p;
  Step();
  return true;
}

bool UiDriver::MoveTouchpad(Vec2 pixels, std::string_view name) {
  Vec2 centre;
  if (!ControlCenter(name, centre)) return false;
  const PointerId id = FingerFor(name);
  ui().PointerDown(id, centre);
  ui().PointerMove(id, centre + pixels);
  Step();
  ui().PointerUp(id, centre + pixels);
  Step();
  return true;
}

}  // namespace engine
