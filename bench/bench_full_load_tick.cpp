// One game tick with every pool of the player's side at its capacity: 500 player shots
// (volleys and homing Kaihou shots), 1000 items (falling and homing), 1000 effects (petal
// bursts, rings, a charge glow and its sparks), a few enemies to aim at, and the player
// sweeping them all. The world is rebuilt outside the timing before every tick, so each
// measured tick sees the same full field.
#include <benchmark/benchmark.h>

#include "assets/registry.h"
#include "enemies/zako.h"
#include "enemies/zako_ref.h"
#include "objects/obj_list.h"
#include "objects/world.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/pshot.h"
#include "stage/effects.h"
#include "stage/game_flow.h"
#include "stage/items.h"

namespace {

using namespace qv;

constexpr int kEnemies = 20;
double chargeX = 400, chargeY = 150;

double FieldX(int i) { return 200 + (i * 37) % 400; }
double FieldY(int i) { return 30 + (i * 53) % 540; }

template <class Pool>
int Live(const Pool& pool) {
  int n = 0;
  for (int i = 0; i < Pool::capacity; ++i) n += pool.IsUsed(i) ? 1 : 0;
  return n;
}

void PlaceEnemies() {
  for (int i = 0; i < kEnemies; ++i) {
    int slot = SpawnZako(0, 0, 5, i % 2, 9999, 0, 220 + i * 19, 60 + (i % 4) * 40, 0, 90, 0);
    zakoPool.objects[size_t(slot)].noContact = false;
    zakoPool.objects[size_t(slot)].hp = 1000000;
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

void BuildFullField() {
  ResetWorld();
  game.InGame = true;
  game.lives = 99;
  player.Init();
  ObjList_Push(&player);
  PlaceEnemies();
  FillShots();
  FillItems();
  FillEffects();
}

void BM_FullLoadTick(benchmark::State& state) {
  if (!plat::IsInitialised()) plat::Init(plat::Backend::Null, {});
  LoadAllImages();
  int shots = 0, items = 0, effects = 0, enemies = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BuildFullField();
    shots = Live(pshotPool);
    items = Live(itemPool);
    effects = Live(effectPool);
    enemies = Live(zakoPool);
    state.ResumeTiming();
    GameTick();
    benchmark::ClobberMemory();
  }
  state.counters["shots"] = shots;
  state.counters["items"] = items;
  state.counters["effects"] = effects;
  state.counters["enemies"] = enemies;
}
BENCHMARK(BM_FullLoadTick)->Unit(benchmark::kMicrosecond)->MinTime(0.3)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
