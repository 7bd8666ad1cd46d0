#pragma once
// Tracks which colliders overlap which triggers and tells the components of both objects:
// OnTriggerEnter in the first step of an overlap, OnTriggerStay in every later one, and
// OnTriggerExit when it ends or either collider leaves the world (disabled, deactivated,
// destroyed). Events go out in the order of (trigger id, other id). A trigger ignores other
// triggers and the colliders of its own object, its parents and its children.
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider;
class PhysicsSystem;

class TriggerContacts {
 public:
  void AddTrigger(Collider& trigger);
  // Ends every overlap of `collider`, delivering the exits of those already announced.
  void Remove(Collider& collider);
  void Update(PhysicsSystem& system);

 private:
  enum class Event { Enter, Stay, Exit };
  struct Pair {
    std::uint32_t triggerId;
    std::uint32_t otherId;
    Collider* trigger;
    Collider* other;
    bool announced = false;  // its enter went out
    bool operator<(const Pair& o) const {
      return triggerId != o.triggerId ? triggerId < o.triggerId : otherId < o.otherId;
    }
  };
  struct Pending {
    Event event;
    Pair pair;
  };
  Pair* Find(const Pair& key);
  // Exits caused by a handler wait until the event being delivered has reached both objects.
  void Deliver(Event event, Collider& trigger, Collider& other);
  static void Send(Event event, Collider& trigger, Collider& other);

  std::vector<Collider*> triggers_;  // sorted by id
  std::vector<Pair> pairs_;          // sorted
  std::vector<Pair> next_;
  std::vector<Pending> pending_;
  std::vector<physics::BodyId> overlaps_;
  std::vector<Pair> deferredExits_;
  int delivering_ = 0;
};

}  // namespace engine
