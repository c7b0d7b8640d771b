// What the platform holds in memory for the game's pictures, text, models and sounds: the
// memory report (tools/memory) reads it to break the resident size down.
#pragma once
#include <cstdint>
#include <vector>

namespace plat {

// An atlas page or a texture of its own, of any image group.
struct PageUse {
  uint32_t group = 0;
  int w = 0, h = 0;
  int cells = 0;
  long long cellPixels = 0;  // what the cells cover, gutters not counted
  bool own = false;          // a picture too large for a page
};
std::vector<PageUse> ImagePageUse();

struct HeldBytes {
  int count = 0;
  long long bytes = 0;
};
HeldBytes GlyphPageUse();     // the glyph cache's own pages (not room kept in an atlas page)
HeldBytes ModelTextureUse();  // model textures
HeldBytes EffectSoundUse();   // decoded sound effects
HeldBytes MusicFileUse();     // music files read whole (mapped ones are not counted)

}  // namespace plat
