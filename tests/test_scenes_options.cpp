// The settings screen and the key bindings.
#include <gtest/gtest.h>

#include "app/program.h"
#include "scene_support.h"
#include "scenes/menu.h"
#include "scenes/name_entry.h"
#include "scenes/option.h"
#include "scenes/option_config.h"

namespace qv {
namespace {

using Options = SceneTest;

TEST_F(Options, VolumesStepBy25AndWrap) {
  Settings.musicVolume = 0;
  Settings.seVolume = 250;
  C_Option o(&MenuSystem);
  Press(o, {kBtnLeft});
  EXPECT_EQ(Settings.musicVolume, 250);
  Press(o, {kBtnLeft});
  EXPECT_EQ(Settings.musicVolume, 225);
  Press(o, {kBtnDown});
  EXPECT_EQ(o.typeTimer, 1);
  Press(o, {kBtnRight});
  EXPECT_EQ(Settings.seVolume, 0);
  Press(o, {kBtnDown});
  Press(o, {kBtnDown});
  Settings.showFrameRate = 1;
  Press(o, {kBtnRight});
  EXPECT_EQ(Settings.showFrameRate, 0);
  // The hit centre's row: while slow (0) or always (1), wrapping like the others.
  Settings.hitDotAlways = 0;
  Press(o, {kBtnDown});
  const std::pair<int, int> steps[] = {{kBtnRight, 1}, {kBtnRight, 0}, {kBtnLeft, 1}};
  for (auto [button, always] : steps) {
    Press(o, {button});
    EXPECT_EQ(Settings.hitDotAlways, always) << "after button " << button;
  }
}

TEST_F(Options, DisplayModeAppliesAtOnceAndTheSwitchKeysKeepTheSettingInStep) {
  app.WindowMode = 1;
  Settings.windowMode = 1;
  C_Option o(&MenuSystem);
  o.row = 2;
  Press(o, {kBtnLeft});
  EXPECT_EQ(Settings.windowMode, 0);
  EXPECT_EQ(app.WindowMode, 0);  // full screen at once
  Press(o, {kBtnLeft});           // wraps to "ask at start": the mode in use stays
  EXPECT_EQ(Settings.windowMode, 2);
  EXPECT_EQ(app.WindowMode, 0);
  ToggleFullscreen();  // Alt+Enter or F11: a window, and still asked at start
  EXPECT_EQ(app.WindowMode, 1);
  EXPECT_EQ(Settings.windowMode, 2);
  Settings.windowMode = 1;
  ToggleFullscreen();
  EXPECT_EQ(app.WindowMode, 0);
  EXPECT_EQ(Settings.windowMode, 0);
  o.row = 7;
  Press(o, {kBtnConfirm});
  EXPECT_NE(Next<C_NameEntry>(), nullptr);
  app.WindowMode = 0;
}

TEST_F(Options, AKeyRowListensAfterConfirmAndCancelBacksOut) {
  C_OptionConfig c(&MenuSystem);
  plat::SetInjectedKey(17, true);  // W on the shot row, not listening: nothing
  Step(c);
  EXPECT_EQ(KeyConfig.keyCode[kBtnShot], 44);
  plat::ClearInjectedInput();
  plat::SetInjectedKey(28, true);  // the key that confirms, still down as listening begins
  Press(c, {kBtnConfirm});
  EXPECT_TRUE(c.listening);
  Step(c);
  EXPECT_EQ(KeyConfig.keyCode[kBtnShot], 44);  // not bound to it
  plat::ClearInjectedInput();
  Step(c);
  plat::SetInjectedKey(17, true);
  Step(c);
  EXPECT_EQ(KeyConfig.keyCode[kBtnShot], 17);
  EXPECT_FALSE(c.listening);
  plat::ClearInjectedInput();

  // Cancel backs out and binds nothing; the screen stays.
  Press(c, {kBtnDown});
  EXPECT_EQ(c.row, 1);
  Press(c, {kBtnConfirm});
  Step(c);
  Press(c, {kBtnCancel});
  EXPECT_FALSE(c.listening);
  EXPECT_EQ(KeyConfig.keyCode[kBtnBackShot], 30);
  EXPECT_EQ(MenuSystem.nextScene, nullptr);
  EXPECT_FALSE(c.message.empty());

  // A pad button another button uses: the two swap, and the screen says with which.
  Press(c, {kBtnConfirm});
  Step(c);
  plat::SetInjectedPad(1u << 11);
  Step(c);
  EXPECT_EQ(KeyConfig.padBit[kBtnBackShot], 11);
  EXPECT_EQ(KeyConfig.padBit[kBtnSlow], 5);
  EXPECT_EQ(c.message, "已与「低速移动」交换。");
  plat::ClearInjectedInput();

  // The bindings are on disk as soon as they change.
  std::vector<uint8_t> file;
  ASSERT_TRUE(plat::ReadFile(kKeyPath, file));
  KeyBindings onDisk;
  DecodeKeyConfig(file.data(), file.size(), onDisk);
  EXPECT_EQ(onDisk.padBit[kBtnBackShot], 11);
  EXPECT_EQ(onDisk.keyCode[kBtnShot], 17);

  // Not listening, cancel leaves for the options.
  Press(c, {kBtnCancel});
  EXPECT_NE(Next<C_Option>(), nullptr);
}

TEST_F(Options, SlowTypeResetAndDone) {
  C_OptionConfig c(&MenuSystem);
  c.row = 8;
  Press(c, {kBtnRight});
  EXPECT_EQ(KeyConfig.slowType, 1);
  Press(c, {kBtnLeft});
  EXPECT_EQ(KeyConfig.slowType, 0);
  KeyConfig.slowType = 1;
  KeyConfig.keyCode[kBtnShot] = 17;
  Press(c, {kBtnDown});
  Press(c, {kBtnConfirm});
  EXPECT_EQ(KeyConfig.keyCode[kBtnShot], 44);
  EXPECT_EQ(KeyConfig.slowType, 1);  // the slow type is not reset
  Press(c, {kBtnDown});
  Press(c, {kBtnConfirm});
  auto* o = Next<C_Option>();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->row, 0);  // a fresh options screen
}

}  // namespace
}  // namespace qv
