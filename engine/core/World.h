#pragma once
// The running game: owns every scene object, ticks components, runs timed routines and the
// engine systems, and carries out deferred destroys and scene loads at the end of a frame.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

// An engine subsystem driven by the frame loop (physics, navigation, UI, audio).
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  virtual void FrameBegin() {}
  virtual void FixedStep(float /*dt*/) {}
  virtual void Update(float /*dt*/) {}
  virtual void LateUpdate() {}
  virtual void FrameEnd() {}
  // A scene is about to replace the current one, whose objects are all still there.
  virtual void SceneLoading() {}
};

struct FrameClock {
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr int kMaxFixedStepsPerFrame = 4;
  double time = 0;          // game time
  double unscaledTime = 0;  // real time
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  // Game time per physics step; a long headless run (a soak or scenario test) may take longer ones.
  float fixedDeltaTime = kFixedDeltaTime;
  double fixedAccumulator = 0;
  float fixedAlpha = 0;  // fraction of a fixed step left over, for drawing between ticks
  std::uint64_t frameCount = 0;
  bool inFixedStep = false;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The World of the running game (the most recently created one still alive).
  static World& Current();
  static bool HasCurrent();

  // Runs one frame of the given real length.
  void Step(float realDeltaSeconds);

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* object);

  // Objects created between Begin and End are activated together at End (templates).
  void BeginConstruction();
  void EndConstruction();

  template <class T>
  T& System() {
    static const char key = 0;
    auto it = systemsByKey_.find(&key);
    if (it != systemsByKey_.end()) return static_cast<T&>(*it->second);
    auto system = std::make_unique<T>();
    T& ref = *system;
    systemsByKey_[&key] = system.get();
    systems_.push_back(std::move(system));
    return ref;
  }

  // Visits every live object in creation order.
  template <class F>
  void ForEachObject(F&& fn) const {
    for (size_t i = 0; i < objects_.size(); ++i)
      if (objects_[i]) fn(*objects_[i]);
  }
  GameObject* Find(std::string_view name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& o : objects_)
      if (o && !o->destroyPending_ && (includeInactive || o->activeInHierarchy_))
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_)
      if (o && !o->destroyPending_ && (includeInactive || o->activeInHierarchy_))
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
  }
  size_t objectCount() const;
  // Changes whenever an object is created or released or a component is added or removed, so
  // that a tool indexing the scene's objects knows when to index them again. No two worlds of
  // the process share a version, even one created where another was.
  std::uint64_t structureVersion() const { return structureVersion_; }

  const FrameClock& clock() const { return clock_; }
  void SetTimeScale(float scale) { clock_.timeScale = scale < 0 ? 0 : scale; }
  // Ignores a step that is not positive.
  void SetFixedDeltaTime(float seconds) {
    if (seconds > 0) clock_.fixedDeltaTime = seconds;
  }

  // Scenes: the load happens at the end of the current frame (or of the next Step).
  void LoadScene(std::string name);
  const std::string& activeSceneName() const { return activeScene_; }

  // Application notifications, delivered to every live component.
  void NotifyApplicationPause(bool paused);
  void NotifyApplicationFocus(bool focused);
  void NotifyApplicationQuit();

  // Routines (used through Component).
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(Component& owner);

 private:
  friend class GameObject;
  friend class Component;
  struct RunningRoutine {
    RoutineId id;
    Component* owner;
    Routine::Handle handle;
    bool running = false;
    bool stopped = false;
  };

  void RunStarts();
  void Tick(int list);
  void ResumeRoutines();
  void Resume(RunningRoutine& r);
  bool WaitIsOver(const RoutineWait& w) const;
  void FlushDestroys();
  void DestroyNow(GameObject& object);
  void ReleaseObject(GameObject& object);
  void CompactLists();
  void StructureChanged();
  void DoLoadScene();

  // Lifecycle plumbing called by GameObject and Component.
  void ComponentEnabled(Component& c);
  void ComponentDisabled(Component& c);
  void AddToTickLists(Component& c);
  void RemoveFromTickLists(Component& c);
  void QueueStart(Component& c);

  FrameClock clock_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<Component*> tickLists_[Component::kTickLists];
  bool tickListsDirty_ = false;
  std::uint64_t structureVersion_ = 0;
  bool objectsDirty_ = false;  // an object's slot was freed since the last compaction
  std::vector<Component*> pendingStarts_;
  std::vector<GameObject*> pendingDestroyObjects_;
  std::vector<Component*> pendingDestroyComponents_;
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  RoutineId nextRoutineId_ = 1;
  int constructionDepth_ = 0;
  std::vector<GameObject*> constructed_;
  std::string activeScene_;
  std::string pendingScene_;
  bool sceneLoadPending_ = false;
  bool tearingDown_ = false;
  std::map<const void*, WorldSystem*> systemsByKey_;
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  World* previous_ = nullptr;
};

// Shorthands for game code.
inline GameObject* NewObject(std::string name, Transform* parent = nullptr) {
  return World::Current().CreateObject(std::move(name), parent);
}
inline void Destroy(GameObject* object) { World::Current().Destroy(object); }
inline void Destroy(Component* component) { World::Current().Destroy(component); }
inline void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }

}  // namespace engine
