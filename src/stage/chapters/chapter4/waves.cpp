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
    SpawnInWave(s, kDropper, kYousei, step % 2, 300, 0, fromLeft ? 170 : 630, 45 + 24.0 * k, 2.6,
                fromLeft ? 4 : 176, 0);
}

// Fairies along both sides, aiming as they cross.
void SideStreamers(const StageState& s, int step) {
  bool left = step % 2 == 1;
  SpawnInWave(s, kStreamer, kYousei, left ? kWhite : kBlack, 120, 0, left ? 180 : 620, 60 + 10.0 * step, 2.4,
              left ? 15 : 165, 0);
}

void FanTurrets(const StageState& s, int) {
  SpawnInWave(s, kFanTurret, kYousei2, kWhite, 360, 0, 290, -30, 3, 90, 0);
  SpawnInWave(s, kFanTurret, kYousei2, kBlack, 360, 0, 510, -30, 3, 90, 0);
}

// Fur balls that stop and turn away at a slant, aiming at the player.
void Turnabouts(const StageState& s, int step) {
  double x = 220 + Random(360);
  double away = x < 400 ? 135 : 45;
  SpawnInWave(s, kTurnabout, kKedama, AlternateEvery(step, 2), 240, 0, x, -20, 3, 90, away);
}

// Droppers sinking into the field in turn across it, before the second boss.
void Sinkers(const StageState& s, int step) {
  double x = 230 + (step * 53) % 340;
  SpawnInWave(s, kSinker, kYousei2, step % 2, 300, 110 + (step * 17) % 60, x, -10, 0, 90, 0);
}

// Fur balls crossing under the droppers from the sides.
void CrossingStreamers(const StageState& s, int step) {
  SpawnInWave(s, kStreamer, kKedama, kBlack, 120, 0, 180, 120 + 8.0 * (step % 10), 2.6, 20, 0);
  SpawnInWave(s, kStreamer, kKedama, kWhite, 120, 0, 620, 120 + 8.0 * (step % 10), 2.6, 160, 0);
}

constexpr TimedWave kWaves[] = {
    {1, 110, 18, 120, 30, FairyColumn},
    {2, 870, 16, 880, 12, SideStreamers},
    {3, 990, 1, 1000, 0, FanTurrets},
    {4, 1110, 14, 1120, 20, Turnabouts},
    {20, 10690, 28, 10700, 30, Sinkers},
    {24, 10750, 18, 10760, 40, CrossingStreamers},
};

// The fillers' steps: pairs of droppers after the first boss, droppers and sinkers after the
// second.
void DropperPair(const StageState& s, int step) {
  double dx = 40 + 20.0 * (step % 8);
  SpawnInWave(s, kDropper, kYousei, step % 2, 300, 0, 400 - dx, -20, 2, 90, 0);
  SpawnInWave(s, kDropper, kYousei, 1 - step % 2, 300, 0, 400 + dx, -20, 2, 90, 0);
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
