// Raw input devices: the first pad's button word and the keyboard by DirectInput scan code.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

// Bits 0..3: down, left, right, up (d-pad or left stick); bits 4 and up: buttons in order.
uint32_t PadWord();
// Fills 256 entries, 1 where the key with that DirectInput scan code is down.
void KeyState(uint8_t keys[256]);

// What the keyboard typed since the last TakeTypedText: text as the window's text events give
// it (an input method's committed text included) and the editing keys. Only collected
// between StartTextInput and StopTextInput (an input method's window shows only then).
struct TypedText {
  std::string text;  // UTF-8
  int backspaces = 0;
  bool enter = false;
  bool composing = false;  // an input method holds text not yet committed
};
void StartTextInput();
void StopTextInput();
TypedText TakeTypedText();
// Tests: typing as if from the keyboard, taken by the next TakeTypedText.
void InjectTypedText(const TypedText& typed);

// Used by the simulator and tests: extra pad bits and keys held down as if pressed.
void SetInjectedPad(uint32_t word);
void SetInjectedKey(int code, bool down);
void ClearInjectedInput();

}  // namespace plat
