// Player shots: volley geometry, the Kaihou's angles and sharing, homing and its targets,
// strikes, afterimages and petals.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bosses/boss_pool.h"
#include "enemies/zako.h"
#include "hud/hud_state.h"
#include "player/pshot.h"
#include "world/world.h"
#include "world_support.h"

namespace qv {
namespace {

using PlayerShots = WorldTest;

// Active enemies to shoot at: contact on, hit radius from their animation set.
C_ZakoObj& Target(int kind, int polarity, double x, double y) {
  int slot = SpawnZako(0, {.routine = kMoveDrift, .kind = kind, .polarity = polarity, .grace = kForever, .x = x, .y = y,
                           .angle = 90});
  C_ZakoObj& e = zakoPool.objects[size_t(slot)];
  e.noContact = false;
  return e;
}

// Shots of one kind in slot order (Kaihou shots have damage 10).
std::vector<const C_PShotObj*> ShotsWithDamage(int damage) {
  std::vector<const C_PShotObj*> out;
  for (const C_PShotObj& s : pshotPool.objects)
    if (s.alive && s.damage == damage) out.push_back(&s);
  return out;
}

std::vector<double> Angles(const std::vector<const C_PShotObj*>& shots) {
  std::vector<double> out;
  for (const C_PShotObj* s : shots) out.push_back(s->angle);
  return out;
}

TEST_F(PlayerShots, VolleyGeometryAtBothSpeeds) {
  StartPlayer();
  struct Case {
    double speed;
    int direction;
    double dx[5], dy[5], angle[5];
  };
  // Offsets are from the start at 400, 500. At full speed the three middle shots fan out by 10
  // degrees and the outer two by 15; slowed down, all five run parallel and the inner pair moves
  // out from 10 to 25. Shooting backwards flips the sign of the angles and leaves the side offsets
  // alone.
  const Case cases[] = {
      {5.0, -90, {-10, 0, 10, -50, 50}, {0, -10, 0, 0, 0}, {-100, -90, -80, -105, -75}},
      {5.0, 90, {-10, 0, 10, -50, 50}, {0, 10, 0, 0, 0}, {100, 90, 80, 105, 75}},
      {2.0, -90, {-25, 0, 25, -50, 50}, {0, -10, 0, 0, 0}, {-90, -90, -90, -90, -90}},
  };
  for (const Case& c : cases) {
    ResetWorld();
    StartPlayer();
    player.speed = c.speed;
    FireVolley(c.direction, kBlack);
    std::vector<const C_PShotObj*> shots = ShotsWithDamage(1);
    ASSERT_EQ(shots.size(), 5u);
    for (int i = 0; i < 5; ++i) {
      EXPECT_DOUBLE_EQ(shots[size_t(i)]->x, 400 + c.dx[i]) << i;
      EXPECT_DOUBLE_EQ(shots[size_t(i)]->y, 500 + c.dy[i]) << i;
      EXPECT_DOUBLE_EQ(shots[size_t(i)]->angle, c.angle[i]) << i;
      EXPECT_EQ(shots[size_t(i)]->polarity, kBlack);
      EXPECT_EQ(shots[size_t(i)]->hitW, 15);
      EXPECT_EQ(shots[size_t(i)]->layer, kLayerPlayerShots);
    }
  }
}

TEST_F(PlayerShots, AFullPoolLosesShotsQuietly) {
  StartPlayer();
  FillPool(pshotPool);
  pshotPool.objects[3].alive = false;
  FireVolley(-90, kWhite);
  EXPECT_EQ(LiveCount(pshotPool), C_PShot::capacity);
  EXPECT_TRUE(plat::DebugHistory().empty());
}

TEST_F(PlayerShots, KaihouWithoutTargetsFansOut) {
  struct Case {
    int n;
    std::vector<double> angles;
  };
  // The last case shows both tables in full, six angles left, then six right. Each is entered
  // ceil(n / 2) places before its end. For n = 3 that is two: the left gives 210 and 150, the
  // right starts at -30 and stops there because the three shots are used up.
  const Case cases[] = {
      {1, {150}},
      {2, {150, 30}},
      {3, {210, 150, -30}},
      {12, {190, 170, 200, 160, 210, 150, -10, 10, -20, 20, -30, 30}},
  };
  for (const Case& c : cases) {
    ResetWorld();
    StartPlayer();
    Kaihou(kWhite, c.n);
    std::vector<const C_PShotObj*> shots = ShotsWithDamage(10);
    EXPECT_EQ(Angles(shots), c.angles) << "n = " << c.n;
    for (const C_PShotObj* s : shots) {
      EXPECT_FALSE(s->target.IsSet());
      EXPECT_EQ(s->hitW, 12);
      EXPECT_EQ(s->grace, 60);
    }
  }
}

TEST_F(PlayerShots, KaihouSharesShotsByEstimatedHitPoints) {
  StartPlayer();
  C_ZakoObj& e = Target(4, kWhite, 300, 200);
  e.hp = 25;
  Kaihou(kBlack, 4);
  std::vector<const C_PShotObj*> shots = ShotsWithDamage(10);
  ASSERT_EQ(shots.size(), 4u) << "25 -> 5 -> -15 gives two; the two left over go to it as well";
  for (const C_PShotObj* s : shots) EXPECT_EQ(s->target.Get(), &e);
  // It is to the left: the left table is spent first, 210 then 150, then the right one.
  EXPECT_EQ(Angles(shots), (std::vector<double>{210, 150, -30, 30}));
}

TEST_F(PlayerShots, KaihouMovesToTheNextTargetOnceTheEstimateIsSpent) {
  StartPlayer();
  C_ZakoObj& near = Target(4, kWhite, 450, 300);  // right of the player
  C_ZakoObj& far = Target(4, kBlack, 300, 100);   // left
  near.hp = 15;  // the same polarity: 10 a shot, so two shots
  far.hp = 40;   // the other: 20 a shot, two shots
  // 15 -> 5 -> -5 uses two shots on the near enemy and 40 -> 20 -> 0 two on the far one, since 0
  // counts as spent. The fifth goes back to the near one before any angle is handed out, so its
  // three shots come first. With five shots the tables are entered three from the end: right 20,
  // -30, 30, left 160, 210.
  Kaihou(kWhite, 5);
  std::vector<const C_PShotObj*> shots = ShotsWithDamage(10);
  ASSERT_EQ(shots.size(), 5u);
  int atNear = 0, atFar = 0;
  for (const C_PShotObj* s : shots) {
    atNear += s->target.Get() == &near;
    atFar += s->target.Get() == &far;
  }
  EXPECT_EQ(atNear, 3) << "the shot left over goes round again from the nearest";
  EXPECT_EQ(atFar, 2);
  EXPECT_EQ(Angles(shots), (std::vector<double>{20, -30, 30, 160, 210}))
      << "the near one's share from the right table, then the far one's from the left";
}

TEST_F(PlayerShots, ACloseTargetIsStruckByAnInvisibleShotWithoutAfterimage) {
  StartPlayer();
  // The enemy is 30 above the ship. The shot is set down on the target with no speed, so it
  // strikes in its first update instead of flying there.
  C_ZakoObj& e = Target(5, kWhite, 400, 470);  // within 35 of the player
  int hp = e.hp;
  Kaihou(kWhite, 1);
  std::vector<const C_PShotObj*> shots = ShotsWithDamage(10);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->alpha, 0);
  EXPECT_DOUBLE_EQ(shots[0]->x, e.x);
  EXPECT_EQ(shots[0]->vx, 0);
  ObjList_Update();
  EXPECT_EQ(e.hp, hp - 10);
  EXPECT_EQ(LiveCount(pshotPool), 0) << "it vanishes on striking and left no afterimage";
  EXPECT_EQ(e.lastHitKind, 1) << "a Kaihou strike";
}

TEST_F(PlayerShots, HomingTurnsAtMostItsLimitThenLocksOn) {
  StartPlayer();
  C_ZakoObj& e = Target(5, kWhite, 200, 500);
  e.hp = 1000;
  int slot = CreatePShot(kWhite, 2, 2, 400, 300, -90, 20, 0.75);
  C_PShotObj& s = pshotPool.objects[size_t(slot)];
  s.damage = 10;
  s.grace = 60;
  s.target = ZakoRef::To(&e);
  s.motion = PShotMotion::Homing;
  double lastAngle = -90;
  for (int frame = 0; frame < 4; ++frame) {
    ObjList_Update();
    double turned = std::abs(s.angle - lastAngle);
    // The turn limit grows by a degree a frame: 0, 1, 2, 3 here. The target lies 135 degrees away
    // from straight up, so the limit is what decides, and the cap of 25 is not reached.
    EXPECT_NEAR(turned, std::min(frame, 25), 1e-9) << "frame " << frame;
    lastAngle = s.angle;
  }
}

TEST_F(PlayerShots, HomingShotsPassThroughOthersAndRetargetWhenTheirsDies) {
  StartPlayer();
  C_ZakoObj& blocker = Target(5, kWhite, 400, 260);
  C_ZakoObj& aim = Target(5, kWhite, 400, 100);
  int slot = CreatePShot(kWhite, 2, 2, 400, 280, -90, 20, 0.75);
  C_PShotObj& s = pshotPool.objects[size_t(slot)];
  s.damage = 10;
  s.grace = 60;
  s.target = ZakoRef::To(&aim);
  s.motion = PShotMotion::Homing;
  int blockerHp = blocker.hp;
  ObjList_Update();
  ObjList_Update();
  EXPECT_EQ(blocker.hp, blockerHp) << "only its target is tested";

  aim.hp = 0;  // killed by something else
  ObjList_Update();
  EXPECT_EQ(s.target.Get(), &blocker) << "the nearest one left";
  // Picking a new target puts the age back to 0 and this update counts it to 1.
  EXPECT_EQ(s.age, 1) << "its turn limit starts anew";
}

// The design point: a target that no longer exists reads as none, also when its slot is
// taken by a new enemy or its boss has been replaced on the heap.
TEST_F(PlayerShots, TargetsNeverDangle) {
  StartPlayer();
  C_ZakoObj& e = Target(4, kWhite, 300, 100);
  ZakoRef ref = ZakoRef::To(&e);
  e.alive = false;
  EXPECT_EQ(ref.Get(), &e) << "just dead, not yet reused: still readable";
  // Slots are handed out in rotation, so the cursor is set to the old enemy's own slot to make the
  // next spawn land on it.
  zakoPool.cursor = int(&e - zakoPool.objects.data());
  C_ZakoObj& reused = Target(9, kBlack, 500, 100);
  ASSERT_EQ(&reused, &e);
  EXPECT_EQ(ref.Get(), nullptr) << "the slot holds another enemy now";
  // IsSet tells that a target was once given, Get whether it still exists.
  EXPECT_TRUE(ref.IsSet());

  auto first = std::make_unique<C_BossObj>();
  C_BossObj* boss = bossPool.Place(1, std::move(first));
  boss->Init();
  boss->alive = true;
  // Being listed matters: the list keeps a plain pointer to the boss, so a replaced one must not
  // be freed until its entry has left the list. That is why the update comes before
  // ClearObjectList.
  ObjList_Push(boss);
  ZakoRef bossRef = ZakoRef::To(boss);
  hud.hpBarTarget = bossRef;
  EXPECT_EQ(bossRef.Get(), boss);
  bossPool.Place(1, std::make_unique<C_BossObj>());
  EXPECT_EQ(bossRef.Get(), nullptr) << "replaced: the reference reads as none";
  EXPECT_EQ(hud.hpBarTarget.Get(), nullptr);
  ObjList_Update();  // the retired boss's entry is dropped unseen
  ClearObjectList();  // and only now is it freed
  // The boss's memory is gone, so the reference has to answer without looking into it.
  EXPECT_EQ(bossRef.Get(), nullptr);
}

TEST_F(PlayerShots, AVolleyShotStrikesEveryEnemyItOverlaps) {
  StartPlayer();
  C_ZakoObj& a = Target(5, kWhite, 395, 200);
  C_ZakoObj& b = Target(5, kBlack, 405, 200);
  int ha = a.hp, hb = b.hp;
  // The shot overlaps both enemies, 5 to either side of it, and the first strike does not end the
  // testing.
  int slot = CreatePShot(kWhite, 1, 1, 400, 200, -90, 30, 1.0);
  pshotPool.objects[size_t(slot)].damage = 1;
  ObjList_Update();
  EXPECT_EQ(a.hp, ha - 1);
  EXPECT_EQ(b.hp, hb - 2) << "double against the other polarity";
  // A strike does not free the slot at once: the shot lives on as a spark on the effects layer.
  EXPECT_TRUE(pshotPool.objects[size_t(slot)].dying);
  EXPECT_EQ(pshotPool.objects[size_t(slot)].layer, kLayerEffects);
  int frames = 1;
  while (pshotPool.IsUsed(slot)) {
    ObjList_Update();
    ++frames;
  }
  EXPECT_LE(frames, 10) << "the spark fades in at most 9 frames after the strike";
}

TEST_F(PlayerShots, AfterimagesNeverStrikeAndFadeInAboutTenFrames) {
  StartPlayer();
  int slot = CreatePShot(kWhite, 2, 2, 400, 300, -90, 0, 0.75);
  C_PShotObj& trail = pshotPool.objects[size_t(slot)];
  trail.hitW = 0;
  trail.motion = PShotMotion::Fade;
  trail.drawRoutine = PShotDraw::Trail;
  C_ZakoObj& e = Target(5, kWhite, 400, 300);
  int hp = e.hp, frames = 0;
  while (pshotPool.IsUsed(slot)) {
    ObjList_Update();
    ++frames;
  }
  EXPECT_EQ(e.hp, hp);
  // One update passes without fading, then ten steps leave 255 - 250 = 5 and the eleventh goes
  // below 0: 1 + 11 = 12.
  EXPECT_EQ(frames, 12) << "255 - 25 a frame from the second";
}

TEST_F(PlayerShots, PetalsHomeAndPayOnAStrike) {
  StartPlayer();
  C_ZakoObj& e = Target(5, kWhite, 400, 150);
  // With so many hit points the strike cannot kill it, and the loop below ends on the first loss
  // or after 300 frames.
  e.hp = 100000;
  FirePetal(&e);
  std::vector<const C_PShotObj*> petals = ShotsWithDamage(1);
  ASSERT_EQ(petals.size(), 1u);
  // The direction lies within 60 degrees of straight up and the speed between 5 and 10, so ranges
  // are checked and not exact values.
  EXPECT_GE(petals[0]->angle, -150);
  EXPECT_LE(petals[0]->angle, -30);
  EXPECT_GE(petals[0]->speed, 5);
  EXPECT_LE(petals[0]->speed, 10);
  EXPECT_EQ(petals[0]->alpha, 100);
  int hp = e.hp;
  for (int i = 0; i < 300 && e.hp == hp; ++i) ObjList_Update();
  EXPECT_LT(e.hp, hp) << "it finds its target";
  EXPECT_GT(game.current.score, 0);
}

}  // namespace
}  // namespace qv
