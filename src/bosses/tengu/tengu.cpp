// Sorel & Brisk's fight, routine by routine: the entrance from the two top corners, Twin
// Winds and the first spell, three spells, the regroup, the two last spells, the final
// stand and the defeat, the bonus entrance and the bonus phase. Every routine here is
// Sorel's; Brisk's is FollowSorel (tengu_duet.h).
#include "bosses/tengu/tengu.h"

#include <algorithm>

#include "assets/asset_ids.h"
#include "bosses/boss_defeat.h"
#include "bosses/boss_effects.h"
#include "bosses/boss_factory.h"
#include "bosses/boss_phase.h"
#include "bosses/boss_registry.h"
#include "bosses/tengu/tengu_attacks.h"
#include "bosses/tengu/tengu_duet.h"
#include "effects/effects.h"
#include "enemies/zako_support.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv {

namespace {

using namespace tengu;

constexpr BossTitle kTitle = BossTitle::kPair;
constexpr int kCutIn = kSysCutInSorelBrisk1, kSpellCutIn = kSysCutInSorelBrisk2, kBonusCutIn = kSysCutInSorelBrisk3;

void Entrance(C_BossObj& s);
void TwinWindsRoutine(C_BossObj& s);
void Regroup(C_BossObj& s);
void FinalStand(C_BossObj& s);
void BonusEntranceRoutine(C_BossObj& s);
void Bonus(C_BossObj& s);
void EnterFirstSpell(C_BossObj& s, const Phase& p);
void EnterSpell(C_BossObj& s, const Phase& p);
void EnterLastSpell(C_BossObj& s, const Phase& p);
void EnterBloom(C_BossObj& s, const Phase& p);
using Pattern = void (*)(C_BossObj& sorel, C_BossObj* brisk, int t);
void SpellRoutine(C_BossObj& s, const Phase& spell, Pattern pattern);

template <Pattern kPattern>
void DuetSpell(C_BossObj& s, const Phase& p) {
  SpellRoutine(s, p, kPattern);
}

constexpr Phase kPhases[] = {
    {.routine = kEntrance, .role = PhaseRole::kEntrance, .name = "entrance", .step = Run<Entrance>},
    {.routine = kTwinWinds, .role = PhaseRole::kAttacks, .hp = 2880, .time = 6000, .endHp = 2160, .endSeconds = 60,
     .name = "twin winds", .step = Run<TwinWindsRoutine>, .next = kCrosswind},  // to 60 s left
    {.routine = kCrosswind, .role = PhaseRole::kSpell, .hp = 2160, .time = 2700, .endHp = 1440, .endSeconds = 0,
     .spell = 0, .name = "風符「交差する風」", .step = DuetSpell<Crosswind>, .next = kChangingPlaces,
     .enter = EnterFirstSpell},
    {.routine = kChangingPlaces, .role = PhaseRole::kSpell, .hp = 1440, .time = 2700, .endHp = 720, .endSeconds = 0,
     .spell = 1, .name = "翼符「入れ替わる翼」", .step = DuetSpell<ChangingPlaces>, .next = kPincer,
     .enter = EnterSpell},
    {.routine = kPincer, .role = PhaseRole::kSpell, .hp = 1440, .time = 2700, .endHp = 720, .endSeconds = 0,
     .spell = 2, .name = "疾符「挟み撃ちの風」", .step = DuetSpell<Pincer>, .next = kFeatherFall, .enter = EnterSpell},
    {.routine = kFeatherFall, .role = PhaseRole::kSpell, .hp = 1440, .time = 2700, .endHp = 720, .endSeconds = 0,
     .spell = 3, .name = "羽符「羽根落とし」", .step = DuetSpell<FeatherFall>, .next = kRegroup, .enter = EnterSpell},
    {.routine = kRegroup, .role = PhaseRole::kHandOver, .hp = 720, .name = "regroup", .step = Run<Regroup>,
     .next = kGale},
    {.routine = kGale, .role = PhaseRole::kLastSpell, .hp = 1440, .time = 3600, .endHp = 720, .endSeconds = 0,
     .spell = 4, .name = "嵐符「双つの旋風」", .step = DuetSpell<GaleDuet>, .next = kEye, .enter = EnterLastSpell},
    {.routine = kEye, .role = PhaseRole::kLastSpell, .hp = 1440, .time = 3600, .endHp = 720, .endSeconds = 0,
     .spell = 5, .name = "天符「台風の目」", .step = DuetSpell<EyeOfTheStorm>, .next = kFinalStand,
     .enter = EnterLastSpell},
    {.routine = kFinalStand, .role = PhaseRole::kAttacks, .hp = 720, .time = 1800, .endHp = 360, .endSeconds = 0,
     .name = "final stand", .step = Run<FinalStand>},
    {.routine = kFinalStand, .role = PhaseRole::kDefeat, .name = "defeat"},
    {.routine = kBonusEntrance, .role = PhaseRole::kBonusEntrance, .name = "bonus entrance", .step = Run<BonusEntranceRoutine>},
    {.routine = kBonus, .role = PhaseRole::kBonus, .hp = 360, .time = 1800, .endHp = kNoHpTest, .endSeconds = 0,
     .spell = 6, .name = "開花「天狗たちの花見酒」", .step = Run<Bonus>, .enter = EnterBloom},
};
const Phase& Row(int routine) { return PhaseOf(kPhases, routine); }

constexpr int kEntranceTicks = 241, kEntranceMove = 150, kArrival = 60, kCutInAt = 160;
constexpr int kWindCycles = 3;  // Twin Winds changes heights every this many cycles
constexpr int kLeadInTicks = 90, kLeadInGuard = 120;
constexpr int kRegroupTicks = 225, kRegroupGuard = 9999, kLastSpellGuard = 30;
constexpr int kRegroupMove = 100, kClearEvery = 15, kRingEvery = 30, kChargeAt = 120, kChargeTicks = 90;
constexpr double kEntryX = 250, kEntryY = -60;  // off the top, this far either side of the middle

// Where the pair stands for the phase of each routine.
const Posts& PostsOf(int routine) {
  switch (routine) {
    case kCrosswind: return kCrosswindPosts;
    case kChangingPlaces: return kPlacesPosts;
    case kPincer: return kPincerPosts;
    case kFeatherFall: return kFeatherPosts;
    case kGale: return kGalePosts;
    case kEye: return kEyePosts;
    default: return kWindPosts;  // the attack and the final stand
  }
}

// The damage windows. Through each spell's cycle the pair rides its wind, guarded and
// faded, and steps out of it for the last `open` ticks of the cycle (the breath, where the
// pattern has one): the player sees when to press, and the fixed hit points last the spell.
struct DamageWindow {
  int cycle, open;
};
DamageWindow WindowOf(int routine) {
  switch (routine) {
    case kCrosswind: return {240, 170};
    case kChangingPlaces: return {ByCategory(300, 240, 210), ByCategory(200, 130, 90)};
    case kPincer: return {420, ByCategory(340, 300, 320)};
    case kFeatherFall: return {300, 200};
    case kGale: return {480, ByCategory(180, 230, 220)};
    case kEye: return {480, ByCategory(100, 90, 90)};
    default: return {1, 1};  // open throughout
  }
}
// Enough guard to outlast both bodies' countdowns: Brisk copies Sorel's after hers has run.
constexpr int kGuardedAlpha = 150, kGuardTicks = 3;

void KeepWindow(C_BossObj& s, int t, const DamageWindow& w) {
  bool open = t % w.cycle >= w.cycle - w.open;
  if (!open) s.invincible = std::max(s.invincible, kGuardTicks);
  s.alpha = open ? 255 : kGuardedAlpha;
}

void BothShockWaves(const C_BossObj& sorel) {
  ShockWave(sorel.x, sorel.y, 50, 90, 400, 3, sorel.polarity);
  if (const C_BossObj* brisk = PartnerOf(sorel)) ShockWave(brisk->x, brisk->y, 50, 90, 400, 3, brisk->polarity);
  PlaySe(sorel.x, kSeExplosion);
}

// ---- the entrance ----------------------------------------------------------------------

// The twins swoop in from the two top corners to their posts.
void Entrance(C_BossObj& s) {
  int t = s.age;
  if (t == 0) {
    BuildTimelines();
    s.noContact = true;
    s.x = 400 - kEntryX;
    s.y = kEntryY;
    if (C_BossObj* brisk = PartnerOf(s)) {
      brisk->x = 400 + kEntryX;
      brisk->y = kEntryY;
    }
    ToPosts(s, kEntranceMove, kWindPosts);
  }
  if (t == kArrival) BossArrives(s);
  if (t == kCutInAt) ShowCutIn(s);
  if (t == kEntranceTicks - 1) {
    StartPhase(s, Row(kTwinWinds));
    Tengu(s).windCycles = kWindCycles;
    return;
  }
  s.age += 1;
}

// ---- phases and their hand-overs -------------------------------------------------------

// The phase begins, its hit points the pool's; only Twin Winds changes heights.
void BeginPhase(C_BossObj& s, const Phase& p) {
  StartPhase(s, p);
  bossState.sharedBossHp = s.hp;
  Tengu(s).windCycles = 0;
}

void StartSpell(C_BossObj& s, const Phase& spell, int guard) {
  BeginPhase(s, spell);
  s.invincible = guard;
  DeclareSpell(s, kTitle, spell.spell, 3);
}

// The first spell brings the pair's second cut-in.
void EnterFirstSpell(C_BossObj& s, const Phase& p) {
  StartSpell(s, p, 0);
  ShowCutIn(s, kSpellCutIn);
}
void EnterSpell(C_BossObj& s, const Phase& p) { StartSpell(s, p, 0); }
void EnterLastSpell(C_BossObj& s, const Phase& p) { StartSpell(s, p, kLastSpellGuard); }

// The lead-in from an ended phase into `next`: the pair flies to next's posts under guard
// with the field clear. True while it lasts; on its last tick `next` opens, by its entry
// when it is a spell.
bool LeadIn(C_BossObj& s, const Phase& next) {
  C_TenguObj& t = Tengu(s);
  if (!t.leadingIn) return false;
  if (s.age == 0) ToPosts(s, kLeadInTicks - 30, PostsOf(next.routine));
  if (s.age == kLeadInTicks - 1) {
    t.leadingIn = false;
    if (next.enter) next.enter(s, next);
    else BeginPhase(s, next);
    return true;
  }
  s.age += 1;
  return true;
}

// A phase has ended at its threshold: the lead-in into the next begins, or, for the
// regroup, which moves the pair itself, the regroup.
void HandOverFrom(C_BossObj& s, const Phase& ended, int guard) {
  if (ended.next == kRegroup) {
    HandOver(s, ended, kRegroup, kRegroupGuard);
    return;
  }
  HandOver(s, ended, ended.routine, guard);
  Tengu(s).leadingIn = true;
}

// A spell ends: its name and background go, the field is cleared, and the next phase
// leads in.
void EndOfSpell(C_BossObj& s, const Phase& spell) {
  s.alpha = 255;
  EndSpell();
  CancelShots();
  BothShockWaves(s);
  HandOverFrom(s, spell, spell.role == PhaseRole::kLastSpell ? kRegroupGuard : kLeadInGuard);
}

// A spell routine: the pattern, the hand-over at its end, and the lead-in after it.
void SpellRoutine(C_BossObj& s, const Phase& spell, Pattern pattern) {
  if (LeadIn(s, Row(spell.next))) return;
  if (PhaseOver(s, spell)) {
    EndOfSpell(s, spell);
    return;
  }
  KeepWindow(s, s.age, WindowOf(spell.routine));
  pattern(s, PartnerOf(s), s.age);
  s.age += 1;
}

// Twin Winds, to its threshold; then the lead-in into the first spell.
void TwinWindsRoutine(C_BossObj& s) {
  const Phase& attack = Row(kTwinWinds);
  if (LeadIn(s, Row(attack.next))) return;
  if (PhaseOver(s, attack)) {
    CancelShots();
    HandOverFrom(s, attack, kLeadInGuard);
    return;
  }
  TwinWinds(s, PartnerOf(s), s.age, 1);
  s.age += 1;
}

// The pair draws together with the field cleared and gathers itself for the last spells.
void Regroup(C_BossObj& s) {
  int t = s.age;
  C_BossObj* brisk = PartnerOf(s);
  if (t == 0) ToPosts(s, kRegroupMove, kGalePosts);
  if (t % kClearEvery == 0) CancelShots();
  if (t % kRingEvery == 0) {
    Rings(s, 1);
    if (brisk) Rings(*brisk, 1);
  }
  if (t == kChargeAt) {
    Charge(kChargeTicks, s.Position(), 4, true, s.polarity);
    if (brisk) Charge(kChargeTicks, brisk->Position(), 4, false, brisk->polarity);
  }
  if (t == kRegroupTicks - 1) {
    const Phase& lastSpell = Row(Row(kRegroup).next);
    lastSpell.enter(s, lastSpell);
    return;
  }
  s.age += 1;
}

// The opening at double tempo down to the last threshold; then both fall.
void FinalStand(C_BossObj& s) {
  if (Tengu(s).fallen) {
    bool first = s.age == 0;
    DefeatStep(s, {AchievementId::kChapter3Cleared});
    if (first) s.MoveTo(kRestMove, 400 - kRestOffset, kRestY);
    return;
  }
  const Phase& p = Row(kFinalStand);
  if (PhaseOver(s, p)) {
    CancelShots();
    BothShockWaves(s);
    s.hp = 0;
    Tengu(s).fallen = true;
    s.invincible = kForever;
    s.age = 0;
    return;
  }
  TwinWinds(s, PartnerOf(s), s.age, 2);
  s.age += 1;
}

BonusEntrance BloomEntrance() {
  const Phase& bonus = Row(kBonus);
  return {400 - kBloomPosts.dx, kBloomPosts.y, kBonusCutIn, kTitle, bonus.spell, bonus.hp, bonus.time};
}

// Sorel stands up again and Brisk waits at her bloom post.
void ReadyForTheBloom(C_BossObj& s) {
  Tengu(s).fallen = false;
  if (C_BossObj* brisk = PartnerOf(s)) {
    brisk->Stop();
    brisk->x = 400 + kBloomPosts.dx;
    brisk->y = kBloomPosts.y;
  }
}

void BonusEntranceRoutine(C_BossObj& s) {
  if (s.age == 0) ReadyForTheBloom(s);
  BonusEntranceStep(s, BloomEntrance());
}

// The bloom as its entrance leaves it, for a bloom started on its own.
void EnterBloom(C_BossObj& s, const Phase& p) {
  StartPhase(s, p);
  ReadyForTheBloom(s);
  OpenBonus(s, BloomEntrance());
}

void Bonus(C_BossObj& s) { BonusStep(s, Row(kBonus).hp, AchievementId::kTenguBloom, BloomFlowers); }

}  // namespace

