// The special chapter's timeline: the tunnels and the silent fall, the music and the title
// with the camera turning, the story texts, the lanes until 3600, Calith's two passes and
// her fight; the waves between (waves.cpp) grow denser from pass to pass.
#include "stage/chapters/special/special.h"

#include <cmath>

#include "assets/asset_ids.h"
#include "bosses/boss_factory.h"
#include "bosses/cali/cali.h"
#include "hud/events.h"
#include "scenery/camera.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"
#include "stage/chapters/dimension_pipes.h"
#include "stage/chapters/special/waves.h"

namespace qv {

namespace special {
namespace {

constexpr int kMusicAt = 750, kTitleNo = 6, kTitleLength = 600;
constexpr int kFirstPass = 3780, kSecondPass = 6400, kFight = 9000;
// Calith is created in slot 0, counted in group 0, as every single spawn is.
constexpr int kBossSlot = 0, kBossGroup = 0;
constexpr int kPassStart = 0, kFightStart = 1;
// The story texts: the fall, the two passes, the fight.
constexpr int kTextFall = 0, kTextFirstPass = 1, kTextSecondPass = 2, kTextFight = 3;
constexpr int kTextFallAt = 1350;
// The camera twists about the tunnels' axis once the music starts.
constexpr float kTwistPerTick = 0.12f;
constexpr int kTwistForGood = 1 << 30;  // ticks: longer than any chapter

// Magenta, blue and violet pipes.
constexpr DimensionPipe kPipes[3] = {
    {10, -4, 0.20f, 1.0f, 0.0f, 1.0f, 0},
    {11, -4, -0.13f, 0.2f, 0.3f, 0.7f, 7.5f},
    {12, -4, 0.07f, 0.45f, 0.2f, 0.7f, 15},
};

void SetUpScenery() {
  PlaceDimensionPipes(kPipes, {.colour = {40, 0, 60}, .start = 150, .end = 1100});
}

void MusicAndTwist(float twist) {
  StartMusic(kMusicChapterEx, false, true);
  SetCameraAngles(0, 0, twist, 0, 0, kTwistPerTick, kTwistForGood);
}

void Beats(StageState& s) {
  switch (s.stageFrame) {
    case 0:
      SetUpScenery();
      StopMusic();
      break;
    case kMusicAt:
      MusicAndTwist(0);
      NewStageTitle(kTitleNo, kTitleLength);
      break;
    case kTextFallAt:
      NewChExText(kTextFall);
      s.scratchInt[0] += 1;
      break;
    default: break;
  }
}

void Appearance(StageState& s, int frame, int start, int pass, int text) {
  if (s.stageFrame != frame) return;
  CreateBoss(kBossSlot, kBossCali, kBossGroup, start);
  if (C_CaliObj* cali = CaliIn(kBossSlot)) cali->pass = pass;
  NewChExText(text);
}

}  // namespace
}  // namespace special

// The tunnels, the music and the camera's twist as her fight's first phase finds them: the
// turn made by the tick before it opens, the practice's first tick making the last step.
void ChapterSpecialBossScene() {
  using namespace special;
  SetUpScenery();
  int ticksTurned = kFight + kCaliArrivalTicks - 1 - kMusicAt;
  MusicAndTwist(std::fmod(kTwistPerTick * float(ticksTurned), 360.0f));
}

void ChapterSpecial(StageState& s) {
  using namespace special;
  Beats(s);
  RunWaves(s);
  Lanes(s);
  Appearance(s, kFirstPass, kPassStart, 0, kTextFirstPass);
  Appearance(s, kSecondPass, kPassStart, 1, kTextSecondPass);
  Appearance(s, kFight, kFightStart, 0, kTextFight);
}

}  // namespace qv
