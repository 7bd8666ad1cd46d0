/*
 * Owns the objects, systems and routines of a game and drives them through one frame per Step. A
 * frame advances the clock, runs queued Starts, fixed ticks, Update, routines and LateUpdate, and
 * only then destroys objects, loads a scene and compacts the lists. Components enter the tick
 * lists once started and leave them when disabled. Removal blanks a slot or sets a flag, so walks
 * by index survive hooks that change the lists.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

namespace {
World* g_current = nullptr;
std::uint64_t g_structureVersions = 0;  // handed out across worlds, so that none shares one
// Slack for rounding in summed frame times, so that a step or wait due right now is not put off by
// a frame.
constexpr double kTimeEpsilon = 1e-6;
constexpr float kMaxFrameDelta = 1.0f / 3.0f;  // a long stall must not fast-forward the game

// A system may come into being during another's step (a click handled by the UI starts the
// first tween), which grows the list: walk it by index.
template <class F>
void ForEachSystem(std::vector<std::unique_ptr<WorldSystem>>& systems, F&& f) {
  for (size_t i = 0; i < systems.size(); ++i) f(*systems[i]);
}
}  // namespace

// Returning normally lets the coroutine reach its final suspend point, so Resume finds it done and
// frees it, and the exception stays out of the frame loop.
void Routine::promise_type::unhandled_exception() { Log::Error("A timed routine ended with an exception"); }

void detail::BeginWait(RoutineWait& wait, RoutineWait::Kind kind, double seconds) {
  const FrameClock& clock = World::Current().clock();
  wait.kind = kind;
  wait.startedFrame = clock.frameCount;
  wait.resumeAt = (kind == RoutineWait::Kind::RealTime ? clock.unscaledTime : clock.time) + seconds;
  wait.until = nullptr;
}

// Worlds nest like a stack: the destructor makes the previous one current again, so they must be
// destroyed in reverse order of creation.
World::World() : previous_(g_current) {
  g_current = this;
  StructureChanged();
}

World::~World() {
  tearingDown_ = true;
  // Roots only, as DestroyNow takes the children along. The size is read afresh each turn because
  // hooks may create objects.
  for (size_t i = 0; i < objects_.size(); ++i)
    if (objects_[i] && !objects_[i]->transform_.parent_) DestroyNow(*objects_[i]);
  for (auto& r : routines_)
    if (!r->stopped) {
      r->stopped = true;
      r->handle.destroy();
    }
  routines_.clear();
  // Systems outlive the objects, whose last hooks may still use them, and go one by one from the
  // back of the list.
  objects_.clear();
  while (!systems_.empty()) systems_.pop_back();
  MainLoop::Clear();
  g_current = previous_;
}

World& World::Current() {
  if (!g_current) {
    Log::Error("No World is running");
    std::abort();
  }
  return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

// ---- frame loop ----

void World::Step(float realDeltaSeconds) {
  // A stall of 2 s counts as 1/3 s, and a negative delta as 0.
  float real = std::clamp(realDeltaSeconds, 0.0f, kMaxFrameDelta);
  ++clock_.frameCount;
  clock_.unscaledDeltaTime = real;
  clock_.deltaTime = real * clock_.timeScale;
  clock_.unscaledTime += real;
  clock_.time += clock_.deltaTime;

  ForEachSystem(systems_, [](WorldSystem& s) { s.FrameBegin(); });
  MainLoop::RunDue(clock_.unscaledTime);
  RunStarts();

  // With a step of 0.02 s, a frame of 0.05 s runs two steps and carries 0.01 s over, which makes
  // fixedAlpha 0.5.
  const double fixed = clock_.fixedDeltaTime;
  clock_.fixedAccumulator += clock_.deltaTime;
  int steps = 0;
  float frameDelta = clock_.deltaTime;
  while (clock_.fixedAccumulator + kTimeEpsilon >= fixed && steps < FrameClock::kMaxFixedStepsPerFrame) {
    clock_.inFixedStep = true;
    clock_.deltaTime = clock_.fixedDeltaTime;
    Tick(Component::kFixed);
    ForEachSystem(systems_, [this](WorldSystem& s) { s.FixedStep(clock_.fixedDeltaTime); });
    clock_.inFixedStep = false;
    clock_.fixedAccumulator -= fixed;
    ++steps;
  }
  clock_.deltaTime = frameDelta;
  // True only when the step cap ended the loop: the whole steps still owed are dropped and the
  // fraction kept, so a slow game does not fall ever further behind.
  if (clock_.fixedAccumulator >= fixed) clock_.fixedAccumulator = std::fmod(clock_.fixedAccumulator, fixed);
  // The epsilon can let a step run a hair early and leave the accumulator just below zero, hence
  // the max.
  clock_.fixedAlpha = static_cast<float>(std::max(0.0, clock_.fixedAccumulator) / fixed);

  Tick(Component::kUpdate);
  ForEachSystem(systems_, [this](WorldSystem& s) { s.Update(clock_.deltaTime); });
  ResumeRoutines();
  Tick(Component::kLate);
  ForEachSystem(systems_, [](WorldSystem& s) { s.LateUpdate(); });

  FlushDestroys();
  if (sceneLoadPending_) DoLoadScene();
  CompactLists();
  ForEachSystem(systems_, [](WorldSystem& s) { s.FrameEnd(); });
  Prefs().Commit();
}

void World::RunStarts() {
  // Swapped out first: a component enabled by one of these Starts joins the emptied queue and
  // starts next frame.
  std::vector<Component*> starting;
  starting.swap(pendingStarts_);
  for (Component* c : starting) {
    c->startQueued_ = false;
    if (c->destroyed_ || !c->live_ || c->started_) continue;
    // Set before the call, so that a Start which switches its component off and on again leads to
    // the tick lists and not back to the queue. AddToTickLists ignores the second add.
    c->started_ = true;
    c->Start();
    if (c->live_) AddToTickLists(*c);
  }
}

void World::Tick(int list) {
  auto& components = tickLists_[list];
  // Components added during the pass wait for the next one. Each slot is read afresh, since an add
  // may move the array and a disabled component leaves null behind.
  const size_t n = components.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components[i];
    if (!c) continue;
    switch (list) {
      case Component::kUpdate: c->Update(); break;
      case Component::kFixed: c->FixedUpdate(); break;
      case Component::kLate: c->LateUpdate(); break;
    }
  }
}

void World::StructureChanged() { structureVersion_ = ++g_structureVersions; }

void World::CompactLists() {
  if (tickListsDirty_) {
    for (int l = 0; l < Component::kTickLists; ++l) {
      auto& list = tickLists_[l];
      // Closing gaps moves entries, so stored positions must follow: [A, null, C] becomes [A, C]
      // and C's index drops from 2 to 1. RemoveFromTickLists would otherwise blank the wrong slot.
      std::erase(list, nullptr);
      for (size_t i = 0; i < list.size(); ++i) list[i]->tickIndex_[l] = static_cast<int>(i);
    }
    tickListsDirty_ = false;
  }
  std::erase_if(routines_,
                [](const std::unique_ptr<RunningRoutine>& r) { return r->stopped && !r->running; });
  // Most frames destroy nothing: the object list is walked only when a slot was freed.
  if (objectsDirty_) {
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldIndex_ = i;
    objectsDirty_ = false;
  }
}

// ---- objects ----

GameObject* World::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_shared<GameObject>();
  GameObject* raw = object.get();
  raw->name = std::move(name);
  raw->world_ = this;
  raw->transform_.owner_ = raw;
  raw->self_ = object;
  raw->worldIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  StructureChanged();
  if (parent) {
    raw->layer = parent->owner_->layer;
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
  }
  // While a template is being built activation waits for EndConstruction; otherwise the object is
  // activated at once.
  if (constructionDepth_ > 0) {
    raw->constructing_ = true;
    constructed_.push_back(raw);
  } else {
    raw->RefreshActive();
  }
  return raw;
}

void World::BeginConstruction() { ++constructionDepth_; }

// Only the outermost call activates, so a template instantiated inside another's builder waits for
// the whole. The list is swapped out first because hooks may begin a construction of their own.
void World::EndConstruction() {
  if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
  std::vector<GameObject*> built;
  built.swap(constructed_);
  for (GameObject* o : built) o->constructing_ = false;
  for (GameObject* o : built)
    if (!o->released_) o->RefreshActive();
}

// Only marks and queues: the object keeps ticking until FlushDestroys at the end of the frame,
// though Find skips it from now on.
void World::Destroy(GameObject* object) {
  if (!object || object->destroyPending_) return;
  object->destroyPending_ = true;
  pendingDestroyObjects_.push_back(object);
}

void World::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  pendingDestroyComponents_.push_back(component);
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // The mark goes on the root, the only level DoLoadScene looks at, so keeping a child keeps its
  // whole tree.
  Transform* t = &object->transform_;
  while (t->parent_) t = t->parent_;
  t->owner_->surviveSceneLoad_ = true;
}

void World::FlushDestroys() {
  // OnDestroy hooks may ask for more destroys: repeat until quiet.
  while (!pendingDestroyObjects_.empty() || !pendingDestroyComponents_.empty()) {
    std::vector<Component*> components;
    components.swap(pendingDestroyComponents_);
    for (Component* c : components) {
      if (c->destroyed_) continue;
      GameObject& owner = *c->gameObject_;
      if (owner.released_ || owner.destroyPending_) continue;  // goes with its object
      if (c->live_) {
        c->live_ = false;
        c->OnDisable();
        ComponentDisabled(*c);
      }
      if (c->awoken_) c->OnDestroy();
      c->destroyed_ = true;
      // The queue holds plain pointers, so the entry must go before the component can be freed.
      std::erase(pendingStarts_, c);
      std::erase_if(owner.components_, [c](const std::shared_ptr<Component>& p) { return p.get() == c; });
      StructureChanged();
    }
    std::vector<GameObject*> objects;
    objects.swap(pendingDestroyObjects_);
    for (GameObject* o : objects)
      if (!o->released_) DestroyNow(*o);
  }
}

void World::DestroyNow(GameObject& object) {
  object.destroyPending_ = true;
  object.activeSelf_ = false;
  object.RefreshActive();  // OnDisable down the tree
  // OnDestroy down the tree, then unhook from the parent and free bottom-up.
  std::vector<GameObject*> tree{&object};
  // The list grows while it is walked, parents before children: A with children B and C, and D
  // under B, gives A, B, C, D. Releasing in reverse then frees children first, after all the hooks
  // have run.
  for (size_t i = 0; i < tree.size(); ++i)
    for (Transform* child : tree[i]->transform_.children_) tree.push_back(child->owner_);
  for (GameObject* o : tree) {
    o->destroyPending_ = true;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.live_) {  // a child re-enabled by a hook
        c.live_ = false;
        c.OnDisable();
        ComponentDisabled(c);
      }
      if (c.awoken_ && !c.destroyed_) c.OnDestroy();
      c.destroyed_ = true;
    }
  }
  std::erase_if(pendingStarts_, [](Component* c) { return c->destroyed_; });
  if (Transform* parent = object.transform_.parent_) std::erase(parent->children_, &object.transform_);
  object.transform_.parent_ = nullptr;
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) ReleaseObject(**it);
}

void World::ReleaseObject(GameObject& object) {
  object.released_ = true;
  StructureChanged();
  size_t index = object.worldIndex_;
  // Blanked, not erased, so that the other objects' worldIndex_ and any walk by index stay right
  // until CompactLists.
  if (index < objects_.size() && objects_[index].get() == &object) {
    objects_[index] = nullptr;
    objectsDirty_ = true;
  }
}

// Searches in creation order, so the oldest of several equal names wins.
GameObject* World::Find(std::string_view name) const {
  for (auto& o : objects_)
    if (o && !o->destroyPending_ && o->activeInHierarchy_ && o->name == name) return o.get();
  return nullptr;
}

size_t World::objectCount() const {
  return static_cast<size_t>(
      std::count_if(objects_.begin(), objects_.end(), [](auto& o) { return o != nullptr; }));
}

// ---- scenes ----

void World::LoadScene(std::string name) {
  if (!SceneManager::Find(name)) {
    Log::Error("Scene \"{}\" is not registered", name);
    return;
  }
  // A later request in the same frame replaces this one.
  pendingScene_ = std::move(name);
  sceneLoadPending_ = true;
}

void World::DoLoadScene() {
  // Cleared first, so that a load requested by a hook or by the builder is kept for the next
  // frame.
  sceneLoadPending_ = false;
  std::string name = std::move(pendingScene_);
  ForEachSystem(systems_, [](WorldSystem& s) { s.SceneLoading(); });
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (o && !o->transform_.parent_ && !o->surviveSceneLoad_) DestroyNow(*o);
  }
  FlushDestroys();
  activeScene_ = name;
  if (const SceneManager::Builder* builder = SceneManager::Find(name)) (*builder)(*this);
}

// ---- lifecycle plumbing ----

void World::ComponentEnabled(Component& c) {
  // A first enabling only queues Start, and RunStarts adds the component to the tick lists
  // afterwards, so no tick comes before Start.
  if (!c.started_)
    QueueStart(c);
  else
    AddToTickLists(c);
}

void World::ComponentDisabled(Component& c) {
  RemoveFromTickLists(c);
  if (c.routineCount_ > 0) StopRoutines(c);
}

void World::QueueStart(Component& c) {
  if (c.startQueued_) return;
  c.startQueued_ = true;
  pendingStarts_.push_back(&c);
}

void World::AddToTickLists(Component& c) {
  // Bit l of the mask selects list l, so a mask of 5 means lists 0 and 2. A negative index means
  // not listed, which keeps a component from being added twice.
  for (int l = 0; l < Component::kTickLists; ++l)
    if ((c.tickMask_ & (1u << l)) && c.tickIndex_[l] < 0) {
      c.tickIndex_[l] = static_cast<int>(tickLists_[l].size());
      tickLists_[l].push_back(&c);
    }
}

void World::RemoveFromTickLists(Component& c) {
  for (int l = 0; l < Component::kTickLists; ++l)
    if (c.tickIndex_[l] >= 0) {
      tickLists_[l][static_cast<size_t>(c.tickIndex_[l])] = nullptr;
      c.tickIndex_[l] = -1;
      tickListsDirty_ = true;
    }
}

// ---- routines ----

RoutineId World::StartRoutine(Component& owner, Routine routine) {
  if (!owner.live_) return 0;
  auto running = std::make_unique<RunningRoutine>();
  running->id = nextRoutineId_++;
  running->owner = &owner;
  running->handle = routine.Release();
  if (!running->handle) return 0;
  // The entry lives on the heap, so this reference holds even if the first run starts more
  // routines and routines_ grows.
  RunningRoutine& r = *running;
  routines_.push_back(std::move(running));
  ++owner.routineCount_;
  r.handle.promise().wait = {};
  Resume(r);
  return r.id;
}

// A coroutine must not be destroyed while it executes. If it stops itself or disables its owner,
// StopRoutine only marks it, and its frame is freed here once control is back.
void World::Resume(RunningRoutine& r) {
  r.running = true;
  r.handle.resume();
  r.running = false;
  if (!r.stopped && r.handle.done()) r.stopped = true;
  if (r.stopped && r.handle) {
    r.handle.destroy();
    r.handle = {};
    --r.owner->routineCount_;
  }
}

void World::StopRoutine(RoutineId id) {
  for (auto& r : routines_)
    if (r->id == id && !r->stopped) {
      r->stopped = true;
      if (!r->running) {
        r->handle.destroy();
        r->handle = {};
        --r->owner->routineCount_;
      }
      return;
    }
}

void World::StopRoutines(Component& owner) {
  for (auto& r : routines_)
    if (r->owner == &owner && !r->stopped) StopRoutine(r->id);
}

bool World::WaitIsOver(const RoutineWait& w) const {
  // A wait begun in frame 10 is first tested in frame 11, even one of zero seconds.
  if (clock_.frameCount <= w.startedFrame) return false;
  switch (w.kind) {
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::GameTime: return clock_.time + kTimeEpsilon >= w.resumeAt;
    case RoutineWait::Kind::RealTime: return clock_.unscaledTime + kTimeEpsilon >= w.resumeAt;
    case RoutineWait::Kind::Until: return !w.until || w.until();
  }
  return true;
}

void World::ResumeRoutines() {
  // Routines started during this pass have already run up to their first wait, so they are left
  // for the next frame.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RunningRoutine& r = *routines_[i];
    if (r.stopped || !WaitIsOver(r.handle.promise().wait)) continue;
    Resume(r);
  }
}

// ---- application notifications ----

namespace {
template <class F>
void ForEachLiveComponent(const std::vector<std::shared_ptr<GameObject>>& objects, F&& fn) {
  // Handles are gathered first because a callback may destroy components or change the lists; each
  // is checked again just before its call.
  std::vector<Handle<Component>> live;
  for (auto& o : objects)
    if (o)
      for (auto& c : o->components())
        if (c->isActiveAndEnabled()) live.emplace_back(c.get());
  for (auto& h : live)
    if (Component* c = h.get(); c && c->isActiveAndEnabled()) fn(*c);
}
}  // namespace

void World::NotifyApplicationPause(bool paused) {
  ForEachLiveComponent(objects_, [&](Component& c) { c.OnApplicationPause(paused); });
}
void World::NotifyApplicationFocus(bool focused) {
  ForEachLiveComponent(objects_, [&](Component& c) { c.OnApplicationFocus(focused); });
}
void World::NotifyApplicationQuit() {
  ForEachLiveComponent(objects_, [](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
