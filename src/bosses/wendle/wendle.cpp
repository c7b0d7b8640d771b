// Wendle's fight, routine by routine: the entrance, the first phase of six tricks in turn
// (her colour turning at each, the two she declares run as small spells), the hand-over into her last
// spell, the encore of two tricks at once, and her fall. Routine 10 is her part in the
// three's combined fight, which she leads.
#include "bosses/wendle/wendle.h"

#include <algorithm>
#include <iterator>

#include "assets/asset_ids.h"
#include "bosses/boss_defeat.h"
#include "bosses/boss_phase.h"
#include "bosses/boss_registry.h"
#include "bosses/trio/trio.h"
#include "bosses/wendle/wendle_tricks.h"
#include "game/game_state.h"
#include "shots/bullet.h"

namespace qv {

namespace {

enum Routine : int {
  kEntrance = 0,
  kTricks = 1,
  kIntoEncore = 2,
  kEncore = 3,
  kFall = 4,
  kReboundParlour = 5,  // her first declared trick
  kPaperTrail = 6,      // her second, straight after it
};
constexpr BossTitle kTitle = BossTitle::kHeroines;
constexpr int kTitleSub = 2;
constexpr int kCutIn = kSysCutInWendle;
constexpr int kBeatsPerTrick = 3;
constexpr int kTrickTicks = kBeatsPerTrick * wendle::kBeatTicks;

void Entrance(C_BossObj& b);
void Tricks(C_BossObj& b);
bool EndOfTricks(C_BossObj& b, const Phase&);
template <int kTrick>
void DeclaredTrick(C_BossObj& b, int t);
void IntoEncore(C_BossObj& b);
void EncoreAttack(C_BossObj& b, int t);
bool EncoreEnds(C_BossObj& b, const Phase& p);
void EnterEncore(C_BossObj& b, const Phase& p);
void Fall(C_BossObj& b);

// Her first phase plays the six tricks in turn on one budget of hit points and time: the
// four undeclared each until its share of the hit points is taken, the two she declares as
// small spells of their own, one after the other, each with its name, background and end.
constexpr Phase kPhases[] = {
    {.routine = kEntrance, .role = PhaseRole::kEntrance, .name = "entrance", .step = Run<Entrance>},
    {.routine = kTricks, .role = PhaseRole::kAttacks, .hp = 3960, .time = 10800, .endHp = 720, .endSeconds = 0,
     .name = "six tricks", .step = Run<Tricks>},
    {.routine = kReboundParlour, .role = PhaseRole::kSmallSpell, .time = kKeepTimer, .spell = 9,
     .name = "奇術「リバウンド・パーラー」", .step = SmallSpellStep, .attack = DeclaredTrick<wendle::kRebound>,
     .ends = EndOfTricks, .next = kPaperTrail, .ticks = kTrickTicks, .turnsAtEnd = true},
    {.routine = kPaperTrail, .role = PhaseRole::kSmallSpell, .time = kKeepTimer, .spell = 10,
     .name = "奇術「ペーパートレイル」", .step = SmallSpellStep, .attack = DeclaredTrick<wendle::kPaperTrail>,
     .ends = EndOfTricks, .next = kTricks, .ticks = kTrickTicks, .turnsAtEnd = true},
    {.routine = kIntoEncore, .role = PhaseRole::kHandOver, .hp = 720, .name = "into the encore",
     .step = Run<IntoEncore>},
    {.routine = kEncore, .role = PhaseRole::kLastSpell, .hp = 720, .time = 3600, .endSeconds = 0, .spell = 11,
     .name = "奇術「アンコール」", .step = SpellStep, .attack = EncoreAttack, .ends = EncoreEnds, .enter = EnterEncore},
    {.routine = kFall, .role = PhaseRole::kDefeat, .name = "fall", .step = Run<Fall>},
    trio::RowFor<trio::Body::kWendle>(),
};
const Phase& FirstPhase() { return PhaseOf(kPhases, kTricks); }

constexpr int kEntranceTicks = 240, kTransitionTicks = 225;
constexpr double kPostX = 400, kPostY = 130;
// Where she stands for each trick.
constexpr double kTrickX[wendle::kTricks] = {400, 330, 470, 400, 360, 440};

// The encore's pairs, one after another, each a little over three beats.
constexpr int kEncorePairs[3][2] = {
    {wendle::kRain, wendle::kPendulums}, {wendle::kRebound, wendle::kThreads}, {wendle::kPaperTrail, wendle::kClosingFans}};
constexpr int kEncoreTrickTicks = 360, kEncoreBreath = 60;

// ---- the entrance ----------------------------------------------------------------------

void Entrance(C_BossObj& b) {
  int t = b.age;
  if (t == 0) {
    wendle::BuildTimelines();
    b.y = -100;
    b.EaseMove(100, kPostX, kPostY);
  }
  if (t == 100) BossArrives(b);
  if (t == 200) ShowCutIn(b);
  if (t == kEntranceTicks - 1) {
    StartPhase(b, FirstPhase());
    return;
  }
  b.age += 1;
}

// ---- the six tricks --------------------------------------------------------------------

// The first phase's end, whichever trick is playing: a declared one loses its name, the
// field is cleared, and the hand-over into the encore begins.
bool EndOfTricks(C_BossObj& b, const Phase&) {
  if (!PhaseOver(b, FirstPhase())) return false;
  if (b.routineNo != kTricks) EndSpell();
  CancelShots();
  HandOver(b, FirstPhase(), kIntoEncore, kForever);
  return true;
}

// A trick's opening: she steps to its place.
void StepTo(C_BossObj& b, int trick) { b.EaseMove(60, kTrickX[trick], kPostY); }

// The tricks she plays undeclared share the phase's hit points out evenly, in turn: each
// plays until its share is taken or it has played twice through, so that the phase reads as
// four tricks and two spells, each met once, rather than a minute and more of all six looping.
constexpr int kTrickMostTicks = 2 * kTrickTicks;
constexpr int kUndeclared[] = {wendle::kRain, wendle::kThreads, wendle::kPendulums, wendle::kClosingFans};
constexpr int kUndeclaredCount = int(std::size(kUndeclared));

int TrickEndHp(int trick) {
  const Phase& p = FirstPhase();
  int k = 0;
  while (k < kUndeclaredCount - 1 && kUndeclared[k] != trick) ++k;
  return p.hp - (k + 1) * (p.hp - p.endHp) / kUndeclaredCount;
}

// The next trick, her colour turned; the declared pair runs under its own routines and
// hands back to the trick after it.
void NextTrick(C_BossObj& b) {
  C_WendleObj& w = Wendle(b);
  SwitchPolarity(b);
  b.age = 0;
  w.trick = (w.trick + 1) % wendle::kTricks;
  if (w.trick != wendle::kRebound) return;
  b.routineNo = kReboundParlour;
  w.trick = wendle::kPaperTrail + 1;
}

void Tricks(C_BossObj& b) {
  if (EndOfTricks(b, FirstPhase())) return;
  int trick = Wendle(b).trick, t = b.age;
  if (b.hp <= TrickEndHp(trick) || t >= kTrickMostTicks) {
    // Its share taken, or its time out (what was not taken of it is lost, as a spell's is):
    // its fire goes with it, and the next trick begins.
    b.hp = std::min(b.hp, TrickEndHp(trick));
    CancelShots();
    NextTrick(b);
    return;
  }
  if (t == 0) StepTo(b, trick);
  wendle::PlayTrick(b, trick, t % kTrickTicks, kTrickTicks, false);
  b.age += 1;
}

// A declared trick's last tick clears its fire, as a spell's end does: her paper trails
// would go on shedding talismans round the ship in a colour she no longer wears.
template <int kTrick>
void DeclaredTrick(C_BossObj& b, int t) {
  if (t == 0) StepTo(b, kTrick);
  wendle::PlayTrick(b, kTrick, t, kTrickTicks, false);
  if (t == kTrickTicks - 1) CancelShots();
}

// ---- the encore ------------------------------------------------------------------------

void EnterEncore(C_BossObj& b, const Phase& p) {
  StartPhase(b, p);
  DeclareSpell(b, kTitle, p.spell, 1.5);
  ShowCutIn(b);
}

// Her tricks may end in either colour: the encore always opens in her own.
void IntoEncore(C_BossObj& b) {
  if (b.age == 0 && b.polarity != b.descriptor->polarity) SwitchPolarity(b);
  if (!IntoSpellStep(b, kPostX, kPostY, kTransitionTicks, 120)) return;
  const Phase& encore = PhaseOf(kPhases, kEncore);
  encore.enter(b, encore);
}

bool EncoreEnds(C_BossObj& b, const Phase& p) {
  if (!PhaseOver(b, p)) return false;
  BreakSpell(b);
  b.hp = 0;
  b.routineNo = kFall;
  b.invincible = kForever;
  b.age = 0;
  return true;
}

// As each pair opens (once her colour has turned, after the first), a gapless ring of large
// orbs of her colour spreads slowly from her: be her colour as it passes.
constexpr int kChangeRingAt = 45;
constexpr int kChangeRingOrbs = 64;  // 60 px orbs stay overlapped out to the far corners
constexpr double kChangeRingSpeed = 1.4;

void ChangeRing(const C_BossObj& b) {
  for (int k = 0; k < kChangeRingOrbs; ++k)
    FireBullet({.kind = kImgOrbL, .x = b.x, .y = b.y, .angle = 360.0 / kChangeRingOrbs * k, .speed = kChangeRingSpeed,
                .polarity = b.polarity});
}

// Her tricks in pairs, each pair a little over three beats, turning between them.
void EncoreAttack(C_BossObj& b, int t) {
  int cycle = kEncoreTrickTicks + kEncoreBreath;
  int pair = (t / cycle) % 3, tt = t % cycle;
  if (t > 0 && tt == 0) SwitchPolarity(b);
  if (t > 0 && tt == kChangeRingAt) ChangeRing(b);
  if (tt < kEncoreTrickTicks)
    for (int trick : kEncorePairs[pair]) wendle::PlayTrick(b, trick, tt, kEncoreTrickTicks, true);
  // The breath clears the pair's fire before her colour turns (her trails with it).
  if (tt == kEncoreTrickTicks) CancelShots();
}

// She is the last of the row: the chapter counts as beaten from her fall, not from the
// script's choice between the bloom and the result after it.
void Fall(C_BossObj& b) {
  if (b.age == 0) {
    CountBeaten(AchievementId::kWendleBeaten);
    game.bossBeaten = true;
  }
  FallStep(b);
}



// She leads the three's combined fight, whose bloom is hers to record.
constexpr AchievementId kAchievements[] = {AchievementId::kWendleBeaten, AchievementId::kTrioBloom};
constexpr GalleryFight kFights[] = {{.name = "Wendle"}, {.name = "Trio", .startArg = 1, .partners = {kBossTobri, kBossGessa}}};

// What her entrance leaves: her timelines, at her post; for a declared trick, her colour and
// place there and the trick her first phase goes on with.
void PracticeSetUp(C_BossObj& b, const Phase& p) {
  wendle::BuildTimelines();
  b.x = kPostX;
  b.y = kPostY;
  int trick = p.routine == kReboundParlour ? wendle::kRebound : p.routine == kPaperTrail ? wendle::kPaperTrail : -1;
  if (trick < 0) return;
  // One turn for each trick before it.
  if (trick % 2 != 0) b.polarity = b.colour = 1 - b.polarity;
  b.x = kTrickX[trick];
  Wendle(b).trick = wendle::kPaperTrail + 1;
}

}  // namespace

constinit const BossDescriptor kWendleBoss = {
    .name = "Wendle",
    .x = 400, .y = 0, .polarity = kWhite, .body = kAnimWendle,
    .portrait = kCutIn,
    .title = kTitle,
    .titleSub = kTitleSub,
    .card = {.name = kSysWendleName, .cutIn = kSysCutInWendle},
    .spells = {.names = kSysHeroineSpell, .overlay = kSysHeroineSpellOverlay},
    .achievements = kAchievements,
    .phases = kPhases,
    .make = MakeBoss<C_WendleObj>,
    .setUp = trio::SetUpForTrio,
    .practiceSetUp = PracticeSetUp,
    .fights = kFights,
};

}  // namespace qv
