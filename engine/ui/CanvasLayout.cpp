/*
 * Flattens the live hierarchy under the canvases into one list of nodes, parents before children,
 * and computes rectangles by walking it forwards. Update is the entry: it rebuilds the list when
 * it is dirty or no longer matches the hierarchy, runs Compute over the nodes of each root canvas
 * and, for right to left, Mirror over the finished rectangles. Compute reads the parent's results
 * from the same pass and, on a layout group, calls Arrange to place the children before they are
 * reached. HitNode and WidgetFor answer from what the latest pass left.
 */
#include "engine/ui/CanvasLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// Sibling indices from the topmost ancestor down to t.
std::vector<int> HierarchyPath(const Transform& t) {
  std::vector<int> path;
  for (const Transform* p = &t; p; p = p->parent()) path.push_back(p->GetSiblingIndex());
  // Gathered from t upwards, so it is reversed to compare from the top: {0, 2} sorts before {0, 2,
  // 1}, a parent before its child.
  std::reverse(path.begin(), path.end());
  return path;
}

// Without a set count, as many cells as fit; one spacing is added because the last cell needs none
// after it. An inner width of 320 with cells of 100 and spacing 10 gives 330 / 110 = 3. The result
// is at least 1, so callers can divide by it.
int GridColumns(const LayoutGroup& g, float groupWidth) {
  if (g.columns > 0) return g.columns;
  const float inner = groupWidth - g.padding.left - g.padding.right;
  return std::max(1, static_cast<int>(std::floor((inner + g.spacing) / (g.cellSize.x + g.spacing))));
}

const Transform& TopOf(const Transform& t) {
  const Transform* p = &t;
  while (p->parent()) p = p->parent();
  return *p;
}

template <class T>
T* LiveComponent(const GameObject& o) {
  for (auto& c : o.components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->isActiveAndEnabled()) return t;
  return nullptr;
}

}  // namespace

void CanvasLayout::AddCanvas(Canvas& canvas) {
  // Switching a canvas off and on gives it a new, higher number.
  canvas.enableSequence_ = ++enableSequence_;
  canvases_.push_back(&canvas);
  dirty_ = true;
}

void CanvasLayout::RemoveCanvas(Canvas& canvas) {
  std::erase(canvases_, &canvas);
  dirty_ = true;
}

// ---- the node list ----

namespace {
// Powers of two, so the roles of one type combine by OR; they must fit the eight bits of the
// cached value.
enum LayoutRole : std::uint8_t { kRect = 1, kGraphic = 2, kLayout = 4, kMask = 8, kCanvas = 16, kWidget = 32 };
}  // namespace

// Keyed by the component's dynamic type. A type without any role is cached as 0 as well, so it is
// not examined again. Collect relies on these bits for its static_casts.
std::uint8_t CanvasLayout::RolesOf(const Component& component) {
  auto [at, added] = roles_.try_emplace(&typeid(component), 0);
  if (added) {
    const Component* c = &component;
    at->second = (dynamic_cast<const RectTransform*>(c) ? kRect : 0) | (dynamic_cast<const Graphic*>(c) ? kGraphic : 0) |
                 (dynamic_cast<const LayoutGroup*>(c) ? kLayout : 0) | (dynamic_cast<const RectMask*>(c) ? kMask : 0) |
                 (dynamic_cast<const Canvas*>(c) ? kCanvas : 0) | (dynamic_cast<const Widget*>(c) ? kWidget : 0);
  }
  return at->second;
}

// Walks the hierarchy in the same order as Collect and skips inactive children alike, so the two
// must change together. Stored transforms are only compared here, not followed. Components are not
// compared: a change to them alone needs MarkDirty.
bool CanvasLayout::Matches(const Transform& t, size_t& index) const {
  if (index >= nodes_.size() || nodes_[index].transform != &t) return false;
  ++index;
  for (int i = 0; i < t.childCount(); ++i) {
    const Transform& child = *t.GetChild(i);
    if (!child.gameObject().activeInHierarchy()) continue;
    if (!Matches(child, index)) return false;
  }
  return true;
}

