/*
 * Keeps world poses and activation in step with the object tree. Setters store local values and
 * mark the subtree dirty; world matrix and rotation are rebuilt on the next read, parents first.
 * SetActive, SetParent and a parent's own change lead to RefreshActive, which compares the wanted
 * state with the current one and runs Activate or Deactivate, which recurse into the children.
 * Component hooks run in the middle of these walks and may change the tree, so flags are set
 * before a hook is called.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// ---- Transform ----

void Transform::MarkDirty() {
  // Counted even when already dirty, so two moves without a read between them still give two
  // versions.
  ++version_;
  if (dirty_) return;  // descendants of a dirty transform are dirty already
  dirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

// Reading the parent cleans it first, so a clean transform has only clean ancestors. The early
// return in MarkDirty depends on that.
void Transform::UpdateCache() const {
  if (!dirty_) return;
  Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    world_ = parent_->localToWorld() * local;
    worldRotation_ = (parent_->rotation() * localRotation_).Normalized();
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(Quat q) {
  localRotation_ = q.Normalized();
  MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkDirty();
}

const Mat4& Transform::localToWorld() const {
  UpdateCache();
  return world_;
}
Vec3 Transform::position() const { return localToWorld().Translation(); }
Quat Transform::rotation() const {
  UpdateCache();
  return worldRotation_;
}
Vec3 Transform::lossyScale() const {
  // Multiplies local scales axis by axis up to the root and leaves rotation out, so it is only
  // approximate under rotated, unevenly scaled parents.
  Vec3 s = localScale_;
  return parent_ ? Scale(parent_->lossyScale(), s) : s;
}

void Transform::SetPosition(Vec3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  MarkDirty();
}
void Transform::SetRotation(Quat q) {
  // World rotation is parent * local, so the parent's conjugate on the left leaves the local part.
  localRotation_ = parent_ ? (parent_->rotation().Conjugate() * q).Normalized() : q.Normalized();
  MarkDirty();
}
void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
  SetPosition(p);
  SetRotation(q);
}

void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
  Vec3 dir = worldTarget - position();
  if (dir.SqrLength() > 1e-12f) SetRotation(Quat::LookRotation(dir, up));
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the transform itself, so self-parenting is refused too. A cycle would make
  // the walks up the parents endless.
  if (parent && parent->IsChildOf(*this)) {
    Log::Error("Cannot parent \"{}\" under its own descendant \"{}\"", owner_->name, parent->owner_->name);
    return;
  }
  // The world pose has to be read before relinking, while the old parent still defines it.
  Vec3 worldPos = position();
  Quat worldRot = rotation();
  Vec3 worldScale = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent_ ? (parent_->rotation().Conjugate() * worldRot).Normalized() : worldRot;
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    // World scale 2 under a parent of scale 4 becomes local 0.5. On an axis where the parent's
    // scale is 0, the world value is kept as it is.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  dirty_ = false;  // force the propagation below
  MarkDirty();
  owner_->RefreshActive();
}

Transform* Transform::Find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  // For "Arm/Hand", each direct child named "Arm" is searched for "Hand". If the first "Arm" has
  // none, the next sibling of that name is tried.
  for (Transform* c : children_) {
    if (c->owner_->name != head) continue;
    if (slash == std::string_view::npos) return c;
    if (Transform* found = c->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The size no longer counts this transform, so the upper limit is the last place: with three
  // siblings, index 9 becomes 2.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

// ---- GameObject ----

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

void GameObject::RefreshActive() {
  Transform* parent = transform_.parent_;
  // The parent's flag already sums up its own ancestors, so one level is enough. If nothing
  // changes, the walk stops here and no hook runs twice.
  bool should =
      activeSelf_ && !constructing_ && !released_ && (!parent || parent->owner_->activeInHierarchy_);
  if (should == activeInHierarchy_) return;
  if (should)
    Activate();
  else
    Deactivate();
}

void GameObject::Activate() {
  // Set before the hooks so that a component added from one is started by Attach at once; the loop
  // then finds it awoken and live and passes over it.
  activeInHierarchy_ = true;
  // Hooks may add components or children: walk by index.
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component& c = *components_[i];
    if (c.destroyed_) continue;
    if (!c.awoken_) {
      c.awoken_ = true;
      c.Awake();
    }
    // Awake may have disabled the component, enabled it itself or deactivated the object, so all
    // three are tested again.
    if (c.enabled_ && !c.live_ && activeInHierarchy_) {
      c.live_ = true;
      c.OnEnable();
      world_->ComponentEnabled(c);
    }
  }
  // Iterates over a copy because hooks may reparent children; one that has moved away is left to
  // its new parent.
  std::vector<Transform*> children = transform_.children_;
  for (Transform* child : children)
    if (activeInHierarchy_ && child->parent_ == &transform_) child->owner_->RefreshActive();
}

void GameObject::Deactivate() {
  activeInHierarchy_ = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    // Only components whose OnEnable was due get OnDisable; awoken_ stays set, so Awake does not
    // run again on reactivation.
    if (c.live_) {
      c.live_ = false;
      c.OnDisable();
      world_->ComponentDisabled(c);
    }
  }
  std::vector<Transform*> children = transform_.children_;
  for (Transform* child : children)
    if (child->parent_ == &transform_) child->owner_->RefreshActive();
}

void GameObject::Attach(std::shared_ptr<Component> component, unsigned tickMask) {
  Component& c = *component;
  c.gameObject_ = this;
  c.tickMask_ = tickMask;
  // Must be set before Awake, or handles made to this component there would read null.
  c.self_ = component;
  components_.push_back(std::move(component));
  world_->StructureChanged();
  // On an inactive object, Awake and OnEnable wait for Activate.
  if (!activeInHierarchy_) return;
  c.awoken_ = true;
  c.Awake();
  if (c.enabled_ && activeInHierarchy_ && !c.live_) {
    c.live_ = true;
    c.OnEnable();
    world_->ComponentEnabled(c);
  }
}

// ---- Component ----

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored even while the object is inactive; Activate reads it later.
  enabled_ = enabled;
  if (destroyed_ || !gameObject_->activeInHierarchy_) return;
  if (enabled && !live_) {
    // Happens when an earlier component's hook enables this one before Activate has reached it.
    if (!awoken_) {
      awoken_ = true;
      Awake();
    }
    live_ = true;
    OnEnable();
    gameObject_->world_->ComponentEnabled(*this);
  } else if (!enabled && live_) {
    live_ = false;
    OnDisable();
    gameObject_->world_->ComponentDisabled(*this);
  }
}

RoutineId Component::StartCoroutine(Routine routine) {
  return gameObject_->world_->StartRoutine(*this, std::move(routine));
}
void Component::StopCoroutine(RoutineId id) { gameObject_->world_->StopRoutine(id); }
void Component::StopAllCoroutines() { gameObject_->world_->StopRoutines(*this); }

namespace {
// Both parameters are taken by value, so they live in the coroutine frame until the wait is over.
Routine DelayedCall(float seconds, std::function<void()> fn) {
  co_await WaitForSeconds{seconds};
  fn();
}
}  // namespace

// The routine belongs to this component, so StopAllCoroutines also cancels the call, as does
// StopCoroutine with the returned id.
RoutineId Component::Invoke(float seconds, std::function<void()> fn) {
  return StartCoroutine(DelayedCall(seconds, std::move(fn)));
}

}  // namespace engine