void C_TenguObj::Routine(int n) {
  if (BodyOf(*this) != kSorel) {
    FollowSorel(*this);
    return;
  }
  // Either body's hits have come off the pool since the last tick.
  if (FightsOnPool(*this)) hp = bossState.sharedBossHp;
  C_BossObj::Routine(n);
  bossState.sharedBossHp = alive && FightsOnPool(*this) ? hp : 0;
}

namespace {

constexpr AchievementId kAchievements[] = {AchievementId::kChapter3Cleared, AchievementId::kTenguBloom};
constexpr GalleryFight kFights[] = {{.name = "Tengu", .partners = {kBossTengu, -1}, .partnersLed = true}};

// The pair is one type: the body in a later slot is Brisk, in the other colour.
void SetUp(C_BossObj& b, int slot, int) {
  if (slot == 0) return;
  b.polarity = b.colour = kBlack;
  TakeAnimSet(b, kAnimBrisk);
}

// What the fight has left by the time phase `p` opens: the timelines, Brisk beside Sorel
// and led by her, both on the phase's posts where its lead-in leaves them, and the cut-in
// the first spell showed.
void PracticeSetUp(C_BossObj& s, const Phase& p) {
  BuildTimelines();
  if (C_BossObj* brisk = CreateBoss(int(kBrisk), kBossTengu, s.group, 0)) SetLeader(*brisk, &s);
  PlaceOnPosts(s, PostsOf(p.routine));
  ShowCutIn(s, kSpellCutIn);
}

}  // namespace

constinit const BossDescriptor kTenguBoss = {
    .name = "Tengu",
    .x = 400, .y = 300, .polarity = kWhite, .body = kAnimSorel,
    .portrait = kCutIn,
    .title = kTitle,
    .card = {.name = kSysPairName, .cutIn = kSysCutInSorelBrisk1, .tall = true},
    .spells = {.names = kSysPairSpell, .overlay = kSysPairSpellOverlay},
    .achievements = kAchievements,
    .phases = kPhases,
    .make = MakeBoss<C_TenguObj>,
    .setUp = SetUp,
    .practiceSetUp = PracticeSetUp,
    .fights = kFights,
};

}  // namespace qv
