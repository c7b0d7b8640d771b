// Calith purple-winged's battle, routine by routine: her entrance, five movements that hand
// over by hit points (or, so that every movement is heard, by their share of the time),
// and her end, by her hit points or by the battle's 300 seconds, into the result.
#include "bosses/siyoku/siyoku.h"

#include "assets/asset_ids.h"
#include "bosses/boss_defeat.h"
#include "bosses/boss_effects.h"
#include "bosses/boss_phase.h"
#include "bosses/siyoku/siyoku_attacks.h"
#include "game/achievements.h"
#include "game/game_state.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "persist/game_kinds.h"
#include "persist/settings.h"
#include "player/player.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv {

namespace {

constexpr int kHitRadius = 20;  // her heart

enum Routine : int {
  kEntrance = 0,
  kUnfolding = 1,
  kMoult = 2,
  kNocturne = 3,
  kWingstorm = 4,
  kDawn = 5,
  kEnd = 6,
};

// The battle's one timer runs through every movement: each ends at its hit points or when
// the seconds left fall to its share's end.
void Entrance(C_SiyokuObj& b);
void Movement(C_BossObj& b, const Phase& p);
void EnterFirstMovement(C_BossObj& b, const Phase& p);
void EnterMovement(C_BossObj& b, const Phase& p);
void End(C_SiyokuObj& b);

template <void (*F)(C_SiyokuObj&, int)>
void AsSiyoku(C_BossObj& b, int t) {
  F(static_cast<C_SiyokuObj&>(b), t);
}

constexpr Phase kPhases[] = {
    {.routine = kEntrance, .role = PhaseRole::kEntrance, .name = "entrance", .step = RunAs<C_SiyokuObj, Entrance>},
    {.routine = kUnfolding, .role = PhaseRole::kSpell, .hp = 2880, .time = 18000, .endHp = 2160, .endSeconds = 240,
     .name = "Unfolding", .step = Movement, .attack = AsSiyoku<siyoku::Unfolding>,
     .enter = EnterFirstMovement},
    {.routine = kMoult, .role = PhaseRole::kSpell, .hp = 2160, .time = kKeepTimer, .endHp = 1440, .endSeconds = 180,
     .name = "Moult", .step = Movement, .attack = AsSiyoku<siyoku::Moult>,
     .enter = EnterMovement},
    {.routine = kNocturne, .role = PhaseRole::kSpell, .hp = 1440, .time = kKeepTimer, .endHp = 1080,
     .endSeconds = 120, .name = "Nocturne", .step = Movement, .attack = AsSiyoku<siyoku::Nocturne>,
     .enter = EnterMovement},
    {.routine = kWingstorm, .role = PhaseRole::kSpell, .hp = 1080, .time = kKeepTimer, .endHp = 540, .endSeconds = 60,
     .name = "Wingstorm", .step = Movement, .attack = AsSiyoku<siyoku::Wingstorm>,
     .enter = EnterMovement},
    {.routine = kDawn, .role = PhaseRole::kLastSpell, .hp = 540, .time = kKeepTimer, .endSeconds = 0, .name = "Dawn",
     .step = Movement, .attack = AsSiyoku<siyoku::Dawn>,
     .enter = EnterMovement},
    {.routine = kEnd, .role = PhaseRole::kDefeat, .name = "end", .step = RunAs<C_SiyokuObj, End>},
};

constexpr int kEntranceTicks = 571, kEffectEvery = 61, kArrivesAt = 450;
constexpr int kBreath = 60;  // each movement opens with the field clear
constexpr int kEndTicks = 800;

const char* const kWingFiles[2] = {"data\\img\\Enemy\\Siyoku.png", "data\\img\\Enemy\\SiyokuWing.png"};

// ---- the entrance ------------------------------------------------------------------------

void Entrance(C_SiyokuObj& b) {
  int t = b.age;
  if (t == 0) {
    UnlockAchievement(AchievementId::kSiyokuMet);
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
    BossArrives(b, BossTitle::kNone, 0);
    b.alpha = 255;
    ShockWave(b.x, b.y, 50, 90, 400, 3, b.polarity);
  }
  if (t == kEntranceTicks - 1) {
    const Phase& first = PhaseOf(kPhases, kUnfolding);
    first.enter(b, first);
    return;
  }
  b.age += 1;
}

// ---- the movements -------------------------------------------------------------------------

void EnterFirstMovement(C_BossObj& b, const Phase& p) { StartPhase(b, p); }

// A later movement opens at the hit points the one before ended at, on the battle's timer,
// safe through its breath and fully seen.
void EnterMovement(C_BossObj& b, const Phase& p) {
  StartPhase(b, p);
  b.invincible = kBreath;
  b.alpha = 255;  // out of the night's veil
}

void HandOverTo(C_SiyokuObj& b, const Phase& ended, int next) {
  CancelShots();
  ShockWave(b.x, b.y, 40, 60, 300, 3, b.polarity);
  PlaySe(b.x, kSeExplosion);
  const Phase& coming = PhaseOf(kPhases, next);
  if (coming.enter) {
    coming.enter(b, coming);
    return;
  }
  HandOver(b, ended, next, kForever);
}

void Movement(C_BossObj& boss, const Phase& p) {
  C_SiyokuObj& b = static_cast<C_SiyokuObj&>(boss);
  if (PhaseOver(b, p)) {
    HandOverTo(b, p, b.routineNo + 1);
    return;
  }
  BreathThenAttack(b, p, kBreath, siyoku::kPostX, siyoku::kPostY);
}

// ---- the end --------------------------------------------------------------------------------

// Her win counts once the battle is over: not in a replay, and the achievement not in
// practice either.
void Ended(C_SiyokuObj& b) {
  b.age = 0;
  UnlockAchievement(AchievementId::kSiyokuEnded);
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

int C_SiyokuObj::Damage(int amount, int shotPolarity, int kind) {
  return DamageUndoubled(amount, shotPolarity, kind);
}

void C_SiyokuObj::Routine(int n) {
  wingCount += 1;
  C_BossObj::Routine(n);
}

namespace {

constexpr AchievementId kAchievements[] = {AchievementId::kSiyokuMet, AchievementId::kSiyokuEnded};
constexpr GalleryFight kFights[] = {{.name = "Siyoku", .categoryBase = kSiyoku, .oneCategory = true}};

// Open to shots from the start, hit only at her heart.
void SetUp(C_BossObj& b, int, int) {
  b.invincible = 0;
  b.hitW = kHitRadius;
  b.hitH = 0;
}

// What her entrance leaves: her timelines, at her post, seen, her aura on.
void PracticeSetUp(C_BossObj& b, const Phase&) {
  siyoku::BuildTimelines();
  b.x = siyoku::kPostX;
  b.y = siyoku::kPostY;
  b.alpha = 255;
  b.auraOn = true;
  b.auraAngle = 1;
}

}  // namespace

constinit const BossDescriptor kSiyokuBoss = {
    .name = "Siyoku",
    .x = 400, .y = 100, .polarity = kBlack, .body = kAnimCalith, .noContact = true,
    .achievements = kAchievements,
    .phases = kPhases,
    .make = MakeBoss<C_SiyokuObj>,
    .setUp = SetUp,
    .practiceSetUp = PracticeSetUp,
    .fights = kFights,
};

}  // namespace qv
