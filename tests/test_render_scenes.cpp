// The screens drawn through the real GL back end (offscreen): each shows its title and its
// pictures where they belong. With QV_SCENE_FRAMES set to a folder, every frame is also
// written there as a PNG for a reviewer to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/menu_system.h"
#include "assets/fonts.h"
#include "assets/registry.h"
#include "input/buttons.h"
#include "input/key_config.h"
#include "persist/replay_file.h"
#include "persist/replay_lists.h"
#include "persist/settings.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "scenes/archive.h"
#include "scenes/bad_ending.h"
#include "scenes/continue_ask.h"
#include "scenes/ex_ending.h"
#include "scenes/ex_game.h"
#include "scenes/game_over.h"
#include "scenes/good_ending.h"
#include "scenes/history.h"
#include "scenes/name_ask.h"
#include "scenes/option_config.h"
#include "scenes/pause_menu.h"
#include "scenes/ph_game.h"
#include "scenes/practice.h"
#include "scenes/replay_check.h"
#include "scenes/result.h"
#include "scenes/save_ask.h"
#include "scenes/siyoku_game.h"
#include "scenes/title.h"
#include "stage/game_flow.h"
#include "stage/replay_header.h"
#include "world/world.h"
#include "test_support.h"
#include "gl_support.h"

namespace qv {
namespace {

class RenderScenes : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    if (HasFatalFailure()) return;
    plat::SetDataRoots({std::string(QV_BUILD_DIR) + "/data"});
    ASSERT_TRUE(getcwd(oldDir_, sizeof oldDir_));
    ASSERT_EQ(chdir(dir_.path.c_str()), 0);
    plat::MakeDir("Replay");
    LoadFonts();
    LoadAllImages();
    MenuSystem.Reset();
    ResetWorld();
    Settings = SettingsRecord{};
    Settings.progress = 7;
    input = InputState{};
    ResetBindings();
  }
  void TearDown() override {
    MenuSystem.Reset();
    GLTest::TearDown();
    ASSERT_EQ(chdir(oldDir_), 0);
  }

  // Runs the scene for `frames` updates, draws it over black, reads the picture back.
  void Render(Task& scene, int frames, const std::string& name) {
    for (int f = 0; f < frames; ++f) scene.Update();
    plat::SetBlend(plat::kBlendAlpha, 255);
    plat::DrawBox(0, 0, plat::kScreenW, plat::kScreenH, plat::Rgb(0, 0, 0), true);
    scene.Draw();
    pixels_.clear();
    ASSERT_TRUE(plat::ReadScreenPixels(pixels_));
    if (const char* out = std::getenv("QV_SCENE_FRAMES")) plat::SaveScreenPng(std::string(out) + "/" + name + ".png");
    plat::Present();
  }
  // Pixels brighter than mid-grey inside a rectangle.
  int Bright(int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) {
        const uint8_t* p = &pixels_[(size_t(y) * plat::kScreenW + size_t(x)) * 4];
        n += (p[0] + p[1] + p[2]) > 3 * 128 ? 1 : 0;
      }
    return n;
  }
  // Pixels that are not black.
  int Lit(int x1, int y1, int x2, int y2) const {
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) {
        const uint8_t* p = &pixels_[(size_t(y) * plat::kScreenW + size_t(x)) * 4];
        n += (p[0] + p[1] + p[2]) > 30 ? 1 : 0;
      }
    return n;
  }
  bool TitleShown() const { return Bright(50, 50, 250, 85) > 40; }

 private:
  TempDir dir_;
  char oldDir_[4096] = {};
};

// A story game of three chapters, closed, as the result screen finds it.
void PlayedStory() {
  game.gameKind = kMainStory;
  game.category = kZyukuren;
  game.startChapter = 1;
  game.startLives = 2;
  for (int c = 1; c <= 3; ++c) {
    ChapterRecord& r = game.chapterRecords[size_t(c)];
    r.chapterNo = c;
    r.score = 1234567 * c;
    r.rank = uint8_t(c);
    r.absorbCount = 480 * c;
    r.killCount = 95 * c;
    r.kaihouCount = 4 + c;
    r.springCount = 210;
    r.hits = c - 1;
    replay.replayFrames[size_t(c)] = {0};
    replay.replayMasks[size_t(c)] = {0};
    replay.replayCursor[size_t(c)] = 1;
  }
}

