#pragma once
// A list of listeners for one widget event (a click, a value change). Listeners are removed by
// the id AddListener returned, since std::function cannot be compared. A listener may add or
// remove listeners (itself included) while the event is being raised: removed ones are not
// called again, added ones wait for the next raise.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId AddListener(Listener fn) {
    listeners_.push_back({++lastId_, std::move(fn)});
    return lastId_;
  }
  void RemoveListener(ListenerId id) {
    for (auto& l : listeners_)
      if (l.id == id) l.fn = nullptr;
    Compact();
  }
  void RemoveAllListeners() {
    for (auto& l : listeners_) l.fn = nullptr;
    Compact();
  }
  int listenerCount() const {
    int n = 0;
    for (auto& l : listeners_) n += l.fn ? 1 : 0;
    return n;
  }

  void Invoke(Args... args) {
    ++raising_;
    const size_t n = listeners_.size();
    for (size_t i = 0; i < n; ++i)
      if (listeners_[i].fn) {
        Listener fn = listeners_[i].fn;  // the listener may remove itself while running
        fn(args...);
      }
    --raising_;
    Compact();
  }

 private:
  struct Entry {
    ListenerId id;
    Listener fn;
  };
  void Compact() {
    if (raising_ == 0) std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
  }

  std::vector<Entry> listeners_;
  ListenerId lastId_ = 0;
  int raising_ = 0;
};

}  // namespace engine
