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

TEST_F(Options, DisplayModeChangesOnlyWhenTheScreenIsLeft) {
  app.WindowMode = 1;
  Settings.windowMode = 1;
  {
    C_Option o(&MenuSystem);
    o.row = 2;
    Press(o, {kBtnLeft});
    EXPECT_EQ(Settings.windowMode, 0);
    for (int f = 0; f < 10; ++f) Step(o);
    EXPECT_EQ(app.WindowMode, 1);
    Step(o, {kBtnCancel});
    EXPECT_EQ(app.WindowMode, 0);  // full screen, as the player chose
    EXPECT_NE(Next<C_Menu>(), nullptr);
  }
  {
    C_Option o(&MenuSystem);  // "ask at start" changes nothing now
    o.row = 2;
    Press(o, {kBtnLeft});
    EXPECT_EQ(Settings.windowMode, 2);
    o.row = 5;
    Press(o, {kBtnConfirm});
    EXPECT_EQ(app.WindowMode, 0);
    EXPECT_NE(Next<C_OptionConfig>(), nullptr);
  }
  C_Option o(&MenuSystem);
  o.row = 6;
  Press(o, {kBtnConfirm});
  EXPECT_NE(Next<C_NameEntry>(), nullptr);
  app.WindowMode = 0;
}

TEST_F(Options, KeyRowsBindWhatIsPressedButNotTheArrowsNorTheKeyThatOpenedTheScreen) {
  plat::SetInjectedKey(28, true);  // the confirm that opened the screen, still down
  C_OptionConfig c(&MenuSystem);
  Step(c);
  EXPECT_EQ(KeyConfig.keyCode[kBtnShot], 44);  // not rebound to Enter
  plat::ClearInjectedInput();
  Step(c);
  plat::SetInjectedKey(17, true);  // W on the shot row
  Step(c);
  EXPECT_EQ(KeyConfig.keyCode[kBtnShot], 17);
  plat::ClearInjectedInput();
  plat::SetInjectedKey(208, true);  // Down arrow: moves, never binds
  Press(c, {kBtnDown});
  EXPECT_EQ(c.row, 1);
  EXPECT_EQ(KeyConfig.keyCode[kBtnBackShot], 30);
  plat::ClearInjectedInput();
  plat::SetInjectedPad(1u << 11);  // the slow button's pad bit on the back-shot row: they swap
  Step(c);
  EXPECT_EQ(KeyConfig.padBit[kBtnBackShot], 11);
  EXPECT_EQ(KeyConfig.padBit[kBtnSlow], 5);
  plat::ClearInjectedInput();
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
