// One game tick on the full-load field (full_field.h). The world is rebuilt outside the
// timing before every tick, so each measured tick sees the same full field.
// Argument 0 measures the player's side alone, argument 1 everything.
#include <benchmark/benchmark.h>

#include "assets/registry.h"
#include "effects/effects.h"
#include "enemies/zako.h"
#include "items/items.h"
#include "platform/platform.h"
#include "player/pshot.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "stage/game_flow.h"
#include "full_field.h"

namespace {

using namespace qv;
using bench::Live;

void BM_FullLoadTick(benchmark::State& state) {
  if (!plat::IsInitialised()) plat::Init(plat::Backend::Null, {});
  bench::LoadFieldPictures();
  int shots = 0, items = 0, effects = 0, enemies = 0, bullets = 0, lasers = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::BuildFullField(state.range(0) != 0);
    if (state.range(0) == 2) bench::PlaceBoss();
    shots = Live(pshotPool);
    items = Live(itemPool);
    effects = Live(effectPool);
    enemies = Live(zakoPool);
    bullets = Live(bulletPool);
    lasers = Live(laserPool);
    state.ResumeTiming();
    GameTick();
    benchmark::ClobberMemory();
  }
  state.counters["shots"] = shots;
  state.counters["items"] = items;
  state.counters["effects"] = effects;
  state.counters["enemies"] = enemies;
  state.counters["bullets"] = bullets;
  state.counters["lasers"] = lasers;
}
// /0: the player's side at its capacities; /1: with the enemy fire and 250 enemies as well;
// /2: /1 with a boss in its attack phase.
BENCHMARK(BM_FullLoadTick)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->MinTime(0.3)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
