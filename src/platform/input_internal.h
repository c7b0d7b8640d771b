// Internal to the platform: pad hot-plugging, driven by the window's events.
#pragma once

namespace plat::detail {
void OpenPads();
void ClosePads();
}  // namespace plat::detail
