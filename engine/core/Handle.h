#pragma once
// Weak references between scene objects. A handle reads null once its target has been
// destroyed, so a dangling reference cannot exist.
#include <memory>

namespace engine {

class World;

// Common base of GameObject and Component: holds the weak self-reference handles are made from.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

 private:
  friend class World;
  friend class GameObject;
  template <class T>
  friend class Handle;
  std::weak_ptr<Object> self_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) { Reset(target); }

  void Reset(T* target = nullptr) {
    if (target) {
      control_ = static_cast<const Object*>(target)->self_;
      ptr_ = control_.expired() ? nullptr : target;
    } else {
      control_.reset();
      ptr_ = nullptr;
    }
  }

  T* get() const { return (ptr_ && !control_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  std::weak_ptr<Object> control_;
  T* ptr_ = nullptr;
};

}  // namespace engine
