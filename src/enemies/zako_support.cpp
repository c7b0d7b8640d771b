/*
 * Helpers that behaviour routines call on an enemy during its update. The moves only set up fields
 * that ScriptedMove then plays out frame by frame. Leader links pair a pointer with a ZakoRef, so
 * SetLeader has to write both and Leader has to be the one to read them.
 */
#include "enemies/zako_support.h"

#include "game/game_state.h"
#include "game/score.h"
#include "persist/random.h"
#include "player/player.h"

namespace qv {

namespace {

constexpr double kAuraRadius = 60;

template <class T>
T PickByCategory(T a, T b, T c) {
  switch (game.category) {
    case kSyosin: return a;
    case kZyukuren: return b;
    case kKyouki: return c;
    default: return T{};
  }
}

}  // namespace

void ShowAura(C_ZakoObj& e, double s) {
  e.auraOn = true;
  // Update turns only a nonzero angle, so 1 starts the circle; repeated calls leave a running
  // angle alone.
  if (e.auraAngle == 0) e.auraAngle = 1;
  e.auraScale = s;
  e.hitW = int(s * kAuraRadius);
  e.hitH = int(s * assets.anims[kAnimCircle].hitH);
}

// frames must be at least 1, since with 0 ScriptedMove would treat the whole offset as a speed.
void EaseTo(C_ZakoObj& e, double tx, double ty, int frames) {
  e.Stop();
  e.moveFromX = e.x;
  e.moveFromY = e.y;
  e.moveEased = true;
  e.moveLeft = e.moveTotal = frames;
  e.vx = tx - e.x;
  e.vy = ty - e.y;
}

// Both draws come before any branch, so the number drawn never depends on positions. From x 500
// with the player to the right, a = 70 gives 570, past 540, so the point becomes 430.
FieldPoint WanderTarget(const C_ZakoObj& e, double yLimit) {
  int a = Random(50) + 50;
  int b = Random(100) - 50;
  FieldPoint p;
  if (player.x >= e.x) {
    p.x = e.x + a;
    if (p.x > 540) p.x = e.x - a;
  } else {
    p.x = e.x - a;
    if (p.x < 260) p.x = e.x + a;
  }
  p.y = e.y + b;
  if (p.y < 75 || p.y > yLimit) p.y = e.y - b;
  return p;
}

void Wander(C_ZakoObj& e, double yLimit, int frames) {
  FieldPoint p = WanderTarget(e, yLimit);
  e.MoveTo(frames, p.x, p.y);
}

// Run from a routine, this leaves hp at 0 for the DeathCheck of the same update.
bool FollowLeaderDeath(C_ZakoObj& e) {
  const C_ZakoObj* l = Leader(e);
  if (!l || l->hp > 0) return false;
  e.hp = 0;
  e.lastHitPolarity = l->lastHitPolarity;
  e.lastHitKind = l->lastHitKind;
  e.linkValue = l->linkValue;
  if (e.killScore != 0) AddScore(e.killScore);
  game.current.killCount += 1;
  return true;
}

void LinkToLeader(int slot, C_ZakoObj* leader) {
  C_ZakoObj* e = ZakoAt(slot);
  if (!e || !leader) return;
  SetLeader(*e, leader);
  e->leaders.push_back(leader);
}

void SetLeader(C_ZakoObj& e, C_ZakoObj* leader) {
  e.leader = leader ? leader : &e;
  e.leaderLife = leader && leader != &e ? ZakoRef::To(leader) : ZakoRef{};
}

C_ZakoObj* Leader(const C_ZakoObj& e) {
  if (!e.leader || e.leader == &e) return nullptr;
  // A leader written in directly, without its life, is taken at its word.
  return e.leaderLife.IsSet() ? e.leaderLife.Get() : e.leader;
}

bool C_ZakoObj::HasLeader() const { return Leader(*this) != nullptr; }

// From 10 to 40 in steps of 15 this holds at ages 10, 25 and 40.
bool AtFrames(const C_ZakoObj& e, int from, int to, int step) {
  return step > 0 && e.age >= from && e.age <= to && (e.age - from) % step == 0;
}

int ByCategory(int a, int b, int c) { return PickByCategory(a, b, c); }
double ByCategory(double a, double b, double c) { return PickByCategory(a, b, c); }

}  // namespace qv
