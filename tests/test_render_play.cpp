// The play field as the frame loop draws it, through the real GL back end: chapter 1's
// scenery covers the white field inside the field and nowhere else; the player's hit centre
// shows above everything while it moves slowly; a kill's flash and petals cover the field
// only for a few frames.
#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/fonts.h"
#include "assets/registry.h"
#include "enemies/zako.h"
#include "objects/obj_list.h"
#include "world/world.h"
#include "persist/settings.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/model.h"
#include "platform/platform.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "player/player.h"
#include "scenery/bg3d.h"
#include "shots/bullet.h"
#include "stage/field_shade.h"
#include "stage/game_flow.h"
#include "stage/hud.h"
#include "stage/play_field.h"
#include "world/stage_state.h"
#include "world/world.h"
#include "gl_support.h"

namespace qv {
namespace {

class RenderPlay : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    if (HasFatalFailure()) return;
    plat::SetDataRoots({std::string(QV_BUILD_DIR) + "/data"});
    LoadFonts();
    LoadAllImages();
    LoadModels();
    ResetWorld();
    Settings = SettingsRecord{};
    Settings.lives = kInfiniteLives;
  }
  void TearDown() override {
    ResetWorld();
    Settings = SettingsRecord{};
    GLTest::TearDown();
  }

  // The frame drawn afresh; the share of field pixels that are pure white, and one pixel
  // left of the field.
  struct Look {
    double whiteShare;
    uint32_t beside;
  };
  static Look Draw() {
    plat::ClearDrawScreen(plat::Rgb(0, 0, 0), 255);
    DrawPlayField();
    std::vector<uint8_t> px;
    EXPECT_TRUE(plat::ReadScreenPixels(px));
    auto at = [&](int x, int y) {
      const uint8_t* p = &px[(size_t(y) * plat::kScreenW + size_t(x)) * 4];
      return plat::Rgb(p[0], p[1], p[2]);
    };
    int white = 0, all = 0;
    for (int y = 30; y < 570; y += 10) {
      for (int x = 200; x < 600; x += 10) {
        white += at(x, y) == plat::Rgb(255, 255, 255) ? 1 : 0;
        ++all;
      }
    }
    Look look{double(white) / all, at(186, 300)};
    plat::Present();
    return look;
  }
};

TEST_F(RenderPlay, TheSceneryFillsTheFieldBehindTheObjects) {
  StartGame(1, false, -1, kMainStory);
  while (stage.stageFrame < 960) GameTick();  // past the opening and its white cover
  Look scene = Draw();
  EXPECT_LT(scene.whiteShare, 0.05);
  for (C_BGObj_3D& s : bg3dPool.objects) s.Init();
  game.chapter = 0;  // and no veil over the bare field
  Look bare = Draw();
  EXPECT_GT(bare.whiteShare, 0.8);  // without it, the white field shows
  EXPECT_EQ(scene.beside, bare.beside);  // the scenery stays inside the field
}

// The sum of the channels at each of the given points of the field as drawn now.
std::vector<int> LightAt(const std::vector<std::pair<int, int>>& points) {
  plat::ClearDrawScreen(plat::Rgb(0, 0, 0), 255);
  DrawPlayField();
  std::vector<uint8_t> px;
  EXPECT_TRUE(plat::ReadScreenPixels(px));
  std::vector<int> light;
  for (auto [x, y] : points) {
    const uint8_t* p = &px[(size_t(y) * plat::kScreenW + size_t(x)) * 4];
    light.push_back(p[0] + p[1] + p[2]);
  }
  plat::Present();
  return light;
}

