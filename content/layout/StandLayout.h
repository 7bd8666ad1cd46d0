#pragma once
// The shape of every stand type (67 to 84): footprint, racks with their points, price labels,
// shoe displays and mannequin spots, and where customers and the restocker stand to use it.
// All positions are local to the stand's root, whose front faces local +z.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/ClotheDataType.h"
#include "game/core/Enums.h"

namespace content {

struct MannequinSpotLayout {
  game::ClotheWearType wearType = game::ClotheWearType::Top;  // Top takes whole-body garments too
};

struct RackLayout {
  std::vector<engine::Vec3> points;
  bool foldClothe = false;                  // items stay folded (tables)
  std::optional<engine::Vec3> label;        // the price label, if the rack has one
  std::optional<engine::Vec3> shoeDisplay;  // where a sample shoe is shown
  std::optional<MannequinSpotLayout> mannequin;
  float hangYaw = 0;  // degrees hung garments turn from facing along x, the way of a rail along x
  float tilt = 0;     // degrees a shelf slants down to its front; what stands on it leans with it
};

struct FittingRoomLayout {
  engine::Vec3 enterPoint;
  engine::Vec3 insidePoint;
};

struct StandLayout {
  game::ClotheDataType type = game::ClotheDataType::None;
  engine::Vec3 footprint;         // size of the stand; the root is the middle of its bottom
  std::vector<RackLayout> racks;  // mannequins: 0 the upper-body spot, 1 the lower-body spot
  std::vector<engine::Vec3> standPoints;
  bool interactableToWorker = false;
  engine::Vec3 inPlayerPosition;  // local to the player's held-object container while carried
  std::optional<FittingRoomLayout> fittingRoom;
};

// The layout of a stand type, or null for a product type that is no stand.
const StandLayout* StandLayoutOf(game::ClotheDataType type);
const std::vector<StandLayout>& AllStandLayouts();

}  // namespace content
