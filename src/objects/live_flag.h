// An object's alive flag. In a pool it also keeps the pool's bitmap of used slots in step,
// whoever writes it, so that the pool finds a free slot without reading every object.
#pragma once
#include <cstdint>

namespace qv {

class LiveFlag {
 public:
  LiveFlag() = default;
  // A copy belongs to no pool; an assignment keeps the pool the flag belongs to.
  LiveFlag(const LiveFlag& other) : on_(other.on_) {}
  LiveFlag& operator=(const LiveFlag& other) { return *this = other.on_; }
  LiveFlag& operator=(bool on) {
    on_ = on;
    if (word_) *word_ = on ? *word_ | bit_ : *word_ & ~bit_;
    return *this;
  }
  operator bool() const { return on_; }

  // Ties the flag to a bit of its pool's bitmap and sets that bit to the flag's value.
  void Bind(uint64_t* word, uint64_t bit) {
    word_ = word;
    bit_ = bit;
    *this = on_;
  }

 private:
  bool on_ = false;
  uint64_t* word_ = nullptr;
  uint64_t bit_ = 0;
};

}  // namespace qv
