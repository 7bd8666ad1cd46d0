#pragma once
// Lays out every active canvas: a flat list of the UI objects in draw order (canvases by
// sorting order, each in hierarchy order), rebuilt only when the hierarchy under the canvases
// changes, and the rectangles computed over it in one pass. Also answers which graphic lies on
// top at a screen point.
#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class Graphic;
class LayoutGroup;
class RectMask;
class ScrollRect;
class Transform;
class Widget;

class CanvasLayout {
 public:
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  void MarkDirty() { dirty_ = true; }
  bool dirty() const { return dirty_; }

  // Brings the node list up to date with the hierarchy and computes every rectangle.
  void Update(Vec2 screenPixels);
  // Increments with every Update: a rectangle stamped with it was reached by the latest layout.
  std::uint64_t stamp() const { return stamp_; }

  const std::vector<Graphic*>& drawList() const { return drawList_; }
  // The node of the topmost raycast-target graphic at the point, or -1.
  int HitNode(Vec2 pixels) const;
  enum class Role { Press, Drag, Scroll };
  Transform& TransformOf(int node) const { return *nodes_[static_cast<size_t>(node)].transform; }
  // The nearest widget on the node or above it that takes the given role, or null.
  Widget* WidgetFor(int node, Role role) const;

 private:
  struct Node {
    Transform* transform = nullptr;
    RectTransform* rect = nullptr;  // null: a plain object, spanning its parent
    Graphic* graphic = nullptr;
    LayoutGroup* layout = nullptr;
    RectMask* mask = nullptr;
    ScrollRect* scrollContentOf = nullptr;  // this node is that scroll list's content
    bool nestedCanvas = false;              // a Canvas inside another: spans its parent
    Widget* widgets[4] = {};                // on this object, in component order
    int parent = -1;
    int end = 0;  // one past the last node of this subtree
    int canvas = 0;
    // Computed: pivot position in canvas units, scale from the canvas, own size and pivot.
    Vec2 origin, scale{1, 1}, size, pivot{0.5f, 0.5f};
    UiRect canvasRect, screenRect, clip;
    // Where a pressed ancestor draws it: drawn = layout * pressFactor + pressShift (canvas units).
    float pressFactor = 1;
    Vec2 pressShift;
    // Right to left, inside a rectangle that keeps left to right: moved by its shift (canvas units).
    bool kept = false;
    float keptShift = 0;
  };
  struct RootCanvas {
    Canvas* canvas;
    int sortingOrder;
    int firstNode;
  };

  bool StillValid() const;
  bool Matches(const Transform& t, size_t& index) const;
  void Rebuild();
  void Collect(Transform& t, int parent, int canvas);
  void Compute(int index, Vec2 screenPixels, float scaleFactor);
  void Arrange(const Node& node, int index);
  void Mirror(int first, int end, float canvasWidth, float scaleFactor);

  // What each concrete component type is to the layout (a bit per role), found once per type:
  // a rebuild looks at every component of every live UI object.
  std::uint8_t RolesOf(const Component& component);
  std::unordered_map<const std::type_info*, std::uint8_t> roles_;

  std::vector<Canvas*> canvases_;  // every live canvas, nested ones included
  std::vector<RootCanvas> roots_;  // in draw order
  std::vector<Node> nodes_;
  std::vector<Graphic*> drawList_;
  std::vector<int> drawNodes_;
  bool dirty_ = true;
  std::uint64_t stamp_ = 0;
  std::uint64_t enableSequence_ = 0;
};

}  // namespace engine
