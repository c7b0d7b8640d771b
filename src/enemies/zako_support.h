// The small operations behaviour routines (and boss routines) share: auras, eased and
// wandering moves, leaders and followers, frame windows and values by difficulty.
#pragma once
#include "enemies/zako.h"

namespace qv {

struct FieldPoint {
  double x = 0, y = 0;
};

// A turning magic circle under the enemy that also becomes its hit area (radius s x 60).
void ShowAura(C_ZakoObj& e, double s);
// An eased scripted move onto (tx, ty) in `frames` frames with the enemy's selectors.
void EaseTo(C_ZakoObj& e, double tx, double ty, int frames);
// A point 50..100 pixels sideways, towards the player unless that leaves x 260..540, and up
// to 50 up or down unless that leaves y 75..yLimit. Two draws: sideways, then up or down.
FieldPoint WanderTarget(const C_ZakoObj& e, double yLimit);
void Wander(C_ZakoObj& e, double yLimit, int frames);
// When the leader's hit points are gone: the follower's go too, taking the leader's last
// hit and link value and paying its own kill score; the death check then explodes it.
bool FollowLeaderDeath(C_ZakoObj& e);

// Ties the enemy in `slot` to `leader`; a slot outside the pool (a failed spawn) is left.
void LinkToLeader(int slot, C_ZakoObj* leader);
// Sets `leader` and remembers which life of its slot it is.
void SetLeader(C_ZakoObj& e, C_ZakoObj* leader);
// The leader while its slot still holds that life (alive, or dead this frame); null when
// the enemy leads itself or the leader's slot has been reused or emptied since.
C_ZakoObj* Leader(const C_ZakoObj& e);

// True when from <= age <= to and age - from is a multiple of step (never for step <= 0).
bool AtFrames(const C_ZakoObj& e, int from, int to, int step);
// The value for the running difficulty: a at 0, b at 1, c at 2, nothing (0) at the others.
int ByCategory(int a, int b, int c);
double ByCategory(double a, double b, double c);

}  // namespace qv
