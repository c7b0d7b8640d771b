// Pictures a boss loads for itself beyond the tables (wings, a ring of seals): pages of
// their own, freed when the last copy of the boss goes, so each fight does not grow the
// atlas. A missing file draws as nothing (the loader reports it once).
#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/gfx.h"

namespace qv {

class BossPictures {
 public:
  BossPictures() = default;
  // Loads each file whole, in order.
  explicit BossPictures(std::initializer_list<const char*> files);
  // The n-th picture; invalid when it failed to load or n is out of range.
  plat::Image At(size_t n) const;

 private:
  std::shared_ptr<plat::OwnedImageGroup> pages_;
  std::vector<plat::Image> pictures_;
};

}  // namespace qv
