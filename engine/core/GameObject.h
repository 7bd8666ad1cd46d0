/*
 * Pairs each GameObject with one embedded Transform and a list of components it shares ownership
 * of. Transforms form the tree through plain pointers, and each points back to its GameObject, so
 * component searches walk transforms and step across to their owners. AddComponent works out at
 * compile time which tick methods a type overrides and hands the result to Attach, which starts
 * the component if the object is active. World, GameObject and Transform are friends because
 * activation and reparenting change each other's private state.
 */
#pragma once
// Scene objects and their transforms. Every GameObject belongs to the World; destroying one
// is deferred to the end of the frame and takes its children with it.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Local position, rotation and scale are the source; the world values are a cache derived from
// them and from the parent. Changes must go through the setters, since a direct write to a local
// field would leave stale world values here and in the children.
class Transform {
 public:
  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
  void SetLocalScale(Vec3 s);

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  Vec3 lossyScale() const;
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  void SetPositionAndRotation(Vec3 p, Quat q);

  const Mat4& localToWorld() const;
  // Inverted anew on each call, so keep the result when converting many points.
  Mat4 worldToLocal() const { return localToWorld().Inverse(); }
  Vec3 TransformPoint(Vec3 p) const { return localToWorld().MultiplyPoint(p); }
  Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocal().MultiplyPoint(p); }
  // Directions use the rotation only: neither position nor scale affects them, and their length is
  // kept.
  Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(Vec3 d) const { return rotation().Conjugate() * d; }
  Vec3 forward() const { return rotation() * Vec3::Forward(); }
  Vec3 right() const { return rotation() * Vec3::Right(); }
  Vec3 up() const { return rotation() * Vec3::Up(); }
  void LookAt(Vec3 worldTarget, Vec3 up = Vec3::Up());
  // Multiplying on the right turns about the transform's own axes, not the parent's.
  void Rotate(Vec3 eulerDegrees) { SetLocalRotation(localRotation_ * Quat::Euler(eulerDegrees)); }

  Transform* parent() const { return parent_; }
  // worldPositionStays keeps the world pose; otherwise the local values are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  // An index out of range throws std::out_of_range; a negative one does too, as the cast makes it
  // huge.
  Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
  // A descendant by name, or by a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsChildOf(const Transform& other) const;

  // Changes whenever the world pose of this transform changes.
  std::uint64_t version() const { return version_; }

 private:
  friend class GameObject;
  friend class World;
  void MarkDirty();
  void UpdateCache() const;

  GameObject* owner_ = nullptr;
  Transform* parent_ = nullptr;
  // Not owned. The order is the sibling order that GetSiblingIndex reports.
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  std::uint64_t version_ = 1;
  // Mutable so that const getters can refill the cache. Starts true, so the first read computes
  // it.
  mutable bool dirty_ = true;
  mutable Mat4 world_;
  mutable Quat worldRotation_;
};

class GameObject : public Object {
 public:
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  bool CompareTag(std::string_view t) const { return tag == t; }
  // Marked for destruction at the end of this frame.
  bool destroyed() const { return destroyPending_; }

  // The object keeps ownership; the returned pointer is only borrowed. On an active object, Awake
  // and OnEnable have run before this returns, so values set through the pointer come too late for
  // them.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), TickMaskOf<T>());
    return raw;
  }

  // dynamic_cast also matches base classes and interfaces of a component. With several matches the
  // first one attached wins, and destroyed ones are passed over.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  // Searches depth first, this object before its children. Without includeInactive, an inactive
  // object ends the search of its whole branch, since nothing below it can be active.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children_)
      if (T* t = child->gameObject().template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // Starts at this object itself and, unlike the search in children, pays no heed to active state.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().template GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;

  // If T merely inherits Update from Component, &T::Update has the type void (Component::*)(); an
  // override in T or in a class between changes the class in that type. A T that overrides Update
  // and LateUpdate gets the kUpdate and kLate bits, so its empty ticks can be told apart without a
  // call.
  template <class T>
  static constexpr unsigned TickMaskOf() {
    unsigned mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
      mask |= 1u << Component::kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
      mask |= 1u << Component::kFixed;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
      mask |= 1u << Component::kLate;
    return mask;
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    // Results gather in one shared vector, in the same depth-first order as the single search.
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (Transform* child : transform_.children_)
      child->gameObject().template CollectInChildren<T>(out, includeInactive);
  }

  void Attach(std::shared_ptr<Component> component, unsigned tickMask);
  // Brings activeInHierarchy in line with the flags above, running enable/disable hooks.
  void RefreshActive();
  void Activate();
  void Deactivate();

  World* world_ = nullptr;
  Transform transform_;
  // In order of attachment, which is also the order in which hooks run on activation and
  // deactivation.
  std::vector<std::shared_ptr<Component>> components_;
  // The object's own wish; activeInHierarchy_ is the outcome after the parents and the flags below
  // are counted in. It starts false, so the first RefreshActive can run the start hooks.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  // While this or constructing_ is set, RefreshActive holds the object inactive whatever
  // activeSelf_ says.
  bool released_ = false;
  bool constructing_ = false;
  bool surviveSceneLoad_ = false;
  size_t worldIndex_ = 0;
};

}  // namespace engine
