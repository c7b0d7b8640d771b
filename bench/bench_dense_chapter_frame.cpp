// A dense frame of chapter 1 at difficulty 2 drawn through the GL back end (Mesa's software
// rasteriser here): the simulator's bot plays the chapter headless to find the frame with
// the most bullets, plays it again through GL to that frame, and the frame is then drawn
// again and again as the frame loop draws it (drawing changes nothing the game plays by).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/menu_system.h"
#include "app/program.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "shots/bullet.h"
#include "stage/game_flow.h"
#include "stage/play_field.h"
#include "world/world.h"
#include "bot_game.h"
#include "frame_measure.h"
#include "full_field.h"
#include "game_run.h"

namespace {

using namespace qv;

// The stage part of the chapter and its boss's first attacks.
constexpr int kScanFrames = 9000;

struct DenseFrame {
  int frame = -1;
  int bullets = 0;
};

// Chapter 1 at 狂气, nothing drawn but the frame measured.
ProgramOptions DenseGame(plat::Backend backend) {
  static const sim::GameRunOptions run = [] {
    sim::GameRunOptions r;
    r.mode = 0;
    r.chapter = 1;
    r.difficulty = 2;
    r.lives = 9;
    r.bot = true;
    return r;
  }();
  return bench::BotGame(run, backend, [](int) { plat::SetDrawingEnabled(false); });
}

DenseFrame FindDensestFrame() {
  bench::FreshWorkFolder folder;
  DenseFrame best;
  ResetWorld();
  ProgramOptions o = DenseGame(plat::Backend::Null);
  o.afterDraw = [&](int frame) {
    int bullets = game.InGame ? bench::Live(bulletPool) : 0;
    if (bullets > best.bullets) best = {frame, bullets};
  };
  o.stopAfter = [](int frame) { return frame + 1 >= kScanFrames; };
  RunProgram(o);
  return best;
}

void DrawGameFrame() {
  if (game.InGame) DrawPlayField();
  MenuSystem.Draw();
}

void BM_DenseChapterFrame(benchmark::State& state) {
  plat::SetDataRoots({QV_DATA_DIR});
  if (plat::IsInitialised()) plat::Shutdown();
  static const DenseFrame dense = FindDensestFrame();
  bench::FreshWorkFolder folder;
  if (folder.path.empty()) {
    state.SkipWithError("no work folder");
    return;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ResetWorld();
  bool measured = false;
  ProgramOptions o = DenseGame(plat::Backend::GL);
  o.afterDraw = [&](int frame) {
    if (frame != dense.frame) return;
    if (bench::Live(bulletPool) != dense.bullets) return;  // not the game the headless run played
    plat::SetDrawingEnabled(true);
    bench::MeasureFrameDrawing(state, DrawGameFrame);
    plat::SetDrawingEnabled(false);
    measured = true;
  };
  o.stopAfter = [](int frame) { return frame >= dense.frame; };
  if (RunProgram(o) != 0 || !measured) state.SkipWithError("the GL run did not reach the headless run's dense frame");
  plat::SetDrawingEnabled(true);
  state.counters["frame"] = dense.frame;
  state.counters["bullets"] = dense.bullets;
}

}  // namespace

// Reaching the frame through GL takes a while: a fixed number of draws of it.
BENCHMARK(BM_DenseChapterFrame)->Iterations(60)->Unit(benchmark::kMillisecond);
