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

constexpr Phase kPhases[] = {
    {kEntrance, PhaseRole::kEntrance, 0, 0, 0, kNoTimeTest, kNoSpell, "entrance"},
    {kTricks, PhaseRole::kAttacks, 3960, 10800, 720, 0, kNoSpell, "six tricks"},
    // The two tricks of the first phase that she declares.
    {kTricks, PhaseRole::kSmallSpell, 0, kKeepTimer, 0, kNoTimeTest, kReboundSpell, "奇術「リバウンド・パーラー」"},
    {kTricks, PhaseRole::kSmallSpell, 0, kKeepTimer, 0, kNoTimeTest, kPaperTrailSpell, "奇術「ペーパートレイル」"},
    {kIntoEncore, PhaseRole::kHandOver, 720, 0, 0, kNoTimeTest, kNoSpell, "into the encore"},
    {kEncore, PhaseRole::kLastSpell, 720, 3600, 0, 0, 11, "奇術「アンコール」"},
    {kFall, PhaseRole::kDefeat, 0, 0, 0, kNoTimeTest, kNoSpell, "fall"},
    trio::kPhase,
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
  if (t == 100) BossArrives(b, kTitle, kTitleSub);
  if (t == 200) ShowCutIn(b, kCutIn);
  if (t == kEntranceTicks - 1) {
    StartPhase(b, FirstPhase(), kBeatsPerTrick);
    return;
  }
  b.age += 1;
}

// ---- the six tricks --------------------------------------------------------------------

void Tricks(C_BossObj& b) {
  int trick = b.work3 % wendle::kTricks;
  int spell = DeclaredSpell(trick);
  if (PhaseOver(b, FirstPhase())) {
    if (spell != kNoSpell) EndSpell();
    CancelShots();
    HandOver(b, FirstPhase(), kIntoEncore, kForever);
    return;
  }
  int t = b.age, length = b.work1 * wendle::kBeatTicks;
  if (t == 0) {
    if (b.work3 > 0) SwitchPolarity(b);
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
  b.work3 += 1;
}

// ---- the encore ------------------------------------------------------------------------

void IntoEncore(C_BossObj& b) {
  if (!IntoSpellStep(b, kPostX, kPostY, kTransitionTicks, 120)) return;
  const Phase& encore = PhaseOf(kPhases, kEncore);
  StartPhase(b, encore);
  DeclareSpell(b, kTitle, encore.spell, 1.5);
  ShowCutIn(b, kCutIn);
}

void Encore(C_BossObj& b) {
  if (PhaseOver(b, PhaseOf(kPhases, kEncore))) {
    BreakSpell(b);
    b.hp = 0;
    b.routineNo = kFall;
    b.invincible = kForever;
    b.age = 0;
    return;
  }
  int t = b.age, cycle = kEncoreTrickTicks + kEncoreBreath;
  int pair = (t / cycle) % 3, tt = t % cycle;
  if (t > 0 && tt == 0) SwitchPolarity(b);
  if (tt < kEncoreTrickTicks)
    for (int trick : kEncorePairs[pair]) wendle::PlayTrick(b, trick, tt, kEncoreTrickTicks, true);
  b.age += 1;
}

void Fall(C_BossObj& b) {
  if (b.age == 0) CountBeaten(AchievementId::kWendleBeaten);
  FallStep(b);
}

}  // namespace

void C_WendleObj::Routine(int n) {
  switch (n) {
    case kEntrance: Entrance(*this); break;
    case kTricks: Tricks(*this); break;
    case kIntoEncore: IntoEncore(*this); break;
    case kEncore: Encore(*this); break;
    case kFall: Fall(*this); break;
    case trio::kRoutine: trio::Step(*this, trio::Body::kWendle); break;
    default: break;
  }
}

namespace {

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
