// Tobri's fight, routine by routine: the entrance behind two beams, the first phase (attack
// cycles under her star satellites with a small spell after every two), the heavy-star
// spell, the orrery, and her fall; routine 10 is her part in the three's combined fight.
#include "bosses/tobri/tobri.h"

#include "assets/asset_ids.h"
#include "bosses/boss_defeat.h"
#include "bosses/boss_phase.h"
#include "bosses/tobri/tobri_attacks.h"
#include "bosses/trio/trio.h"
#include "objects/obj_routines.h"

namespace qv {

namespace {

enum Routine : int {
  kEntrance = 0,
  kSatellites = 1,
  kBeamRiders = 2,  // small spell 0
  kStarFence = 3,   // small spell 1
  kHeavyStar = 4,
  kOrrery = 5,
  kFall = 6,
};
constexpr BossTitle kTitle = BossTitle::kHeroines;
constexpr int kTitleSub = 0;
constexpr int kCutIn = kSysCutInTobri;

void Entrance(C_BossObj& b);
void Satellites(C_BossObj& b);
bool EndOfFirstPhase(C_BossObj& b, const Phase&);
bool SpellEnds(C_BossObj& b, const Phase& p);
void EnterSpell(C_BossObj& b, const Phase& p);
void Fall(C_BossObj& b);

constexpr Phase kPhases[] = {
    {.routine = kEntrance, .role = PhaseRole::kEntrance, .hp = 7200, .name = "entrance", .step = Run<Entrance>},
    {.routine = kSatellites, .role = PhaseRole::kAttacks, .hp = 7200, .time = 3420, .endHp = 5040, .endSeconds = 0,
     .name = "star satellites", .step = Run<Satellites>},
    {.routine = kBeamRiders, .role = PhaseRole::kSmallSpell, .time = kKeepTimer, .spell = 0, .name = "軌符「光軸を駆ける星」",
     .step = SmallSpellStep, .attack = tobri::BeamRiders, .ends = EndOfFirstPhase, .next = kSatellites,
     .ticks = tobri::kSmallSpellTicks, .turnsAtEnd = true},
    {.routine = kStarFence, .role = PhaseRole::kSmallSpell, .time = kKeepTimer, .spell = 1, .name = "壁符「星の柵」",
     .step = SmallSpellStep, .attack = tobri::StarFence, .ends = EndOfFirstPhase, .next = kSatellites,
     .ticks = tobri::kSmallSpellTicks, .turnsAtEnd = true},
    {.routine = kHeavyStar, .role = PhaseRole::kSpell, .hp = 720, .time = 1920, .endSeconds = 0, .spell = 2,
     .name = "重星「ヘヴィスター」", .step = SpellStep, .attack = tobri::HeavyStar, .ends = SpellEnds, .next = kOrrery,
     .enter = EnterSpell},
    {.routine = kOrrery, .role = PhaseRole::kLastSpell, .hp = 720, .time = 1920, .endSeconds = 0, .spell = 3,
     .name = "天儀「オーラリー」", .step = SpellStep, .attack = tobri::Orrery, .ends = SpellEnds, .next = kFall,
     .enter = EnterSpell},
    {.routine = kFall, .role = PhaseRole::kDefeat, .name = "fall", .step = Run<Fall>},
    trio::RowFor<trio::Body::kTobri>(),
};
const Phase& FirstPhase() { return PhaseOf(kPhases, kSatellites); }

constexpr int kEntranceTicks = 450;
constexpr int kCyclesBeforeSpell = 2;
constexpr int kTransitionTicks = 150;
constexpr double kPostX = 400, kPostY = 130;

// ---- the entrance ----------------------------------------------------------------------

// She waits above the field behind two beams, drops in with her title, then settles dimmed
// and untouchable while her portrait shows.
void Entrance(C_BossObj& b) {
  int t = b.age;
  if (t == 0) {
    tobri::BuildTimelines();
    b.y = -50;
    b.untargetable = true;
    b.hp = kPhases[0].hp;
    tobri::EntranceBeams(b);
  }
  if (t == 230) {
    b.MoveTo(60, kPostX, 100);
    BossArrives(b);
  }
  if (t == 330) {
    ShowCutIn(b);
    b.noContact = true;
    b.bright = 100;
    b.EaseMove(120, kPostX, kPostY);
  }
  if (t == kEntranceTicks - 1) {
    b.bright = 255;
    b.untargetable = false;
    b.noContact = false;
    StartPhase(b, FirstPhase());
    tobri::SendSatellites(b);
    return;
  }
  b.age += 1;
}

// ---- hand-overs ------------------------------------------------------------------------

double PostY(int routine) { return routine == kOrrery ? 190 : 110; }

void SendFamiliars(C_BossObj& b, const Phase& p) {
  if (p.routine == kHeavyStar) tobri::SendHeavyStars(b);
  if (p.routine == kOrrery) {
    b.workReal = 0;  // the turn her familiars take their direction from
    tobri::SendOrrery(b, p.time);
  }
}

void EnterSpell(C_BossObj& b, const Phase& p) {
  StartPhase(b, p);
  DeclareSpell(b, kTitle, p.spell, 1.5);
  ShowCutIn(b);
  SendFamiliars(b, p);
}

// Back to her post with the field cleared, turning back to her own colour if the phase
// before left her in the other (so that each spell opens alike however the last one ended),
// then the spell `next` with its familiars.
void IntoSpell(C_BossObj& b, int next) {
  if (b.age == 0 && b.polarity != b.descriptor->polarity) SwitchPolarity(b);
  if (!IntoSpellStep(b, kPostX, PostY(next), kTransitionTicks, 60)) return;
  Tobri(b).intoSpell = false;
  const Phase& spell = PhaseOf(kPhases, next);
  spell.enter(b, spell);
}

// ---- the first phase -------------------------------------------------------------------

// The phase's end: a small spell running is cut short, the satellites go, and the hand-over
// into the first spell begins.
bool EndOfFirstPhase(C_BossObj& b, const Phase&) {
  if (!PhaseOver(b, FirstPhase())) return false;
  if (b.routineNo != kSatellites) EndSpell();
  CancelShots();
  ClearZako();
  HandOver(b, FirstPhase(), kSatellites, kForever);
  Tobri(b).intoSpell = true;
  return true;
}

void NextSmallSpell(C_BossObj& b) {
  C_TobriObj& o = Tobri(b);
  b.routineNo = o.smallSpells % 2 == 0 ? kBeamRiders : kStarFence;
  o.smallSpells += 1;
  o.cyclesSinceSmallSpell = 0;
  b.age = 0;
}

void Satellites(C_BossObj& b) {
  C_TobriObj& o = Tobri(b);
  if (o.intoSpell) {
    IntoSpell(b, kHeavyStar);
    return;
  }
  if (EndOfFirstPhase(b, FirstPhase())) return;
  int t = b.age;
  if (t == 0 && o.cycle > 0) {
    double ty = RandReal(100, 140), tx = RandReal(300, 500);  // y drawn first, as recorded
    b.EaseMove(60, tx, ty);
  }
  tobri::CometLasers(b, t, o.cycle);
  if (t < tobri::kCycleTicks - 1) {
    b.age += 1;
    return;
  }
  b.age = 0;
  o.cyclesSinceSmallSpell += 1;
  o.cycle += 1;
  if (o.cyclesSinceSmallSpell >= kCyclesBeforeSpell) NextSmallSpell(b);
}

// ---- the spells ------------------------------------------------------------------------

// A spell's end leaves her hit points at nothing, which her familiars read as her fall;
// then the hand-over into the next spell, or her own fall after the last.
bool SpellEnds(C_BossObj& b, const Phase& p) {
  C_TobriObj& o = Tobri(b);
  if (o.intoSpell) {
    IntoSpell(b, p.next);
    return true;
  }
  if (!PhaseOver(b, p)) return false;
  BreakSpell(b);
  HandOver(b, p, p.next == kFall ? kFall : b.routineNo, kForever);
  o.intoSpell = p.next != kFall;
  return true;
}

void Fall(C_BossObj& b) {
  if (b.age == 0) CountBeaten(AchievementId::kTobriBeaten);
  FallStep(b);
}



constexpr AchievementId kAchievements[] = {AchievementId::kTobriBeaten};
constexpr GalleryFight kFights[] = {{.name = "Tobri"}};

// What her entrance leaves: her timelines, full bright, at the spell's post, her cut-in.
void PracticeSetUp(C_BossObj& b, const Phase& p) {
  tobri::BuildTimelines();
  b.bright = 255;
  b.untargetable = false;
  b.x = kPostX;
  b.y = PostY(p.routine);
  ShowCutIn(b);
}

}  // namespace

constinit const BossDescriptor kTobriBoss = {
    .name = "Tobri",
    .x = 400, .y = 0, .polarity = kBlack, .body = kAnimTobri,
    .portrait = kCutIn,
    .title = kTitle,
    .titleSub = kTitleSub,
    .card = {.name = kSysTobriName, .cutIn = kSysCutInTobri, .cutInFrame = 1},
    .spells = {.names = kSysHeroineSpell, .overlay = kSysHeroineSpellOverlay},
    .achievements = kAchievements,
    .phases = kPhases,
    .make = MakeBoss<C_TobriObj>,
    .setUp = trio::SetUpForTrio,
    .practiceSetUp = PracticeSetUp,
    .fights = kFights,
};

}  // namespace qv
