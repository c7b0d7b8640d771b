// The moments of a watched chapter kept to rewind to: the whole world and where the music
// stood, every so many frames, within a memory budget. Past the budget the spacing doubles
// and every other moment goes, so the whole chapter stays covered at a coarser grain.
#pragma once
#include <cstddef>
#include <map>

#include "sound/sound.h"
#include "world/snapshot.h"

namespace qv {

struct KeptMoment {
  int frame = 0;
  WorldSnapshot world;
  MusicPlace music;
};

class RewindRing {
 public:
  // `bytesEach`: what one moment holds (measured by the rewind benchmark).
  RewindRing(int spacing, size_t budgetBytes, size_t bytesEach);

  // Whether the world at `frame` should be kept: no moment yet in its stretch of the grid.
  bool Due(int frame) const;
  // Keeps the world as it is now, at `frame`.
  void Keep(int frame);
  // The latest moment at or before `frame`; null when none is.
  const KeptMoment* AtOrBefore(int frame) const;
  // The earliest moment after `frame`; null when none is.
  const KeptMoment* After(int frame) const;
  void Clear();

  int Spacing() const { return spacing_; }
  size_t Count() const { return kept_.size(); }
  size_t Capacity() const { return capacity_; }

 private:
  void Thin();

  int firstSpacing_;
  int spacing_;
  size_t capacity_;
  std::map<int, KeptMoment> kept_;
};

}  // namespace qv
