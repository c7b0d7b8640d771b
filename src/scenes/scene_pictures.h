// Pictures a screen loads for itself (the achievement icons, the endings), with the one
// message a missing file gives.
#pragma once
#include <string>
#include <vector>

#include "platform/gfx.h"

namespace qv {

// Alpha blending at an opacity that the endings' counters may run past 0..255.
void SetOpacity(int alpha);

struct CellSheet {
  const char* file;
  int total, cols, rows, w, h;
};
// The cells of a sheet; a missing or short file leaves invalid cells (drawn as nothing)
// and writes "图像加载失败" with the file's name.
std::vector<plat::Image> LoadSheet(const CellSheet& sheet);
plat::Image LoadWhole(const char* file);

}  // namespace qv
