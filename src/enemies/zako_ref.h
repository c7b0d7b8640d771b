// A reference to an enemy or boss that may outlive it: a homing shot's target, the
// hit-point bar's subject. It names the pool slot and the life of that slot, so it reads as
// none once the slot holds another object (or a boss has been replaced), and it never
// points at freed memory.
#pragma once
#include <cstdint>

#include "objects/fields.h"

namespace qv {

class C_ZakoObj;

class ZakoRef {
 public:
  static ZakoRef To(C_ZakoObj* target);
  // The object while its slot still holds the same life of it (alive or just dead, as the
  // reader decides); null when it is gone or nothing was set.
  C_ZakoObj* Get() const;
  // The object while it is still in play: not killed, not gone off the field, not taken
  // down with its leader. What a homing shot may chase.
  C_ZakoObj* GetInPlay() const;
  // Whether a reference was set, even one whose object is gone since.
  bool IsSet() const { return pool != kNone; }
  bool operator==(const ZakoRef&) const = default;

  // The ticket is a count of list entries, which a replay need not repeat: what counts is
  // the slot and whether that life of it is still there.
  template <class V>
  void Fields(V& v) const {
    v("pool", pool);
    v("slot", slot);
    v("present", Get() != nullptr);
    v("ticket", ticket, Hashed::kNo);
  }

 private:
  enum Pool : int8_t { kNone, kZako, kBoss };
  Pool pool = kNone;
  int16_t slot = 0;
  uint32_t ticket = 0;
};

}  // namespace qv
