#include "app/shop-sim/UiScroll.h"

#include <algorithm>
#include <cmath>

#include "app/shop-sim/ScriptPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiSystem.h"

namespace sim {

namespace {
constexpr int kMaxDrags = 60;
constexpr float kMargin = 8;          // pixels kept between the widget and the viewport's edge
constexpr float kLongestDrag = 0.7f;  // of the viewport's height, so the finger stays inside it
}  // namespace

bool ScrollIntoView(engine::UiDriver& driver, engine::GameObject& widget, std::string& error) {
  engine::ScrollRect* list = nullptr;
  for (engine::Transform* t = widget.transform().parent(); t && !list; t = t->parent())
    list = t->gameObject().GetComponent<engine::ScrollRect>();
  if (!list) return true;
  const engine::Handle<engine::GameObject> target(&widget);
  const std::string viewportPath = ObjectPath(list->viewport()->gameObject());
  for (int drag = 0; drag <= kMaxDrags && target; ++drag) {
    driver.ui().UpdateLayout();
    const engine::UiRect view = list->viewport()->screenRect();
    const engine::UiRect rect = target->GetComponent<engine::RectTransform>()->screenRect();
    // Pixels y grow upwards: a widget above the view needs the content pulled down.
    float by = 0;
    if (rect.max().y > view.max().y - kMargin) by = -(rect.max().y - view.max().y + kMargin);
    else if (rect.y < view.y + kMargin) by = view.y + kMargin - rect.y;
    if (by == 0) return true;
    // The list follows the finger only once it has passed the drag threshold, so a drag is that
    // much longer than the move it is for; a shorter one would not move the list at all.
    const float longest = view.height * kLongestDrag;
    const float stroke = by + std::copysign(driver.ui().DragThreshold(), by);
    if (!driver.Drag(viewportPath, {0, std::clamp(stroke, -longest, longest)})) break;
  }
  error = "cannot scroll " + ObjectPath(widget) + " into view";
  return false;
}

}  // namespace sim
