// Gessa's fight, routine by routine: she walks in from the right with her first spell
// declared, then five spells, each of its own hit points and time, with a short hand-over
// between them (a longer one after the first, while its rows burst). Once the fourth ends she
// counts as beaten; her last spell is a parting piece, after which she falls. Routine 10 is
// her part in the three's combined fight.
#include "bosses/gessa/gessa.h"

#include "assets/asset_ids.h"
#include "bosses/boss_defeat.h"
#include "bosses/boss_phase.h"
#include "bosses/gessa/gessa_attacks.h"
#include "bosses/trio/trio.h"

namespace qv {

namespace {

enum Routine : int {
  kEntrance = 0,
  kGroundwork = 1,
  kMasonry = 2,
  kSoftStone = 3,
  kCollapse = 4,
  kCastle = 5,
  kFall = 6,
};
constexpr BossTitle kTitle = BossTitle::kHeroines;
constexpr int kTitleSub = 1;
constexpr int kCutIn = kSysCutInGessa;

constexpr Phase kPhases[] = {
    {kEntrance, PhaseRole::kEntrance, 7200, 0, 0, kNoTimeTest, kNoSpell, "entrance"},
    {kGroundwork, PhaseRole::kSpell, 1080, 1800, 0, 0, 4, "礎符「グラウンドワーク」"},
    {kMasonry, PhaseRole::kSpell, 720, 1800, 0, 0, 5, "石符「石積みの壁」"},
    {kSoftStone, PhaseRole::kSpell, 1080, 1800, 0, 0, 6, "柔符「ソフトストーン」"},
    {kCollapse, PhaseRole::kSpell, 720, 1800, 0, 0, 7, "崩符「コラプス」"},
    {kCastle, PhaseRole::kLastSpell, 3600, 1800, 0, 0, 8, "城符「崩れぬ石城」"},
    {kFall, PhaseRole::kDefeat, 0, 0, 0, kNoTimeTest, kNoSpell, "fall"},
    trio::kPhase,
};

constexpr int kEntranceTicks = 220;
// The hand-over after her first spell lets its rows burst before the wall goes up.
constexpr int kAfterGroundwork = 240, kHandOverTicks = 60;
constexpr double kPostX = 400, kPostY = 120;

void StartSpell(C_BossObj& b, int routine) {
  const Phase& p = PhaseOf(kPhases, routine);
  StartPhase(b, p);
  DeclareSpell(b, kTitle, p.spell, 3);
}

// From beyond the right edge, untouchable, to her post; her title, her portrait, and her
// first spell at once.
void Entrance(C_BossObj& b) {
  int t = b.age;
  if (t == 0) {
    b.x = 700;
    b.y = 300;
    b.noContact = true;
    b.hp = kPhases[0].hp;
    b.EaseMove(100, kPostX, kPostY);
  }
  if (t == 100) BossArrives(b, kTitle, kTitleSub);
  if (t == 200) ShowCutIn(b, kCutIn);
  if (t == kEntranceTicks - 1) {
    StartSpell(b, kGroundwork);
    return;
  }
  b.age += 1;
}

// Between two spells: back to her post, then the next one.
void HandOverTo(C_BossObj& b, int next) {
  int t = b.age;
  if (t == 0) b.EaseMove(50, kPostX, kPostY);
  int ticks = next == kMasonry ? kAfterGroundwork : kHandOverTicks;
  if (t == ticks - 1) {
    b.workFlag = false;
    StartSpell(b, next);
    return;
  }
  b.age += 1;
}

// A spell's tick. Its end leaves her hit points at nothing, which sets her members off;
// the fourth's end counts her beaten.
void Spell(C_BossObj& b, void (*pattern)(C_BossObj&, int), int next) {
  gessa::BurstingMembers(b);
  if (b.workFlag) {
    HandOverTo(b, next);
    return;
  }
  const Phase& p = PhaseOf(kPhases, b.routineNo);
  if (PhaseOver(b, p)) {
    BreakSpell(b);
    gessa::CallOffMakers(b);
    if (b.routineNo == kCollapse) CountBeaten(AchievementId::kGessaBeaten);
    HandOver(b, p, next == kFall ? kFall : b.routineNo, kForever);
    b.workFlag = next != kFall;
    return;
  }
  pattern(b, b.age);
  b.age += 1;
}

}  // namespace

void C_GessaObj::Routine(int n) {
  switch (n) {
    case kEntrance: Entrance(*this); break;
    case kGroundwork: Spell(*this, gessa::Groundwork, kMasonry); break;
    case kMasonry: Spell(*this, gessa::Masonry, kSoftStone); break;
    case kSoftStone: Spell(*this, gessa::SoftStone, kCollapse); break;
    case kCollapse: Spell(*this, gessa::Collapse, kCastle); break;
    case kCastle: Spell(*this, gessa::Castle, kFall); break;
    case kFall: FallStep(*this); break;
    case trio::kRoutine: trio::Step(*this, trio::Body::kGessa); break;
    default: break;
  }
}

namespace {

constexpr AchievementId kAchievements[] = {AchievementId::kGessaBeaten};
constexpr GalleryFight kFights[] = {{.name = "Gessa"}};

}  // namespace

constinit const BossDescriptor kGessaBoss = {
    .name = "Gessa",
    .x = 400, .y = 0, .polarity = kWhite, .body = kAnimGessa,
    .portrait = kCutIn,
    .title = kTitle,
    .titleSub = kTitleSub,
    .card = {.name = kSysGessaName, .cutIn = kSysCutInGessa},
    .spells = {.names = kSysHeroineSpell, .overlay = kSysHeroineSpellOverlay},
    .achievements = kAchievements,
    .phases = kPhases,
    .make = MakeBoss<C_GessaObj>,
    .setUp = trio::SetUpForTrio,
    .fights = kFights,
};

}  // namespace qv
