// Calith purple-winged's battle, routine by routine: her entrance, five movements that hand
// over by hit points (or, so that every movement is heard, by their share of the time),
// and her end, by her hit points or by the battle's 300 seconds, into the result.
#include "bosses/siyoku/siyoku.h"

#include "bosses/boss_defeat.h"
#include "bosses/boss_effects.h"
#include "bosses/boss_phase.h"
#include "bosses/siyoku/siyoku_attacks.h"
#include "game/achievements.h"
#include "game/game_state.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "persist/settings.h"
#include "player/player.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv {

namespace {

enum Routine : int {
  kEntrance = 0,
  kUnfolding = 1,
  kMoult = 2,
  kNocturne = 3,
  kWingstorm = 4,
  kDawn = 5,
  kEnd = 6,
};
constexpr int kFlagMet = 28, kFlagEnded = 29;

// The battle's one timer runs through every movement: each ends at its hit points or when
// the seconds left fall to its share's end.
constexpr Phase kPhases[] = {
    {kEntrance, PhaseRole::kEntrance, 0, 0, 0, kNoTimeTest, kNoSpell, "entrance"},
    {kUnfolding, PhaseRole::kSpell, 2880, 18000, 2160, 240, kNoSpell, "Unfolding"},
    {kMoult, PhaseRole::kSpell, 2160, kKeepTimer, 1440, 180, kNoSpell, "Moult"},
    {kNocturne, PhaseRole::kSpell, 1440, kKeepTimer, 1080, 120, kNoSpell, "Nocturne"},
    {kWingstorm, PhaseRole::kSpell, 1080, kKeepTimer, 540, 60, kNoSpell, "Wingstorm"},
    {kDawn, PhaseRole::kLastSpell, 540, kKeepTimer, 0, 0, kNoSpell, "Dawn"},
    {kEnd, PhaseRole::kDefeat, 0, 0, 0, kNoTimeTest, kNoSpell, "end"},
};

constexpr int kEntranceTicks = 571, kEffectEvery = 61, kArrivesAt = 450;
constexpr int kBreath = 60;  // each movement opens with the field clear
constexpr int kEndTicks = 800;

const char* const kWingFiles[2] = {"data\\img\\Enemy\\Siyoku.png", "data\\img\\Enemy\\SiyokuWing.png"};

// ---- the entrance ------------------------------------------------------------------------

void Entrance(C_SiyokuObj& b) {
  int t = b.age;
  if (t == 0) {
    UnlockAchievement(kFlagMet);
    siyoku::BuildTimelines();
    b.alpha = 0;
    b.auraOn = true;
    b.auraAngle = 1;
    b.EaseMove(kArrivesAt, siyoku::kPostX, siyoku::kPostY);
  }
  if (t % kEffectEvery == 0) {
    Rings(b, 2);
    PlaySe(b.x, kSeChargeShort);
  }
  if (b.alpha < 255) b.alpha += 1;
  if (t == kArrivesAt) {
    BossArrives(b, 0, 0);
    b.alpha = 255;
    ShockWave(b.x, b.y, 50, 90, 400, 3, b.polarity);
  }
  if (t == kEntranceTicks - 1) {
    StartPhase(b, PhaseOf(kPhases, kUnfolding));
    return;
  }
  b.age += 1;
}

// ---- the movements -------------------------------------------------------------------------

void HandOverTo(C_SiyokuObj& b, const Phase& ended, int next) {
  CancelShots();
  ShockWave(b.x, b.y, 40, 60, 300, 3, b.polarity);
  PlaySe(b.x, kSeExplosion);
  HandOver(b, ended, next, kBreath);
  if (next == kEnd) b.invincible = kForever;
}

void Movement(C_SiyokuObj& b, void (*pattern)(C_SiyokuObj&, int)) {
  const Phase& p = PhaseOf(kPhases, b.routineNo);
  if (PhaseOver(b, p)) {
    HandOverTo(b, p, b.routineNo + 1);
    return;
  }
  if (b.age == 0) b.EaseMove(kBreath - 10, siyoku::kPostX, siyoku::kPostY);
  if (b.age >= kBreath) pattern(b, b.age - kBreath);
  b.age += 1;
}

// ---- the end --------------------------------------------------------------------------------

// Her win counts once the battle is over: not in a replay, and the achievement not in
// practice either.
void Ended(C_SiyokuObj& b) {
  b.age = 0;
  UnlockAchievement(kFlagEnded);
  bool counts = !game.replayPlayback && !game.unranked && game.category >= 0 && game.category < SettingsRecord::kCategories;
  if (counts) CountUp(Settings.clearCount[size_t(game.category)]);
  game.current.killCount += 1;
  b.alive = false;
  NewSiyokuResult();
}

// Beaten or outlasted, she goes as a boss is defeated, then fades while the result waits.
void End(C_SiyokuObj& b) {
  int t = b.age;
  if (t == 0) {
    DefeatBegins(b);
    player.chapterCleared = 1;
    HudReset();
  }
  DefeatShow(b, t);
  if (t > kDefeatExplosionsEnd && b.alpha > 0) b.alpha -= 1;
  if (t == kEndTicks) {
    Ended(b);
    return;
  }
  b.age += 1;
}

}  // namespace

C_SiyokuObj::C_SiyokuObj() : wings_({kWingFiles[0], kWingFiles[1]}) {}

std::span<const Phase> C_SiyokuObj::Phases() const { return kPhases; }

int C_SiyokuObj::Damage(int amount, int shotPolarity, int kind) {
  return DamageUndoubled(amount, shotPolarity, kind);
}

void C_SiyokuObj::Routine(int n) {
  wingCount += 1;
  switch (n) {
    case kEntrance: Entrance(*this); break;
    case kUnfolding: Movement(*this, siyoku::Unfolding); break;
    case kMoult: Movement(*this, siyoku::Moult); break;
    case kNocturne: Movement(*this, siyoku::Nocturne); break;
    case kWingstorm: Movement(*this, siyoku::Wingstorm); break;
    case kDawn: Movement(*this, siyoku::Dawn); break;
    case kEnd: End(*this); break;
    default: break;
  }
}

}  // namespace qv
