// Pad word and keyboard state. Keys are read by DirectInput scan code, as the game stores
// them, through a table to SDL scancodes.
#include <SDL.h>

#include <cstring>

#include "platform/input_dev.h"
#include "platform/input_internal.h"
#include "platform/platform.h"

namespace plat {
namespace {

// One pair of the table below. Several codes may share a scancode: 13 and 144 both name the equals
// key, so pressing it sets both entries in KeyState.
struct DikMap {
  int dik;
  SDL_Scancode sc;
};

// DirectInput codes whose key sits at a layout-dependent place (^ @ : and the yen key)
// map to the key found at that place on a Japanese keyboard.
constexpr DikMap kDik[] = {
    {1, SDL_SCANCODE_ESCAPE}, {2, SDL_SCANCODE_1}, {3, SDL_SCANCODE_2}, {4, SDL_SCANCODE_3},
    {5, SDL_SCANCODE_4}, {6, SDL_SCANCODE_5}, {7, SDL_SCANCODE_6}, {8, SDL_SCANCODE_7},
    {9, SDL_SCANCODE_8}, {10, SDL_SCANCODE_9}, {11, SDL_SCANCODE_0}, {12, SDL_SCANCODE_MINUS},
    {13, SDL_SCANCODE_EQUALS}, {14, SDL_SCANCODE_BACKSPACE}, {15, SDL_SCANCODE_TAB},
    {16, SDL_SCANCODE_Q}, {17, SDL_SCANCODE_W}, {18, SDL_SCANCODE_E}, {19, SDL_SCANCODE_R},
    {20, SDL_SCANCODE_T}, {21, SDL_SCANCODE_Y}, {22, SDL_SCANCODE_U}, {23, SDL_SCANCODE_I},
    {24, SDL_SCANCODE_O}, {25, SDL_SCANCODE_P}, {26, SDL_SCANCODE_LEFTBRACKET},
    {27, SDL_SCANCODE_RIGHTBRACKET}, {28, SDL_SCANCODE_RETURN}, {29, SDL_SCANCODE_LCTRL},
    {30, SDL_SCANCODE_A}, {31, SDL_SCANCODE_S}, {32, SDL_SCANCODE_D}, {33, SDL_SCANCODE_F},
    {34, SDL_SCANCODE_G}, {35, SDL_SCANCODE_H}, {36, SDL_SCANCODE_J}, {37, SDL_SCANCODE_K},
    {38, SDL_SCANCODE_L}, {39, SDL_SCANCODE_SEMICOLON}, {40, SDL_SCANCODE_APOSTROPHE},
    {41, SDL_SCANCODE_GRAVE}, {42, SDL_SCANCODE_LSHIFT}, {43, SDL_SCANCODE_BACKSLASH},
    {44, SDL_SCANCODE_Z}, {45, SDL_SCANCODE_X}, {46, SDL_SCANCODE_C}, {47, SDL_SCANCODE_V},
    {48, SDL_SCANCODE_B}, {49, SDL_SCANCODE_N}, {50, SDL_SCANCODE_M}, {51, SDL_SCANCODE_COMMA},
    {52, SDL_SCANCODE_PERIOD}, {53, SDL_SCANCODE_SLASH}, {54, SDL_SCANCODE_RSHIFT},
    {55, SDL_SCANCODE_KP_MULTIPLY}, {56, SDL_SCANCODE_LALT}, {57, SDL_SCANCODE_SPACE},
    {58, SDL_SCANCODE_CAPSLOCK}, {59, SDL_SCANCODE_F1}, {60, SDL_SCANCODE_F2},
    {61, SDL_SCANCODE_F3}, {62, SDL_SCANCODE_F4}, {63, SDL_SCANCODE_F5}, {64, SDL_SCANCODE_F6},
    {65, SDL_SCANCODE_F7}, {66, SDL_SCANCODE_F8}, {67, SDL_SCANCODE_F9}, {68, SDL_SCANCODE_F10},
    {69, SDL_SCANCODE_NUMLOCKCLEAR}, {70, SDL_SCANCODE_SCROLLLOCK}, {71, SDL_SCANCODE_KP_7},
    {72, SDL_SCANCODE_KP_8}, {73, SDL_SCANCODE_KP_9}, {74, SDL_SCANCODE_KP_MINUS},
    {75, SDL_SCANCODE_KP_4}, {76, SDL_SCANCODE_KP_5}, {77, SDL_SCANCODE_KP_6},
    {78, SDL_SCANCODE_KP_PLUS}, {79, SDL_SCANCODE_KP_1}, {80, SDL_SCANCODE_KP_2},
    {81, SDL_SCANCODE_KP_3}, {82, SDL_SCANCODE_KP_0}, {83, SDL_SCANCODE_KP_PERIOD},
    {86, SDL_SCANCODE_NONUSBACKSLASH}, {87, SDL_SCANCODE_F11}, {88, SDL_SCANCODE_F12},
    {112, SDL_SCANCODE_INTERNATIONAL2}, {121, SDL_SCANCODE_INTERNATIONAL4},
    {123, SDL_SCANCODE_INTERNATIONAL5}, {125, SDL_SCANCODE_INTERNATIONAL3},
    {144, SDL_SCANCODE_EQUALS}, {145, SDL_SCANCODE_LEFTBRACKET}, {146, SDL_SCANCODE_APOSTROPHE},
    {156, SDL_SCANCODE_KP_ENTER}, {157, SDL_SCANCODE_RCTRL}, {181, SDL_SCANCODE_KP_DIVIDE},
    {183, SDL_SCANCODE_PRINTSCREEN}, {184, SDL_SCANCODE_RALT}, {197, SDL_SCANCODE_PAUSE},
    {199, SDL_SCANCODE_HOME}, {200, SDL_SCANCODE_UP}, {201, SDL_SCANCODE_PAGEUP},
    {203, SDL_SCANCODE_LEFT}, {205, SDL_SCANCODE_RIGHT}, {207, SDL_SCANCODE_END},
    {208, SDL_SCANCODE_DOWN}, {209, SDL_SCANCODE_PAGEDOWN}, {210, SDL_SCANCODE_INSERT},
    {211, SDL_SCANCODE_DELETE}, {219, SDL_SCANCODE_LGUI}, {220, SDL_SCANCODE_RGUI},
    {221, SDL_SCANCODE_APPLICATION},
};

// Pad buttons in the order they take bits 4, 5, 6, ...: the face buttons, the shoulders,
// the triggers (read as buttons), then back, start and the sticks.
constexpr SDL_GameControllerButton kPadButtons[] = {
    SDL_CONTROLLER_BUTTON_A,           SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,           SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_INVALID,     SDL_CONTROLLER_BUTTON_INVALID,  // the two triggers
    SDL_CONTROLLER_BUTTON_BACK,        SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,   SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_GUIDE,
};

// Roughly half of the axis range, which ends at 32767. Smaller stick movements count as centred,
// and the triggers use the same limit.
constexpr int kStickThreshold = 16000;

// At most one of g_pad and g_joy is open at a time. OpenPads sets them and ClosePads releases
// them.
SDL_GameController* g_pad = nullptr;
SDL_Joystick* g_joy = nullptr;  // a device without a controller mapping
// Injected bits and keys stay down until they are changed or cleared; reading them does not
// consume them.
uint32_t g_injectedPad = 0;
uint8_t g_injectedKeys[256] = {};

struct TypingState {
  bool on = false;
  TypedText pending;
};
TypingState g_typing;

// Builds the word for a device that SDL has a mapping for, so a button gets the same bit whatever
// the make of the pad. The d-pad and the left stick are merged.
uint32_t ControllerWord(SDL_GameController* c) {
  uint32_t word = 0;
  int ax = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
  int ay = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
  // SDL's vertical axis grows downwards, so a positive value is down. The four tests are
  // independent: the d-pad held left with the stick pushed right sets both bits, giving 6.
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN) || ay > kStickThreshold) word |= 1u;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT) || ax < -kStickThreshold) word |= 2u;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || ax > kStickThreshold) word |= 4u;
  if (SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP) || ay < -kStickThreshold) word |= 8u;
  for (int i = 0; i < int(std::size(kPadButtons)); ++i) {
    bool down;
    // Places 6 and 7 are the two invalid entries in kPadButtons. SDL reports triggers as axes, so
    // they are read here and take bits 10 and 11. Reordering the table means changing these
    // indices as well.
    if (i == 6 || i == 7) {
      auto axis = i == 6 ? SDL_CONTROLLER_AXIS_TRIGGERLEFT : SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
      down = SDL_GameControllerGetAxis(c, axis) > kStickThreshold;
    } else {
      down = SDL_GameControllerGetButton(c, kPadButtons[i]);
    }
    // The bit follows from the place in the table: the A button is bit 4, back at place 8 is bit
    // 12, and guide at place 12 is bit 16.
    if (down) word |= 1u << (4 + i);
  }
  return word;
}

