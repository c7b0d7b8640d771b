// Dravel, the great tree at the road's end. Its body is the great tree of the scenery, which
// it moves and lights itself; in the field it shows only its heart. While the spring
// countdown runs it holds a pageant, a set piece at each of its beats, rich in food: the last
// chance to reach the spring that wakes it. Woken, it blooms in a short fight that ends in
// the good ending.
#pragma once
#include "bosses/boss.h"
#include "bosses/boss_descriptor.h"

namespace qv {

// The scenery slot the chapter places the great tree in.
constexpr int kGreatTreeSlot = 12;
// How far the tree sinks (the camera seems to climb it) before its crown fills the top of
// the field.
constexpr float kGreatTreeRestY = -120;

// Where the countdown's end carries the ship, and for how long it ignores its buttons: the
// bloom glides it back in before that runs out.
constexpr double kCarriedX = 400, kCarriedY = 1000;
constexpr int kCarriedFrames = 600;

class C_DravelObj final : public BossClass<C_DravelObj> {
 public:
  // Its heart: a turning circle of light that swells as the tree gathers spring.
  void Draw() override;
};

// The countdown ran out with spring enough: the tree wakes into its bloom.
void WakeGreatTree(C_BossObj& tree);
// True once the bloom has played out, when the good ending follows.
bool GreatTreeBloomed(const C_BossObj& tree);

extern const BossDescriptor kDravelBoss;

}  // namespace qv
