#pragma once
// Who calls the game's frames. A desktop program owns its thread: the loop runs here and sleeps
// each frame out to the target rate. A browser page must hand its thread back after every frame:
// there the browser calls `frame` from its animation frames and this never returns, so whatever
// the frames use must outlive the caller's stack (main's own locals do).
#include <functional>

namespace frontend {

struct FrameResult {
  bool running = true;
  int targetFrameRate = 0;  // 0: as fast as possible (the browser: every animation frame)
};

// Calls `frame` until it is no longer running, then `finish` once, and returns its exit code. On
// the web the program ends with that code instead.
int RunFrames(std::function<FrameResult()> frame, std::function<int()> finish);

// True where the program can end itself; a page cannot close its tab, so it offers no Quit.
bool CanQuit();

}  // namespace frontend
