/*
 * Merges the pad, the keyboard and the injected buttons into hold counts and a bit mask. Poll once
 * a frame: a second poll would raise a new press from 1 to 2, and Pressed would miss it.
 */
#include "input/buttons.h"

#include "input/key_config.h"
#include "platform/input_dev.h"

namespace qv {

InputState input;

namespace {
int g_injected = 0;
}

void PollInput() {
  uint32_t pad = plat::PadWord();
  uint8_t keys[256];
  plat::KeyState(keys);
  input.ButtonMask = 0;
  for (int i = 0; i < kButtonCount; ++i) {
    bool down = PadBitDown(pad, KeyConfig.padBit[i]) || KeyDown(keys, KeyConfig.keyCode[i]) ||
                ((g_injected >> i) & 1);
    if (down) input.ButtonMask |= 1 << i;
    StepHold(input.ButtonHold[i], down);
  }
}

// A button still held counts from 1 again at the next poll, so it reads as newly pressed.
void ResetInput() {
  for (int i = 0; i < kButtonCount; ++i) {
    input.ButtonHold[i] = 0;
    input.GameHold[i] = 0;
  }
}

void SetInjectedButtons(int mask) { g_injected = mask; }

}  // namespace qv
