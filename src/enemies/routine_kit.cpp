#include "enemies/routine_kit.h"

#include <cmath>

#include "bosses/boss_pool.h"
#include "effects/effects.h"
#include "game/game_state.h"
#include "hud/hud_state.h"
#include "objects/game_math.h"
#include "objects/obj_routines.h"
#include "persist/random.h"
#include "platform/gfx.h"
#include "player/player.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "shots/patterns.h"

namespace qv::routines {

int Difficulty() { return game.category; }
bool RegularDifficulty() { return game.category >= kSyosin && game.category <= kKyouki; }

double Aim(const C_ZakoObj& e) { return AngleToPlayer(e); }

bool ShipTooClose(const C_ZakoObj& e, double reach) {
  if (!player.alive) return false;
  double dx = player.x - e.x, dy = player.y - e.y;
  return dx * dx + dy * dy < reach * reach;
}

void SetVelocity(C_ZakoObj& e, double angle, double speed) {
  e.vx = Cos(angle * kDegToRad) * speed;
  e.vy = Sin(angle * kDegToRad) * speed;
}

// The y axis points down, so -90 degrees is up.
void LeaveUp(C_ZakoObj& e, double s) { SetVelocity(e, -90, s); }

// Needs a call every frame from age 0, with speed starting at the spawn speed. A spawn speed of 6
// loses 0.1 a frame and reaches 0 at age 59; the step at 60 would creep backwards, so Stop ends
// it.
void DecelerateIn(C_ZakoObj& e) {
  if (e.age > 60) return;
  e.speed -= e.spawnSpeed / 60;
  SetVelocity(e, e.angle, e.speed);
  if (e.age == 60) e.Stop();
}

int BulletFrom(const C_ZakoObj& e, int kind, double angle, double speed) {
  return FireBullet({.kind = kind, .x = e.x, .y = e.y, .angle = angle, .speed = speed, .polarity = e.polarity,
                     .grace = 30, .fadeIn = 15});
}

void SpreadFrom(const C_ZakoObj& e, int kind, double count, double angle, double spread, double speed) {
  FireSpread({.kind = kind, .x = e.x, .y = e.y, .count = count, .angle = angle, .spread = spread, .speed = speed,
              .polarity = e.polarity, .grace = 30, .fadeIn = 15});
}

void RingFrom(const C_ZakoObj& e, int kind, double count, double angle, double speed) {
  if (count > 0) FireRing({.kind = kind, .x = e.x, .y = e.y, .count = count, .angle = angle, .speed = speed,
                           .polarity = e.polarity});
}

int OwnBullet(const C_ZakoObj& e, int kind, int fadeIn, double angle, double speed) {
  int slot = FireBullet({.kind = kind, .x = e.x, .y = e.y, .angle = angle, .speed = speed, .polarity = e.polarity,
                         .grace = 30, .fadeIn = fadeIn});
  if (C_BulletObj* b = BulletAt(slot)) b->owner = &e;
  return slot;
}

// The laser is given the addresses of the enemy's position and alive flag, so the enemy must stay
// at the same place in memory while the beam lasts.
int OwnBeam(const C_ZakoObj& e, double angle, double width, int duration) {
  int slot = AttachBeam(angle, width, e.polarity, duration, e.Position());
  SetLaserOwner(slot, &e.alive);
  return slot;
}

void Explode(C_ZakoObj& e) {
  e.DeathEffect();
  e.vanish = true;
}

bool BossEmitterGone(C_ZakoObj& e) {
  e.alpha = 0;
  const C_BossObj* boss = bossPool.objects[0].get();
  if (boss && boss->alive && boss->hp >= 1) return false;
  e.vanish = true;
  return true;
}

void Particles(const C_ZakoObj& e, int n) {
  int blend = e.polarity == kBlack ? plat::kBlendSub : plat::kBlendAdd;
  int row = e.polarity == kBlack ? kLaserDarkRow : kWhite;
  for (int i = 0; i < n; ++i) {
    double direction = RandAngle();
    double speed = RandReal(2, 6);
    FadeImage(30, kImgLaser, blend, e.x, e.y, direction, speed, 1.5, row);
  }
}

void EmitterShard(const C_ZakoObj& e, double speed, double scale, bool ownRow) {
  bool black = e.polarity == kBlack;
  int row = black ? (ownRow ? kBlack : kLaserDarkRow) : kWhite;
  int blend = black && !ownRow ? plat::kBlendSub : plat::kBlendAdd;
  FadeImage(15, kImgLaser, blend, e.x, e.y, RandAngle(), speed, scale, row);
}

int SpawnLinked(C_ZakoObj* leader, int group, const ZakoSpawn& z) {
  int slot = SpawnZako(group, z);
  LinkToLeader(slot, leader);
  return slot;
}

// If no living leader has been seen yet, the result is whatever moveFromX/Y already held.
FieldPoint FollowCentre(C_ZakoObj& e) {
  const C_ZakoObj* l = Leader(e);
  if (l && l->alive) {
    e.moveFromX = l->x;
    e.moveFromY = l->y;
  }
  return {e.moveFromX, e.moveFromY};
}

// With a factor other than 1 the angle is a phase, not the true bearing: r = 100, factor 0.5 and
// 90 degrees put the enemy 50 below the centre.
void PlaceOnEllipse(C_ZakoObj& e, double cx, double cy, double r, double yFactor, double angle) {
  e.x = cx + Cos(angle * kDegToRad) * r;
  e.y = cy + Sin(angle * kDegToRad) * r * yFactor;
}

// fmod leaves the difference within 360 either way, so one correction finds the short way. From
// 350 to 10 the difference is -340, which becomes 20; a step of 5 gives 355. The result is not
// wrapped and may pass 360.
double TurnAngle(double from, double to, double step) {
  double d = std::fmod(to - from, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  if (d > step) d = step;
  if (d < -step) d = -step;
  return from + d;
}

void SwitchZakoPolarity(C_ZakoObj& e) {
  // The flip relies on the two polarities being 0 and 1; other values stay as they are.
  if (e.polarity == kWhite || e.polarity == kBlack) e.polarity = 1 - e.polarity;
  e.colour = e.polarity;
  e.switchFlash += 5;
  // The old picture is saved before the colour flips, and as the id stays the same only the colour
  // cross-fades.
  hud.portraitPrevId = hud.portraitId;
  hud.portraitPrevColour = hud.portraitColour;
  hud.portraitColour = 1 - hud.portraitColour;
  hud.portraitFade = 0;
}

// Each call restarts the fade, so call it once per change and not every frame.
void ShowPortrait(int mode, int id, int colour) {
  hud.portraitMode = mode;
  hud.portraitPrevId = hud.portraitId;
  hud.portraitPrevColour = hud.portraitColour;
  hud.portraitId = id;
  hud.portraitColour = colour;
  hud.portraitFade = 0;
}

void PortraitToPlayer() { ShowPortrait(kPortraitPlayer, kPlayerPortrait, PlayerPortraitPolarity()); }

}  // namespace qv::routines
