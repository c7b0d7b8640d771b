// What makes the two bodies one boss: which body is which, the partner Sorel leads, the
// shared hit-point pool, and Brisk's routine, which only follows her.
#pragma once
#include "bosses/boss.h"

namespace qv::tengu {

enum Body : int { kSorel = 0, kBrisk = 1 };

// The routines of the fight, by number: one a phase, so that every spell is told apart by
// its routine alone.
enum Routine : int {
  kEntrance = 0,
  kTwinWinds = 1,  // the attack
  kCrosswind = 2,
  kChangingPlaces = 3,
  kPincer = 4,
  kFeatherFall = 5,
  kRegroup = 6,  // the hand-over into the last spells
  kGale = 7,
  kEye = 8,
  kFinalStand = 9,  // and the defeat after it
  kBonusEntrance = 10,
  kBonus = 11,
};

// While they fall, Brisk waits this far right of the middle and Sorel as far left, both
// reaching their places in kRestMove frames.
constexpr double kRestOffset = 70, kRestY = 150;
constexpr int kRestMove = 150;

// The body number: the boss slot it was created in.
inline int BodyOf(const C_BossObj& b) { return b.index; }
// Brisk when she follows Sorel, else null (Sorel then fights alone).
C_BossObj* PartnerOf(const C_BossObj& sorel);

// Whether Sorel's routine at this point is a phase fought on the shared pool (neither the
// entrance, the defeat nor the bonus entrance).
bool FightsOnPool(const C_BossObj& sorel);
// The defeat has begun: Sorel has fallen.
bool Fallen(const C_BossObj& sorel);

// Brisk's tick: she takes Sorel's phase, her guard and contact, the pool's hit points and
// the colour Sorel has not, falls with her and leaves with her. A Brisk that never had a
// leader says so on the debug log and leaves.
void FollowSorel(C_BossObj& brisk);

// Where the pair stands for a pattern: `dx` either side of the middle at height `y`, Brisk
// `briskDrop` lower.
struct Posts {
  double dx, y, briskDrop = 0;
};
// Both bodies onto their posts, eased.
void ToPosts(C_BossObj& sorel, int frames, const Posts& posts);
// Both bodies set on their posts at once, still.
void PlaceOnPosts(C_BossObj& sorel, const Posts& posts);

}  // namespace qv::tengu