// The release battle's veil darkens the scenery (here the bare white field) and leaves the
// bullets over it as bright as they are drawn; with no veil (no chapter) the scenery shows.
TEST_F(RenderPlay, AChaptersVeilLiesBetweenTheSceneryAndTheBullets) {
  game.InGame = true;
  game.chapter = kChapterRelease;
  int slot = FireBullet({.kind = kImgOrbL, .x = 400, .y = 300, .angle = 90, .speed = 0, .polarity = kWhite, .grace = 30, .fadeIn = 0});
  C_BulletObj& b = bulletPool.objects[size_t(slot)];
  for (int i = 0; i < 20; ++i) b.Update();  // past the fade-in
  std::vector<int> veiled = LightAt({{250, 500}, {400, 300}});
  game.chapter = 0;
  std::vector<int> bare = LightAt({{250, 500}, {400, 300}});
  EXPECT_EQ(bare[0], 3 * 255);
  EXPECT_LT(veiled[0], 3 * 180) << "the white field under the veil";
  EXPECT_EQ(veiled[1], bare[1]) << "the bullet is drawn over the veil";
}

TEST_F(RenderPlay, TheHitCentreShowsOverABulletWhileSlowOrAlways) {
  StartGame(1, false, -1, kMainStory);
  while (stage.stageFrame < 960) GameTick();
  currentEvent.reset();  // the chapter's title band would lie over the field's middle
  player.x = 400;
  player.y = 400;
  player.invincible = 0;
  // A large Black bullet right on the player: its dark core covers the body and the centre.
  int slot = FireBullet({.kind = 5, .x = player.x, .y = player.y, .polarity = kBlack, .grace = 30, .fadeIn = 0});
  ASSERT_GE(slot, 0);
  BulletAt(slot)->Update();
  struct Case {
    double speed;
    uint8_t always;
    bool marked;
  };
  const Case cases[] = {{2.0, 0, true}, {5.0, 0, false}, {5.0, 1, true}, {2.0, 1, true}};
  for (const Case& c : cases) {
    player.speed = c.speed;
    Settings.hitDotAlways = c.always;
    std::vector<int> light = LightAt({{400, 400}, {404, 400}, {400, 396}});
    if (c.marked) {
      EXPECT_GT(light[0], 3 * 240) << "speed " << c.speed << ": a bright dot at the centre";
      EXPECT_LT(light[1], 3 * 60) << "speed " << c.speed << ": in a dark ring";
      EXPECT_LT(light[2], 3 * 60) << "speed " << c.speed;
    } else {
      EXPECT_LT(light[0], 3 * 200) << "speed " << c.speed << ": only the bullet's core";
    }
  }
}

// How far each field pixel is from a mid-grey ground once the objects are drawn over it.
constexpr int kGround = 90;
std::vector<int> FieldChange() {
  plat::ClearDrawScreen(plat::Rgb(kGround, kGround, kGround), 255);
  ObjList_Draw();
  std::vector<uint8_t> px;
  EXPECT_TRUE(plat::ReadScreenPixels(px));
  plat::Present();
  std::vector<int> change;
  for (int y = int(kFieldTop); y < int(kFieldBottom); ++y)
    for (int x = int(kFieldLeft); x < int(kFieldRight); ++x) {
      const uint8_t* p = &px[(size_t(y) * plat::kScreenW + size_t(x)) * 4];
      change.push_back(std::max({std::abs(p[0] - kGround), std::abs(p[1] - kGround), std::abs(p[2] - kGround)}));
    }
  return change;
}

