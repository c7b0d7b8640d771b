#include "bosses/boss_pictures.h"

#include "platform/picture_batch.h"

namespace qv {

// One batch, so that a boss's pictures share a page and draw without breaking the batch.
BossPictures::BossPictures(std::initializer_list<const char*> files)
    : pages_(std::make_shared<plat::OwnedImageGroup>()) {
  std::vector<plat::PictureRequest> requests;
  for (const char* file : files) requests.push_back(plat::PictureRequest{file});
  plat::SetImageGroup(pages_->group);
  for (plat::PictureCells& loaded : plat::LoadPictures(requests)) pictures_.push_back(loaded.cells[0]);
  plat::SetImageGroup(0);
}

plat::Image BossPictures::At(size_t n) const { return n < pictures_.size() ? pictures_[n] : plat::Image{}; }

}  // namespace qv
