#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "input/buttons.h"
#include "input/key_config.h"
#include "input/key_names.h"
#include "input/step_cursor.h"
#include "platform/bytes.h"
#include "platform/debug_text.h"
#include "platform/file_notices.h"
#include "platform/files.h"
#include "platform/input_dev.h"
#include "test_support.h"

namespace qv {
namespace {

struct CursorCase {
  int up, down, value, expected;
  bool moved;
};

TEST(StepCursor, RepeatWrapAndUpWinning) {
  const CursorCase cases[] = {
      {1, 0, 3, 2, true},    // a press moves once
      {2, 0, 3, 3, false},   // holding does not repeat at once
      {30, 0, 3, 3, false},  // 30 is not "above 30"
      {36, 0, 3, 2, true},   // then every 6th frame
      {37, 0, 3, 3, false},
      {1, 0, 0, 4, true},    // lo wraps to hi
      {0, 1, 4, 0, true},    // hi wraps to lo
      {0, 42, 1, 2, true},
      {1, 1, 2, 1, true},    // both pressed: Up acts
      {0, 0, 2, 2, false},
  };
  for (const CursorCase& c : cases) {
    int v = c.value;
    EXPECT_EQ(StepCursor(0, c.up, 4, c.down, v, 1), c.moved) << c.up << "/" << c.down;
    EXPECT_EQ(v, c.expected) << c.up << "/" << c.down << " from " << c.value;
  }
  // Volumes step by 25; one read from a file may be off that grid and must stay in 0..250.
  struct VolumeCase {
    int value, up, down, expected;
  };
  const VolumeCase volumes[] = {
      {50, 0, 1, 75}, {10, 1, 0, 0}, {0, 1, 0, 250}, {240, 0, 1, 250}, {250, 0, 1, 0}, {235, 1, 0, 210},
  };
  for (const VolumeCase& c : volumes) {
    int v = c.value;
    StepCursor(0, c.up, 250, c.down, v, 25);
    EXPECT_EQ(v, c.expected) << "from " << c.value;
  }
}

TEST(Input, HoldCountsCapAt999AndPressesAreOne) {
  ResetBindings();
  ResetInput();
  SetInjectedButtons(1 << kBtnShot);
  PollInput();
  EXPECT_TRUE(Pressed(kBtnShot));
  EXPECT_EQ(input.ButtonMask, 1 << kBtnShot);
  for (int i = 0; i < 1200; ++i) PollInput();
  EXPECT_EQ(input.ButtonHold[kBtnShot], 999);
  SetInjectedButtons(0);
  PollInput();
  EXPECT_EQ(input.ButtonHold[kBtnShot], 0);
  EXPECT_EQ(input.ButtonMask, 0);
}

TEST(Input, BindingsReadPadBitsAndKeys) {
  ResetBindings();
  ResetInput();
  plat::ClearInjectedInput();
  plat::SetInjectedKey(44, true);  // Z: shot forward and confirm
  PollInput();
  EXPECT_EQ(input.ButtonMask, (1 << kBtnShot) | (1 << kBtnConfirm));
  plat::ClearInjectedInput();
  plat::SetInjectedPad(1u << 12);  // pad button 9: pause
  PollInput();
  EXPECT_EQ(input.ButtonMask, 1 << kBtnPause);
  plat::ClearInjectedInput();

  // A damaged key file may bind codes that do not exist: such a binding is never down.
  KeyConfig.keyCode[kBtnShot] = 4000;
  KeyConfig.padBit[kBtnShot] = 77;
  KeyConfig.keyCode[kBtnSlow] = -5;
  plat::SetInjectedPad(0xFFFFFFFFu);
  PollInput();
  EXPECT_FALSE(input.ButtonMask & (1 << kBtnShot));
  plat::ClearInjectedInput();
  ResetBindings();
}

TEST(Capture, ButtonsThatActTogetherNeverShareABindingTheySwapInstead) {
  // Defaults: pad shot 4, back 5, release 7, switch 9, slow 11, pause 12, confirm 4, cancel 5;
  // keys shot Z 44, back A 30, release X 45, switch C 46, slow LShift 42, pause Esc 1,
  // confirm Z 44, cancel X 45.
  struct Case {
    const char* what;
    int button;
    bool pad;
    int value;
    BindResult::Kind kind;
    std::vector<std::pair<int, int>> after;  // button, binding
  } cases[] = {
      {"slow's pad button to shot", kBtnShot, true, 11, BindResult::kSwapped, {{kBtnShot, 11}, {kBtnSlow, 4}}},
      {"slow's pad button to switch", kBtnSwitch, true, 11, BindResult::kSwapped, {{kBtnSwitch, 11}, {kBtnSlow, 9}}},
      {"pause's Esc to switch", kBtnSwitch, false, 1, BindResult::kSwapped, {{kBtnSwitch, 1}, {kBtnPause, 46}}},
      {"cancel's X to confirm", kBtnConfirm, false, 45, BindResult::kSwapped,
       {{kBtnConfirm, 45}, {kBtnCancel, 44}, {kBtnKaihou, 45}}},  // release never acts in a menu: shares X
      {"shot's Z to confirm", kBtnConfirm, false, 44, BindResult::kBound, {{kBtnConfirm, 44}, {kBtnShot, 44}}},
      {"X to pause: release and cancel both give way", kBtnPause, false, 45, BindResult::kSwapped,
       {{kBtnPause, 45}, {kBtnKaihou, 1}, {kBtnCancel, 1}}},
      {"a free key", kBtnSlow, false, 57, BindResult::kBound, {{kBtnSlow, 57}, {kBtnShot, 44}}},
      {"F11, the full-screen key", kBtnShot, false, 87, BindResult::kRefused, {{kBtnShot, 44}}},
  };
  for (const Case& c : cases) {
    ResetBindings();
    uint8_t keys[256] = {};
    BindResult r;
    if (c.pad) {
      r = CapturePad(c.button, 1u << c.value);
    } else {
      keys[c.value] = 1;
      r = CaptureKey(c.button, keys);
    }
    EXPECT_EQ(r.kind, c.kind) << c.what;
    for (auto [button, binding] : c.after)
      EXPECT_EQ(c.pad ? KeyConfig.padBit[button] : KeyConfig.keyCode[button], binding) << c.what << " " << button;
  }

  // Arrow keys and directions never bind; pad bits below 4 are not buttons.
  ResetBindings();
  uint8_t arrows[256] = {};
  arrows[200] = arrows[203] = arrows[205] = arrows[208] = 1;
  EXPECT_EQ(CaptureKey(kBtnShot, arrows).kind, BindResult::kNothing);
  EXPECT_EQ(CapturePad(kBtnShot, 0xF).kind, BindResult::kNothing);
  EXPECT_EQ(KeyConfig.keyCode[kBtnShot], 44);
  EXPECT_EQ(KeyConfig.padBit[kBtnShot], 4);
  CapturePad(kBtnDown, 1u << 20);
  EXPECT_EQ(KeyConfig.padBit[kBtnDown], 0);
  ResetBindings();
}

TEST(KeyFile, IsWrittenOnlyWhenTheBindingsChangeAndNotAtAllOnAFirstStart) {
  TempDir dir;
  std::string path = dir.path + "/Key.zolb";
  LoadKeyConfig(path);  // no file: the defaults, which need no file
  plat::ClearDebugHistory();
  EXPECT_TRUE(SaveKeyConfigIfChanged(dir.path + "/no/such/folder/Key.zolb"));
  EXPECT_FALSE(plat::FileExists(path));
  EXPECT_TRUE(plat::DebugHistory().empty());

  KeyConfig.keyCode[kBtnPause] = 57;
  ASSERT_TRUE(SaveKeyConfigIfChanged(path));
  std::vector<uint8_t> file;
  ASSERT_TRUE(plat::ReadFile(path, file));
  EXPECT_EQ(GetI32(&file[52 + 4 * kBtnPause]), 57);
  ASSERT_EQ(std::remove(path.c_str()), 0);
  EXPECT_TRUE(SaveKeyConfigIfChanged(path));  // already written: no second write
  EXPECT_FALSE(plat::FileExists(path));
  ResetBindings();
}

TEST(KeyFile, RoundTripsAndSurvivesDamage) {
  TempDir dir;
  std::string path = dir.path + "/Key.zolb";
  ResetBindings();
  KeyConfig.keyCode[kBtnShot] = 57;
  KeyConfig.slowType = 1;
  ASSERT_TRUE(SaveKeyConfig(path));
  std::vector<uint8_t> file;
  ASSERT_TRUE(plat::ReadFile(path, file));
  ASSERT_EQ(file.size(), 108u);
  EXPECT_EQ(GetI32(&file[52 + 4 * kBtnShot]), 57);
  EXPECT_EQ(file[104], 1);
  plat::ClearDebugHistory();
  LoadKeyConfig(path);
  EXPECT_EQ(KeyConfig.keyCode[kBtnShot], 57);
  EXPECT_EQ(KeyConfig.slowType, 1);
  EXPECT_TRUE(plat::DebugHistory().empty()) << "a file the game wrote is whole";


  // Damage the binding screen could never make, each reported; what the file holds beyond
  // it is kept. Offsets: pad bits from 0, keys from 52, the slow type at 104.
  struct Case {
    const char* what;
    size_t offset;
    int32_t value;
  };
  const Case cases[] = {
      {"a direction's pad moved", 4 * kBtnUp, 9},     {"a direction's key moved", 52 + 4 * kBtnLeft, 57},
      {"pad bit below the captured", 4 * kBtnShot, 3}, {"pad bit above the captured", 4 * kBtnSlow, 28},
      {"the pad bit that once overflowed", 4 * kBtnKaihou, INT32_MIN},
      {"a key past the table", 52 + 4 * kBtnSwitch, 256}, {"a direction's key on a button", 52 + 4 * kBtnPause, 200},
      {"a slow type of 2", 104, 2},                     {"a mark in the spare bytes", 104, 1 << 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetBindings();
    KeyConfig.keyCode[kBtnShot] = 57;
    KeyConfig.slowType = 0;
    std::vector<uint8_t> bad = EncodeKeyConfig(KeyConfig);
    PutI32(&bad[c.offset], c.value);
    plat::WriteFileAtomic(path, bad.data(), bad.size());
    plat::ClearDebugHistory();
    plat::ClearNotices();
    LoadKeyConfig(path);
    EXPECT_EQ(KeyConfig.keyCode[kBtnShot], 57);
    EXPECT_EQ(KeyConfig.padBit[kBtnUp], 3);
    EXPECT_EQ(KeyConfig.keyCode[kBtnLeft], 203);
    EXPECT_EQ(KeyConfig.padBit[kBtnKaihou], 7);
    EXPECT_EQ(KeyConfig.keyCode[kBtnSwitch], 46);
    EXPECT_EQ(KeyConfig.keyCode[kBtnPause], 1);
    EXPECT_EQ(KeyConfig.slowType, 0);
    ASSERT_EQ(plat::DebugHistory().size(), 1u);
    EXPECT_NE(plat::DebugHistory()[0].find("key file " + path + " damaged"), std::string::npos);
    EXPECT_NE(plat::CurrentNotice(), "");
  }

  // Short, long, or a device that never ends: reported; a short file changes only the bytes
  // it holds (the shot's pad bit here), a long one nothing.
  std::vector<uint8_t> shortFile = EncodeKeyConfig(KeyConfig);
  PutI32(&shortFile[4 * kBtnShot], 9);
  shortFile.resize(24);
  plat::WriteFileAtomic(path, shortFile.data(), shortFile.size());
  plat::ClearDebugHistory();
  LoadKeyConfig(path);
  EXPECT_EQ(KeyConfig.padBit[kBtnShot], 9);
  EXPECT_EQ(KeyConfig.keyCode[kBtnShot], 44);
  std::vector<uint8_t> junk(300, 0xC3);
  plat::WriteFileAtomic(path, junk.data(), junk.size());
  LoadKeyConfig(path);
  EXPECT_EQ(KeyConfig.padBit[kBtnShot], 4);
  std::filesystem::remove(path);
  std::filesystem::create_symlink("/dev/zero", path);
  LoadKeyConfig(path);
  EXPECT_EQ(KeyConfig.padBit[kBtnShot], 4);
  ASSERT_EQ(plat::DebugHistory().size(), 3u);
  EXPECT_NE(plat::DebugHistory()[0].find("size 24"), std::string::npos) << plat::DebugHistory()[0];
  EXPECT_NE(plat::DebugHistory()[2].find("longer than a key file"), std::string::npos) << plat::DebugHistory()[2];
  plat::ClearNotices();

  LoadKeyConfig(dir.path + "/missing.zolb");
  EXPECT_EQ(KeyConfig.keyCode[kBtnShot], 44);
  EXPECT_EQ(KeyConfig.padBit[kBtnKaihou], 7);
  ResetBindings();
}

TEST(Names, PadAndKeyNames) {
  EXPECT_EQ(PadName(1), "①");
  EXPECT_EQ(PadName(10), "⑩");
  EXPECT_EQ(PadName(11), "?");
  EXPECT_EQ(PadName(0), "?");
  EXPECT_EQ(KeyName(1), "Esc");
  EXPECT_EQ(KeyName(43), "＼");
  EXPECT_EQ(KeyName(125), "\\");
  EXPECT_EQ(KeyName(209), "PgDw");
  EXPECT_EQ(KeyName(84), "?");
  EXPECT_EQ(KeyName(999), "?");
}

}  // namespace
}  // namespace qv
