// A clean game world for each test, with the image tables loaded for hit sizes, and a way to
// run ticks with buttons held.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "app/menu_system.h"
#include "assets/registry.h"
#include "input/buttons.h"
#include "input/key_config.h"
#include "objects/obj_list.h"
#include "persist/settings.h"
#include "platform/debug_text.h"
#include "platform/platform.h"
#include "player/player.h"
#include "stage/game_flow.h"
#include "world/world.h"

namespace qv {

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static const bool loaded = [] {
      plat::Init(plat::Backend::Null, {});
      LoadAllImages();
      LoadPlayPictures();  // as in play, before any lookup
      return true;
    }();
    (void)loaded;
    MenuSystem.Reset();
    ResetWorld();
    // Whatever an earlier test saved (options, records, achievements, key bindings) is
    // gone: each test starts from the settings of a first start.
    Settings = SettingsRecord{};
    KeyConfig = KeyBindings{};
    ResetBindings();
    plat::ClearDebugHistory();
  }

  // The player as a game start leaves it: initialised and listed, the game running.
  void StartPlayer() {
    game.InGame = true;
    game.lives = 2;
    player.Init();
    ObjList_Push(&player);
  }

  // One game tick with exactly these buttons down (hold counts run on from the last tick).
  void Tick(std::initializer_list<int> down = {}) {
    input.ButtonMask = 0;
    for (int b = 0; b < kButtonCount; ++b) {
      bool isDown = false;
      for (int d : down) isDown = isDown || d == b;
      StepHold(input.ButtonHold[b], isDown);
      if (isDown) input.ButtonMask |= 1 << b;
    }
    GameTick();
  }
};

// A chapter-1 game with lives to spare and the default settings, put back after the test.
class ChapterOneGame : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Settings = SettingsRecord{};
    Settings.lives = kInfiniteLives;
    StartGame(kChapter1, false, -1, kMainStory);
  }
  void TearDown() override { Settings = SettingsRecord{}; }
};

// Live objects of a pool.
template <class Pool>
int LiveCount(const Pool& pool) {
  int n = 0;
  for (int i = 0; i < Pool::capacity; ++i) n += pool.IsUsed(i) ? 1 : 0;
  return n;
}

// Every slot of a pool marked live, as if a field full of them.
template <class Pool>
void FillPool(Pool& pool) {
  for (auto& obj : pool.objects) obj.alive = true;
}

}  // namespace qv
