// A fresh program state for each screen test: the scene changer, the game flow, the
// settings, the bindings and the live buttons, in a working folder of its own (several
// screens write the settings as they close).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <initializer_list>
#include <string>

#include "app/menu_system.h"
#include "input/buttons.h"
#include "input/key_config.h"
#include "persist/replay_file.h"
#include "persist/replay_lists.h"
#include "persist/settings.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "platform/input_dev.h"
#include "platform/platform.h"
#include "scenes/replay.h"
#include "scenes/start_choices.h"
#include "stage/game_flow.h"
#include "world/world.h"
#include "test_support.h"

namespace qv {

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static const bool ready = plat::Init(plat::Backend::Null, {});
    ASSERT_TRUE(ready);
    ASSERT_TRUE(getcwd(oldDir_, sizeof oldDir_));
    ASSERT_EQ(chdir(dir_.path.c_str()), 0);
    plat::SetDataRoots({std::string(QV_BUILD_DIR) + "/data"});
    plat::MakeDir("Save");
    plat::MakeDir("Replay");
    MenuSystem.Reset();
    ResetWorld();
    transition = PendingTransition{};
    Settings = SettingsRecord{};
    Settings.progress = 1;
    Settings.controlsCardSeen = 1;  // the start screens go straight to the game; the card has tests of its own
    input = InputState{};
    ResetBindings();
    KeyConfig.slowType = 0;
    startChoices = StartChoices{};
    replayBrowse = ReplayBrowse{};
    menu = MenuGlobals{};
    ClearReplayLists();
    replayHeader = ReplayHeader{};
    plat::ClearInjectedInput();
    plat::ClearDebugHistory();
  }
  void TearDown() override {
    MenuSystem.Reset();
    plat::ClearInjectedInput();
    plat::SetDataRoots({});
    ASSERT_EQ(chdir(oldDir_), 0);
  }

  // Static so that helpers outside a test body can use them too.
 public:
  // One frame of the live buttons: those listed are down (their hold counts grow), the
  // others up.
  static void Hold(std::initializer_list<int> down) {
    input.ButtonMask = 0;
    for (int b = 0; b < kButtonCount; ++b) {
      bool isDown = false;
      for (int d : down) isDown = isDown || d == b;
      StepHold(input.ButtonHold[b], isDown);
      if (isDown) input.ButtonMask |= 1 << b;
    }
  }
  // A frame of a scene with these buttons down.
  static void Step(Task& scene, std::initializer_list<int> down = {}) {
    Hold(down);
    scene.Update();
  }
  // A frame with these buttons freshly pressed (hold count 1) whatever came before.
  static void Press(Task& scene, std::initializer_list<int> pressed) {
    Hold({});
    Step(scene, pressed);
  }
  template <class T>
  static T* Next() {
    return dynamic_cast<T*>(MenuSystem.nextScene.get());
  }

 private:
  TempDir dir_;
  char oldDir_[4096] = {};
};

}  // namespace qv
