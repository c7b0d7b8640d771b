// The browser host: a WebGL2 context, full screen through the browser, a loop driven by the
// page's display frames at a fixed 60 ticks a second, and no blocking anywhere.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/host.h"
#include "platform/platform.h"

namespace plat {

namespace detail {

void RequestGLContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
}

// A page may enter full screen only inside a key or mouse handler, and the game's input is
// read later, from the frame: the request waits for the player's next key or click.
void ShowFullscreen(SDL_Window*, bool fullscreen) {
  if (!fullscreen) {
    emscripten_exit_fullscreen();
    return;
  }
  EmscriptenFullscreenStrategy strategy{};
  strategy.scaleMode = EMSCRIPTEN_FULLSCREEN_SCALE_ASPECT;
  strategy.canvasResolutionScaleMode = EMSCRIPTEN_FULLSCREEN_CANVAS_SCALE_STDDEF;
  strategy.filteringMode = EMSCRIPTEN_FULLSCREEN_FILTERING_DEFAULT;
  emscripten_request_fullscreen_strategy("#canvas", EM_TRUE, &strategy);
}

void WaitMs(int) {}

}  // namespace detail

namespace {

constexpr double kTickMs = 1000.0 / 60.0;
// A display frame this close before a tick is due runs it: display frames jitter by a few
// milliseconds, and waiting for the next one would drop a tick.
constexpr double kEarlyMs = 4.0;
// After a hidden tab or a long stall the game goes on from now rather than catching up.
constexpr double kMaxBehindMs = 100.0;
// Ticks one display frame may run when the display is slower than 60 Hz.
constexpr int kMaxTicksPerDisplayFrame = 4;

struct PageLoop {
  std::function<bool()> frame;
  std::function<void()> finish;
  double due = -1;
};

PageLoop g_loop;

void End() {
  emscripten_cancel_main_loop();
  g_loop.finish();
}

void OnDisplayFrame() {
  double now = emscripten_get_now();
  if (g_loop.due < 0 || now - g_loop.due > kMaxBehindMs) g_loop.due = now;
  for (int run = 0; run < kMaxTicksPerDisplayFrame && g_loop.due - now <= kEarlyMs; ++run) {
    if (!g_loop.frame()) return End();
    g_loop.due += kTickMs;
  }
}

}  // namespace

// The null back end has no display to follow (the simulator under node): a plain loop.
void RunFrameLoop(const std::function<bool()>& frame, const std::function<void()>& finish) {
  if (CurrentBackend() == Backend::Null) {
    while (frame()) {
    }
    finish();
    return;
  }
  g_loop = PageLoop{frame, finish};
  emscripten_set_main_loop(OnDisplayFrame, 0, 0);
}

// A page shows no blocking dialogs: the game starts in a window, and full screen is the
// player's choice in the options.
Answer AskYesNoCancel(const std::string&, const std::string&) { return Answer::No; }

}  // namespace plat
