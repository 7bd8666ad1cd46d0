#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the World once per
// frame, after Update. A routine runs at once up to its first co_await.
#include <cstdint>
#include <functional>
#if __has_include(<coroutine>)
#include <coroutine>
#else
// The web toolchain's standard library still keeps coroutines in std::experimental, where its
// compiler also looks for them.
#include <experimental/coroutine>
#endif

namespace engine {

#if __has_include(<coroutine>)
namespace coro = std;
#else
namespace coro = std::experimental;
#endif

class Component;

using RoutineId = std::uint64_t;

// Where a suspended routine waits; filled in by the awaitables below.
struct RoutineWait {
  enum class Kind { None, GameTime, RealTime, NextFrame, Until };
  Kind kind = Kind::None;
  double resumeAt = 0;  // game or real time, by kind
  std::uint64_t startedFrame = 0;
  std::function<bool()> until;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine{coro::coroutine_handle<promise_type>::from_promise(*this)}; }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = o.handle_;
      o.handle_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine over to the runner.
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

namespace detail {
void BeginWait(RoutineWait& wait, RoutineWait::Kind kind, double seconds);
}

// Waits this many seconds of game time (scaled by the game speed).
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::BeginWait(h.promise().wait, RoutineWait::Kind::GameTime, seconds);
  }
  void await_resume() const noexcept {}
};

// Waits this many seconds of real time, whatever the game speed.
struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::BeginWait(h.promise().wait, RoutineWait::Kind::RealTime, seconds);
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::BeginWait(h.promise().wait, RoutineWait::Kind::NextFrame, 0);
  }
  void await_resume() const noexcept {}
};

// Resumes at the first later frame on which the condition holds.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    detail::BeginWait(h.promise().wait, RoutineWait::Kind::Until, 0);
    h.promise().wait.until = std::move(condition);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
