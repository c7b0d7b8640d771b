// Fixed pools of objects: slots made once at start-up, handed out in rotation.
#pragma once
#include <array>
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

  bool IsUsed(int slot) const { return SlotLive(objects[size_t(slot)]); }

  // A free slot or -1. The search starts at the cursor and wraps once to slot 0, so a slot
  // freed just now is reused only after the cursor has come round to it.
  int FindFree() {
    int start = cursor, limit = capacity, i = cursor;
    while (i < limit) {
      if (!IsUsed(i)) {
        cursor = i + 1 == capacity ? 0 : i + 1;
        return i;
      }
      if (start > 0 && i == limit - 1) {
        i = 0;
        limit = start;
        start = 0;
      } else {
        ++i;
      }
      cursor = i;
    }
    if (cursor >= capacity) cursor = 0;
    return -1;
  }

  int cursor = 0;
  std::array<T, N> objects{};
};

}  // namespace qv
