// Headless chapters 1 and 2 played by the simulator's bot through the real frame loop on the
// null back end, as the simulator runs it: frames per second of the loop from the game's first
// frame on (the start-up loading left out), and the multiple of real time at 60 frames a
// second.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/program.h"
#include "persist/game_kinds.h"
#include "platform/files.h"
#include "stage/game_flow.h"
#include "world/world.h"
#include "bot_game.h"
#include "game_run.h"

namespace {

using namespace qv;
using Clock = std::chrono::steady_clock;

constexpr int kFrames = 6000;
constexpr double kRealFramesPerSecond = 60;

void PlayHeadless(benchmark::State& state, int mode, int chapter, int lives) {
  bench::FreshWorkFolder folder;
  if (folder.path.empty()) {
    state.SkipWithError("no work folder");
    return;
  }
  plat::SetDataRoots({QV_DATA_DIR});
  sim::GameRunOptions run;
  run.mode = mode;
  run.chapter = chapter;
  run.difficulty = int(state.range(0));
  run.lives = lives;
  run.bot = true;
  int timedFrames = 0;
  double seconds = 0;
  for (auto _ : state) {
    ResetWorld();
    Clock::time_point start{};
    int firstFrame = -1;
    ProgramOptions o = bench::BotGame(run, plat::Backend::Null, [&](int frame) {
      if (firstFrame < 0 && game.InGame) {
        firstFrame = frame;
        start = Clock::now();
      }
    });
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
}

void BM_SimChapter1(benchmark::State& state) { PlayHeadless(state, kMainStory, kChapter1, 9); }
// Practised, with lives that never run out: the whole of its play, never a restart.
void BM_SimChapter2(benchmark::State& state) { PlayHeadless(state, kPractice, kChapter2, kInfiniteLives); }

}  // namespace

// Difficulty 1 and 2 (the densest fire).
BENCHMARK(BM_SimChapter1)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SimChapter2)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
