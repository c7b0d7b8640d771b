// Orvane's fight, routine by routine: she forms out of nothing behind the chapter's story
// text, then three spells with a hand-over between each, her last spell to her own music,
// and her end, after which the chapter itself carries on.
#include "bosses/orvane/orvane.h"

#include "assets/asset_ids.h"
#include "bosses/boss_defeat.h"
#include "bosses/boss_effects.h"
#include "bosses/boss_phase.h"
#include "bosses/orvane/orvane_attacks.h"
#include "bosses/orvane/orvane_zero.h"
#include "effects/effects.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "objects/obj_routines.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv {

namespace {

enum Routine : int {
  kEntrance = 0,
  kJudgement = 1,
  kIntoTurncoats = 2,
  kTurncoats = 3,
  kIntoMirror = 4,
  kMirror = 5,
  kIntoZero = 6,
  kZero = 7,
  kEnd = 8,
};
constexpr BossTitle kTitle = BossTitle::kOrvane;
constexpr int kCutIn = kSysCutInOrvane1, kLastCutIn = kSysCutInOrvane2;

void Entrance(C_BossObj& b);
bool SpellOver(C_BossObj& b, const Phase& p);
void EnterSpell(C_BossObj& b, const Phase& p);
void HandOverStep(C_BossObj& b, const Phase& p);
void EnterMirror(C_BossObj& b, const Phase& p);
void MirrorStep(C_BossObj& b, const Phase& p);
void IntoZero(C_BossObj& b, const Phase& p);
void End(C_BossObj& b);

constexpr int kHandOverTicks = 180, kIntoZeroTicks = 300;

constexpr Phase kPhases[] = {
    {.routine = kEntrance, .role = PhaseRole::kEntrance, .name = "entrance", .step = Run<Entrance>},
    {.routine = kJudgement, .role = PhaseRole::kSpell, .hp = 1440, .time = 3720, .endSeconds = 0, .spell = 0,
     .name = "審符「白黒の審判」", .step = SpellStep, .attack = orvane::Judgement, .ends = SpellOver, .next = kIntoTurncoats,
     .enter = EnterSpell},
    {.routine = kIntoTurncoats, .role = PhaseRole::kHandOver, .name = "hand-over", .step = HandOverStep,
     .next = kTurncoats, .ticks = kHandOverTicks},
    {.routine = kTurncoats, .role = PhaseRole::kSpell, .hp = 720, .time = 3720, .endSeconds = 0, .spell = 1,
     .name = "反符「寝返る花弁」", .step = SpellStep, .attack = orvane::Turncoats, .ends = SpellOver, .next = kIntoMirror,
     .enter = EnterSpell},
    {.routine = kIntoMirror, .role = PhaseRole::kHandOver, .name = "hand-over", .step = HandOverStep, .next = kMirror,
     .ticks = kHandOverTicks},
    {.routine = kMirror, .role = PhaseRole::kSpell, .hp = 1440, .time = 3720, .endSeconds = 0, .spell = 2,
     .name = "鏡符「鏡合わせの春」", .step = MirrorStep, .attack = orvane::Mirror, .ends = SpellOver, .next = kIntoZero,
     .enter = EnterMirror},
    {.routine = kIntoZero, .role = PhaseRole::kHandOver, .name = "into the last spell", .step = IntoZero,
     .next = kZero, .ticks = kIntoZeroTicks},
    {.routine = kZero, .role = PhaseRole::kLastSpell, .hp = 7200, .time = 6060, .endSeconds = 0, .spell = 3,
     .name = "零符「春を零す白と黒」", .step = SpellStep, .attack = orvane::Zero, .ends = SpellOver, .next = kEnd,
     .enter = EnterSpell},
    {.routine = kEnd, .role = PhaseRole::kDefeat, .name = "end", .step = Run<End>},
};

constexpr double kPostX = 400, kPostY = 120;
constexpr double kFirstX = 400, kFirstY = 100;
constexpr int kEntranceTicks = 450, kFadeInAt = 380, kArriveAt = 400;
// The mirror forms untouchable before it opens.
constexpr int kMirrorForms = 90;
constexpr int kEndTicks = kDefeatExplosionsEnd + 90;  // the dissolve runs out
constexpr int kStoryText = 0;

C_OrvaneObj& Body(C_BossObj& b) { return static_cast<C_OrvaneObj&>(b); }

// ---- the entrance ----------------------------------------------------------------------

// Unseen at first, behind the story text; at 380 she steps back out of her dissolve.
void Entrance(C_BossObj& b) {
  C_OrvaneObj& o = Body(b);
  int t = b.age;
  if (t == 0) {
    orvane::BuildTimelines();
    b.x = kFirstX;
    b.y = kFirstY;
    b.animFrame = 47;
    b.alpha = 0;
    o.animMode = o.animRequest = kOrvaneDissolve;
    b.noContact = true;
    NewChFText(kStoryText);
    bossState.bossTimerOn = false;
  }
  if (t == kFadeInAt) {
    o.ReturnToIdle();
    Rings(b, 2);
    PlaySe(b.x, kSeChargeLong);
  }
  if (t == kArriveAt) BossArrives(b, BossTitle::kNone, 0);
  if (t == kEntranceTicks) {
    const Phase& first = PhaseOf(kPhases, kJudgement);
    first.enter(b, first);
    o.RequestAnimMode(kOrvaneArms);
    return;
  }
  b.age += 1;
}

// ---- spells and hand-overs -------------------------------------------------------------

// The spell ends on its hit points or its time: everything on the field goes, and the
// hand-over `next` begins, untouchable.
bool SpellOver(C_BossObj& b, const Phase& p) {
  if (!PhaseOver(b, p)) return false;
  EndSpell();
  CancelShots();
  ClearZako();
  ShockWave(b.x, b.y, 50, 90, 400, 3, b.polarity);
  PlaySe(b.x, kSeExplosion);
  HandOver(b, p, p.next, kForever);
  Body(b).ReturnToIdle();
  return true;
}

void EnterSpell(C_BossObj& b, const Phase& p) {
  StartPhase(b, p);
  DeclareSpell(b, kTitle, p.spell, 3);
  ShowCutIn(b, p.routine == kZero ? kLastCutIn : kCutIn);
}

// Back to her post with the field cleared, a gathering glow, then the next spell.
void HandOverStep(C_BossObj& b, const Phase& p) {
  int t = b.age, ticks = p.ticks;
  if (t == 0) b.EaseMove(100, kPostX, kPostY);
  if (t % 15 == 0) CancelShots();
  if (t == ticks - 70) Charge(60, b.Position(), 4, true, b.polarity);
  if (t == ticks - 1) {
    const Phase& spell = PhaseOf(kPhases, p.next);
    spell.enter(b, spell);
    return;
  }
  b.age += 1;
}

// Untouchable from the tick it is declared, before any shot of that tick lands.
void EnterMirror(C_BossObj& b, const Phase& p) {
  EnterSpell(b, p);
  b.invincible = kForever;
}

void MirrorStep(C_BossObj& b, const Phase& p) {
  if (b.age == kMirrorForms) b.invincible = 0;
  SpellStep(b, p);
}

// Her own music, her other colour, her wings.
void IntoZero(C_BossObj& b, const Phase& p) {
  if (b.age == 0) {
    StartMusic(kMusicStoneLike, true, false);
    SwitchPolarity(b);
    Body(b).RequestAnimMode(kOrvaneWings);
  }
  HandOverStep(b, p);
}

// ---- her end ---------------------------------------------------------------------------

// The explosions of a defeat, then she dissolves; the chapter goes on without a result of
// hers, so she only leaves the field.
void End(C_BossObj& b) {
  int t = b.age;
  if (t == 0) DefeatBegins(b);
  DefeatShow(b, t);
  if (t == kDefeatExplosionsEnd) {
    Body(b).Dissolve();
    HudReset();
  }
  if (t == kEndTicks) {
    b.alive = false;
    return;
  }
  b.age += 1;
}



constexpr GalleryFight kFights[] = {{.name = "Orvane"}};

// Where her body's loops run once a spell has her arms up or her wings open.
constexpr int kArmsLoopFrame = 12, kWingsLoopFrame = 24;

// What her entrance leaves (her timelines, in full view, her arms up; the first spell where
// she arrived, the later ones at her post) and, for the last spell, what the way into it
// leaves: her own music, her other colour, her wings.
void PracticeSetUp(C_BossObj& b, const Phase& p) {
  C_OrvaneObj& o = Body(b);
  orvane::BuildTimelines();
  bool first = p.routine == kJudgement;
  b.x = first ? kFirstX : kPostX;
  b.y = first ? kFirstY : kPostY;
  b.alpha = 255;
  o.animMode = o.animRequest = kOrvaneArms;
  b.animFrame = kArmsLoopFrame;
  if (p.routine != kZero) return;
  StartMusic(kMusicStoneLike, true, false);
  SwitchPolarity(b);
  o.animMode = o.animRequest = kOrvaneWings;
  b.animFrame = kWingsLoopFrame;
}

}  // namespace

constinit const BossDescriptor kOrvaneBoss = {
    .name = "Orvane",
    .x = 400, .y = 0, .polarity = kWhite, .body = kAnimOrvane,
    .portrait = kCutIn,
    .title = kTitle,
    .card = {.name = kSysCh5Title, .cutIn = kSysCutInOrvane1, .cutInFrame = 1},
    .spells = {.names = kSysOrvaneSpell, .overlay = kSysOrvaneSpellOverlay},
    .phases = kPhases,
    .make = MakeBoss<C_OrvaneObj>,
    .practiceSetUp = PracticeSetUp,
    .fights = kFights,
};

}  // namespace qv
