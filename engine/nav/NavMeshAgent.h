#pragma once
// A character walking the navigation mesh, moved by the crowd so that agents avoid each other.
// It writes its position (and, with updateRotation, its heading) to the Transform every physics
// step; placing the Transform by code moves the agent there. An agent stops once it is within
// stoppingDistance of the end of its path; a destination that cannot be reached takes it as
// close as the mesh allows.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavMeshAgent : public Component {
 public:
  float stoppingDistance = 0;
  float angularSpeed = 120;  // degrees per second
  float baseOffset = 0;      // height of the object's origin above the mesh
  bool updateRotation = true;

  float speed() const { return speed_; }
  void SetSpeed(float speed);
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float acceleration);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);

  // False when the agent is off (disabled or not on the mesh) or no mesh is near `target`.
  bool SetDestination(Vec3 target);
  Vec3 destination() const { return destination_; }
  void ResetPath();
  // Heading for its destination and not there yet.
  bool hasPath() const;
  bool isStopped() const { return stopped_; }
  // A stopped agent keeps its destination and stands still until resumed.
  void SetStopped(bool stopped);
  // Along the path; 0 without a destination.
  float remainingDistance() const;
  Vec3 velocity() const;
  bool isOnNavMesh() const { return index_ >= 0; }
  // Moves the agent to the mesh point nearest `position` and drops its path.
  bool Warp(Vec3 position);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavigationSystem;
  int index_ = -1;  // in the crowd; -1 while not on the mesh
  float speed_ = 3.5f;
  float acceleration_ = 8;
  float radius_ = 0.5f;
  float height_ = 2;
  Vec3 destination_;
  float arrivedDistance_ = 0;
  bool hasDestination_ = false;
  bool arrived_ = false;
  bool stopped_ = false;
  bool warnedOffMesh_ = false;
  std::uint64_t syncedVersion_ = 0;
};

}  // namespace engine