bool CanvasLayout::StillValid() const {
  size_t index = 0;
  for (const RootCanvas& root : roots_) {
    if (root.canvas->sortingOrder != root.sortingOrder) return false;
    if (!Matches(root.canvas->transform(), index)) return false;
  }
  // Nodes left over mean that objects went away at the end of the last canvas, where no comparison
  // reached.
  return index == nodes_.size();
}

void CanvasLayout::Rebuild() {
  roots_.clear();
  nodes_.clear();
  drawList_.clear();
  drawNodes_.clear();

  // A canvas with a live canvas anywhere above it is no root; Collect reaches it as part of the
  // outer one.
  for (Canvas* c : canvases_) {
    const Transform* parent = c->transform().parent();
    bool nested = false;
    for (; parent && !nested; parent = parent->parent()) nested = LiveComponent<Canvas>(parent->gameObject());
    if (!nested) roots_.push_back({c, c->sortingOrder, 0});
  }
  std::stable_sort(roots_.begin(), roots_.end(), [](const RootCanvas& a, const RootCanvas& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    const Transform& ta = a.canvas->transform();
    const Transform& tb = b.canvas->transform();
    if (&TopOf(ta) == &TopOf(tb)) return HierarchyPath(ta) < HierarchyPath(tb);
    return a.canvas->enableSequence_ < b.canvas->enableSequence_;
  });

  for (size_t r = 0; r < roots_.size(); ++r) {
    // Taken before Collect appends the canvas's own node, so it is the index of that node.
    roots_[r].firstNode = static_cast<int>(nodes_.size());
    Collect(roots_[r].canvas->transform(), -1, static_cast<int>(r));
  }

  // Scroll lists clamp their content where the content is laid out.
  for (Node& node : nodes_)
    for (Widget* w : node.widgets)
      if (auto* scroll = dynamic_cast<ScrollRect*>(w))
        if (RectTransform* content = scroll->content())
          for (Node& n : nodes_)
            if (n.rect == content) n.scrollContentOf = scroll;

  // Nodes already stand in draw order. drawNodes_ runs parallel to drawList_ and leads from a
  // graphic back to its node.
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].graphic) {
      drawList_.push_back(nodes_[i].graphic);
      drawNodes_.push_back(static_cast<int>(i));
    }
  dirty_ = false;
}

// Appends t, then its active descendants depth first, so a subtree fills the indices from its own
// node up to end. Compute, Mirror and Arrange depend on this order.
void CanvasLayout::Collect(Transform& t, int parent, int canvas) {
  const int index = static_cast<int>(nodes_.size());
  nodes_.emplace_back();
  {
    // This reference must not outlive the block: the recursion below grows nodes_, which may move
    // its elements.
    Node& node = nodes_.back();
    node.transform = &t;
    node.parent = parent;
    node.canvas = canvas;
    size_t widgets = 0;
    for (auto& c : t.gameObject().components()) {
      if (!c->isActiveAndEnabled()) continue;
      Component* comp = c.get();
      const std::uint8_t roles = RolesOf(*comp);
      if (roles == 0) continue;
      // The first live component of a kind wins; only widgets are gathered in number.
      if (!node.rect && (roles & kRect)) node.rect = static_cast<RectTransform*>(comp);
      if (!node.graphic && (roles & kGraphic)) node.graphic = static_cast<Graphic*>(comp);
      if (!node.layout && (roles & kLayout)) node.layout = static_cast<LayoutGroup*>(comp);
      if (!node.mask && (roles & kMask)) node.mask = static_cast<RectMask*>(comp);
      // A root canvas carries the same bit, so only a node with a parent counts as nested.
      if (parent >= 0 && (roles & kCanvas)) node.nestedCanvas = true;
      if (roles & kWidget) {
        auto* w = static_cast<Widget*>(comp);
        if (widgets < std::size(node.widgets))
          node.widgets[widgets++] = w;
        else
          Log::Warning("\"{}\" has more widgets than the UI routes; the extra ones get no presses",
                       t.gameObject().name);
      }
    }
  }
  for (int i = 0; i < t.childCount(); ++i) {
    Transform& child = *t.GetChild(i);
    if (child.gameObject().activeInHierarchy()) Collect(child, index, canvas);
  }
  // Known only after the recursion, and indexed afresh because nodes_ may have moved.
  nodes_[static_cast<size_t>(index)].end = static_cast<int>(nodes_.size());
}

