#include "input/key_config.h"

#include <algorithm>

#include <string>

#include "platform/file_notices.h"
#include "platform/bytes.h"
#include "platform/files.h"

namespace qv {

KeyBindings KeyConfig;

namespace {

constexpr int32_t kDefaultPad[kButtonCount] = {0, 1, 2, 3, 4, 5, 7, 9, 11, 12, 4, 5, 13};
constexpr int32_t kDefaultKey[kButtonCount] = {208, 203, 205, 200, 44, 30, 45, 46, 42, 1, 44, 45, 16};
constexpr size_t kPadOffset = 0, kKeyOffset = 52, kSlowOffset = 104;
constexpr int32_t kKeyCodes = 256;
// The pad buttons the binding screen captures.
constexpr int32_t kFirstCapturedPad = 4, kLastCapturedPad = 27;
constexpr const char* kDamagedNotice = "按键设置文件已损坏：损坏的按键恢复为默认";
constexpr const char* kFailedSaveNotice = "按键设置保存失败";

bool IsDirection(int button) { return button < kBtnShot; }
bool IsDirectionKey(int32_t code) {
  return std::find(kDefaultKey, kDefaultKey + kBtnShot, code) != kDefaultKey + kBtnShot;
}

// Only what the binding screen can bind: the directions never move, the other buttons take
// a captured pad button and any key but a direction's.
bool PadInRange(int button, int32_t pad) {
  return IsDirection(button) ? pad == kDefaultPad[button] : pad >= kFirstCapturedPad && pad <= kLastCapturedPad;
}
bool KeyInRange(int button, int32_t key) {
  return IsDirection(button) ? key == kDefaultKey[button] : key >= 0 && key < kKeyCodes && !IsDirectionKey(key);
}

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

}  // namespace

// Clears the hold counts so that none carries over to a different key. The slow type is not
// touched here; LoadKeyConfig sets it itself.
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

std::string DecodeKeyConfig(const uint8_t* bytes, size_t size, KeyBindings& k) {
  std::vector<uint8_t> b = EncodeKeyConfig(k);
  std::copy(bytes, bytes + std::min(size, b.size()), b.begin());
  std::string damage;
  for (int i = 0; i < kButtonCount; ++i) {
    int32_t pad = GetI32(&b[kPadOffset + 4 * size_t(i)]);
    int32_t key = GetI32(&b[kKeyOffset + 4 * size_t(i)]);
    // A binding the binding screen could not have made is damage: the button keeps its default.
    bool padOk = PadInRange(i, pad), keyOk = KeyInRange(i, key);
    if (!padOk || !keyOk) damage += " button " + std::to_string(i);
    k.padBit[i] = padOk ? pad : kDefaultPad[i];
    k.keyCode[i] = keyOk ? key : kDefaultKey[i];
  }
  if (b[kSlowOffset] > 1) damage += " slow type";
  if (!std::all_of(b.begin() + kSlowOffset + 1, b.end(), [](uint8_t v) { return v == 0; })) damage += " spare bytes";
  k.slowType = b[kSlowOffset] == 1 ? 1 : 0;
  if (size != KeyBindings::kBytes) damage += " size " + std::to_string(size);
  return damage;
}

void LoadKeyConfig(const std::string& path) {
  ResetBindings();
  KeyConfig.slowType = 0;
  std::vector<uint8_t> file;
  plat::ReadOutcome outcome = plat::ReadFileUpTo(path, file, KeyBindings::kBytes);
  std::string damage;
  if (outcome != plat::ReadOutcome::kMissing)
    damage = outcome == plat::ReadOutcome::kTooLarge ? " longer than a key file"
             : outcome == plat::ReadOutcome::kFailed ? " cannot be read"
                                                     : DecodeKeyConfig(file.data(), file.size(), KeyConfig);
  if (!damage.empty()) plat::NoteDamagedFile("key file " + path + " damaged:" + damage + "; defaults kept there", kDamagedNotice);
  // A damaged file counts as changed, so the mended bindings replace it at the end.
  g_stored = damage.empty() ? EncodeKeyConfig(KeyConfig) : file;
}

bool SaveKeyConfig(const std::string& path) {
  std::vector<uint8_t> b = EncodeKeyConfig(KeyConfig);
  if (plat::WriteFileAtomic(path, b.data(), b.size())) {
    g_stored = b;
    return true;
  }
  plat::NoteFailedSave("cannot save the key bindings to " + path, kFailedSaveNotice);
  return false;
}

bool SaveKeyConfigIfChanged(const std::string& path) {
  return EncodeKeyConfig(KeyConfig) == g_stored || SaveKeyConfig(path);
}

BindResult CapturePad(int button, uint32_t padWord) {
  for (int bit = kFirstCapturedPad; bit <= kLastCapturedPad; ++bit)
    if ((padWord >> bit) & 1u) return Bind(KeyConfig.padBit, button, bit);
  return {};
}

BindResult CaptureKey(int button, const uint8_t keys[256]) {
  for (int code = 0; code < 256; ++code) {
    if (!keys[code] || IsDirectionKey(code)) continue;
    if (code == kFullscreenKey) return {BindResult::kRefused, -1};
    return Bind(KeyConfig.keyCode, button, code);
  }
  return {};
}

}  // namespace qv
