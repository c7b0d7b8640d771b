// The pools of enemy bullets and lasers. At the height of a fight they are full while
// dozens of emitters keep firing, and each failed search walks every slot; so the pool
// remembers a search that found no free slot until one of its objects leaves it. Objects
// leave only through their own update (which reports it when it returns false, also for an
// object another one has killed) or Init.
#pragma once
#include "objects/obj_pool.h"

namespace qv {

template <class T, int N>
class ShotPool : public C_MasterBase<T, N> {
 public:
  // FindFree, answered from memory while the pool is known to be full: a failed search
  // leaves the cursor where it was, so the answer is the same.
  int TakeFreeSlot() {
    if (knownFull) return -1;
    int slot = this->FindFree();
    knownFull = slot < 0;
    if (slot >= 0) taken += 1;
    return slot;
  }
  void NoteRemoved() { knownFull = false; }

  // How many slots have been handed out: a broad phase built over the pool learns by it
  // that no shot has joined since.
  uint64_t taken = 0;

 private:
  bool knownFull = false;
};

}  // namespace qv
