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

// The pictures one screen loads for itself, in pages of their own that are freed with it,
// so visiting the screen again does not grow the atlas. A missing or short file leaves
// invalid cells (drawn as nothing) and writes "图像加载失败" with the file's name.
class ScenePictures {
 public:
  ScenePictures() : group_(plat::NewImageGroup()) {}
  ~ScenePictures() { plat::ReleaseImageGroup(group_); }
  ScenePictures(const ScenePictures&) = delete;
  ScenePictures& operator=(const ScenePictures&) = delete;

  std::vector<plat::Image> Sheet(const CellSheet& sheet);
  plat::Image Whole(const char* file);

 private:
  uint32_t group_;
};

}  // namespace qv
