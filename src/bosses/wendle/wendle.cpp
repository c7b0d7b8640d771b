// Wendle's fight, routine by routine: the entrance, the first phase of six tricks in turn
// (her colour turning at each, two of them declared as spells), the hand-over into her last
// spell, the encore of two tricks at once, and her fall. Routine 10 is her part in the
// three's combined fight, which she leads.
#include "bosses/wendle/wendle.h"

#include "assets/asset_ids.h"
#include "bosses/boss_defeat.h"
#include "bosses/boss_phase.h"
#include "bosses/boss_registry.h"
#include "bosses/trio/trio.h"
#include "bosses/wendle/wendle_tricks.h"

namespace qv {

namespace {

enum Routine : int {
  kEntrance = 0,
  kTricks = 1,
  kIntoEncore = 2,
  kEncore = 3,
  kFall = 4,
};
constexpr BossTitle kTitle = BossTitle::kHeroines;
constexpr int kTitleSub = 2;
constexpr int kCutIn = kSysCutInWendle;
constexpr int kBeatsPerTrick = 3;

constexpr int kReboundSpell = 9, kPaperTrailSpell = 10;

void Entrance(C_BossObj& b);
void Tricks(C_BossObj& b);
void IntoEncore(C_BossObj& b);
void EncoreAttack(C_BossObj& b, int t);
bool EncoreEnds(C_BossObj& b, const Phase& p);
void EnterEncore(C_BossObj& b, const Phase& p);
void Fall(C_BossObj& b);

constexpr Phase kPhases[] = {
    {.routine = kEntrance, .role = PhaseRole::kEntrance, .name = "entrance", .step = Run<Entrance>},
    {.routine = kTricks, .role = PhaseRole::kAttacks, .hp = 3960, .time = 10800, .endHp = 720, .endSeconds = 0,
     .name = "six tricks", .step = Run<Tricks>},
    // The two tricks of the first phase that she declares.
    {.routine = kTricks, .role = PhaseRole::kSmallSpell, .time = kKeepTimer, .spell = kReboundSpell,
     .name = "奇術「リバウンド・パーラー」"},
    {.routine = kTricks, .role = PhaseRole::kSmallSpell, .time = kKeepTimer, .spell = kPaperTrailSpell,
     .name = "奇術「ペーパートレイル」"},
    {.routine = kIntoEncore, .role = PhaseRole::kHandOver, .hp = 720, .name = "into the encore",
     .step = Run<IntoEncore>},
    {.routine = kEncore, .role = PhaseRole::kLastSpell, .hp = 720, .time = 3600, .endSeconds = 0, .spell = 11,
     .name = "奇術「アンコール」", .step = SpellStep, .attack = EncoreAttack, .ends = EncoreEnds, .enter = EnterEncore},
    {.routine = kFall, .role = PhaseRole::kDefeat, .name = "fall", .step = Run<Fall>},
    trio::RowFor<trio::Body::kWendle>(),
};
const Phase& FirstPhase() { return PhaseOf(kPhases, kTricks); }

int DeclaredSpell(int trick) {
  if (trick == wendle::kRebound) return kReboundSpell;
  if (trick == wendle::kPaperTrail) return kPaperTrailSpell;
  return kNoSpell;
}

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

void Tricks(C_BossObj& b) {
  C_WendleObj& w = Wendle(b);
  int trick = w.tricksPlayed % wendle::kTricks;
  int spell = DeclaredSpell(trick);
  if (PhaseOver(b, FirstPhase())) {
    if (spell != kNoSpell) EndSpell();
    CancelShots();
    HandOver(b, FirstPhase(), kIntoEncore, kForever);
    return;
  }
  int t = b.age, length = kBeatsPerTrick * wendle::kBeatTicks;
  if (t == 0) {
    if (w.tricksPlayed > 0) SwitchPolarity(b);
    b.EaseMove(60, kTrickX[trick], kPostY);
    if (spell != kNoSpell) DeclareSpell(b, kTitle, spell, 3);
  }
  wendle::PlayTrick(b, trick, t, length, false);
  if (t < length - 1) {
    b.age += 1;
    return;
  }
  if (spell != kNoSpell) EndSpell();
  b.age = 0;
  w.tricksPlayed += 1;
}

// ---- the encore ------------------------------------------------------------------------

void EnterEncore(C_BossObj& b, const Phase& p) {
  StartPhase(b, p);
  DeclareSpell(b, kTitle, p.spell, 1.5);
  ShowCutIn(b);
}

void IntoEncore(C_BossObj& b) {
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

// Her tricks in pairs, each pair a little over three beats, turning between them.
void EncoreAttack(C_BossObj& b, int t) {
  int cycle = kEncoreTrickTicks + kEncoreBreath;
  int pair = (t / cycle) % 3, tt = t % cycle;
  if (t > 0 && tt == 0) SwitchPolarity(b);
  if (tt < kEncoreTrickTicks)
    for (int trick : kEncorePairs[pair]) wendle::PlayTrick(b, trick, tt, kEncoreTrickTicks, true);
}

void Fall(C_BossObj& b) {
  if (b.age == 0) CountBeaten(AchievementId::kWendleBeaten);
  FallStep(b);
}



// She leads the three's combined fight, whose bloom is hers to record.
constexpr AchievementId kAchievements[] = {AchievementId::kWendleBeaten, AchievementId::kTrioBloom};
constexpr GalleryFight kFights[] = {{.name = "Wendle"}, {.name = "Trio", .startArg = 1, .partners = {kBossTobri, kBossGessa}}};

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
    .fights = kFights,
};

}  // namespace qv
