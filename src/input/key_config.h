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

// Bind the pad button or key that is down now to `button` (the key-binding screen).
void CapturePad(int button, uint32_t padWord);
void CaptureKey(int button, const uint8_t keys[256]);

// A binding from a damaged file may name a bit or key that does not exist: never down.
inline bool PadBitDown(uint32_t word, int32_t bit) { return bit >= 0 && bit < 32 && ((word >> bit) & 1u); }
inline bool KeyDown(const uint8_t keys[256], int32_t code) { return code >= 0 && code < 256 && keys[code]; }

}  // namespace qv
