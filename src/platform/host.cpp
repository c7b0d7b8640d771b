// The desktop host: an OpenGL 3.3 core context, a window SDL can make full screen, a loop
// of its own and a message box for questions.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/host.h"
#include "platform/platform.h"

namespace plat {

namespace detail {

void RequestGLContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
}

// Full screen is asked of the window manager, but first the window itself is made to cover
// the display, borderless: without a window manager nothing would honour the request, and
// the window would stay as it was while SDL (and so the drawable size) took it for the
// display's. Back in a window, the size and place are set again for the same reason.
void ShowFullscreen(SDL_Window* window, bool fullscreen) {
  if (fullscreen) {
    SDL_Rect bounds{0, 0, kScreenW, kScreenH};
    SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &bounds);
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, kScreenW, kScreenH);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

bool FixedStartupSeed(uint32_t&) { return false; }

void WaitMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace detail

void RunFrameLoop(const std::function<bool()>& frame, const std::function<void()>& finish) {
  while (frame()) {
  }
  finish();
}

bool AskYesNo(const std::string& caption, const std::string& text) {
  // The box is asked before the window exists; it needs the video subsystem alone.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // No is what a stray key or a closed box gives: the safe answer, never an exit.
  const SDL_MessageBoxButtonData buttons[] = {
      {0, 0, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 1, "No"},
  };
  SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, nullptr, caption.c_str(), text.c_str(), 2,
                          buttons, nullptr};
  int hit = -1;
  return SDL_ShowMessageBox(&data, &hit) == 0 && hit == 0;
}

}  // namespace plat
