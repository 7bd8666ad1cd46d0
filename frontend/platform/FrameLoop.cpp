#include "frontend/platform/FrameLoop.h"

#include <chrono>
#include <memory>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace frontend {

#ifdef __EMSCRIPTEN__

namespace {

struct BrowserLoop {
  std::function<FrameResult()> frame;
  std::function<int()> finish;
  int interval = 1;  // animation frames per game frame
};

void BrowserFrame(void* arg) {
  auto* loop = static_cast<BrowserLoop*>(arg);
  const FrameResult result = loop->frame();
  if (!result.running) {
    emscripten_cancel_main_loop();
    const int code = loop->finish();
    delete loop;
    emscripten_force_exit(code);
  }
  // The display's refresh paces the page; a lower target skips animation frames (60 Hz assumed).
  const int interval = result.targetFrameRate > 0 && result.targetFrameRate < 60 ? 60 / result.targetFrameRate : 1;
  if (interval != loop->interval) {
    loop->interval = interval;
    emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
  }
}

}  // namespace

int RunFrames(std::function<FrameResult()> frame, std::function<int()> finish) {
  // The loop's state lives on the heap: the browser unwinds this call's stack to start the loop.
  auto* loop = new BrowserLoop{std::move(frame), std::move(finish)};
  emscripten_set_main_loop_arg(BrowserFrame, loop, 0, 1);
  return 0;  // not reached: the call above does not return
}

bool CanQuit() { return false; }

#else

int RunFrames(std::function<FrameResult()> frame, std::function<int()> finish) {
  using Clock = std::chrono::steady_clock;
  for (;;) {
    const Clock::time_point start = Clock::now();
    const FrameResult result = frame();
    if (!result.running) break;
    if (result.targetFrameRate > 0)
      std::this_thread::sleep_until(start + std::chrono::microseconds(1000000 / result.targetFrameRate));
  }
  return finish();
}

bool CanQuit() { return true; }

#endif

}  // namespace frontend
