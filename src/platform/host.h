// Internal to the platform: what the desktop and the browser do differently with the same
// SDL window (host.cpp, host_web.cpp).
#pragma once
#include <cstddef>
#include <cstdint>
#include <future>

struct SDL_Window;

namespace plat::detail {

// Sets SDL's GL attributes for the context this host draws with, before the window is made.
void RequestGLContext();
void ShowFullscreen(SDL_Window* window, bool fullscreen);
// A start-up seed the host fixes instead of the clock's (the page's tests, which replay a
// scripted run of the simulator and so need its seed); false on the desktop.
bool FixedStartupSeed(uint32_t& seed);
// A real wait; the browser never blocks its page, so there it returns at once.
void WaitMs(int ms);

// Pictures decode on threads of their own on the desktop; a page has no threads, so there
// each decodes when it is taken.
#ifdef __EMSCRIPTEN__
inline constexpr std::launch kDecodeLaunch = std::launch::deferred;
#else
inline constexpr std::launch kDecodeLaunch = std::launch::async;
#endif

}  // namespace plat::detail

#ifdef __EMSCRIPTEN__
// A page's memory never shrinks, so there is nothing to give back.
inline int malloc_trim(size_t) { return 0; }
#endif

namespace plat::detail {

}  // namespace plat::detail