TEST_F(RenderScenes, StartScreensShowTheirTitlesAndFrames) {
  std::vector<std::pair<std::string, std::function<std::unique_ptr<Task>()>>> screens = {
      {"practice", [] { return std::make_unique<C_Practice>(&MenuSystem); }},
      {"ex_game", [] { return std::make_unique<C_ExGame>(&MenuSystem); }},
      {"ph_game", [] { return std::make_unique<C_PhGame>(&MenuSystem); }},
      {"siyoku_game", [] { return std::make_unique<C_SiyokuGame>(&MenuSystem); }},
      {"option_config", [] { return std::make_unique<C_OptionConfig>(&MenuSystem); }},
  };
  for (auto& [name, make] : screens) {
    std::unique_ptr<Task> s = make();
    Render(*s, 99, name);
    EXPECT_TRUE(TitleShown()) << name;
    EXPECT_GT(Bright(0, 575, 800, 600), 100) << name << ": the key help";
  }
}

// The key help of the title (above the circle's mark, on the white backdrop) and of the name
// prompt (once a press is taken), right-aligned inside the screen.
TEST_F(RenderScenes, TheTitleAndTheNamePromptShowTheirKeyHelp) {
  C_Title title(&MenuSystem);
  Render(title, 60, "title");
  EXPECT_GT(Lit(600, 544, 794, 562), 60) << "the title's key help";
  EXPECT_EQ(Lit(794, 544, 800, 562), 0) << "inside the right margin";
  C_NameAsk early(&MenuSystem);
  Render(early, 100, "name_ask_early");
  EXPECT_EQ(Lit(500, 580, 800, 598), 0) << "no help before a press is taken";
  C_NameAsk ready(&MenuSystem);
  Render(ready, 130, "name_ask_ready");
  EXPECT_GT(Bright(500, 580, 794, 598), 60) << "the name prompt's key help";
}

TEST_F(RenderScenes, ResultTableInBothLayouts) {
  PlayedStory();
  C_Result story(&MenuSystem, 0);
  Render(story, 60, "result_story");
  EXPECT_TRUE(TitleShown());
  EXPECT_GT(Bright(50, 230, 700, 350), 200);  // three chapter rows
  EXPECT_GT(Bright(30, 489, 770, 492), 600);  // the total's line
  game = GameFlow{};
  game.gameKind = kReleaseBattle;
  game.category = kBattleZyukuren;
  game.chapterRecords[7] = {7, 9876543, 6, 0, 0, 0, 0, 0, 0, 123, 7384};
  C_Result battle(&MenuSystem, 0);
  Render(battle, 60, "result_battle");
  EXPECT_GT(Bright(200, 250, 400, 300), 50);  // time and releases
  EXPECT_EQ(Bright(30, 489, 770, 492), 0);    // no total row
}

TEST_F(RenderScenes, ArchiveShowsIconsAndTheUnlockedEntry) {
  for (int i : {0, 1, 2, 5, 15, 23}) Settings.achievements[size_t(i)] = 1;
  C_Archive a(&MenuSystem);
  Render(a, 120, "archive");
  EXPECT_TRUE(TitleShown());
  EXPECT_GT(Bright(100, 170, 500, 225), 100);                    // entry 0's two lines
  EXPECT_GT(Lit(120 - 48, 360 - 48, 120 + 48, 360 + 48), 2000);  // its icon at scale 1.5
  EXPECT_GT(Lit(244 - 32, 360 - 32, 244 + 32, 360 + 32), 1000);  // a locked icon
  a.selected = 28;                                               // locked: its hint, no lines
  Render(a, 0, "archive_locked");
  EXPECT_EQ(Bright(100, 170, 700, 320), 0);
}

TEST_F(RenderScenes, HistoryAndReplayDetails) {
  for (int i = 0; i < 10; ++i) {
    Settings.history[1][size_t(i)].score = 5000000 - 400000 * i;
    Settings.history[1][size_t(i)].valueA = 300 - 20 * i;
  }
  Settings.playTime = 3 * 3600 + 25 * 60 + 7;
  C_History h(&MenuSystem);
  h.category = kZyukuren;
  Render(h, 99, "history");
  EXPECT_TRUE(TitleShown());
  EXPECT_GT(Bright(50, 180, 780, 470), 1000);
  PlayedStory();
  ReplayHeader header;
  FillReplayHeader(header);
  ASSERT_TRUE(SaveReplay(header, 4));
  C_ReplayCheck c(&MenuSystem, 4);
  Render(c, 99, "replay_check");
  EXPECT_TRUE(TitleShown());
  EXPECT_GT(Bright(150, 120, 300, 140), 30);  // the name read back from the file
  EXPECT_GT(Bright(10, 328, 790, 332), 300);  // the marker around chapter 1
}

