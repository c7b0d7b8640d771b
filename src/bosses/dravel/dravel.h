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

class C_DravelObj final : public BossClass<C_DravelObj> {
 public:
  // Its heart: a turning circle of light that swells as the tree gathers spring.
  void Draw() override;
};

extern const BossDescriptor kDravelBoss;

}  // namespace qv
