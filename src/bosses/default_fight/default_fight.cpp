#include "bosses/default_fight/default_fight.h"

#include "assets/asset_ids.h"
#include "bosses/boss_defeat.h"
#include "bosses/boss_factory.h"
#include "bosses/boss_phase.h"
#include "enemies/routine_kit.h"
#include "enemies/zako_support.h"
#include "shots/patterns.h"

namespace qv {

namespace {

enum Routine : int { kEntrance = 0, kAttack, kDefeat, kBonusEntrance, kBonus };

constexpr Phase kPhases[] = {
    {kEntrance, PhaseRole::kEntrance, 0, 0, 0, kNoTimeTest, kNoSpell, "entrance"},
    {kAttack, PhaseRole::kAttacks, 2160, 3600, 0, 0, kNoSpell, "aimed fans over rings"},
    {kDefeat, PhaseRole::kDefeat, 0, 0, 0, kNoTimeTest, kNoSpell, "defeat"},
    {kBonusEntrance, PhaseRole::kBonusEntrance, 0, 0, 0, kNoTimeTest, kNoSpell, "bonus entrance"},
    {kBonus, PhaseRole::kBonus, 360, 1800, 0, 0, kNoSpell, "bonus rings"},
};
constexpr int kEntranceTicks = 240, kSwitchEvery = 600, kFanEvery = 60, kRingEvery = 90;
constexpr double kPostX = 400, kPostY = 150;

// Title card number and sub-number, and cut-in, of each type (0 for none).
struct Card {
  int titleNo, subNo, portrait;
};
constexpr Card kCards[kBossTypes] = {
    {1, 0, 59}, {2, 0, 61}, {3, 0, 65}, {4, 0, 68}, {4, 1, 69}, {4, 2, 70},
    {5, 0, 73}, {0, 0, 0},  {0, 0, 0},  {0, 0, 0},  {0, 0, 0},
};

class C_DefaultFight final : public BossClass<C_DefaultFight> {
 public:
  explicit C_DefaultFight(Card card) : card(card) {}
  void Routine(int n) override;
  std::span<const Phase> Phases() const override { return kPhases; }

 private:
  void Entrance();
  void Attack();
  static void BonusFire(C_BossObj& b, int cycle);
  Card card;
};

void C_DefaultFight::Entrance() {
  if (age == 0) EaseMove(120, kPostX, kPostY);
  if (age == 120) {
    BossArrives(*this, card.titleNo, card.subNo);
    // A type without a title card has its timer switched on here.
    if (card.titleNo == 0) bossState.bossTimerOn = true;
  }
  if (age == 220 && card.portrait != 0) ShowCutIn(*this, card.portrait);
  if (age == kEntranceTicks) {
    alpha = 255;
    StartPhase(*this, PhaseOf(kPhases, kAttack));
    return;
  }
  age += 1;
}

void C_DefaultFight::Attack() {
  const Phase& p = PhaseOf(kPhases, kAttack);
  if (PhaseOver(*this, p)) {
    CancelShots();
    HandOver(*this, p, kDefeat, kForever);
    return;
  }
  if (age > 0 && age % kSwitchEvery == 0) SwitchPolarity(*this);
  double aim = routines::Aim(*this);
  if (age % kFanEvery == 30) FireSpread({.kind = kImgRice, .x = x, .y = y, .count = ByCategory(3.0, 5.0, 7.0),
                                         .angle = aim, .spread = 12, .speed = 3.0, .polarity = polarity, .grace = 30,
                                         .fadeIn = 15});
  if (age % kRingEvery == 0)
    FireRing({.kind = kImgBulletS, .x = x, .y = y, .count = ByCategory(12.0, 18.0, 24.0), .angle = aim + 180.0 / 24,
              .speed = 2.0, .polarity = 1 - polarity});
  if (age % 240 == 120) Wander(*this, 200, 90);
  age += 1;
}

void C_DefaultFight::BonusFire(C_BossObj& b, int cycle) {
  if (b.age % 20 == 0) FireRing({.kind = kImgBulletM, .x = b.x, .y = b.y, .count = 16,
                                 .angle = b.age * 3.0 + cycle * 11, .speed = 2.5, .polarity = b.polarity});
}

void C_DefaultFight::Routine(int n) {
  switch (n) {
    case kEntrance: Entrance(); break;
    case kAttack: Attack(); break;
    case kDefeat: DefeatStep(*this, {}); break;
    case kBonusEntrance:
      // The closing 360 and 1800 repeat the figures in the kBonus row, so change them together.
      BonusEntranceStep(*this, {kPostX, kPostY, card.portrait, card.titleNo, 0, 360, 1800});
      break;
    case kBonus: BonusStep(*this, PhaseOf(kPhases, kBonus).hp, -1, BonusFire); break;
    default: break;
  }
}

}  // namespace

std::unique_ptr<C_BossObj> MakeDefaultFight(int type, int slot) {
  (void)slot;
  // The type indexes kCards unchecked and must lie from 0 to kBossTypes - 1.
  return std::make_unique<C_DefaultFight>(kCards[type]);
}

}  // namespace qv
