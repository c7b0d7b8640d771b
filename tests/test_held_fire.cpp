// Nothing is born where the ship could not see it coming: the enemies hold their fire while
// the ship is within reach of them, those shot down beside it throw nothing, and the burst
// holders' orbs burst short of the ship instead of on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "enemies/routine_kit.h"
#include "enemies/zako.h"
#include "player/player.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "world_support.h"

namespace qv {
namespace {

constexpr double kEnemyX = 400, kEnemyY = 200;

struct Births {
  int near = 0, all = 0;
};

class HeldFire : public WorldTest {
 protected:
  // Bullets born within `reach` of the ship over `ticks` ticks, the ship kept `distance`
  // below one enemy of `routine` (shot down at tick `killAt` when that is not negative;
  // with `approach`, the ship closes by that much a tick down to `closest`); and how many
  // bullets and laser heads were born.
  Births Watch(int routine, int moveParam, double distance, int ticks, double reach, int killAt = -1,
               double approach = 0, double closest = 0) {
  int slot = SpawnZako(0, {.routine = routine, .kind = kAnimYousei2, .polarity = kBlack, .grace = kForever,
                           .moveParam = moveParam, .x = kEnemyX, .y = kEnemyY, .speed = 0, .angle = 90});
  C_ZakoObj& enemy = zakoPool.objects[size_t(slot)];
  // A satellite with no leader circles the last centre it saw: here, its spawn point.
  enemy.moveFromX = kEnemyX;
  enemy.moveFromY = kEnemyY;
  std::vector<uint32_t> seen(size_t(C_Bullet::capacity), 0);
  Births b;
  for (int t = 0; t < ticks; ++t) {
    if (enemy.alive) {
      player.x = enemy.x;
      player.y = enemy.y + std::max(distance - approach * t, closest);
    }
    player.invincible = kForever;  // nothing it meets moves it
    if (t == killAt) enemy.hp = 0;
    Tick();
    for (int s = 0; s < C_Bullet::capacity; ++s) {
      const C_BulletObj& o = bulletPool.objects[size_t(s)];
      if (!o.alive || o.listTicket == seen[size_t(s)]) continue;
      seen[size_t(s)] = o.listTicket;
      b.all += 1;
      b.near += std::hypot(o.x - player.x, o.y - player.y) < reach ? 1 : 0;
    }
    b.all += LiveCount(laserPool);
  }
  return b;
  }
};

TEST_F(HeldFire, EnemiesHoldTheirFireWhileTheShipIsWithinReach) {
  struct Case {
    const char* what;
    int routine, moveParam;
    int killAt = -1;
    // Whether the ship can stay beside it: a satellite's circle runs past the field's edge,
    // where the ship cannot follow, and there it may fire; only its births near the ship count.
    bool followed = true;
  };
  // The dropper is shot down once it is solid and has dropped its orbs.
  constexpr int kDropperShotDown = 100;
  const Case cases[] = {
      {"aimed turret", kMoveAimedTurret, 0},
      {"forward turret", kMoveForwardTurret, 0},
      {"fan turret", kMoveFanTurret, 0},
      {"aimed drifter", kMoveDriftAimed, 0},
      {"burst holder", kMoveProgrammeTurret, routines::kBurstShortOfShip},
      {"rice drifter", kMoveDriftRice, 0},
      {"converging fans", kMoveConvergeFans, 0},
      {"accelerating faller", kMoveAcceleratingFall, 0},
      {"star satellite", kMoveStarSatellite, 0, -1, false},
      {"dropper", kMoveGrowAndDrop, 0},
      {"dropper shot down", kMoveGrowAndDrop, 0, kDropperShotDown},
  };
  constexpr int kTicks = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (double distance : {routines::kNoFireReach - 20, routines::kNoFireReach + 60}) {
      ResetWorld();
      StartPlayer();
      game.category = kKyouki;
      Births b = Watch(c.routine, c.moveParam, distance, kTicks, routines::kNoFireReach, c.killAt);
      EXPECT_EQ(b.near, 0) << distance;
      if (c.followed || distance > routines::kNoFireReach) {
        EXPECT_EQ(b.all > 0, distance > routines::kNoFireReach) << distance;
      }
    }
  }
}

// The old programme's orbs burst 180 px out, on top of a ship 150 px away; the chapter's own
// programme bursts them before they are within reach of it, even of a ship that comes at
// them at full speed.
TEST_F(HeldFire, BurstHoldersOrbsBurstShortOfTheShip) {
  constexpr double kShipAt = 150, kChargeFrom = 400, kChargeTo = 40;
  constexpr int kTicks = 300;
  for (int programme : {3, routines::kBurstShortOfShip}) {
    SCOPED_TRACE(programme);
    ResetWorld();
    StartPlayer();
    game.category = kKyouki;
    Births b = Watch(kMoveProgrammeTurret, programme, kShipAt, kTicks, routines::kNoFireReach);
    EXPECT_GT(b.all, 0);
    EXPECT_EQ(b.near > 0, programme != routines::kBurstShortOfShip);
  }
  ResetWorld();
  StartPlayer();
  game.category = kKyouki;
  Births charged = Watch(kMoveProgrammeTurret, routines::kBurstShortOfShip, kChargeFrom, kTicks, routines::kNoFireReach,
                         -1, routines::kShipStep, kChargeTo);
  EXPECT_GT(charged.all, 0);
  EXPECT_EQ(charged.near, 0);
}

}  // namespace
}  // namespace qv