// ---- rectangles ----

void CanvasLayout::Update(Vec2 screen) {
  // The flag is tested first: after RemoveCanvas, roots_ still holds the removed canvas, which
  // StillValid would follow.
  if (dirty_ || !StillValid()) Rebuild();
  // Raised before Compute, so a rectangle bearing this stamp was computed in this very pass.
  ++stamp_;
  const bool rightToLeft = Canvas::RightToLeft();
  for (const RootCanvas& root : roots_) {
    const float scale = root.canvas->ScaleFor(screen);
    root.canvas->scaleFactor_ = scale;
    // With the default reference, a 1280 x 720 screen has scale 2/3 and a size of 1920 x 1080
    // units.
    root.canvas->size_ = screen / scale;
    const int end = nodes_[static_cast<size_t>(root.firstNode)].end;
    for (int i = root.firstNode; i < end; ++i) Compute(i, screen, scale);
    if (rightToLeft) Mirror(root.firstNode, end, root.canvas->size_.x, scale);
  }
}

// Laid out as designed first, then every rectangle is reflected about the canvas's middle; one
// that keeps left to right is reflected whole and what lies inside it moves with it.
void CanvasLayout::Mirror(int first, int end, float canvasWidth, float scaleFactor) {
  const float screenWidth = canvasWidth * scaleFactor;
  for (int i = first; i < end; ++i) {
    Node& node = nodes_[static_cast<size_t>(i)];
    const Node* parent = node.parent >= 0 ? &nodes_[static_cast<size_t>(node.parent)] : nullptr;
    // Nodes outlive a pass, so the previous answer is cleared; the parent, earlier in the list,
    // already has its new one.
    node.kept = false;
    if (parent && parent->kept) {
      node.kept = true;
      node.keptShift = parent->keptShift;
    } else if (node.rect && node.rect->keepsLeftToRight) {
      node.kept = true;
      // Must be read before the rectangle is moved. In a canvas 1920 wide, x = 100 and width 300
      // give a shift of 1420: the left edge lands at 1520 and 100 units remain on the right, as
      // they did on the left.
      node.keptShift = canvasWidth - 2 * node.canvasRect.x - node.canvasRect.width;
    }
    const float shift = node.keptShift * scaleFactor;
    const auto place = [&](UiRect& r, float width, float by) {
      r.x = node.kept ? r.x + by : width - r.x - r.width;
    };
    place(node.canvasRect, canvasWidth, node.keptShift);
    place(node.screenRect, screenWidth, shift);
    place(node.clip, screenWidth, shift);
    if (RectTransform* r = node.rect) {
      r->canvasRect_ = node.canvasRect;
      r->screenRect_ = node.screenRect;
      r->clipRect_ = node.clip;
      r->mirrored_ = !node.kept;
    }
    if (Graphic* g = node.graphic) {
      // Moved separately, because a pressed graphic's screenRect_ differs in width from its
      // hitRect_.
      place(g->hitRect_, screenWidth, shift);
      place(g->screenRect_, screenWidth, shift);
      g->clipRect_ = node.clip;
      g->mirrored_ = !node.kept;
    }
  }
}

