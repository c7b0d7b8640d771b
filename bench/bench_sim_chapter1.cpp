// Headless chapter 1 played by the simulator's bot through the real frame loop on the null
// back end, as the simulator runs it: frames per second of the loop from the game's first
// frame on (the start-up loading left out), and the multiple of real time at 60 frames a
// second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/program.h"
#include "game_run.h"
#include "input/buttons.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "stage/game_flow.h"
#include "world/world.h"

namespace {

using namespace qv;
using Clock = std::chrono::steady_clock;

constexpr int kFrames = 6000;
constexpr double kRealFramesPerSecond = 60;

void BM_SimChapter1(benchmark::State& state) {
  char dir[] = "/tmp/qv-bench-XXXXXX";
  if (!mkdtemp(dir) || chdir(dir) != 0) {
    state.SkipWithError("no work folder");
    return;
  }
  plat::SetDataRoots({QV_DATA_DIR});
  sim::GameRunOptions run;
  run.mode = 0;
  run.difficulty = state.range(0);
  run.lives = 9;
  run.bot = true;
  int timedFrames = 0;
  double seconds = 0;
  for (auto _ : state) {
    ResetWorld();
    Clock::time_point start{};
    int firstFrame = -1;
    ProgramOptions o;
    o.backend = plat::Backend::Null;
    o.virtualClock = true;
    o.askAtStart = false;
    o.silent = true;
    o.beforeFrame = [&](int frame) {
      if (frame == 0) sim::StartGameRun(run);
      if (firstFrame < 0 && game.InGame) {
        firstFrame = frame;
        start = Clock::now();
      }
      SetInjectedButtons(sim::BotButtons());
    };
    o.stopAfter = [](int frame) { return frame + 1 >= kFrames; };
    RunProgram(o);
    double s = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(s);
    seconds += s;
    timedFrames += kFrames - firstFrame;
  }
  state.counters["frames_per_second"] = timedFrames / seconds;
  state.counters["times_real_time"] = timedFrames / seconds / kRealFramesPerSecond;
  state.counters["us_per_frame"] = seconds * 1e6 / timedFrames;
  std::filesystem::remove_all(dir);
}

}  // namespace

// Difficulty 1 and 2 (the densest fire).
BENCHMARK(BM_SimChapter1)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
