#pragma once
// Work handed to the main loop: callbacks of outside services that answer on threads of their
// own, and answers that are due later. Game objects are touched on the main loop only, so such
// callbacks post their work here; the World runs it at the start of its next frame, in order.
#include <functional>

namespace engine {

struct MainLoop {
  // Safe from any thread.
  static void Post(std::function<void()> work);
  // Runs `work` on the main loop once this many seconds of real time have passed (any thread).
  static void PostAfter(float realSeconds, std::function<void()> work);
  // Runs the work that is due; called by the World at the start of every frame with its real
  // clock. Work posted while it runs waits for the next call.
  static void RunDue(double realNow);
  // Drops everything waiting (the World that would have run it has ended).
  static void Clear();
};

}  // namespace engine
