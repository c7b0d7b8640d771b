// Internal to the platform: what the desktop and the browser do differently with the same
// SDL window (host.cpp, host_web.cpp).
#pragma once

struct SDL_Window;

namespace plat::detail {

// Sets SDL's GL attributes for the context this host draws with, before the window is made.
void RequestGLContext();
void ShowFullscreen(SDL_Window* window, bool fullscreen);
// A real wait; the browser never blocks its page, so there it returns at once.
void WaitMs(int ms);

}  // namespace plat::detail
