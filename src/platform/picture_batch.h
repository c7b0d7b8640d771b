// Many pictures loaded in one go: their cells are packed together, tallest first, into atlas
// pages no larger than what they hold.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx.h"

namespace plat {

struct PictureRequest {
  std::string file;
  // w 0: the whole picture is one cell. Otherwise `total` cells of w x h, `cols` a row,
  // row-major, as LoadDivImage cuts them.
  int total = 1, cols = 1, rows = 1, w = 0, h = 0;
  // Lower tiers are packed first: the pictures every frame of play draws go onto the first
  // page, so that the sprite batch seldom changes texture.
  int tier = 0;
};

struct PictureCells {
  std::vector<Image> cells;  // one per cell (a single one for a whole picture)
  bool whole = false;        // every cell was cut; the reason is in the debug text otherwise
};

// Into the current image group, one entry per request in request order; the same handles,
// messages and defaults as LoadImage and LoadDivImage give one at a time. With `glyphRoom`
// the pages keep room for the glyph cache beside the lowest tier, and text moves there.
std::vector<PictureCells> LoadPictures(const std::vector<PictureRequest>& requests, bool glyphRoom = false);

// Starts decoding these pictures, and working out how the start-up pages would pack them, on
// threads of their own, so that a LoadPictures of the same requests later (into the start-up
// pages) only uploads them: the pictures of play, prepared while the menus run. Their pixels
// are held until then, or until ReleaseAllImages.
void PreparePicturesAhead(const std::vector<PictureRequest>& requests, bool glyphRoom);
// Makes the next page texture of the pictures prepared ahead, once their plan is ready, and
// says whether it made one; the frame loop calls it after each frame it shows, so that their
// load makes no page itself.
bool MakePageAhead();

// The image group loads go into (SetImageGroup chooses it).
uint32_t CurrentImageGroup();

}  // namespace plat