TEST_F(RenderPlay, AKillBurstHidesNoPartOfTheFieldForMoreThanAFewFrames) {
  constexpr int kCovering = 128;  // more than half of full light: would hide a bullet or the player
  constexpr int kSeen = 40;       // enough to be noticed
  constexpr int kFewFrames = 8;   // under a seventh of a second
  for (int size = 1; size <= 3; ++size) {
    for (int polarity : {kWhite, kBlack}) {
      ResetWorld();
      C_ZakoObj enemy;
      enemy.x = 400;
      enemy.y = 300;
      enemy.size = size;
      enemy.polarity = enemy.lastHitPolarity = polarity;
      enemy.DeathEffect();
      std::vector<int> run, longest;
      int mostCovered = 0, mostSeen = 0;
      for (int frame = 0; frame < 200 && ObjList_Count() > 0; ++frame) {
        std::vector<int> change = FieldChange();
        run.resize(change.size());
        longest.resize(change.size());
        int covered = 0, seen = 0;
        for (size_t i = 0; i < change.size(); ++i) {
          run[i] = change[i] > kCovering ? run[i] + 1 : 0;
          longest[i] = std::max(longest[i], run[i]);
          covered += change[i] > kCovering ? 1 : 0;
          seen += change[i] > kSeen ? 1 : 0;
        }
        mostCovered = std::max(mostCovered, covered);
        mostSeen = std::max(mostSeen, seen);
        ObjList_Update();
      }
      int worst = longest.empty() ? 0 : *std::max_element(longest.begin(), longest.end());
      std::printf("kill of size %d, polarity %d: at most %d pixels covered at once, none for more than %d frames; "
                  "%d pixels seen\n",
                  size, polarity, mostCovered, worst, mostSeen);
      EXPECT_LE(worst, kFewFrames) << "size " << size << " polarity " << polarity;
      EXPECT_LT(mostCovered, 2000) << "no more than a 45-pixel square at any moment";
      EXPECT_GT(mostSeen, 400) << "size " << size << ": the kill still shows";
    }
  }
}

// The foot of the right-hand portrait, where its name stands, through a change of portrait:
// every frame of the cross-fade shows there what the new portrait shows once it stands
// alone, so neither the old name nor the frame's lettering behind ever shows through.
TEST_F(RenderPlay, APortraitsNameNeverStandsOverAnother) {
  auto foot = [](int fade) {
    hud.hudSwitch[kHudPortrait] = true;
    hud.portraitMode = kPortraitFoe;
    hud.portraitPrevId = kPlayerPortrait;
    hud.portraitPrevColour = kWhite;
    hud.portraitId = kSysCutInShikigami;
    hud.portraitColour = kWhite;
    hud.portraitFade = fade;
    plat::ClearDrawScreen(plat::Rgb(0, 0, 0), 255);
    DrawHudBack();
    std::vector<uint8_t> px;
    EXPECT_TRUE(plat::ReadScreenPixels(px));
    plat::Present();
    std::vector<uint8_t> band;
    for (int y = 555; y < 595; ++y)
      for (int x = 560; x < 800; ++x)
        for (int c = 0; c < 3; ++c) band.push_back(px[(size_t(y) * plat::kScreenW + size_t(x)) * 4 + size_t(c)]);
    return band;
  };
  std::vector<uint8_t> alone = foot(255);
  for (int fade : {0, 68, 136, 204}) EXPECT_EQ(foot(fade), alone) << "fade " << fade;
}

// Every chapter's veil darkens a pale scenery, so that White reads on it; a balancing one
// also lightens a dark scenery, so that Black reads there, and leaves the middle near where
// it was.
TEST_F(RenderPlay, EachChaptersVeilBringsPaleAndDarkFieldsTowardsTheMiddle) {
  game.InGame = true;
  auto veiled = [](int grey) {
    plat::ClearDrawScreen(plat::Rgb(grey, grey, grey), 255);
    DrawFieldShade();
    std::vector<uint8_t> px;
    EXPECT_TRUE(plat::ReadScreenPixels(px));
    const uint8_t* p = &px[(size_t(300) * plat::kScreenW + 400) * 4];
    plat::Present();
    return (p[0] + p[1] + p[2]) / 3;
  };
  for (int chapter = kChapter1; chapter <= kChapterPurpleWing; ++chapter) {
    SCOPED_TRACE(chapter);
    game.chapter = chapter;
    EXPECT_LT(veiled(240), 240 - 15) << "a pale field darkens";
    if (FieldShadeOf(chapter).kind != ShadeKind::kBalance) continue;
    EXPECT_GT(veiled(20), 20 + 15) << "a dark one lightens";
    EXPECT_NEAR(veiled(128), 128, 25) << "the middle stays";
  }
}

}  // namespace
}  // namespace qv
