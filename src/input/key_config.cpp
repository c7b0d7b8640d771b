#include "input/key_config.h"

#include <algorithm>

#include <string>

#include "platform/bytes.h"
#include "platform/debug_text.h"
#include "platform/files.h"

namespace qv {

KeyBindings KeyConfig;

namespace {

constexpr int32_t kDefaultPad[kButtonCount] = {0, 1, 2, 3, 4, 5, 7, 9, 11, 12, 4, 5, 13};
constexpr int32_t kDefaultKey[kButtonCount] = {208, 203, 205, 200, 44, 30, 45, 46, 42, 1, 44, 45, 16};
constexpr size_t kPadOffset = 0, kKeyOffset = 52, kSlowOffset = 104;
constexpr int32_t kPadBits = 32, kKeyCodes = 256;

// The bindings as the key file holds them: what was loaded (the defaults without a file) or
// last written.
std::vector<uint8_t> g_stored;

// Buttons that act together and so may not share a binding: those of play with pause
// (read on the same ticks), and those of the menus. Confirm and shot share Z by default, as
// do cancel and release X: they never act on the same screen.
bool MayNotShare(int a, int b) {
  auto inPlay = [](int x) { return (x >= kBtnShot && x <= kBtnSlow) || x == kBtnPause; };
  auto inMenus = [](int x) { return x >= kBtnPause && x <= kBtnCancel; };
  return a != b && ((inPlay(a) && inPlay(b)) || (inMenus(a) && inMenus(b)));
}

// Every button that may not share the new value takes the one `button` leaves.
BindResult Bind(int32_t (&table)[kButtonCount], int button, int32_t value) {
  BindResult r;
  if (button < kBtnShot || button >= kButtonCount) return r;  // directions cannot be rebound
  for (int j = kBtnShot; j < kButtonCount; ++j) {
    if (table[j] != value || !MayNotShare(button, j)) continue;
    table[j] = table[button];
    if (r.swappedWith < 0) r.swappedWith = j;
  }
  table[button] = value;
  r.kind = r.swappedWith >= 0 ? BindResult::kSwapped : BindResult::kBound;
  return r;
}

bool IsArrowKey(int code) { return code == 200 || code == 203 || code == 205 || code == 208; }

}  // namespace

void ResetBindings() {
  ResetInput();
  std::copy(std::begin(kDefaultPad), std::end(kDefaultPad), KeyConfig.padBit);
  std::copy(std::begin(kDefaultKey), std::end(kDefaultKey), KeyConfig.keyCode);
}

std::vector<uint8_t> EncodeKeyConfig(const KeyBindings& k) {
  std::vector<uint8_t> b(KeyBindings::kBytes, 0);
  for (int i = 0; i < kButtonCount; ++i) {
    PutI32(&b[kPadOffset + 4 * size_t(i)], k.padBit[i]);
    PutI32(&b[kKeyOffset + 4 * size_t(i)], k.keyCode[i]);
  }
  b[kSlowOffset] = k.slowType;
  return b;
}

void DecodeKeyConfig(const uint8_t* bytes, size_t size, KeyBindings& k) {
  std::vector<uint8_t> b = EncodeKeyConfig(k);
  std::copy(bytes, bytes + std::min(size, b.size()), b.begin());
  for (int i = 0; i < kButtonCount; ++i) {
    int32_t pad = GetI32(&b[kPadOffset + 4 * size_t(i)]);
    int32_t key = GetI32(&b[kKeyOffset + 4 * size_t(i)]);
    // Only what the binding screen can capture is taken: a value beyond it is damage, and
    // the button keeps its default binding.
    bool padOk = pad >= 0 && pad < kPadBits, keyOk = key >= 0 && key < kKeyCodes;
    if (!padOk || !keyOk) plat::DebugLine("key file: button " + std::to_string(i) + " has a damaged binding, default kept");
    k.padBit[i] = padOk ? pad : kDefaultPad[i];
    k.keyCode[i] = keyOk ? key : kDefaultKey[i];
  }
  k.slowType = b[kSlowOffset] == 1 ? 1 : 0;
}

void LoadKeyConfig(const std::string& path) {
  ResetBindings();
  KeyConfig.slowType = 0;
  std::vector<uint8_t> file;
  if (plat::ReadFile(path, file)) DecodeKeyConfig(file.data(), file.size(), KeyConfig);
  g_stored = EncodeKeyConfig(KeyConfig);
}

bool SaveKeyConfig(const std::string& path) {
  std::vector<uint8_t> b = EncodeKeyConfig(KeyConfig);
  if (plat::WriteFileAtomic(path, b.data(), b.size())) {
    g_stored = b;
    return true;
  }
  plat::DebugLine("cannot save the key bindings to " + path);
  return false;
}

bool SaveKeyConfigIfChanged(const std::string& path) {
  return EncodeKeyConfig(KeyConfig) == g_stored || SaveKeyConfig(path);
}

BindResult CapturePad(int button, uint32_t padWord) {
  for (int bit = 4; bit <= 27; ++bit)
    if ((padWord >> bit) & 1u) return Bind(KeyConfig.padBit, button, bit);
  return {};
}

BindResult CaptureKey(int button, const uint8_t keys[256]) {
  for (int code = 0; code < 256; ++code) {
    if (!keys[code] || IsArrowKey(code)) continue;
    if (code == kFullscreenKey) return {BindResult::kRefused, -1};
    return Bind(KeyConfig.keyCode, button, code);
  }
  return {};
}

}  // namespace qv
