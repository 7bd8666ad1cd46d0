#pragma once
// Typed events: notifications (Event<Args...>) and queries (Query<R(Args...)>).
//
// A handler is a (target object, member function) pair, so a handler made afresh from the same
// pair removes the one added earlier. Handlers run synchronously in the order they were added;
// the same pair added twice runs twice, and removing takes out its most recent occurrence.
// A query runs every handler and answers with the last one's result, or R{} when none listens.
//
// The handler list is copy-on-write: adding or removing builds a new list, while a raise walks
// the list as it was when the raise began. So raising allocates nothing, and handlers may add or
// remove handlers (or raise again, nested) while a raise is under way. Single-threaded.
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

template <class R, class... Args>
class HandlerList {
 public:
  constexpr HandlerList() = default;
  HandlerList(const HandlerList&) = delete;
  HandlerList& operator=(const HandlerList&) = delete;

  template <class T, class C>
  void Add(T* target, R (C::*method)(Args...)) {
    Insert(Make<C, decltype(method)>(static_cast<C*>(target), method));
  }
  template <class T, class C>
  void Add(const T* target, R (C::*method)(Args...) const) {
    Insert(Make<const C, decltype(method)>(static_cast<const C*>(target), method));
  }
  // Returns false when the pair was not subscribed.
  template <class T, class C>
  bool Remove(T* target, R (C::*method)(Args...)) {
    return Erase(Make<C, decltype(method)>(static_cast<C*>(target), method));
  }
  template <class T, class C>
  bool Remove(const T* target, R (C::*method)(Args...) const) {
    return Erase(Make<const C, decltype(method)>(static_cast<const C*>(target), method));
  }

  int HandlerCount() const { return count_; }

 protected:
  R RaiseAll(Args... args) {
    if (count_ == 0) {
      if constexpr (std::is_void_v<R>)
        return;
      else
        return R{};
    }
    const Entry* entries = entries_.get();
    const int last = count_ - 1;
    RaiseScope scope(*this);
    for (int i = 0; i < last; ++i) entries[i].stub(entries[i].target, entries[i].method, args...);
    return entries[last].stub(entries[last].target, entries[last].method, args...);
  }

 private:
  // Every member-function pointer of the Itanium ABI is two words.
  struct MethodBytes {
    alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};
  };
  using Stub = R (*)(void*, const MethodBytes&, Args...);
  struct Entry {
    void* target;
    Stub stub;
    MethodBytes method;
    bool operator==(const Entry& o) const {
      return target == o.target && stub == o.stub &&
             std::memcmp(method.bytes, o.method.bytes, sizeof(method.bytes)) == 0;
    }
  };

  // Keeps the lists a raise is walking alive until the outermost raise returns.
  struct RaiseScope {
    explicit RaiseScope(HandlerList& l) : list(l) { ++list.raiseDepth_; }
    ~RaiseScope() {
      if (--list.raiseDepth_ == 0) list.retired_.reset();
    }
    HandlerList& list;
  };

  template <class C, class M>
  static R Call(void* target, const MethodBytes& bytes, Args... args) {
    M method;
    std::memcpy(&method, bytes.bytes, sizeof(M));
    return (static_cast<C*>(target)->*method)(std::forward<Args>(args)...);
  }

  template <class C, class M>
  static Entry Make(C* target, M method) {
    static_assert(sizeof(M) <= sizeof(MethodBytes::bytes) && std::is_trivially_copyable_v<M>);
    Entry e{const_cast<void*>(static_cast<const void*>(target)), &Call<C, M>, {}};
    std::memcpy(e.method.bytes, &method, sizeof(M));
    return e;
  }

  void Insert(const Entry& e) {
    auto next = std::make_unique<Entry[]>(static_cast<size_t>(count_) + 1);
    for (int i = 0; i < count_; ++i) next[i] = entries_[i];
    next[count_] = e;
    Publish(std::move(next), count_ + 1);
  }

  bool Erase(const Entry& e) {
    int found = -1;
    for (int i = count_ - 1; i >= 0 && found < 0; --i)
      if (entries_[i] == e) found = i;
    if (found < 0) return false;
    std::unique_ptr<Entry[]> next;
    if (count_ > 1) {
      next = std::make_unique<Entry[]>(static_cast<size_t>(count_) - 1);
      for (int i = 0, j = 0; i < count_; ++i)
        if (i != found) next[j++] = entries_[i];
    }
    Publish(std::move(next), count_ - 1);
    return true;
  }

  void Publish(std::unique_ptr<Entry[]> next, int count) {
    if (raiseDepth_ > 0 && entries_) retired_.reset(new Retired{std::move(entries_), std::move(retired_)});
    entries_ = std::move(next);
    count_ = count;
  }

  std::unique_ptr<Entry[]> entries_;
  int count_ = 0;
  int raiseDepth_ = 0;
  // A chain rather than a vector: every hub event is constinit, and not every standard library
  // has a constexpr vector yet.
  struct Retired {
    std::unique_ptr<Entry[]> entries;
    std::unique_ptr<Retired> older;
  };
  std::unique_ptr<Retired> retired_;
};

}  // namespace detail

template <class... Args>
class Event : public detail::HandlerList<void, Args...> {
 public:
  constexpr Event() = default;
  void Raise(Args... args) { this->RaiseAll(args...); }
};

template <class Signature>
class Query;

template <class R, class... Args>
class Query<R(Args...)> : public detail::HandlerList<R, Args...> {
 public:
  static_assert(std::is_default_constructible_v<R>, "an unanswered query yields R{}");
  constexpr Query() = default;
  R Raise(Args... args) { return this->RaiseAll(args...); }
};

}  // namespace engine
