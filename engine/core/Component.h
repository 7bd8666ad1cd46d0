#pragma once
// Behaviour attached to a GameObject. Lifecycle: Awake at creation (or first activation),
// OnEnable whenever it becomes active and enabled, Start once before its first Update (in the
// frame after it was created), OnDisable when deactivated or destroyed, OnDestroy last.
// Override the hooks publicly: only components that override Update, FixedUpdate or
// LateUpdate are ticked.
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

class Component : public Object {
 public:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live_; }

  // Starts a routine owned by this component; it runs at once up to its first co_await.
  // Returns 0 when the component is inactive (nothing is started).
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();
  // Calls fn after the given seconds of game time, as a routine of this component.
  RoutineId Invoke(float seconds, std::function<void()> fn);

 private:
  friend class GameObject;
  friend class World;
  enum TickList { kUpdate, kFixed, kLate, kTickLists };

  GameObject* gameObject_ = nullptr;
  unsigned tickMask_ = 0;  // which update hooks the concrete type overrides
  int tickIndex_[kTickLists] = {-1, -1, -1};
  int routineCount_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not
  bool destroyed_ = false;
};

}  // namespace engine
