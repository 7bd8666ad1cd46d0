/*
 * Runs the game frame by frame: Frame drains the SDL events, steps the World, lets text input and
 * sounds follow the result, draws, and reports whether to go on and at what rate. RunGameLoop
 * creates the GameLoop, opens it and hands Frame and Finish to RunFrames. Window events and the
 * page-hidden callback share `focused`, which keeps the same focus change from being announced
 * twice. Open must have succeeded before Frame runs, since Frame uses the window and renderer
 * unchecked.
 */
#include "frontend/GameLoop.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <chrono>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "frontend/audio/AudioBridge.h"
#include "frontend/audio/AudioDevice.h"
#include "frontend/platform/FrameLoop.h"
#include "frontend/platform/InputMapper.h"
#include "frontend/platform/PersistentSaves.h"
#include "frontend/platform/Screenshot.h"
#include "frontend/text/FontStack.h"

namespace frontend {

namespace {

using Clock = std::chrono::steady_clock;

// Frame figures over a stretch of frames, printed with --stats.
struct StatsWindow {
  int frames = 0;
  double cpuSeconds = 0;
  long long drawCalls = 0;
  FrameStats last;

  void Add(double seconds, const FrameStats& s) {
    ++frames;
    cpuSeconds += seconds;
    drawCalls += s.drawCalls;
    last = s;
  }
  void Print(const char* label, double wallSeconds) const {
    // An empty stretch has no average; leaving here avoids dividing by zero frames.
    if (frames == 0) return;
    fmt::print(
        "{}: {} frames, {:.2f} ms cpu per frame, {:.1f} fps, {:.1f} draw calls per frame "
        "(last: {} draws, {} instances, {} triangles, {} shadow casters, {} texts)\n",
        label, frames, 1000.0 * cpuSeconds / frames, wallSeconds > 0 ? frames / wallSeconds : 0.0,
        static_cast<double>(drawCalls) / frames, last.drawCalls, last.instances, last.triangles,
        last.shadowCasters, last.texts);
    std::fflush(stdout);
  }
};

// Callers assign `focused` inside the argument, so the flag and the notifications change together.
// The flush follows both notifications, so that anything the game stores while handling them can
// still be written.
void NotifyFocus(engine::World& world, AudioDevice& audio, bool focused) {
  // Losing focus is the phone's "app went to the background": the game pauses and saves.
  world.NotifyApplicationFocus(focused);
  world.NotifyApplicationPause(!focused);
  if (!focused) engine::Prefs().Flush();  // what the game saved reaches the disk before it may be killed
  audio.SetPaused(!focused);
}

}  // namespace

// Goes through SDL's queue, so the poll in Frame handles it like a closed window. A request made
// during the World step is seen by the next frame, which still steps and draws before the loop
// ends.
void RequestQuit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

namespace {

// Everything a running loop holds, on the heap: the browser calls the frames after this call's
// stack is gone.
struct GameLoop {
  GameLoop(engine::World& w, const LoopOptions& o) : world(w), options(o) {}

  bool Open() {
    window = Window::Open(options.window);
    if (!window) return false;
    renderer = Renderer::Create(fonts, options.renderer);
    OnPageHidden([this] {
      if (focused) NotifyFocus(world, audio, focused = false);
      hidden = true;
    });
    return renderer != nullptr;
  }

  FrameResult Frame() {
    const Clock::time_point frameStart = Clock::now();
    ++frame;
    // A hidden page runs no frames: one running again is seen, and plays on.
    if (hidden && !focused) NotifyFocus(world, audio, focused = true);
    hidden = false;
    engine::UiSystem& ui = world.System<engine::UiSystem>();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) {
        running = false;
      } else if (e.type == SDL_WINDOWEVENT) {
        const bool gained = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        const bool lost = e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED;
        // Comparing with `focused` drops repeats: a window that loses focus and is then minimised
        // pauses the game once.
        if ((gained || lost) && focused != gained) NotifyFocus(world, audio, focused = gained);
      } else if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) {
        window->ToggleFullscreen();
      } else {
        input.Handle(e, ui);
      }
    }
    int width = 0, height = 0, windowWidth = 0, windowHeight = 0;
    window->DrawableSize(width, height);
    window->WindowSize(windowWidth, windowHeight);
    engine::Screen::SetSize(width, height);
    input.SetSizes(windowWidth, windowHeight, width, height);

