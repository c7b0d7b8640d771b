// Fixed pools of objects: slots made once at start-up, handed out in rotation.
#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <memory>

namespace qv {

template <class T>
bool SlotLive(const T& object) {
  return object.alive;
}
template <class T>
bool SlotLive(const std::unique_ptr<T>& object) {
  return object && object->alive;
}

template <class T, int N>
class C_MasterBase {
 public:
  using value_type = T;
  static constexpr int capacity = N;

  C_MasterBase() { BindSlots(); }
  C_MasterBase(const C_MasterBase& other) : cursor(other.cursor), objects(other.objects) { BindSlots(); }
  // Each object's flag keeps its own pool's bit as it takes the other's value.
  C_MasterBase& operator=(const C_MasterBase& other) {
    cursor = other.cursor;
    objects = other.objects;
    return *this;
  }

  bool IsUsed(int slot) const { return SlotLive(objects[size_t(slot)]); }

  // A free slot or -1. The search starts at the cursor and wraps once to slot 0, so a slot
  // freed just now is reused only after the cursor has come round to it. A failed search
  // leaves the cursor where it was.
  int FindFree() {
    if (cursor >= capacity) {
      cursor = 0;
      return -1;
    }
    int slot = FirstFree(cursor, capacity);
    if (slot < 0) slot = FirstFree(0, cursor);
    if (slot >= 0) cursor = slot + 1 == capacity ? 0 : slot + 1;
    return slot;
  }

  // Calls f(object) for every used slot in slot order, as a walk over every slot that skips
  // the unused ones would; a slot that f frees or fills further on is skipped or reached
  // as there. A sparse pool costs only its used slots.
  template <class F>
  void ForEachUsed(F f) {
    VisitUsed(*this, f);
  }
  template <class F>
  void ForEachUsed(F f) const {
    VisitUsed(*this, f);
  }

  int cursor = 0;
  std::array<T, N> objects{};

 private:
  template <class Pool, class F>
  static void VisitUsed(Pool& pool, F& f) {
    if constexpr (!kTracked) {
      for (auto& object : pool.objects)
        if (SlotLive(object)) f(object);
    } else {
      for (int w = 0; w < kWords; ++w) {
        for (uint64_t bits = pool.used_[size_t(w)]; bits != 0;) {
          int bit = std::countr_zero(bits);
          f(pool.objects[size_t(w * 64 + bit)]);
          bits = bit == 63 ? 0 : pool.used_[size_t(w)] & (~uint64_t(0) << (bit + 1));
        }
      }
    }
  }

  // Objects whose alive flag is a LiveFlag keep the bitmap; others are read one by one.
  static constexpr bool kTracked = requires(T& t, uint64_t* word) { t.alive.Bind(word, uint64_t(1)); };
  static constexpr int kWords = (N + 63) / 64;

  void BindSlots() {
    if constexpr (kTracked) {
      for (int i = 0; i < N; ++i) objects[size_t(i)].alive.Bind(&used_[size_t(i / 64)], uint64_t(1) << (i % 64));
    }
  }

  // The first slot of [from, to) that is not in use, or -1; a word of the bitmap at a time.
  int FirstFree(int from, int to) const {
    if constexpr (!kTracked) {
      for (int i = from; i < to; ++i)
        if (!IsUsed(i)) return i;
      return -1;
    } else {
      for (int w = from / 64; w * 64 < to; ++w) {
        uint64_t free = ~used_[size_t(w)];
        if (w == from / 64) free &= ~uint64_t(0) << (from % 64);
        if (free == 0) continue;
        int slot = w * 64 + std::countr_zero(free);
        return slot < to ? slot : -1;
      }
      return -1;
    }
  }

  std::array<uint64_t, kWords> used_{};
};

}  // namespace qv
