// The browser host: a WebGL2 context, full screen through the browser, a loop driven by the
// page's display frames at a fixed 60 ticks a second, and no blocking anywhere.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "platform/gfx.h"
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

// The page's settings for its tests: Module.qvSeed, a start-up seed, and Module.qvHeld, a
// loop that starts held (both set by the page before the game starts).
EM_JS(double, PageSeed, (), { return typeof Module.qvSeed === 'number' ? Module.qvSeed : -1; });
EM_JS(int, PageStartsHeld, (), { return Module.qvHeld ? 1 : 0; });

bool FixedStartupSeed(uint32_t& seed) {
  double s = PageSeed();
  if (s < 0) return false;
  seed = uint32_t(s);
  return true;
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
// Held, the asked ticks run as fast as they can, the page still answering between batches
// (the simulator, too, draws only the frames it shows).
constexpr int kMaxHeldTicksPerDisplayFrame = 120;

struct PageLoop {
  std::function<bool()> frame;
  std::function<void()> finish;
  double due = -1;
};

PageLoop g_loop;

// The page's tests hold the loop and ask for a number of ticks, so that a key
// pressed between two asks lands on a known tick and a picture shows a known frame;
// released, the loop keeps time again.
struct Stepping {
  bool held = false;
  int asked = 0;
  int ticks = 0;  // ticks run since the page started
};

Stepping g_stepping;

void End() {
  emscripten_cancel_main_loop();
  g_loop.finish();
}

bool RunTick() {
  if (!g_loop.frame()) {
    End();
    return false;
  }
  g_stepping.ticks += 1;
  return true;
}

// Runs up to `n` ticks and says how many ran. Only the last is drawn: the page shows one
// picture per display frame, and a slow renderer then costs pictures, not game speed.
int RunTicks(int n) {
  int ran = 0;
  while (ran < n) {
    SetDrawingEnabled(ran == n - 1);
    if (!RunTick()) break;
    ran += 1;
  }
  SetDrawingEnabled(true);
  return ran;
}

void OnDisplayFrame() {
  if (g_stepping.held) {
    int asked = std::min(g_stepping.asked, kMaxHeldTicksPerDisplayFrame);
    g_stepping.asked -= RunTicks(asked);
    return;
  }
  double now = emscripten_get_now();
  if (g_loop.due < 0 || now - g_loop.due > kMaxBehindMs) g_loop.due = now;
  int due = 0;
  while (due < kMaxTicksPerDisplayFrame && g_loop.due + due * kTickMs - now <= kEarlyMs) ++due;
  g_loop.due += RunTicks(due) * kTickMs;
}

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void qv_hold(int ticks) {
  g_stepping.held = true;
  g_stepping.asked += ticks;
}
EMSCRIPTEN_KEEPALIVE void qv_release() {
  g_stepping = Stepping{false, 0, g_stepping.ticks};
  g_loop.due = -1;
}
EMSCRIPTEN_KEEPALIVE int qv_pending() { return g_stepping.asked; }
EMSCRIPTEN_KEEPALIVE int qv_ticks() { return g_stepping.ticks; }
}

// The null back end has no display to follow (the simulator under node): a plain loop.
void RunFrameLoop(const std::function<bool()>& frame, const std::function<void()>& finish) {
  if (CurrentBackend() == Backend::Null) {
    while (frame()) {
    }
    finish();
    return;
  }
  g_loop = PageLoop{frame, finish};
  g_stepping.held = detail::PageStartsHeld() != 0;
  emscripten_set_main_loop(OnDisplayFrame, 0, 0);
}

// A page shows no blocking dialogs: the game starts in a window, and full screen is the
// player's choice in the options.
bool AskYesNo(const std::string&, const std::string&) { return false; }

}  // namespace plat
