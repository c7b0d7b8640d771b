// Chapter 4's waves. Between its listed beats the chapter keeps the field busier than
// chapter 1 did: crossing fans of fairies, streams from the sides, turrets, droppers.
#include "stage/chapters/chapter4/waves.h"

#include "bosses/boss_pool.h"
#include "enemies/zako_moves.h"
#include "objects/obj_base.h"
#include "persist/random.h"
#include "stage/chapters/chapter4/constants.h"
#include "stage/script_kit.h"

namespace qv::chapter4 {

namespace {

// Behaviour routines of the chapter's enemies.
constexpr int kDropper = kMoveGrowAndDrop;      // grows in, drops an orb, throws balls when shot
constexpr int kSinker = kMoveDipAndLaser;       // sinks, drops a stream, fires a laser, rises
constexpr int kStreamer = kMoveDriftRice;       // flies on, aiming rice
constexpr int kFanTurret = kMoveProgrammeTurret;  // decelerates in and turns its fans
constexpr int kTurnabout = kMoveTurnAndDrift;   // stops, then leaves another way, aiming all along


// Six fairies in a column crossing the top of the field, the columns taking turns from the
// left and the right and changing colour each time: they drop their orbs from high up and,
// shot down, throw their last handful from far away.
void FairyColumn(const StageState& s, int step) {
  bool fromLeft = step % 2 == 1;
  for (int k = 0; k < 6; ++k)
    SpawnInWave(s, {.routine = kDropper, .kind = kYousei, .polarity = step % 2, .grace = 300,
                    .x = fromLeft ? 170.0 : 630.0, .y = 45 + 24.0 * k, .speed = 2.6, .angle = fromLeft ? 4.0 : 176.0});
}

// Fairies along both sides, aiming as they cross.
void SideStreamers(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, {.routine = kStreamer, .kind = kYousei, .polarity = left ? kWhite : kBlack, .grace = 120,
                  .x = left ? 180.0 : 620.0, .y = 60 + 10.0 * step, .speed = 2.4, .angle = left ? 15.0 : 165.0});
}

void FanTurrets(const StageState& s, int) {
  SpawnInWave(s, {.routine = kFanTurret, .kind = kYousei2, .polarity = kWhite, .grace = 360, .x = 290, .y = -30,
                  .speed = 3, .angle = 90});
  SpawnInWave(s, {.routine = kFanTurret, .kind = kYousei2, .polarity = kBlack, .grace = 360, .x = 510, .y = -30,
                  .speed = 3, .angle = 90});
}

// Fur balls that stop and turn away at a slant, aiming at the player.
void Turnabouts(const StageState& s, int step) {
  double x = 220 + Random(360);
  double away = x < 400 ? 135 : 45;
  SpawnInWave(s, {.routine = kTurnabout, .kind = kKedama, .polarity = AlternateEvery(step, 2), .grace = 240, .x = x,
                  .y = -20, .speed = 3, .angle = 90, .moveValue = away});
}

// Droppers sinking into the field in turn across it, before the second boss.
void Sinkers(const StageState& s, int step) {
  double x = 230 + (step * 53) % 340;
  SpawnInWave(s, {.routine = kSinker, .kind = kYousei2, .polarity = step % 2, .grace = 300,
                  .moveParam = 110 + (step * 17) % 60, .x = x, .y = -10, .angle = 90});
}

// Fur balls crossing under the droppers from the sides.
void CrossingStreamers(const StageState& s, int step) {
  SpawnInWave(s, {.routine = kStreamer, .kind = kKedama, .polarity = kBlack, .grace = 120, .x = 180,
                  .y = 120 + 8.0 * (step % 10), .speed = 2.6, .angle = 20});
  SpawnInWave(s, {.routine = kStreamer, .kind = kKedama, .polarity = kWhite, .grace = 120, .x = 620,
                  .y = 120 + 8.0 * (step % 10), .speed = 2.6, .angle = 160});
}

constexpr TimedWave kWaves[] = {
    {.group = 1, .armFrame = 110, .total = 18, .firstFrame = 120, .interval = 30, .spawn = FairyColumn},
    {.group = 2, .armFrame = 870, .total = 16, .firstFrame = 880, .interval = 12, .spawn = SideStreamers},
    {.group = 3, .armFrame = 990, .total = 1, .firstFrame = 1000, .interval = 0, .spawn = FanTurrets},
    {.group = 4, .armFrame = 1110, .total = 14, .firstFrame = 1120, .interval = 20, .spawn = Turnabouts},
    {.group = 20, .armFrame = 10690, .total = 28, .firstFrame = 10700, .interval = 30, .spawn = Sinkers},
    {.group = 24, .armFrame = 10750, .total = 18, .firstFrame = 10760, .interval = 40, .spawn = CrossingStreamers},
};

// The fillers' steps: pairs of droppers after the first boss, droppers and sinkers after the
// second.
void DropperPair(const StageState& s, int step) {
  double dx = 40 + 20.0 * (step % 8);
  SpawnInWave(s, {.routine = kDropper, .kind = kYousei, .polarity = step % 2, .grace = 300, .x = 400 - dx, .y = -20,
                  .speed = 2, .angle = 90});
  SpawnInWave(s, {.routine = kDropper, .kind = kYousei, .polarity = 1 - step % 2, .grace = 300, .x = 400 + dx, .y = -20,
                  .speed = 2, .angle = 90});
}

void DropperOrSinker(const StageState& s, int step) {
  if (step % 4 == 0) Sinkers(s, step / 4);
  else DropperPair(s, step);
}

// The filler of wave `group` up to `until`, armed once the boss of `bossGroup` has gone
// before it.
void FillAfterBoss(StageState& s, int bossGroup, int group, int until, int interval, SpawnStep spawn) {
  if (WaveCleared(s, bossGroup) && !bossPool.IsUsed(0)) FillUpTo(s, group, until, interval);
  if (int step = WaveStep(s, group)) spawn(s, step);
}

}  // namespace

void RunWaves(StageState& s) { RunTimedWaves(s, kWaves); }

void FillAfterTobri(StageState& s) {
  FillAfterBoss(s, kGroupTobri, kGroupAfterTobri, kAfterTobriUntil, kFillerInterval, DropperPair);
}

void FillAfterGessa(StageState& s) {
  FillAfterBoss(s, kGroupGessa, kGroupAfterGessa, kAfterGessaUntil, kGessaFillerInterval, DropperOrSinker);
}

}  // namespace qv::chapter4
