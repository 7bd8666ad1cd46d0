#pragma once
// A tiled navigation mesh in the game's own types, over Recast, Detour and DetourTileCache (kept
// out of this header). Baked from triangles of walkable floor and fixed obstacles; movable
// obstacles (stands) are boxes carved out by re-building only the tiles they touch.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine::nav {

struct NavMeshSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2;
  float agentMaxClimb = 0.4f;  // highest step walked up
  float agentMaxSlope = 45;    // degrees
  float cellSize = 0.15f;      // horizontal voxel size
  float cellHeight = 0.1f;
  int tileSize = 48;  // cells along a tile's side
  bool operator==(const NavMeshSettings&) const = default;
};

// Triangles that navigation is baked from. A triangle a, b, c faces along (b - a) × (c - a);
// walkable floor must face up.
struct NavGeometry {
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
  // A box given by its eight corners (any transform, faces outward).
  void AddBox(const Mat4& boxToWorld, Vec3 center, Vec3 halfExtents);
  bool empty() const { return indices.empty(); }
};

// An upright box turned about the vertical axis.
struct ObstacleBox {
  Vec3 center;
  Vec3 halfExtents;
  float yawDegrees = 0;
};

using ObstacleId = std::uint32_t;
inline constexpr ObstacleId kNoObstacle = 0;

enum class PathStatus { Complete, Partial, Invalid };

struct NavPath {
  PathStatus status = PathStatus::Invalid;
  std::vector<Vec3> corners;
  float Length() const;
};

class NavMeshData {
 public:
  NavMeshData();
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  // Bakes everything anew; obstacles are dropped. False (and an empty mesh) when nothing is
  // walkable or the bake fails.
  bool Build(const NavGeometry& geometry, const NavMeshSettings& settings);
  // Re-builds only the tiles over the box from `min` to `max` from the new `geometry` (the
  // whole scene's), keeping obstacles. False when that cannot be done (nothing baked yet, or
  // geometry beyond the baked area): bake anew then.
  bool RebuildArea(const NavGeometry& geometry, Vec3 min, Vec3 max);
  void Clear();
  bool empty() const;
  const NavMeshSettings& settings() const;
  // Bumped by every Build and Clear: polygon references from before are stale.
  std::uint32_t generation() const;

  // Carving: the box grows by the agent radius so that agents keep clear of it. Applied by
  // the next Update.
  ObstacleId AddObstacle(const ObstacleBox& box);
  void RemoveObstacle(ObstacleId id);
  // Re-builds the tiles touched by obstacle changes.
  void Update();

  // Nearest point on the mesh within maxDistance of `position`.
  std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance) const;
  // Corners from `from` to `to`; a partial path ends as close to `to` as the mesh allows.
  NavPath CalculatePath(Vec3 from, Vec3 to) const;

 private:
  struct Impl;
  friend struct DetourAccess;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::nav