// For devices without a mapping, buttons keep the device's own numbering, so the same bit may be a
// different button from one model to the next.
uint32_t JoystickWord(SDL_Joystick* j) {
  uint32_t word = 0;
  // Axes 0 and 1 are taken as the stick. A device lacking them, or lacking a hat, reads as
  // centred.
  int ax = SDL_JoystickNumAxes(j) > 0 ? SDL_JoystickGetAxis(j, 0) : 0;
  int ay = SDL_JoystickNumAxes(j) > 1 ? SDL_JoystickGetAxis(j, 1) : 0;
  Uint8 hat = SDL_JoystickNumHats(j) > 0 ? SDL_JoystickGetHat(j, 0) : 0;
  // The hat value is a bit mask, so a diagonal such as right and up passes two of these tests.
  if ((hat & SDL_HAT_DOWN) || ay > kStickThreshold) word |= 1u;
  if ((hat & SDL_HAT_LEFT) || ax < -kStickThreshold) word |= 2u;
  if ((hat & SDL_HAT_RIGHT) || ax > kStickThreshold) word |= 4u;
  if ((hat & SDL_HAT_UP) || ay < -kStickThreshold) word |= 8u;
  // Bits 4 to 31 leave room for 28 buttons. The last one shifts by 4 + 27 = 31, and one more would
  // shift past the width of the word.
  int buttons = std::min(SDL_JoystickNumButtons(j), 28);
  for (int b = 0; b < buttons; ++b)
    if (SDL_JoystickGetButton(j, b)) word |= 1u << (4 + b);
  return word;
}

}  // namespace

