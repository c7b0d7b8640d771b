#include "full_field.h"

#include "assets/registry.h"
#include "bosses/boss_factory.h"
#include "bosses/boss_phase.h"
#include "bosses/noxa/noxa.h"
#include "effects/effects.h"
#include "enemies/zako.h"
#include "enemies/zako_ref.h"
#include "items/items.h"
#include "objects/obj_list.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/pshot.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "shots/patterns.h"
#include "shots/timelines.h"
#include "stage/game_flow.h"
#include "world/world.h"

namespace qv::bench {
namespace {

constexpr int kEnemies = 20;
double chargeX = 400, chargeY = 150;

double FieldX(int i) { return 200 + (i * 37) % 400; }
double FieldY(int i) { return 30 + (i * 53) % 540; }

void PlaceEnemies() {
  for (int i = 0; i < kEnemies; ++i) {
    int slot = SpawnZako(0, {.kind = 5, .polarity = i % 2, .grace = 9999, .x = double(220 + i * 19),
                             .y = double(60 + (i % 4) * 40), .angle = 90});
    zakoPool.objects[size_t(slot)].noContact = false;
    zakoPool.objects[size_t(slot)].hp = 1000000;
  }
}

// The rest of the enemy pool runs its behaviour routines, at ages spread over their attacks
// (the pools they fire into are full, as they would be at the worst moment of a fight).
// Like the targets they outlast the tick: a screen of kills at once is not the steady load.
void PlaceBehavingEnemies() {
  const int routines[] = {0, 1, 3, 5, 9, 20, 21, 25, 27, 29, 33, 44, 47, 48, 60, 62, 75, 77, 78, 83};
  const int kinds[] = {3, 4, 5, 9, 10, 11};
  for (int i = 0; Live(zakoPool) < C_Zako::capacity; ++i) {
    int slot = SpawnZako(1, {.routine = routines[i % 20], .kind = kinds[i % 6], .polarity = i % 2, .grace = 9999,
                             .moveParam = i % 3, .x = FieldX(i * 3), .y = FieldY(i * 5), .speed = 1, .angle = 90});
    C_ZakoObj& e = zakoPool.objects[size_t(slot)];
    e.noContact = false;
    e.hp = 1000000;
    e.age = i * 7 % 240;
  }
}

void FillShots() {
  for (int i = 0; i < C_PShot::capacity; ++i) {
    bool homing = i % 5 == 0;
    int slot = CreatePShot(i % 2, homing ? 2 : 1, homing ? 2 : 1, FieldX(i), FieldY(i), -90, homing ? 20 : 30,
                           homing ? 0.75 : 1.0);
    C_PShotObj& s = pshotPool.objects[size_t(slot)];
    s.damage = homing ? 10 : 1;
    s.grace = homing ? 60 : 0;
    s.motion = homing ? PShotMotion::Homing : PShotMotion::Straight;
    if (homing) s.target = ZakoRef::To(&zakoPool.objects[size_t(i % kEnemies)]);
  }
}

void FillItems() {
  for (int i = 0; i < C_Item::capacity; ++i) {
    int slot = CreateItem(30, 0, FieldX(i * 3), FieldY(i * 7), i * 7.0, 2.0);
    itemPool.objects[size_t(slot)].age = i % 2 ? 40 : 5;  // half of them homing
  }
}

void FillEffects() {
  Burst(500, 60, 400, 300, 400, 2.0, 1);
  for (int i = 0; i < 100; ++i) Ripple(2, FieldX(i), FieldY(i), 0.05);
  for (int i = 0; i < 40; ++i) RingBurst(FieldX(i * 11), FieldY(i * 11), 1.0, 45, i % 2);
  int charge = Charge(90, {&chargeX, &chargeY}, 3, false, 1);
  const C_EffectObj& glow = effectPool.objects[size_t(charge)];
  for (int k = 0; Live(effectPool) < C_Effect::capacity; ++k) Spark(glow, 30, k * 3.0, 200);
}

// Every bullet plays the same timeline; their ages are spread so that some of its events
// fall due in the measured tick.
void FillBullets() {
  constexpr int kTimeline = 900;
  TimelineReset(kTimeline);
  TimelineAddSpeed(kTimeline, 30, 1.0);
  TimelineAddAngle(kTimeline, 60, kAimAtPlayer);
  TimelineAddAngVel(kTimeline, 90, 0.5);
  TimelineAddAccel(kTimeline, 120, 0.02);
  TimelineAddBurst(kTimeline, 150, {.count = 3, .kind = kImgBulletS, .polarity = kOppositePolarity, .angle = kOwnValue,
                                    .speed = 2.0, .spread = 20});
  const int kinds[] = {4, 5, 7, 8, 9, 11};
  for (int i = 0; Live(bulletPool) < C_Bullet::capacity; ++i) {
    FireRingTimed(kTimeline, {.kind = kinds[i % 6], .x = FieldX(i * 13), .y = FieldY(i * 17), .count = 20,
                              .angle = i * 7.0, .speed = 1.5, .polarity = i % 2, .grace = 30});
  }
  int i = 0;
  for (C_BulletObj& b : bulletPool.objects) b.age = i++ % 151;
}

// Heads and beams run outside the timing until their trails and pieces fill the pool.
void FillLasers() {
  for (int i = 0; i < 20; ++i) {
    ShootLaser({.polarity = i % 2, .thick = i % 4 == 0, .x = FieldX(i * 5), .y = double(40 + i % 5 * 20),
                .angle = double(60 + i % 7 * 10), .speed = 4, .homing = 60});
    ShootLaserSwing({.polarity = i % 2, .x = FieldX(i * 7), .y = double(60 + i % 3 * 30), .angle = 90, .swingRate = 2,
                     .speed = 3, .trailLife = 120});
  }
  int stream = -1;
  for (int i = 0; i < 10; ++i) stream = SpawnBeam({.x = FieldX(i * 9), .y = 30, .angle = double(80 + i * 2),
                                                   .width = 1.0, .polarity = i % 2, .duration = 9999});
  for (int i = 0; i < 10; ++i) {
    int beam = SpawnBeam({.x = double(200 + i * 40), .y = 40, .angle = 90, .width = 1.0, .polarity = i % 2,
                          .duration = 9999});
    SetLaserRigid(beam);
    laserPool.objects[size_t(beam)].segmentStep = 2;
  }
  for (int frame = 0; frame < 60; ++frame) ObjList_Update();
  // Pieces leave every frame: one beam tops the pool up to its capacity.
  for (int k = 0; k < C_Laser::capacity && Live(laserPool) < C_Laser::capacity; ++k) {
    laserPool.objects[size_t(stream)].Update();
  }
}

}  // namespace

void LoadFieldPictures() {
  plat::SetDataRoots({QV_DATA_DIR});
  LoadAllImages();
  LoadPlayPictures();  // before any timing, not at the first lookup inside it
}

void PlaceBoss() {
  C_BossObj* b = CreateBoss(0, kBossNoxa, 0, 0);
  b->Routine(0);  // the entrance's first tick builds her timelines
  StartPhase(*b, PhaseOf(kNoxaBoss.phases, 1));
  Noxa(*b).cyclesBeforeSmallSpell = 3;
  b->scale = 1;
  b->alpha = 255;
  b->noContact = false;
}

void BuildFullField(bool withEnemyFire) {
  ResetWorld();
  game.InGame = true;
  game.lives = 99;
  if (withEnemyFire) FillLasers();
  player.Init();
  ObjList_Push(&player);
  PlaceEnemies();
  if (withEnemyFire) PlaceBehavingEnemies();
  FillShots();
  FillItems();
  FillEffects();
  if (withEnemyFire) FillBullets();
}

}  // namespace qv::bench
