// A world for spell-practice tests: each test runs in a folder of its own, so the capture
// history it counts into is its own, and starts a spell as the list starts it.
#pragma once
#include <unistd.h>

#include "bosses/boss_pool.h"
#include "persist/settings.h"
#include "platform/files.h"
#include "stage/spell_watch.h"
#include "stage/game_flow.h"
#include "test_support.h"
#include "world_support.h"

namespace qv {

class SpellPracticeWorld : public WorldTest {
 protected:
  TempDir dir;
  char oldDir[4096] = {};

  void SetUp() override {
    WorldTest::SetUp();
    ASSERT_NE(getcwd(oldDir, sizeof oldDir), nullptr);
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
    plat::MakeDir("Save");
    ReloadCaptureHistory();
    Settings = SettingsRecord{};
  }
  void TearDown() override {
    Settings = SettingsRecord{};
    ASSERT_EQ(chdir(oldDir), 0);
  }

  // A game of `kind` begun through its transition, as the menus begin it; its first tick run.
  void Begin(int kind, int arg) {
    RequestTransition(kind, 0, arg, -1, false);
    for (int i = 0; i < 1000 && transition.pendingKind != kNoTransition; ++i) PendingTransitionStep();
    Tick();
  }
  // The spell started as the list starts it.
  void Start(int spell, int difficulty) {
    Settings.category = difficulty;
    Begin(StartOf(kSpellPractice), spell);
  }

  static C_BossObj* Boss() { return bossPool.objects[0].get(); }
};

}  // namespace qv
