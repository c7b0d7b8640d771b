/*
 * Loads a boss's pictures into an image group of their own, which copies of the object share.
 */
#include "bosses/boss_pictures.h"

namespace qv {

BossPictures::BossPictures(std::initializer_list<const char*> files)
    : pages_(std::make_shared<plat::OwnedImageGroup>()) {
  plat::SetImageGroup(pages_->group);
  // A failed load takes its place too, so n keeps matching the file order.
  for (const char* file : files) pictures_.push_back(plat::LoadImage(file));
  plat::SetImageGroup(0);
}

plat::Image BossPictures::At(size_t n) const { return n < pictures_.size() ? pictures_[n] : plat::Image{}; }

}  // namespace qv