namespace detail {

// May be called with nothing open or twice in a row, since null handles are skipped and both are
// reset afterwards.
void ClosePads() {
  if (g_pad) SDL_GameControllerClose(g_pad);
  if (g_joy) SDL_JoystickClose(g_joy);
  g_pad = nullptr;
  g_joy = nullptr;
}

// The first device is "the first pad"; re-chosen whenever a device comes or goes.
void OpenPads() {
  // Releases the current device before the handles are overwritten. With no device connected both
  // stay null, and PadWord returns just the injected bits.
  ClosePads();
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_IsGameController(i)) {
      g_pad = SDL_GameControllerOpen(i);
      // If opening as a controller fails, the same device is tried as a plain joystick before
      // moving on to the next one.
      if (g_pad) return;
    }
    g_joy = SDL_JoystickOpen(i);
    if (g_joy) return;
  }
}

void NoteTypingEvent(const SDL_Event& e) {
  if (!g_typing.on) return;
  TypedText& t = g_typing.pending;
  switch (e.type) {
    case SDL_TEXTINPUT:
      t.text += e.text.text;
      t.composing = false;
      break;
    case SDL_TEXTEDITING: t.composing = e.edit.text[0] != '\0'; break;
    case SDL_KEYDOWN: {
      // While an input method composes, these keys edit its text, not the name; Alt+Enter
      // is the full-screen switch.
      if (t.composing || (e.key.keysym.mod & KMOD_ALT)) break;
      SDL_Scancode sc = e.key.keysym.scancode;
      if (sc == SDL_SCANCODE_BACKSPACE) t.backspaces += 1;
      if ((sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER) && !e.key.repeat) t.enter = true;
      break;
    }
    default: break;
  }
}

}  // namespace detail

void StartTextInput() {
  g_typing = TypingState{};
  g_typing.on = true;
  if (CurrentBackend() == Backend::GL) SDL_StartTextInput();
}

void StopTextInput() {
  if (CurrentBackend() == Backend::GL) SDL_StopTextInput();
  g_typing = TypingState{};
}

TypedText TakeTypedText() {
  TypedText t = g_typing.pending;
  g_typing.pending = TypedText{};
  g_typing.pending.composing = t.composing;  // the composition goes on until committed
  return t;
}

void InjectTypedText(const TypedText& typed) {
  g_typing.pending.text += typed.text;
  g_typing.pending.backspaces += typed.backspaces;
  g_typing.pending.enter = g_typing.pending.enter || typed.enter;
  g_typing.pending.composing = typed.composing;
}

// Injected bits are combined with the real ones, so injection can press a button but cannot
// release one that is held on the device.
uint32_t PadWord() {
  uint32_t word = g_injectedPad;
  if (g_pad) word |= ControllerWord(g_pad);
  else if (g_joy) word |= JoystickWord(g_joy);
  return word;
}

void KeyState(uint8_t keys[256]) {
  // Overwrites all 256 entries, so the caller need not clear the array. Real keys below only ever
  // add a 1, which leaves injected keys down.
  std::memcpy(keys, g_injectedKeys, 256);
  // Other back ends see the injected keys alone, so the real keyboard cannot disturb them.
  if (CurrentBackend() != Backend::GL) return;
  int n = 0;
  // The array belongs to SDL and must not be freed. It changes only as SDL processes events, and n
  // is its length, checked before each lookup.
  const Uint8* sdl = SDL_GetKeyboardState(&n);
  for (const DikMap& m : kDik)
    if (m.sc < n && sdl[m.sc]) keys[m.dik] = 1;
}

void SetInjectedPad(uint32_t word) { g_injectedPad = word; }
// The code is a DirectInput scan code, the index used by KeyState. Codes outside 0 to 255 are
// ignored, which keeps the write inside the array.
void SetInjectedKey(int code, bool down) {
  if (code >= 0 && code < 256) g_injectedKeys[code] = down ? 1 : 0;
}
// Releases everything injected at once; the state of real devices is not affected.
void ClearInjectedInput() {
  g_injectedPad = 0;
  std::memset(g_injectedKeys, 0, sizeof g_injectedKeys);
}

}  // namespace plat
