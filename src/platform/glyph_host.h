// Internal to the platform: the glyph cache may live in room that an atlas page keeps for it,
// so that text draws from the same texture as the pictures around it (the HUD's counters
// beside their icons) and the sprite batch does not break between them.
#pragma once
#include <cstdint>

namespace plat::detail {

// The room a batch of pictures can keep for glyphs: a chapter's HUD uses a row of it; the
// menus of play add a few more. Glyphs beyond it go to pages of the cache's own.
constexpr int kGlyphRoomW = 1024, kGlyphRoomH = 256;

// Glyphs go to (x, y, w, h) of `tex` from now on, and to pages of their own once that is
// full. The glyphs cached so far are dropped (and rendered again when next drawn).
void HostGlyphs(uint32_t tex, int x, int y, int w, int h);
// Before `tex` is freed: glyphs placed on it are dropped.
void ForgetGlyphsOn(uint32_t tex);

}  // namespace plat::detail
