#include "world/world_hash.h"

#include <cstring>

#include "world/world_fields.h"

namespace qv {

namespace {

// FNV-1a over the values' bytes; doubles by their bits, so any difference shows.
class Hasher : public FieldWalker<Hasher> {
 public:
  explicit Hasher(bool replay) : replay_(replay) {}

  // In a replay's hash, what the replay sets up differently counts as zero.
  template <class T>
  void Leaf(const char*, const T& value, Hashed use) {
    if (use == Hashed::kNo) return;
    T counted = use == Hashed::kNotInReplay && replay_ ? T{} : value;
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &counted, sizeof(T));
    for (unsigned char b : bytes) h_ = (h_ ^ b) * 1099511628211ull;
  }
  void Open(const char*) {}
  void OpenIndex(size_t) {}
  void Close() {}

  uint64_t Value() const { return h_; }

 private:
  bool replay_;
  uint64_t h_ = 14695981039346656037ull;
};

uint64_t HashOf(bool replay) {
  Hasher h(replay);
  WorldFields(h);
  return h.Value();
}

}  // namespace

uint64_t WorldHash() { return HashOf(false); }

uint64_t ReplayHash() { return HashOf(true); }

}  // namespace qv
