// Button bindings and the slow-movement type, exactly the 108 bytes of "Save/Key.zolb".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "input/buttons.h"

namespace qv {

struct KeyBindings {
  static constexpr size_t kBytes = 108;
  int32_t padBit[kButtonCount] = {};
  int32_t keyCode[kButtonCount] = {};
  uint8_t slowType = 0;  // 0 slow while held, 1 each press toggles
};

extern KeyBindings KeyConfig;

inline constexpr const char* kKeyPath = "Save/Key.zolb";

void ResetBindings();
std::vector<uint8_t> EncodeKeyConfig(const KeyBindings& k);
// Overlays the bytes given onto `k`; a short file changes only the bytes it holds. A binding
// the binding screen could not make keeps its default. Returns what was damaged ("" for
// a file as the game writes it).
std::string DecodeKeyConfig(const uint8_t* bytes, size_t size, KeyBindings& k);
// A damaged file is reported (the debug text, and once to the player).
void LoadKeyConfig(const std::string& path = kKeyPath);
bool SaveKeyConfig(const std::string& path = kKeyPath);
// Writes the bindings only when they differ from what the file holds (as loaded or last
// written), so a change survives a crash and an unchanged set writes nothing. True when the
// file holds the bindings afterwards.
bool SaveKeyConfigIfChanged(const std::string& path = kKeyPath);

// F11 switches full screen in every scene, so it is never bound.
inline constexpr int32_t kFullscreenKey = 87;

// What a capture did: nothing was down, bound, bound by swapping with another button that
// may not share it (the first such button), or refused (the full-screen key).
struct BindResult {
  enum Kind { kNothing, kBound, kSwapped, kRefused } kind = kNothing;
  int swappedWith = -1;
};
// Bind the pad button or key that is down now to `button` (the key-binding screen). A
// binding never doubles one of a button that acts on the same screen: the two swap.
BindResult CapturePad(int button, uint32_t padWord);
BindResult CaptureKey(int button, const uint8_t keys[256]);

// A binding from a damaged file may name a bit or key that does not exist: never down.
inline bool PadBitDown(uint32_t word, int32_t bit) { return bit >= 0 && bit < 32 && ((word >> bit) & 1u); }
inline bool KeyDown(const uint8_t keys[256], int32_t code) { return code >= 0 && code < 256 && keys[code]; }

}  // namespace qv
