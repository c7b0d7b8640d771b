// The 13 virtual buttons: live hold counts for menus, game-side ones for the game logic.
#pragma once
#include <cstdint>

namespace qv {

enum Button : int {
  kBtnDown = 0,
  kBtnLeft,
  kBtnRight,
  kBtnUp,
  kBtnShot,
  kBtnBackShot,
  kBtnKaihou,
  kBtnSwitch,
  kBtnSlow,
  kBtnPause,
  kBtnConfirm,
  kBtnCancel,
  kBtnSpare,
  kButtonCount
};

constexpr int kHoldCap = 999;

struct InputState {
  int ButtonHold[kButtonCount] = {};
  int ButtonMask = 0;
  int GameHold[kButtonCount] = {};
  int GameMask = 0;
};

extern InputState input;

// Once per frame: the first pad and the keyboard through the bindings.
void PollInput();
void ResetInput();
// Virtual buttons held as if by the player, whatever the bindings (the simulator's scripts).
void SetInjectedButtons(int mask);

inline bool Pressed(int button) { return input.ButtonHold[button] == 1; }
// Advances a hold count by one frame of the button being down or up.
inline void StepHold(int& hold, bool down) { hold = down ? (hold < kHoldCap ? hold + 1 : hold) : 0; }

}  // namespace qv
