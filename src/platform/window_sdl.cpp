// The SDL side of the platform: window, GL context, events, clock, local time, question box.
#include <SDL.h>
#include <stb_image.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/backend.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/picture_batch.h"
#include "platform/input_internal.h"
#include "platform/platform.h"

namespace plat {
namespace {

struct WindowState {
  bool initialised = false;
  Backend backend = Backend::Null;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool fullscreen = false;
  bool closing = false;
  bool toggleAsked = false;
};

// Kept apart from the window, which Init and Shutdown replace.
struct FocusState {
  // Set by a loss and cleared by a gain, so a loss regained before TakeFocusLoss runs goes
  // unreported.
  bool lossPending = false;
};

// Init and Shutdown leave this alone, so a virtual clock can be chosen before Init and outlasts a
// restart.
struct ClockState {
  bool virtualClock = false;
  int64_t virtualMs = 0;
};

WindowState w;
FocusState focus;
ClockState clk;

// Needs w.window. A missing or undecodable picture is passed over, and the window keeps its
// default icon.
void SetIcon(const std::string& dataPath) {
  if (dataPath.empty()) return;
  std::vector<uint8_t> bytes;
  if (!ReadDataFile(dataPath, bytes)) return;
  int iw, ih, comp;
  stbi_uc* px = stbi_load_from_memory(bytes.data(), int(bytes.size()), &iw, &ih, &comp, 4);
  if (!px) return;
  // The surface borrows px instead of copying it, so the pixels are freed only after the surface.
  // Four channels were forced on load, hence a pitch of iw * 4.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px, iw, ih, 32, iw * 4, SDL_PIXELFORMAT_RGBA32);
  if (s) {
    SDL_SetWindowIcon(w.window, s);
    SDL_FreeSurface(s);
  }
  stbi_image_free(px);
}

bool AsksFullscreenToggle(const SDL_KeyboardEvent& k) {
  if (k.repeat) return false;
  bool altEnter = (k.keysym.scancode == SDL_SCANCODE_RETURN || k.keysym.scancode == SDL_SCANCODE_KP_ENTER) &&
                  (k.keysym.mod & KMOD_ALT);
  return altEnter || k.keysym.scancode == SDL_SCANCODE_F11;
}

}  // namespace

bool Init(Backend backend, const WindowOptions& options) {
  if (w.initialised) return true;
  w = WindowState{};
  w.backend = backend;
  if (backend == Backend::Null) {
    w.initialised = true;
    return true;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK) != 0) return false;
  detail::RequestGLContext();
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
  w.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              kScreenW, kScreenH, flags);
  if (!w.window) {
    SDL_Quit();
    return false;
  }
  w.context = SDL_GL_CreateContext(w.window);
  if (!w.context) {
    SDL_DestroyWindow(w.window);
    SDL_Quit();
    return false;
  }
  SDL_GL_SetSwapInterval(1);
  if (options.fullscreen) {
    detail::ShowFullscreen(w.window, true);
    w.fullscreen = true;
  }
  if (!detail::StartGL(w.window)) {
    SDL_GL_DeleteContext(w.context);
    SDL_DestroyWindow(w.window);
    SDL_Quit();
    return false;
  }
  SetIcon(options.iconPath);
  // SDL starts with text input on; only the name entry wants it (and an input method's window).
  SDL_StopTextInput();
  detail::OpenPads();
  w.initialised = true;
  return true;
}

// StopGL needs a live context, so it comes before the context is deleted, and the context goes
// before its window.
void Shutdown() {
  if (!w.initialised) return;
  if (w.backend == Backend::GL) {
    detail::ClosePads();
    detail::StopGL();
    SDL_GL_DeleteContext(w.context);
    SDL_DestroyWindow(w.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
  }
  w = WindowState{};
}

Backend CurrentBackend() { return w.backend; }
bool IsInitialised() { return w.initialised; }

bool ProcessMessages() {
  if (w.backend != Backend::GL) return !w.closing;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        w.closing = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) NoteFocusChange(false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) NoteFocusChange(true);
        break;
      case SDL_KEYDOWN:
        if (AsksFullscreenToggle(e.key)) w.toggleAsked = true;
        detail::NoteTypingEvent(e);
        break;
      case SDL_TEXTINPUT:
      case SDL_TEXTEDITING:
        detail::NoteTypingEvent(e);
        break;
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED:
      case SDL_JOYDEVICEADDED:
      case SDL_JOYDEVICEREMOVED:
        detail::OpenPads();
        break;
      default:
        break;
    }
  }
  return !w.closing;
}

void NoteFocusChange(bool focused) { focus.lossPending = !focused; }

// Reading clears the flag, so one loss is reported once.
bool TakeFocusLoss() {
  bool lost = focus.lossPending;
  focus.lossPending = false;
  return lost;
}

void SetFullscreen(bool fullscreen) {
  if (w.backend == Backend::GL && w.window && fullscreen != w.fullscreen) detail::ShowFullscreen(w.window, fullscreen);
  w.fullscreen = fullscreen;
}

bool IsFullscreen() { return w.fullscreen; }

bool TakeFullscreenToggle() {
  bool asked = w.toggleAsked;
  w.toggleAsked = false;
  return asked;
}

void Present() {
  if (w.backend == Backend::GL && detail::GLActive()) {
    int dw = kScreenW, dh = kScreenH;
    SDL_GL_GetDrawableSize(w.window, &dw, &dh);
    detail::PresentGL(dw, dh);
    MakePageAhead();
  }
  ResetDrawStats();
}

int NowMs() {
  if (clk.virtualClock) return int(clk.virtualMs);
  // Keeping 31 bits makes the int non-negative; it wraps to 0 after 2^31 ms, about 24.8 days.
  return int(SDL_GetTicks64() & 0x7FFFFFFF);
}

void SleepMs(int ms) {
  if (ms <= 0) return;
  if (clk.virtualClock) {
    clk.virtualMs += ms;
    return;
  }
  detail::WaitMs(ms);
}

void UseVirtualClock(bool on) {
  clk.virtualClock = on;
  clk.virtualMs = 1;  // a stamp of 0 means "no frame yet" to the pacing
}

// The tm fields count years from 1900 and months from 0, so 100 and 0 become 2000 and 1.
LocalTime NowLocal() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace plat

namespace plat {
uint32_t StartupSeed() {
  if (clk.virtualClock) return uint32_t(clk.virtualMs);
  if (uint32_t fixed; detail::FixedStartupSeed(fixed)) return fixed;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}
}  // namespace plat