// Works from the parent's finished node to size and origin, then to the canvas and screen
// rectangles. It also writes to the components it reads: fitting content changes sizeDelta, and
// clamping a scroll list changes anchoredPosition.
void CanvasLayout::Compute(int index, Vec2 screen, float scaleFactor) {
  Node& node = nodes_[static_cast<size_t>(index)];
  RectTransform* r = node.rect;
  if (node.parent < 0) {
    // The canvas itself: the whole screen, pivot at the centre.
    node.size = screen / scaleFactor;
    node.pivot = {0.5f, 0.5f};
    node.origin = node.size * 0.5f;
    node.scale = {1, 1};
    node.clip = {0, 0, screen.x, screen.y};
    node.pressFactor = 1;
    node.pressShift = {};
  } else {
    const Node& p = nodes_[static_cast<size_t>(node.parent)];
    node.clip = p.clip;
    node.pressFactor = p.pressFactor;
    node.pressShift = p.pressShift;
    // Such a node takes over its parent's frame, so its children are anchored as if they lay
    // directly in the parent.
    if (!r || node.nestedCanvas) {
      node.size = p.size;
      node.pivot = p.pivot;
      node.origin = p.origin;
      node.scale = p.scale;
    } else {
      // Measured from the parent's pivot. A parent 400 wide with pivot 0.5 starts at -200; anchors
      // 0 and 1 span -200 to 200, and a sizeDelta of -20 leaves a width of 380.
      const Vec2 parentMin = Mul(p.size, p.pivot) * -1.0f;
      const Vec2 anchorMin = parentMin + Mul(p.size, r->anchorMin);
      const Vec2 anchorMax = parentMin + Mul(p.size, r->anchorMax);
      node.size = anchorMax - anchorMin + r->sizeDelta;
      if (node.layout && node.layout->fitContent) {
        // Grow along the stacking axis to the children's extent.
        LayoutGroup& g = *node.layout;
        float extent = 0;
        int count = 0;
        const bool row = g.axis == LayoutGroup::Axis::Horizontal;
        // Stepping to end skips a child's whole subtree, so only direct children count.
        for (int c = index + 1; c < node.end; c = nodes_[static_cast<size_t>(c)].end) {
          const RectTransform* cr = nodes_[static_cast<size_t>(c)].rect;
          if (!cr) continue;
          extent += row ? cr->sizeDelta.x : cr->sizeDelta.y;
          ++count;
        }
        float fitted = 0;
        if (g.axis == LayoutGroup::Axis::Grid) {
          const int columns = GridColumns(g, node.size.x);
          // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
          const int rows = (count + columns - 1) / columns;
          fitted = g.padding.top + g.padding.bottom + rows * g.cellSize.y + std::max(0, rows - 1) * g.spacing;
        } else {
          const float pad = row ? g.padding.left + g.padding.right : g.padding.top + g.padding.bottom;
          // Three children of 50 with spacing 5 and padding 10 on both sides need 20 + 150 + 10 =
          // 180.
          fitted = pad + extent + std::max(0, count - 1) * g.spacing;
        }
        // sizeDelta takes the difference, not the fitted length, because the anchors may supply
        // part of the size: going from 300 to 180 lowers it by 120. A grid grows in height.
        if (row) {
          r->sizeDelta.x += fitted - node.size.x;
          node.size.x = fitted;
        } else {
          r->sizeDelta.y += fitted - node.size.y;
          node.size.y = fitted;
        }
      }
      node.pivot = r->pivot;
      const Vec2 pivotInParent = anchorMin + Mul(anchorMax - anchorMin, r->pivot) + r->anchoredPosition;
      // The offset is in the parent's units, so it takes the parent's scale; the node's own scale
      // acts about its pivot and does not move it.
      node.origin = p.origin + Mul(pivotInParent, p.scale);
      node.scale = Mul(p.scale, r->scale());
    }
  }

  const Vec2 extent = Mul(node.size, node.scale);
  node.canvasRect = {node.origin.x - extent.x * node.pivot.x, node.origin.y - extent.y * node.pivot.y,
                     extent.x, extent.y};
  // A negative scale gives a negative extent: x = 100 with width -40 becomes x = 60 with width 40.
  if (node.canvasRect.width < 0) {
    node.canvasRect.x += node.canvasRect.width;
    node.canvasRect.width = -node.canvasRect.width;
  }
  if (node.canvasRect.height < 0) {
    node.canvasRect.y += node.canvasRect.height;
    node.canvasRect.height = -node.canvasRect.height;
  }

  if (ScrollRect* scroll = node.scrollContentOf) {
    // Keep the content inside the viewport (laid out before it, as its ancestor).
    RectTransform* viewport = scroll->viewport();
    // A viewport without this pass's stamp has no current rectangle to clamp against.
    if (r && viewport && viewport->layoutStamp_ == stamp_) {
      const UiRect& view = viewport->canvasRect_;
      UiRect& c = node.canvasRect;
      Vec2 shift;
      if (scroll->vertical) {
        const float top = c.y + c.height, viewTop = view.y + view.height;
        // Content that fits rests at the top; longer content may leave no gap at either end. In a
        // view from 0 to 300, content 500 high with its top at 280 moves up by 20, and with its
        // bottom at 50 moves down by 50.
        if (c.height <= view.height || top < viewTop)
          shift.y = viewTop - top;
        else if (c.y > view.y)
          shift.y = view.y - c.y;
      }
      if (scroll->horizontal) {
        // Sideways, content that fits rests at the left edge.
        if (c.width <= view.width || c.x > view.x)
          shift.x = view.x - c.x;
        else if (c.x + c.width < view.x + view.width)
          shift.x = view.x + view.width - (c.x + c.width);
      }
      if (shift.x != 0 || shift.y != 0) {
        const Node& p = nodes_[static_cast<size_t>(node.parent)];
        // The shift is in canvas units but anchoredPosition in the parent's, hence the division.
        // Origin and rectangle move as well, so the content's children follow in this same pass.
        if (p.scale.x != 0) r->anchoredPosition.x += shift.x / p.scale.x;
        if (p.scale.y != 0) r->anchoredPosition.y += shift.y / p.scale.y;
        node.origin += shift;
        c.x += shift.x;
        c.y += shift.y;
      }
    }
  }

  node.screenRect = {node.canvasRect.x * scaleFactor, node.canvasRect.y * scaleFactor,
                     node.canvasRect.width * scaleFactor, node.canvasRect.height * scaleFactor};
  // Narrows the inherited clip, so nested masks intersect, and a mask clips its own object's
  // graphic too.
  if (node.mask) node.clip = node.clip.Intersect(node.screenRect);

  const Vec2 ppu = node.scale * scaleFactor;
  if (r) {
    r->size_ = node.size;
    r->canvasRect_ = node.canvasRect;
    r->screenRect_ = node.screenRect;
    r->clipRect_ = node.clip;
    r->pixelsPerUnit_ = ppu;
    r->canvas_.Reset(roots_[static_cast<size_t>(node.canvas)].canvas);
    r->layoutStamp_ = stamp_;
    // Mirror, which runs after all nodes are computed, sets it again where needed.
    r->mirrored_ = false;
  }
  if (r && r->pressScale != 1) {
    // About its own centre, after whatever its pressed ancestors do.
    const float k = r->pressScale;
    // Scaling by k about a centre c maps x to k * x + c * (1 - k): with k = 0.9 and c = 200 the
    // shift is 20, and 200 stays in place. The ancestors' factor applies to this shift, so
    // pressShift is updated before pressFactor.
    const Vec2 own = node.canvasRect.center() * (1 - k);
    node.pressShift = node.pressShift + own * node.pressFactor;
    node.pressFactor *= k;
  }
  if (Graphic* g = node.graphic) {
    // Hits use the unpressed rectangle, so a graphic that shrinks under the finger does not lose
    // it at the edge.
    g->hitRect_ = node.screenRect;
    g->screenRect_ = node.screenRect;
    if (node.pressFactor != 1) {
      const UiRect& c = node.canvasRect;
      const Vec2 at = Vec2{c.x, c.y} * node.pressFactor + node.pressShift;
      g->screenRect_ = {at.x * scaleFactor, at.y * scaleFactor, c.width * node.pressFactor * scaleFactor,
                        c.height * node.pressFactor * scaleFactor};
    }
    g->clipRect_ = node.clip;
    g->pixelsPerUnit_ = ppu * node.pressFactor;
    g->mirrored_ = false;
  }
  // Needs this node's size and must come before the children's own Compute.
  if (node.layout) Arrange(node, index);
}

