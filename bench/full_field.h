// The full-load field the tick and frame benchmarks share: every pool of the player's side
// at its capacity: 500 player shots (volleys and homing Kaihou shots), 1000 items (falling
// and homing), 1000 effects (petal bursts, rings, a charge glow and its sparks), the whole
// enemy pool of 250 (targets and enemies running their behaviour routines), and the player
// sweeping them all; and the enemy fire at its capacity: 2000 bullets playing a timeline and
// 1500 laser pieces (homing and swinging heads with their trails, streaming and rigid beams).
#pragma once

namespace qv::bench {

template <class Pool>
int Live(const Pool& pool) {
  int n = 0;
  for (int i = 0; i < Pool::capacity; ++i) n += pool.IsUsed(i) ? 1 : 0;
  return n;
}

// A fresh world holding the field; withEnemyFire false: the player's side alone (shots,
// items, effects, 20 targets).
void BuildFullField(bool withEnemyFire);
// The game's pictures, those of play included, loaded as a game starts with them.
void LoadFieldPictures();
// Noxa out of her entrance into her attack cycles, in contact and open to every shot.
void PlaceBoss();

}  // namespace qv::bench
