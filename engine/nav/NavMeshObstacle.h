#pragma once
// A box that agents walk around (a stand). It is cut out of the navigation mesh (grown by the
// agent radius) once it has stood still for carvingTimeToStationary; while it moves further
// than carvingMoveThreshold from where it was cut out, the old hole closes.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

class NavMeshObstacle : public Component {
 public:
  // In the object's local space (scaled with it); read when the obstacle is enabled (at the
  // next physics step or query) and whenever the object moves.
  Vec3 center;
  Vec3 size{1, 1, 1};
  float carvingMoveThreshold = 0.1f;
  float carvingTimeToStationary = 0.5f;

  bool isCarving() const { return carved_ != nav::kNoObstacle; }
  // The box in the world as the object stands now.
  nav::ObstacleBox WorldBox() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationSystem;
  nav::ObstacleId carved_ = nav::kNoObstacle;
  nav::ObstacleBox carvedBox_;
  nav::ObstacleBox lastBox_;
  std::uint64_t syncedVersion_ = 0;
  float stillFor_ = 0;
  bool fresh_ = false;    // enabled since the last update: cut out at once
  bool waiting_ = false;  // to be cut out once still long enough
};

}  // namespace engine
