// Raw input devices: the first pad's button word and the keyboard by DirectInput scan code.
#pragma once
#include <cstdint>

namespace plat {

// Bits 0..3: down, left, right, up (d-pad or left stick); bits 4 and up: buttons in order.
uint32_t PadWord();
// Fills 256 entries, 1 where the key with that DirectInput scan code is down.
void KeyState(uint8_t keys[256]);

// Used by the simulator and tests: extra pad bits and keys held down as if pressed.
void SetInjectedPad(uint32_t word);
void SetInjectedKey(int code, bool down);
void ClearInjectedInput();

}  // namespace plat