TEST_F(RenderScenes, DialogsOverTheField) {
  struct Dialog {
    std::string name;
    int markerY;
    std::function<std::unique_ptr<Task>()> make;
  };
  std::vector<Dialog> dialogs = {
      {"pause_menu", 229, [] { return std::make_unique<C_PauseMenu>(&MenuSystem, false); }},
      {"continue", 229, [] { return std::make_unique<C_Continue>(&MenuSystem); }},
      {"save_ask", 279, [] { return std::make_unique<C_SaveAsk>(&MenuSystem); }},
  };
  for (const Dialog& d : dialogs) {
    std::unique_ptr<Task> s = d.make();
    Render(*s, 70, d.name);
    EXPECT_GT(Bright(100, 50, 400, 85), 40) << d.name << ": the title at rest";
    EXPECT_GT(Bright(200, d.markerY - 1, 600, d.markerY + 2), 300) << d.name << ": the marker over the first choice";
  }
  C_GameOver g(&MenuSystem);
  Render(g, 60, "game_over");
  EXPECT_GT(Bright(0, 275, 800, 325), 30000);   // the white band
  EXPECT_LT(Bright(335, 285, 470, 315), 6000);  // with the black words in it
}

TEST_F(RenderScenes, EndingsShowTheirPictures) {
  Settings.progress = 5;
  C_BadEnding bad(&MenuSystem);
  Render(bad, 60, "bad_ending");
  EXPECT_GT(Bright(320, 290, 460, 315), 30);
  C_GoodEnding good(&MenuSystem);
  Render(good, 100, "good_ending_card");  // the first card fading in on the white cover
  EXPECT_GT(Bright(0, 0, 800, 600), 200000);
  good.stage = 3;
  good.cover = 0;
  good.ch = 0;
  Render(good, 450, "good_ending_picture");
  EXPECT_GT(Lit(200, 150, 600, 450), 50000);
  C_ExEnding ex(&MenuSystem);
  Render(ex, 250, "ex_ending_picture");
  EXPECT_GT(Lit(350, 44, 450, 556), 2000);
  ex.phase = 3;
  ex.ch = 0;
  Render(ex, 130, "ex_ending_page");
  EXPECT_GT(Bright(100, 100, 700, 230), 400);
}

// Each text cell drawn alone at the left edge shows where its letters lie; placed as the
// ending places it, every line ends on the screen.
TEST_F(RenderScenes, TheGoodEndingsTextsStandWhollyOnTheScreen) {
  C_GoodEnding good(&MenuSystem);
  for (int stage = 1; stage <= 5; ++stage) {
    for (const GoodEndingText& t : GoodEndingTexts(stage)) {
      ASSERT_LT(size_t(t.cell), good.texts[size_t(stage)].size());
      plat::SetBlend(plat::kBlendAlpha, 255);
      plat::DrawBox(0, 0, plat::kScreenW, plat::kScreenH, plat::Rgb(0, 0, 0), true);
      plat::DrawImage(0, 0, good.texts[size_t(stage)][size_t(t.cell)], true);
      pixels_.clear();
      ASSERT_TRUE(plat::ReadScreenPixels(pixels_));
      plat::Present();
      int left = plat::kScreenW, right = -1, bottom = -1;
      for (int y = 0; y < plat::kScreenH; ++y) {
        for (int x = 0; x < plat::kScreenW; ++x) {
          const uint8_t* p = &pixels_[(size_t(y) * plat::kScreenW + size_t(x)) * 4];
          if (p[0] + p[1] + p[2] < 60) continue;
          left = std::min(left, x);
          right = std::max(right, x);
          bottom = std::max(bottom, y);
        }
      }
      ASSERT_GE(right, 0) << "stage " << stage << " cell " << t.cell << " shows nothing";
      EXPECT_GE(t.x + left, 0) << "stage " << stage << " cell " << t.cell;
      EXPECT_LT(t.x + right, plat::kScreenW) << "stage " << stage << " cell " << t.cell;
      EXPECT_LT(t.y + bottom, plat::kScreenH) << "stage " << stage << " cell " << t.cell;
    }
  }
}

}  // namespace
}  // namespace qv