// Writes only anchors, sizes and positions of direct children; their rectangles follow when
// Compute reaches them. Values set elsewhere on these fields are overwritten at the next layout.
void CanvasLayout::Arrange(const Node& node, int index) {
  const LayoutGroup& g = *node.layout;
  const int columns = g.axis == LayoutGroup::Axis::Grid ? GridColumns(g, node.size.x) : 1;
  float cursor = 0;
  int placed = 0;
  for (int c = index + 1; c < node.end; c = nodes_[static_cast<size_t>(c)].end) {
    RectTransform* cr = nodes_[static_cast<size_t>(c)].rect;
    if (!cr) continue;
    // Every child is anchored at the group's top left; positions are of its pivot.
    switch (g.axis) {
      case LayoutGroup::Axis::Vertical: {
        const float h = cr->sizeDelta.y;
        if (g.stretchChildren) {
          cr->anchorMin = {0, 1};
          cr->anchorMax = {1, 1};
          // The anchors span the full width, so the padding is taken off. With 10 left and 30
          // right in a group 400 wide, the child is 360 wide; at pivot 0.5 its position is 10 - 20
          // = -10, so it covers 10 to 370.
          cr->sizeDelta.x = -(g.padding.left + g.padding.right);
          cr->anchoredPosition.x = g.padding.left - (g.padding.left + g.padding.right) * cr->pivot.x;
        } else {
          cr->anchorMin = cr->anchorMax = {0, 1};
          cr->anchoredPosition.x = g.padding.left + cr->sizeDelta.x * cr->pivot.x;
        }
        // Y grows upwards from an anchor at the top, hence the minus; 1 - pivot.y is the share of
        // the child above its pivot. Padding 10, cursor 0, height 50 and pivot 0.5 give -35.
        cr->anchoredPosition.y = -(g.padding.top + cursor + h * (1 - cr->pivot.y));
        cursor += h + g.spacing;
        break;
      }
      case LayoutGroup::Axis::Horizontal: {
        const float w = cr->sizeDelta.x;
        if (g.stretchChildren) {
          cr->anchorMin = {0, 0};
          cr->anchorMax = {0, 1};
          cr->sizeDelta.y = -(g.padding.top + g.padding.bottom);
          // Counted from the bottom edge, as the stretched anchors start there.
          cr->anchoredPosition.y = g.padding.bottom - (g.padding.top + g.padding.bottom) * cr->pivot.y;
        } else {
          cr->anchorMin = cr->anchorMax = {0, 1};
          cr->anchoredPosition.y = -(g.padding.top + cr->sizeDelta.y * (1 - cr->pivot.y));
        }
        cr->anchoredPosition.x = g.padding.left + cursor + w * cr->pivot.x;
        cursor += w + g.spacing;
        break;
      }
      case LayoutGroup::Axis::Grid: {
        // Rows fill from the left: the fifth child, placed = 4, goes to column 1 of row 1 when
        // there are 3 columns. Children without a rectangle take no cell.
        const int col = placed % columns, row = placed / columns;
        cr->anchorMin = cr->anchorMax = {0, 1};
        cr->sizeDelta = g.cellSize;
        cr->anchoredPosition = {
            g.padding.left + col * (g.cellSize.x + g.spacing) + g.cellSize.x * cr->pivot.x,
            -(g.padding.top + row * (g.cellSize.y + g.spacing) + g.cellSize.y * (1 - cr->pivot.y))};
        break;
      }
    }
    ++placed;
  }
}

