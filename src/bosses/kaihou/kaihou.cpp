// The release battle's boss, routine by routine: the opening (her hit points, the battle's
// picture, the gathering of light, the spell), then the battle, which lasts as long as the
// ship does; her hit points refill whenever they run out. Orvane's routines follow from 2.
#include "bosses/kaihou/kaihou.h"

#include "assets/asset_ids.h"
#include "bosses/boss_effects.h"
#include "bosses/boss_phase.h"
#include "bosses/kaihou/kaihou_fans.h"
#include "effects/effects.h"
#include "game/game_state.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "objects/obj_routines.h"
#include "persist/game_kinds.h"
#include "player/player.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv {

namespace {

enum Routine : int { kOpening = 0, kBattle = 1 };
constexpr int kBattleHp = 7200;
constexpr BossTitle kTitle = BossTitle::kKaihou;
constexpr int kSpell = 0;

void Opening(C_KaihouObj& b);
void Battle(C_KaihouObj& b);
void EnterBattle(C_BossObj& b, const Phase& p);

constexpr Phase kPhases[] = {
    {.routine = kOpening, .role = PhaseRole::kEntrance, .hp = kBattleHp, .name = "opening",
     .step = RunAs<C_KaihouObj, Opening>},
    {.routine = kBattle, .role = PhaseRole::kLastSpell, .hp = kBattleHp, .spell = kSpell, .name = "解放「カリ＝オルヴェイン解放合戦」",
     .step = RunAs<C_KaihouObj, Battle>, .enter = EnterBattle},
};

constexpr double kPostX = 400, kPostY = 130;
constexpr int kAppearFrom = 300, kGatherFrom = 380, kGatherTo = 680, kMaxGathered = 300;
constexpr int kBattleAt = 710;
constexpr int kSparkEvery = 3, kRingEvery = 10;

const char* const kSealFiles[2] = {"data\\img\\Enemy\\OrvaneZin_White.png", "data\\img\\Enemy\\OrvaneZin_Black.png"};

// The battle's display: no counters and no time, the duel portraits and the battle panel.
void BattleDisplay(const C_KaihouObj& b) {
  for (int e = 0; e < kHudElements; ++e) hud.hudSwitch[size_t(e)] = true;
  hud.hudSwitch[kHudCounters] = hud.hudSwitch[kHudTimeLeft] = hud.hudSwitch[kHudSpringPanel] = false;
  ShowBossPortrait(b.polarity);
}

// Light gathers onto her before the battle: sparks every third tick, rings every tenth,
// no more than kMaxGathered of them.
void Gather(C_KaihouObj& b, int t) {
  if (b.gathered >= kMaxGathered) return;
  if (t % kSparkEvery == 0) {
    double a = RandAngle();
    SparkFixed(kImgLaser, b.Position(), 40, a, 200, 1.5, t / kSparkEvery % 2);
    b.gathered += 1;
  }
  if (t % kRingEvery == 0 && b.gathered < kMaxGathered) {
    Ripple(12, b.x, b.y, 0.12);
    b.gathered += 1;
  }
}

void Opening(C_KaihouObj& b) {
  int t = b.age;
  if (t == 0) {
    b.hp = kBattleHp;
    NewKaihouEvent();
    BattleDisplay(b);
    b.x = kPostX;
    b.y = kPostY;
    b.alpha = 0;
    b.ringScale = 0;
  }
  if (t >= kAppearFrom && b.alpha < 255) b.alpha = b.alpha + 4 > 255 ? 255 : b.alpha + 4;
  if (t >= kGatherFrom && t <= kGatherTo) Gather(b, t - kGatherFrom);
  if (t > kGatherTo && b.ringScale < 1) b.ringScale += 1.0 / (kBattleAt - kGatherTo);
  if (t == kBattleAt) {
    EnterBattle(b, PhaseOf(kPhases, kBattle));
    return;
  }
  b.age += 1;
}

// The ring full and turning, her arms raised, her body solid, the spell declared.
void EnterBattle(C_BossObj& boss, const Phase& p) {
  C_KaihouObj& b = static_cast<C_KaihouObj&>(boss);
  b.ringScale = 1;
  b.ringSpin = 0.3;
  b.RequestAnimMode(kOrvaneArms);
  b.noContact = false;
  b.routineNo = p.routine;
  b.age = 0;
  b.hp = p.hp;
  b.fans = b.fanStage = b.sinceFan = b.overtime = 0;
  DeclareSpell(b, kTitle, p.spell, 1.5);
  ShockWave(b.x, b.y, 50, 90, 400, 3, b.polarity);
  PlaySe(b.x, kSeExplosion);
}

// Every tick the ship lives through counts; her hit points never run out for long.
void Battle(C_KaihouObj& b) {
  if (b.wingsLeft > 0 && --b.wingsLeft == 0) {
    b.ReturnToIdle();
    b.RequestAnimMode(kOrvaneArms);
  }
  if (b.hp <= 0) {
    b.hp = kBattleHp;
    Rings(b, 3);
    PlaySe(b.x, kSeShatter);
  }
  if (player.alive) game.current.battleFrames += 1;
  kaihou::Battle(b, b.age);
  b.age += 1;
}

}  // namespace

C_KaihouObj::C_KaihouObj() : seals_({kSealFiles[0], kSealFiles[1]}) {}

void C_KaihouObj::Routine(int n) {
  // Her routines from the first hand-over on are Orvane's.
  RunRoutine(*this, n <= kBattle ? descriptor->phases : kOrvaneBoss.phases, n);
}

namespace {

// The battle has no end but the player's: the gallery shows a stretch of it.
constexpr GalleryFight kFights[] = {{.name = "Kaihou", .categoryBase = kBattleSyosin, .endsAfter = 15000}};

// Open to shots from the start.
void SetUp(C_BossObj& b, int, int) { b.invincible = 0; }

// What her opening leaves: the battle's display, at her post and seen, open
// to shots from the first tick as in the battle.
void PracticeSetUp(C_BossObj& boss, const Phase&) {
  C_KaihouObj& b = static_cast<C_KaihouObj&>(boss);
  b.invincible = 0;
  BattleDisplay(b);
  b.x = kPostX;
  b.y = kPostY;
  b.alpha = 255;
}

}  // namespace

constinit const BossDescriptor kKaihouBoss = {
    .name = "Kaihou",
    .x = 400, .y = 0, .polarity = kWhite, .body = kAnimOrvane, .noContact = true,
    .title = kTitle,
    .spells = {.names = kSysKaihouSpell, .overlay = kSysKaihouSpellOverlay},
    .phases = kPhases,
    .make = MakeBoss<C_KaihouObj>,
    .setUp = SetUp,
    .practiceSetUp = PracticeSetUp,
    .fights = kFights,
};

}  // namespace qv
