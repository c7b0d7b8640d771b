#include "scenes/scene_pictures.h"

#include <algorithm>

#include "assets/pictures_in_language.h"
#include "platform/debug_text.h"

namespace qv {

void SetOpacity(int alpha) { plat::SetBlend(plat::kBlendAlpha, std::clamp(alpha, 0, 255)); }

std::vector<plat::Image> ScenePictures::Sheet(const CellSheet& s) {
  std::vector<plat::Image> cells;
  plat::SetImageGroup(group_);
  bool whole = plat::LoadDivImage(PictureInLanguage(s.file), s.total, s.cols, s.rows, s.w, s.h, cells);
  plat::SetImageGroup(0);
  if (!whole) plat::DebugLine(std::string("图像加载失败 ") + s.file);
  return cells;
}

plat::Image ScenePictures::Whole(const char* file) {
  plat::SetImageGroup(group_);
  plat::Image img = plat::LoadImage(PictureInLanguage(file));
  plat::SetImageGroup(0);
  if (!img.valid()) plat::DebugLine(std::string("图像加载失败 ") + file);
  return img;
}

}  // namespace qv
