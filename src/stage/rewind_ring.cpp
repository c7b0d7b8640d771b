#include "stage/rewind_ring.h"

#include <algorithm>
#include <iterator>

namespace qv {

namespace {
// The chapter's start and its first stretch are always there to go back to.
constexpr size_t kFewestMoments = 2;
}  // namespace

RewindRing::RewindRing(int spacing, size_t budgetBytes, size_t bytesEach)
    : firstSpacing_(std::max(spacing, 1)),
      spacing_(firstSpacing_),
      capacity_(std::max(kFewestMoments, budgetBytes / std::max<size_t>(bytesEach, 1))) {}

bool RewindRing::Due(int frame) const {
  if (frame < 0) return false;
  int stretch = frame - frame % spacing_;
  auto it = kept_.lower_bound(stretch);
  return it == kept_.end() || it->first >= stretch + spacing_;
}

void RewindRing::Keep(int frame) {
  KeptMoment& m = kept_[frame];
  m.frame = frame;
  m.world = WorldSnapshot::Take();
  m.music = CurrentMusicPlace();
  if (kept_.size() > capacity_) Thin();
}

void RewindRing::Thin() {
  while (kept_.size() > capacity_) {
    spacing_ *= 2;
    int lastStretch = -1;
    for (auto it = kept_.begin(); it != kept_.end();) {
      int stretch = it->first / spacing_;
      if (stretch == lastStretch) {
        it = kept_.erase(it);
      } else {
        lastStretch = stretch;
        ++it;
      }
    }
  }
}

const KeptMoment* RewindRing::AtOrBefore(int frame) const {
  auto it = kept_.upper_bound(frame);
  return it == kept_.begin() ? nullptr : &std::prev(it)->second;
}

const KeptMoment* RewindRing::After(int frame) const {
  auto it = kept_.upper_bound(frame);
  return it == kept_.end() ? nullptr : &it->second;
}

void RewindRing::Clear() {
  kept_.clear();
  spacing_ = firstSpacing_;
}

}  // namespace qv
