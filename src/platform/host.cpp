// The desktop host: an OpenGL 3.3 core context, a window SDL can make full screen, a loop
// of its own and a message box for questions.
#include <SDL.h>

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

void ShowFullscreen(SDL_Window* window, bool fullscreen) {
  SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool FixedStartupSeed(uint32_t&) { return false; }

void WaitMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace detail

void RunFrameLoop(const std::function<bool()>& frame, const std::function<void()>& finish) {
  while (frame()) {
  }
  finish();
}

Answer AskYesNoCancel(const std::string& caption, const std::string& text) {
  // The box is asked before the window exists; it needs the video subsystem alone.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Answer::No;
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, "Yes"},
      {0, 1, "No"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 2, "Cancel"},
  };
  SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, nullptr, caption.c_str(), text.c_str(), 3,
                          buttons, nullptr};
  int hit = -1;
  if (SDL_ShowMessageBox(&data, &hit) != 0 || hit < 0) return Answer::No;
  return hit == 0 ? Answer::Yes : hit == 1 ? Answer::No : Answer::Cancel;
}

}  // namespace plat
