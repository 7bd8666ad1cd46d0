/*
 * Queues input between frames and applies it in order at the start of the next one, hit-testing
 * against the current layout. A press creates a Pointer record holding the widgets that take its
 * press and its drag; moves and the release then go to those widgets, wherever the finger is. One
 * finger at a time can also act as the scene pointer. Widget callbacks may release widgets or
 * change focus in the middle of an event, so the handlers update the shared state first and look
 * it up again after a call.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <utility>

#include "engine/render/Screen.h"
#include "engine/ui/InputField.h"

namespace engine {

namespace {
Vec2 ScreenPixels() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
}  // namespace

void UiSystem::UpdateLayout() { layout_.Update(ScreenPixels()); }

// ---- input queue ----

void UiSystem::Queue(InputEvent::Kind kind, PointerId pointer, Vec2 position, float amount, bool down,
                     std::string_view text) {
  InputEvent& e = queue_.emplace_back();
  e.kind = kind;
  e.pointer = pointer;
  e.position = position;
  e.amount = amount;
  e.down = down;
  // Copied into the event's own string, as the caller's buffer may be gone by the time the queue
  // is applied.
  e.text = text;
}

void UiSystem::PointerDown(PointerId p, Vec2 px) { Queue(InputEvent::Kind::Down, p, px); }
void UiSystem::PointerMove(PointerId p, Vec2 px) { Queue(InputEvent::Kind::Move, p, px); }
void UiSystem::PointerUp(PointerId p, Vec2 px) { Queue(InputEvent::Kind::Up, p, px); }
void UiSystem::Scroll(Vec2 px, float amount) { Queue(InputEvent::Kind::Scroll, 0, px, amount); }
void UiSystem::KeyControl(std::string_view control, bool down) {
  Queue(InputEvent::Kind::Key, 0, {}, 0, down, control);
}
void UiSystem::KeyAxis(std::string_view control, Vec2 value) {
  // The axis value travels in the position field, and Apply reads it back from there.
  Queue(InputEvent::Kind::KeyAxis, 0, value, 0, false, control);
}
void UiSystem::Look(Vec2 px) { Queue(InputEvent::Kind::Look, 0, px); }
void UiSystem::TypeText(std::string_view utf8) { Queue(InputEvent::Kind::Type, 0, {}, 0, false, utf8); }
void UiSystem::Backspace() { Queue(InputEvent::Kind::Backspace); }
void UiSystem::Submit() { Queue(InputEvent::Kind::Submit); }

// ---- frame ----

void UiSystem::FrameBegin() {
  controls_.BeginFrame();
  sceneTaps_.BeginFrame();
  // The edges are cleared before the queue is applied, so those set below last until the next
  // frame begins.
  scene_.pressedThisFrame = false;
  scene_.releasedThisFrame = false;
  scene_.tappedThisFrame = false;
  // Hit tests below read the layout, so changes made since the last one must be in place first.
  if (layout_.dirty()) UpdateLayout();
  // Events raised by the callbacks below wait for the next frame.
  applying_.swap(queue_);
  // Callbacks append to queue_, not to the vector walked here, so they can't invalidate this loop.
  for (const InputEvent& e : applying_) Apply(e);
  // Must be empty before the next swap, or these events would be applied again.
  applying_.clear();
}

void UiSystem::FrameEnd() { UpdateLayout(); }

void UiSystem::SetTextMetrics(TextMetrics metrics) {
  textMetrics_ = std::move(metrics);
  // Lets code that kept a measurement see that it was made with older metrics.
  ++textMetricsRevision_;
}

void UiSystem::Apply(const InputEvent& e) {
  using Kind = InputEvent::Kind;
  switch (e.kind) {
    case Kind::Down: Down(e.pointer, e.position); break;
    case Kind::Move: Move(e.pointer, e.position); break;
    case Kind::Up: Up(e.pointer, e.position); break;
    case Kind::Scroll: {
      const int hit = layout_.HitNode(e.position);
      if (Widget* w = hit >= 0 ? layout_.WidgetFor(hit, CanvasLayout::Role::Scroll) : nullptr)
        w->OnScroll(e.amount);
      break;
    }
    case Kind::Key: controls_.SetKey(e.text, e.down); break;
    case Kind::KeyAxis: controls_.SetKeyAxis(e.text, e.position); break;
    case Kind::Look: {
      auto* c = controls_.Find("Touchpad");
      if (controls_.live(c))
        if (auto* pad = dynamic_cast<Touchpad*>(c->source.get()); pad && pad->isActiveAndEnabled())
          pad->AddMovement(e.position);
      break;
    }
    case Kind::Type:
      // Text typed while nothing has the focus is dropped.
      if (InputField* f = focused_.get()) f->Type(e.text);
      break;
    case Kind::Backspace:
      if (InputField* f = focused_.get()) f->Backspace();
      break;
    case Kind::Submit:
      if (InputField* f = focused_.get()) f->Submit();
      break;
  }
}

// ---- pointers ----

UiSystem::Pointer* UiSystem::FindPointer(PointerId id) {
  // The result points into pointers_, so it holds only until a record is added or erased; look it
  // up again after calling a widget.
  for (Pointer& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

float UiSystem::DragThreshold() const {
  // 10 pixels up to a screen height of 1080, then in proportion: 20 at 2160.
  return 10.0f * std::max(1.0f, static_cast<float>(Screen::height()) / 1080.0f);
}

void UiSystem::Down(PointerId id, Vec2 p) {
  if (FindPointer(id)) Up(id, p);  // a lost release: end the old press first

  Pointer ptr;
  ptr.id = id;
  ptr.pressPosition = ptr.lastPosition = p;
  const int hit = layout_.HitNode(p);
  Widget* press = nullptr;
  Widget* drag = nullptr;
  if (hit >= 0) {
    press = layout_.WidgetFor(hit, CanvasLayout::Role::Press);
    drag = layout_.WidgetFor(hit, CanvasLayout::Role::Drag);
  }
  ptr.scene = PressGoesToScene(hit, press);
  ptr.press.Reset(press);
  ptr.drag.Reset(drag);
  ptr.clickable = press != nullptr;
  // Stored before any callback runs, so that ReleaseWidget, called from one, finds this press and
  // can drop it.
  pointers_.push_back(ptr);

  if (focused_ && focused_.get() != press) Focus(nullptr);
  // The first finger on the scene keeps the role until it lifts; a later one gets its own record
  // but leaves scene_ alone.
  if (ptr.scene && !sceneHeld_) {
    sceneHeld_ = true;
    scenePointerId_ = id;
    scene_.pressedThisFrame = true;
    scene_.held = true;
    scene_.position = p;
  }

  const PointerEvent e{id, p, {}, p};
  if (press) press->OnPointerDown(e);
  if (drag && drag->DragsAtOnce() && drag->isActiveAndEnabled()) {
    // OnPointerDown may have changed pointers_ or released the drag, so the record is fetched
    // anew.
    Pointer* live = FindPointer(id);
    if (!live || live->drag.get() != drag) return;  // released by the press handler
    live->dragging = true;
    // The drag takes over at once: the widget pressed first gets its up, but no click will follow.
    if (press != drag) {
      live->clickable = false;
      live->press.Reset();
      if (press) press->OnPointerUp(e);
    }
    drag->OnBeginDrag(e);
  }
}

void UiSystem::Move(PointerId id, Vec2 p) {
  Pointer* ptr = FindPointer(id);
  if (!ptr) return;
  // The delta needs the old lastPosition, so the event is built before that is overwritten.
  const PointerEvent e{id, p, p - ptr->lastPosition, ptr->pressPosition};
  ptr->lastPosition = p;
  if (id == scenePointerId_) scene_.position = p;
  // Stays set even if the finger comes back, so a swipe out and back doesn't end as a scene tap.
  if ((p - ptr->pressPosition).Length() >= DragThreshold()) ptr->travelled = true;
  Widget* drag = ptr->drag.get();
  if (!drag || !drag->isActiveAndEnabled()) return;
  if (!ptr->dragging) {
    // Measured from the press, not the last move. With a threshold of 10, two moves of 6 make the
    // first silent, while the second, at 12, begins the drag and reports a delta of 6.
    if ((p - ptr->pressPosition).Length() < DragThreshold()) return;
    ptr->dragging = true;
    Widget* press = ptr->press.get();
    if (press && press != drag) {
      // The drag takes the press over: no click for the widget pressed first.
      ptr->clickable = false;
      ptr->press.Reset();
      press->OnPointerUp(e);
    }
    drag->OnBeginDrag(e);
    // OnBeginDrag may have ended the press or switched the widget off, in which case no OnDrag
    // follows.
    ptr = FindPointer(id);
    if (!ptr || !ptr->dragging || !drag->isActiveAndEnabled()) return;
  }
  drag->OnDrag(e);
}

void UiSystem::Up(PointerId id, Vec2 p) {
  Pointer* found = FindPointer(id);
  if (!found) return;
  // Works on a copy, because the record is erased before the callbacks, which therefore see this
  // finger as already lifted.
  const Pointer ptr = *found;
  std::erase_if(pointers_, [id](const Pointer& q) { return q.id == id; });

  const PointerEvent e{id, p, p - ptr.lastPosition, ptr.pressPosition};
  if (id == scenePointerId_) {
    sceneHeld_ = false;
    scenePointerId_ = -1;
    scene_.held = false;
    scene_.releasedThisFrame = true;
    // The second test catches a finger that lifts far away without a move having been sent.
    scene_.tappedThisFrame = !ptr.travelled && (p - ptr.pressPosition).Length() < DragThreshold();
    scene_.position = p;
  }
  Widget* press = ptr.press.get();
  if (press && press->isActiveAndEnabled()) {
    press->OnPointerUp(e);
    // A click needs the release to land on the pressed widget, still on top; OnPointerUp may have
    // switched it off, hence the second check.
    if (ptr.clickable && press->isActiveAndEnabled() && PressWidgetAt(p) == press) press->OnPointerClick(e);
  }
  Widget* drag = ptr.drag.get();
  if (ptr.dragging && drag && drag->isActiveAndEnabled()) drag->OnEndDrag(e);
}

Widget* UiSystem::PressWidgetAt(Vec2 p) const {
  const int hit = layout_.HitNode(p);
  return hit >= 0 ? layout_.WidgetFor(hit, CanvasLayout::Role::Press) : nullptr;
}

// Only a press on no picture at all, or on a widget that passes it on (the look pad), reaches
// the scene: any other picture swallows it.
bool UiSystem::PressGoesToScene(int hit, const Widget* press) {
  return hit < 0 || (press && press->PassesPressToScene());
}

GameObject* UiSystem::SceneBlockerAt(Vec2 p) const {
  const int hit = layout_.HitNode(p);
  if (PressGoesToScene(hit, PressWidgetAt(p))) return nullptr;
  // hit can't be negative here, since a miss goes to the scene and has returned above.
  return &layout_.TransformOf(hit).gameObject();
}

void UiSystem::ReleaseWidget(Widget& widget) {
  bool held = false;
  // The records stay, stripped of this widget, so the finger's later move and release no longer
  // reach it.
  for (Pointer& p : pointers_) {
    if (p.press.get() == &widget) {
      p.press.Reset();
      p.clickable = false;
      held = true;
    }
    if (p.drag.get() == &widget) {
      p.drag.Reset();
      p.dragging = false;
      held = true;
    }
  }
  // Called once, after the loop, even if several fingers held the widget; the callback may change
  // pointers_.
  if (held) widget.OnReleased();
  if (focused_.get() == &widget) Focus(nullptr);
}

void UiSystem::ReleaseTouchControls() {
  std::vector<Widget*> released;
  for (Pointer& p : pointers_) {
    // The cast gives null for an empty handle as well as for other widgets, so both are passed
    // over.
    if (auto* c = dynamic_cast<TouchControl*>(p.press.get())) {
      p.press.Reset();
      p.clickable = false;
      released.push_back(c);
    }
    if (auto* c = dynamic_cast<TouchControl*>(p.drag.get())) {
      p.drag.Reset();
      p.dragging = false;
      released.push_back(c);
    }
  }
  // Told after the walk, so a callback that changes pointers_ can't disturb it.
  for (Widget* w : released) w->OnReleased();
}

void UiSystem::Focus(InputField* field) {
  InputField* old = focused_.get();
  if (old == field) return;
  // Set before the callbacks, so both fields already see the new focus, and a nested call for the
  // same field returns early.
  focused_.Reset(field);
  if (old) old->SetFocused(false);
  if (field) field->SetFocused(true);
}

}  // namespace engine