    // Measured from frame start to frame start, so drawing, swapping and sleeping all count as
    // game time. The first frame measures from the construction of the loop.
    const double realDelta = std::chrono::duration<double>(frameStart - last).count();
    last = frameStart;
    world.Step(screenshot ? 1.0f / 60.0f : static_cast<float>(realDelta));
    // Text focus and voices are read after the step, because the step can change both.
    input.FollowTextFocus(ui);
    sounds.Sync(world.System<engine::AudioSystem>());
    PersistSaves(engine::Prefs().saveStatus().writtenCommits);

    const bool drawable = !window->minimized() && width > 0 && height > 0;
    if (drawable) renderer->Render(world, width, height);
    // Taken before Swap and before RunFrames sleeps, so waiting for the display or the target rate
    // does not count as work.
    const double cpu = std::chrono::duration<double>(Clock::now() - frameStart).count();
    total.Add(cpu, renderer->stats());
    recent.Add(cpu, renderer->stats());

    // The picture has to be read before Swap, after which the back buffer's contents are
    // undefined. `frame` is already incremented, so a limit of 30 ends on the 30th frame. A
    // screenshot that cannot be drawn or written clears `ok`, which Finish turns into exit code 1.
    if (frameLimit > 0 && frame >= frameLimit) {
      running = false;
      if (screenshot) ok = drawable && WritePng(options.screenshotPath, ReadFramebuffer(width, height));
    }
    if (drawable) window->Swap();

    if (options.stats && Clock::now() - recentStart >= std::chrono::seconds(1)) {
      // Divides by the time that really passed, which is a little over a second: 61 frames in 1.02
      // s print as 59.8 fps.
      recent.Print("last second", std::chrono::duration<double>(Clock::now() - recentStart).count());
      recent = {};
      recentStart = Clock::now();
    }
    // A minimised window draws nothing; slow the loop down instead of spinning.
    return {running, screenshot ? 0 : drawable ? engine::Application::targetFrameRate : 10};
  }

  int Finish() {
    // The callback set in Open holds a raw `this`, so it is cleared before the loop object can go
    // away.
    OnPageHidden(nullptr);
    if (options.stats) total.Print("total", std::chrono::duration<double>(Clock::now() - start).count());
    world.NotifyApplicationQuit();
    return ok ? 0 : 1;
  }

  engine::World& world;
  const LoopOptions options;
  FontStack fonts{FontStack::DebianSlots()};
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
  // Declared before `audio` and `sounds`, which refer to it. Members are destroyed in reverse
  // order, so the device closes before the mixer that its callback reads is gone.
  Mixer mixer;
  AudioDevice audio{mixer};
  AudioBridge sounds{mixer};
  InputMapper input;

  // Members are initialised in declaration order: this reads `options`, and `frameLimit` reads
  // this, so the three must stay in sequence. A screenshot path with `frames` at 0 gives a limit
  // of 1; without a path, 0 means no limit.
  const bool screenshot = !options.screenshotPath.empty();
  const int frameLimit = options.frames > 0 ? options.frames : (screenshot ? 1 : 0);
  StatsWindow total, recent;
  const Clock::time_point start = Clock::now();
  Clock::time_point last = start, recentStart = start;
  int frame = 0;
  bool running = true, ok = true, focused = true, hidden = false;
};

}  // namespace

int RunGameLoop(engine::World& world, const LoopOptions& options) {
  // Both lambdas share ownership, so the loop lives for as long as RunFrames keeps either of them.
  auto loop = std::make_shared<GameLoop>(world, options);
  if (!loop->Open()) return 1;
  return RunFrames([loop] { return loop->Frame(); }, [loop] { return loop->Finish(); });
}

}  // namespace frontend
