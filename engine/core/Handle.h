#pragma once
// Weak references between scene objects. A handle reads null once its target has been
// destroyed, so a dangling reference cannot exist. Test it (or use get()) where the target may
// be gone: `->` and `*` on a dead or empty handle stop a debug build at once, naming the type.
#include <memory>

namespace engine {

class World;

namespace detail {
[[noreturn]] void DereferencedDeadHandle(const char* handleType);
}  // namespace detail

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
  T* operator->() const { return Target(); }
  T& operator*() const { return *Target(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  T* Target() const {
    T* target = get();
#ifndef NDEBUG
    if (!target) detail::DereferencedDeadHandle(__PRETTY_FUNCTION__);
#endif
    return target;
  }

  std::weak_ptr<Object> control_;
  T* ptr_ = nullptr;
};

}  // namespace engine
