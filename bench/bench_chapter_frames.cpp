// Every chapter at 狂气 played by the simulator's bot through the real frame loop on the GL
// back end (Mesa's software rasteriser on a machine without a GPU), as a player sees it:
// the percentiles of the whole frame, from one frame's start to the next, the game's tick,
// the drawing and the rasteriser's filling of it included (the GPU is waited for at each
// frame's end). Every chapter is one game from its start to the end of its play (or a cap);
// a sample of its frames is drawn and timed, every kSampleStride-th, the others played with
// drawing off, so that a chapter takes under a minute.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "app/program.h"
#include "persist/game_kinds.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "stage/game_flow.h"
#include "world/world.h"
#include "bot_game.h"
#include "game_run.h"

namespace {

using namespace qv;
using Clock = std::chrono::steady_clock;

constexpr int kSampleStride = 8;
// About four minutes of play: the bot, never out of lives, is still at some chapters' last
// boss then, and the chapter is cut there.
constexpr int kFrameCap = 15000;
constexpr double kFrameBudgetMs = 1000.0 / 60;

struct ChapterCase {
  const char* name;
  int mode, chapter;
};

constexpr ChapterCase kCases[] = {
    {"chapter1", kPractice, kChapter1},        {"chapter2", kPractice, kChapter2},
    {"chapter3", kPractice, kChapter3},        {"chapter4", kPractice, kChapter4},
    {"final", kPractice, kChapterFinal},       {"special", kSpecialChapter, kChapterSpecial},
    {"release_battle", kReleaseBattle, kChapterRelease},
    {"purple_wing", kPurpleWing, kChapterPurpleWing},
};

double Percentile(std::vector<double> sorted, double p) {
  if (sorted.empty()) return 0;
  size_t at = std::min(sorted.size() - 1, size_t(p * double(sorted.size())));
  return sorted[at];
}

void BM_ChapterFrames(benchmark::State& state, ChapterCase c) {
  bench::FreshWorkFolder folder;
  if (folder.path.empty()) {
    state.SkipWithError("no work folder");
    return;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  plat::SetDataRoots({QV_DATA_DIR});
  if (plat::IsInitialised()) plat::Shutdown();
  sim::GameRunOptions run;
  run.mode = c.mode;
  run.chapter = c.chapter;
  run.difficulty = kKyouki;
  run.lives = kInfiniteLives;  // no game over to start the chapter again
  run.bot = true;
  std::vector<double> frameMs;
  for (auto _ : state) {
    ResetWorld();
    frameMs.clear();
    bool started = false, ended = false;
    bool lastTimed = false;
    Clock::time_point frameStart;
    ProgramOptions o = bench::BotGame(run, plat::Backend::GL, [&](int frame) {
      // The frame before is finished by now: its pixels are filled.
      plat::FinishDrawing();
      Clock::time_point now = Clock::now();
      if (lastTimed) frameMs.push_back(std::chrono::duration<double, std::milli>(now - frameStart).count());
      if (game.InGame) started = true;
      else if (started) ended = true;
      bool timed = started && !ended && frame % kSampleStride == 0;
      plat::SetDrawingEnabled(timed);
      lastTimed = timed;
      frameStart = Clock::now();
    });
    o.stopAfter = [&](int frame) { return ended || frame + 1 >= kFrameCap; };
    if (RunProgram(o) != 0) {
      state.SkipWithError("no GL context");
      return;
    }
    plat::SetDrawingEnabled(true);
    double total = 0;
    for (double ms : frameMs) total += ms;
    state.SetIterationTime(total / 1e3);
  }
  std::sort(frameMs.begin(), frameMs.end());
  auto over = std::count_if(frameMs.begin(), frameMs.end(), [](double ms) { return ms > kFrameBudgetMs; });
  state.counters["frames_timed"] = double(frameMs.size());
  state.counters["p50_ms"] = Percentile(frameMs, 0.50);
  state.counters["p90_ms"] = Percentile(frameMs, 0.90);
  state.counters["p99_ms"] = Percentile(frameMs, 0.99);
  state.counters["max_ms"] = frameMs.empty() ? 0 : frameMs.back();
  state.counters["over_16_7ms_pct"] = frameMs.empty() ? 0 : 100.0 * double(over) / double(frameMs.size());
}

const bool kRegistered = [] {
  for (const ChapterCase& c : kCases)
    benchmark::RegisterBenchmark((std::string("BM_ChapterFrames/") + c.name).c_str(), BM_ChapterFrames, c)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
