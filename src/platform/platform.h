// Lifecycle of the platform: window, frame, clock, local time, question box.
// The game sees SDL and GL only through this folder's headers.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace plat {

enum class Backend { Null, GL };

struct WindowOptions {
  std::string title = "Quorvane";
  bool fullscreen = false;
  std::string iconPath;  // a data path; empty for none
};

// The game picture is always 800 x 600; the window shows it scaled with its aspect kept.
constexpr int kScreenW = 800;
constexpr int kScreenH = 600;

// Null: nothing is shown or heard, every drawing call is a no-op, but images keep their sizes.
// GL: an SDL window with an OpenGL 3.3 core context (SDL_VIDEODRIVER=offscreen works headless).
bool Init(Backend backend, const WindowOptions& options);
void Shutdown();
Backend CurrentBackend();
bool IsInitialised();

// Handles window events; false once the window has been asked to close.
bool ProcessMessages();
// Window focus as its events report it: a loss is held until taken, and a regain of focus
// before that drops it. The null back end has no window and never loses focus.
void NoteFocusChange(bool focused);
bool TakeFocusLoss();
// Switches between desktop full screen and a window. Pictures survive on this back end,
// but callers reload them anyway, as the game expects a switch to discard them.
void SetFullscreen(bool fullscreen);
bool IsFullscreen();
// Alt+Enter or F11 pressed since the last call: the player asks to switch, in any scene.
bool TakeFullscreenToggle();
// Shows the finished game picture in the window, then clears the picture for the next frame.
void Present();

// Runs `frame` once per 60 Hz tick until it returns false, then `finish`. The desktop loops
// here and returns after `finish`; a browser page calls back from its display's frames, so
// the caller must do nothing after this call that `finish` does not.
void RunFrameLoop(const std::function<bool()>& frame, const std::function<void()>& finish);

// Millisecond clock and sleep. With the virtual clock (the simulator) sleeping advances
// the clock at once, so paced code runs as fast as it can with the same arithmetic.
int NowMs();
void SleepMs(int ms);
void UseVirtualClock(bool on);

struct LocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
LocalTime NowLocal();

// A Yes/No question whose default (Return, Escape, closing the box) is No; No where no box
// can be shown (null back end, no display).
bool AskYesNo(const std::string& caption, const std::string& text);

}  // namespace plat

namespace plat {
// A seed for the generator at start-up: from the wall clock, or fixed under the virtual clock.
uint32_t StartupSeed();
}  // namespace plat
