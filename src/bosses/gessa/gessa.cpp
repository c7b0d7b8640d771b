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

void Entrance(C_BossObj& b);
bool SpellEnds(C_BossObj& b, const Phase& p);
void EnterSpell(C_BossObj& b, const Phase& p);

constexpr Phase kPhases[] = {
    {.routine = kEntrance, .role = PhaseRole::kEntrance, .hp = 7200, .name = "entrance", .step = Run<Entrance>},
    {.routine = kGroundwork, .role = PhaseRole::kSpell, .hp = 1080, .time = 1800, .endSeconds = 0, .spell = 4,
     .name = "礎符「グラウンドワーク」", .step = SpellStep, .attack = gessa::Groundwork, .ends = SpellEnds, .next = kMasonry,
     .enter = EnterSpell},
    {.routine = kMasonry, .role = PhaseRole::kSpell, .hp = 720, .time = 1800, .endSeconds = 0, .spell = 5,
     .name = "石符「石積みの壁」", .step = SpellStep, .attack = gessa::Masonry, .ends = SpellEnds, .next = kSoftStone,
     .enter = EnterSpell},
    {.routine = kSoftStone, .role = PhaseRole::kSpell, .hp = 1080, .time = 1800, .endSeconds = 0, .spell = 6,
     .name = "柔符「ソフトストーン」", .step = SpellStep, .attack = gessa::SoftStone, .ends = SpellEnds, .next = kCollapse,
     .enter = EnterSpell},
    {.routine = kCollapse, .role = PhaseRole::kSpell, .hp = 720, .time = 1800, .endSeconds = 0, .spell = 7,
     .name = "崩符「コラプス」", .step = SpellStep, .attack = gessa::Collapse, .ends = SpellEnds, .next = kCastle,
     .enter = EnterSpell},
    {.routine = kCastle, .role = PhaseRole::kLastSpell, .hp = 3600, .time = 1800, .endSeconds = 0, .spell = 8,
     .name = "城符「崩れぬ石城」", .step = SpellStep, .attack = gessa::Castle, .ends = SpellEnds, .next = kFall,
     .enter = EnterSpell},
    {.routine = kFall, .role = PhaseRole::kDefeat, .name = "fall", .step = Run<FallStep>},
    trio::RowFor<trio::Body::kGessa>(),
};

constexpr int kEntranceTicks = 220;
// The hand-over after her first spell lets its rows burst before the wall goes up.
constexpr int kAfterGroundwork = 240, kHandOverTicks = 60;
constexpr double kPostX = 400, kPostY = 120;

void EnterSpell(C_BossObj& b, const Phase& p) {
  StartPhase(b, p);
  DeclareSpell(b, kTitle, p.spell, 3);
}

void StartSpell(C_BossObj& b, int routine) {
  const Phase& p = PhaseOf(kPhases, routine);
  p.enter(b, p);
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
  if (t == 100) BossArrives(b);
  if (t == 200) ShowCutIn(b);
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
    Gessa(b).handingOver = false;
    StartSpell(b, next);
    return;
  }
  b.age += 1;
}

// Each tick of a spell sets off the members its rows leave. Its end leaves her hit points
// at nothing, which sets her members off; the fourth's end counts her beaten.
bool SpellEnds(C_BossObj& b, const Phase& p) {
  gessa::BurstingMembers(b);
  C_GessaObj& g = Gessa(b);
  if (g.handingOver) {
    HandOverTo(b, p.next);
    return true;
  }
  if (!PhaseOver(b, p)) return false;
  BreakSpell(b);
  gessa::CallOffMakers(b);
  if (b.routineNo == kCollapse) CountBeaten(AchievementId::kGessaBeaten);
  HandOver(b, p, p.next == kFall ? kFall : b.routineNo, kForever);
  g.handingOver = p.next != kFall;
  return true;
}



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
