// The special chapter's cherry enemies: falling leaves, and cherry cores whose leaves circle
// them while they live and scatter, falling, when they die or leave.
#include <cmath>

#include "enemies/routine_kit.h"
#include "persist/random.h"
#include "shots/patterns.h"
#include "shots/timelines.h"
#include "sound/sound.h"

namespace qv::routines {

namespace {

// Hit size = scale x the hit size of its image id in the image table.
void ImageHitSize(C_ZakoObj& e) {
  bool known = e.imageId >= 0 && e.imageId < kImageIds;
  const ImageEntry* image = known ? &assets.images[size_t(e.imageId)] : nullptr;
  e.hitW = image ? int(e.scale * image->hitW) : 0;
  e.hitH = image ? int(e.scale * image->hitH) : 0;
}

// The leader a leaf circles while that lives; null once it is gone.
const C_ZakoObj* LiveLeader(const C_ZakoObj& e) {
  const C_ZakoObj* l = Leader(e);
  return l && l->alive ? l : nullptr;
}

// How a leaf scatters once its leader is gone: spin (rand(2s) - s) / 100, then a direction
// of -135..-45 degrees, then a speed (rand(span) + base) / 100, drawn in that order. It
// becomes hittable 15 frames later and falls from the next frame on. workFlag marks a
// scattered leaf, workInt the frame it scattered.
struct Scatter {
  int spinHalf, speedSpan, speedBase;
};

void ScatterLeaf(C_ZakoObj& e, Scatter s) {
  SetLeader(e, nullptr);
  e.workFlag = true;
  e.workInt = e.age;
  int spin = Random(s.spinHalf * 2);
  e.spin = (spin - s.spinHalf) / 100.0;
  int direction = Random(9000);
  int speed = Random(s.speedSpan);
  SetVelocity(e, (direction - 13500) / 100.0, (speed + s.speedBase) / 100.0);
}

void LeafFall(C_ZakoObj& e) {
  if (e.age == e.workInt + 15) e.noContact = false;
  if (e.age > e.workInt) e.vy += 0.1;
}

// Circles the leader at radius r; false (and scattered) once the leader is gone.
bool CircleLeader(C_ZakoObj& e, double r, double turn, Scatter s) {
  if (e.workFlag) {
    LeafFall(e);
    return false;
  }
  const C_ZakoObj* l = LiveLeader(e);
  if (!l) {
    ScatterLeaf(e, s);
    return false;
  }
  PlaceOnEllipse(e, l->x, l->y, r, 1, e.angle);
  e.angle += turn;
  return true;
}

double LeaderRadius(const C_ZakoObj& e) {
  const C_ZakoObj* l = LiveLeader(e);
  return l ? l->moveParam : 0;
}

// A falling leaf of random spin and size.
void FallingLeaf(C_ZakoObj& e) {
  if (e.age != 0) return;
  int spin = Random(1000);
  e.spin = (spin - 500) / 100.0;
  int size = Random(20);
  e.scale = (size + 30) / 100.0;
  ImageHitSize(e);
  e.noContact = false;
}

// A core with five leaves (Leaf) on a radius of 50, shooting a stream of Daen at
// where the player was at 30; a moveValue makes it curve.
void LeafCore(C_ZakoObj& e) {
  if (e.age == 0) {
    e.moveParam = 50;
    e.noContact = false;
    for (int i = 0; i < 5; ++i)
      SpawnLinked(&e, 0, {.routine = kMoveLeaf, .kind = kAnimSakuraLeaf, .polarity = e.polarity, .grace = 120, .x = e.x,
                          .y = e.y, .angle = i * 72.0});
  }
  if (e.moveValue != 0) {
    e.angle += e.moveValue;
    SetVelocity(e, e.angle, e.speed);
  }
  if (e.age == 30) e.workReal = Aim(e);
  if (AtFrames(e, 30, 90, 10) && !ShipTooClose(e)) BulletFrom(e, kImgEllipse, e.workReal, 8.0);
}

// A leaf circling its core at the core's moveParam, facing along its path.
void Leaf(C_ZakoObj& e) {
  if (e.age == 0) {
    e.scale = 0.75;
    ImageHitSize(e);
    e.Stop();
  }
  if (CircleLeader(e, LeaderRadius(e), 1, {100, 200, 400})) e.rotation = e.angle;
}

// A core that settles, opens six leaves, dashes at the player and leaves a trail of
// Bullet_S that stop dead and fly off in directions of their own at age 90.
void DashingCore(C_ZakoObj& e) {
  if (e.age == 0) {
    e.itemCount = 45;
    e.hp = 60;
    e.noContact = false;
    EaseTo(e, e.x, 50 + Random(150), 30);
  }
  if (e.age == 40) {
    for (int i = 0; i < 6; ++i)
      SpawnLinked(&e, 0, {.routine = kMoveLeaf, .kind = kAnimSakuraLeaf, .polarity = e.polarity, .grace = 180, .x = e.x,
                          .y = e.y, .angle = i * 60.0});
    PlaySe(400, kSeShatter);
  }
  if (e.age >= 41 && e.age <= 50) e.moveParam += 5;
  if (e.age == 60) SetVelocity(e, Aim(e), 6);
  if (!AtFrames(e, 50, 999, 3) || ShipTooClose(e)) return;
  TimelineReset(kMoveDashingCore);
  TimelineAddSpeed(kMoveDashingCore, 0, 0);
  TimelineAddSpeed(kMoveDashingCore, 90, 3.0);
  TimelineAddAngle(kMoveDashingCore, 90, Random(36000) / 100.0);
  FireBulletTimed(kMoveDashingCore, {.kind = kImgBulletS, .x = e.x, .y = e.y, .angle = e.angle, .speed = 8.0,
                                     .polarity = e.polarity, .grace = 30});
}

// A core that grows in on a widening ellipse round the centre, opens six firing leaves
// (SpiralCoreLeaf) and spirals outwards from 180, watching the player for its leaves.
void SpiralCore(C_ZakoObj& e) {
  if (e.age == 0) {
    e.hp = 30;
    e.scale = 0;
    e.bright = 0;
    e.moveValue = 30;
    e.Stop();  // the spawn speed is its turn per frame
  }
  if (!e.workFlag) {
    e.moveValue += 2.55;
    e.bright += 5;
    e.scale += 0.02;
    if (e.scale >= 1) {
      e.workFlag = true;
      e.noContact = false;
      e.workInt = e.age;
      for (int i = 0; i < 6; ++i)
        SpawnLinked(&e, 0, {.routine = kMoveSpiralCoreLeaf, .kind = kAnimSakuraLeaf, .polarity = e.polarity,
                            .grace = 60, .x = e.x, .y = e.y, .angle = i * 60.0, .moveValue = 1.0});
      PlaySe(e.x, kSeShatter);
    }
  }
  e.angle += e.speed;
  if (e.age >= 180) e.moveValue += 1.5;
  PlaceOnEllipse(e, 400, 300, e.moveValue, 1.2, e.angle);
  e.workReal = Aim(e);
  if (e.workFlag && e.age > e.workInt && e.age <= e.workInt + 10) e.moveParam += 5;
}

// A leaf of SpiralCore circling at the core's moveParam times its own moveValue, throwing
// Bullet_M where the core looks three times, holding one while it passes the ship. (Its
// workInt is drawn as the row says and then holds the frame it scatters.)
void SpiralCoreLeaf(C_ZakoObj& e) {
  if (e.age == 0) {
    e.scale = 0.75;
    e.workInt = Random(60) + 60;
    e.Stop();
  }
  double r = LeaderRadius(e) * e.moveValue;
  const C_ZakoObj* l = LiveLeader(e);
  double look = l ? l->workReal : 0;
  if (CircleLeader(e, r, 1, {300, 100, 100}) && AtFrames(e, 60, 180, 60) && !ShipTooClose(e, kPassingHoldReach))
    BulletFrom(e, kImgBulletM, look, 7.0);
}

// A core that eases down to y 200, opens twelve leaves (RisingCoreLeaf) wide and drifts
// up slowly, watching the player for its leaves.
void RisingCore(C_ZakoObj& e) {
  if (e.age == 0) {
    e.Stop();
    EaseTo(e, e.x, 200, 30);
    e.noContact = false;
  }
  if (e.age == 40) {
    for (int i = 0; i < 12; ++i)
      SpawnLinked(&e, 0, {.routine = kMoveRisingCoreLeaf, .kind = kAnimSakuraLeaf, .polarity = e.polarity, .grace = 300,
                          .x = e.x, .y = e.y, .angle = i * 30.0, .moveValue = e.moveValue});
    PlaySe(e.x, kSeShatter);
  }
  if (e.age >= 41 && e.age <= 50) e.moveParam += 8;
  if (e.age == 90) LeaveUp(e, 1);
  e.workReal = Aim(e);
}

// A leaf of RisingCore circling it at its moveParam, turning by its own moveValue, spraying
// Daen around where the core looks.
void RisingCoreLeaf(C_ZakoObj& e) {
  if (e.age == 0) e.Stop();
  const C_ZakoObj* l = LiveLeader(e);
  double look = l ? l->workReal : 0;
  if (!CircleLeader(e, LeaderRadius(e), e.moveValue, {300, 100, 100}) || !AtFrames(e, 30, kForever, 3)) return;
  if (ShipTooClose(e)) return;
  double spray = RandReal(-30, 30);
  BulletFrom(e, kImgEllipse, look + spray, 7.0);
}

}  // namespace

void RegisterSakuraRoutines(ZakoRoutineList& t) {
  t[kMoveFallingLeaf] = FallingLeaf;
  t[kMoveLeafCore] = LeafCore;
  t[kMoveLeaf] = Leaf;
  t[kMoveDashingCore] = DashingCore;
  t[kMoveSpiralCore] = SpiralCore;
  t[kMoveSpiralCoreLeaf] = SpiralCoreLeaf;
  t[kMoveRisingCore] = RisingCore;
  t[kMoveRisingCoreLeaf] = RisingCoreLeaf;
}

}  // namespace qv::routines
