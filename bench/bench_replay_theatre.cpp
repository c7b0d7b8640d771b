// The replay theatre over the whole chapter 4 replay: what one world snapshot holds, what the
// rewind points hold together at the chapter's end (against the 64 MB budget), and the time
// of the slowest seek: back to a frame just short of the next rewind point, and forward from
// the chapter's start to its end.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/menu_system.h"
#include "app/program.h"
#include "game/game_state.h"
#include "persist/replay_file.h"
#include "platform/files.h"
#include "stage/replay_theatre.h"
#include "world/snapshot.h"
#include "world/stage_state.h"
#include "world/world.h"
#include "bot_game.h"

namespace {

using namespace qv;
using Clock = std::chrono::steady_clock;

constexpr int kMeasureAt = 20000;  // in the boss fight, the field at its fullest
constexpr int kBackSeeks = 12;

size_t HeapInUse() { return mallinfo2().uordblks; }

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

void BM_ReplayTheatreChapter4(benchmark::State& state) {
  bench::FreshWorkFolder folder;
  if (folder.path.empty()) {
    state.SkipWithError("no work folder");
    return;
  }
  plat::SetDataRoots({QV_DATA_DIR});
  std::filesystem::create_directory("Replay");
  std::filesystem::copy_file(std::string(QV_GOLDEN_DIR) + "/ch4_boss.zolb", ReplayPath(0),
                             std::filesystem::copy_options::overwrite_existing);
  size_t snapshotBytes = 0, ringBytes = 0, ringCount = 0;
  int spacing = 0;
  double slowestBack = 0, slowestForward = 0;
  for (auto _ : state) {
    ResetWorld();
    bool measured = false, sought = false;
    ProgramOptions o = UnattendedRun(plat::Backend::Null);
    o.beforeFrame = [&](int frame) {
      if (frame == 0) MenuSystem.RequestGame(kPractice, 4, 0);
      if (!theatre.Controllable()) return;
      if (!measured && stage.stageFrame >= kMeasureAt) {
        measured = true;
        size_t before = HeapInUse();
        WorldSnapshot one = WorldSnapshot::Take();
        snapshotBytes = HeapInUse() - before;
      }
      int end = theatre.Timeline().Length();
      if (sought || stage.stageFrame < end - 100) return;
      sought = true;
      // Everything kept for the chapter, as the budget counts it: the heap the ring gives back.
      ringCount = theatre.Ring().Count();
      spacing = theatre.Ring().Spacing();
      for (int k = 1; k <= kBackSeeks; ++k) {
        int target = std::max(0, end - 100 - k * 2300) / spacing * spacing + spacing - 1;
        Clock::time_point t = Clock::now();
        theatre.Seek(target);
        slowestBack = std::max(slowestBack, Seconds(t));
      }
      theatre.Seek(0);
      Clock::time_point t = Clock::now();
      theatre.Seek(end - 100);
      slowestForward = std::max(slowestForward, Seconds(t));
      size_t withRing = HeapInUse();
      theatre.Reset();
      ringBytes = withRing - HeapInUse();
    };
    o.stopAfter = [&](int frame) { return sought || frame > 60 * 60 * 20; };
    RunProgram(o);
  }
  state.counters["snapshot_MB"] = double(snapshotBytes) / (1 << 20);
  state.counters["kept_moments"] = double(ringCount);
  state.counters["spacing_frames"] = spacing;
  state.counters["kept_MB"] = double(ringBytes) / (1 << 20);
  state.counters["slowest_back_ms"] = slowestBack * 1000;
  state.counters["slowest_forward_ms"] = slowestForward * 1000;
}

}  // namespace

BENCHMARK(BM_ReplayTheatreChapter4)->Unit(benchmark::kMillisecond)->Iterations(1);