// ---- presses ----

int CanvasLayout::HitNode(Vec2 p) const {
  // Backwards, as the graphic drawn last lies on top. The point must also be inside the clip, so
  // parts hidden by a mask take no hits.
  for (size_t i = drawList_.size(); i-- > 0;) {
    const Graphic* g = drawList_[i];
    // A callback may have switched a graphic off since the list was built.
    if (g->raycastTarget && g->isActiveAndEnabled() && g->hitRect_.Contains(p) && g->clipRect_.Contains(p))
      return drawNodes_[i];
  }
  return -1;
}

// Climbs from the node to its canvas, so a drag begun on a child can reach an ancestor that takes
// drags. An index of -1, HitNode's miss, gives null.
Widget* CanvasLayout::WidgetFor(int index, Role role) const {
  for (int i = index; i >= 0; i = nodes_[static_cast<size_t>(i)].parent)
    for (Widget* w : nodes_[static_cast<size_t>(i)].widgets) {
      // Unused slots are null, and a widget may have been switched off since the list was built.
      if (!w || !w->isActiveAndEnabled()) continue;
      const bool takes = role == Role::Press  ? w->TakesPress()
                         : role == Role::Drag ? w->TakesDrag()
                                              : w->TakesScroll();
      if (takes) return w;
    }
  return nullptr;
}

}  // namespace engine
