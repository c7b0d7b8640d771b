// The screens tour (tools/sim/screens_tour.input: the first start, the menus, a story game
// paused and given up, a second one lost with its misses, its result, its replay saved and
// watched, the options, the achievements, the history, quitting) played through the real
// frame loop on the GL back end with every frame drawn and waited for: the frames a player
// would feel as a hitch (over two frames' time), and the start-up to the first frame.
// The tour runs twice; the second run is the warm one (files in the page cache).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/program.h"
#include "input/buttons.h"
#include "input/key_config.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/input_dev.h"
#include "world/world.h"
#include "bot_game.h"
#include "sim_options.h"

namespace {

using namespace qv;
using Clock = std::chrono::steady_clock;

constexpr double kHitchMs = 2000.0 / 60;
constexpr int kTourFrames = 9400;
constexpr size_t kListed = 16;

struct Frame {
  int frame;
  double ms;
};

void HoldScriptedInput(const std::vector<sim::InputLine>& script, int frame) {
  const sim::InputLine* active = nullptr;
  for (const auto& line : script) {
    if (line.frame > frame) break;
    active = &line;
  }
  plat::ClearInjectedInput();
  SetInjectedButtons(active ? active->buttons : 0);
  if (!active) return;
  plat::SetInjectedPad(active->pad);
  for (int k : active->keys) plat::SetInjectedKey(k, true);
}

void BM_Hitches(benchmark::State& state) {
  std::vector<uint8_t> bytes;
  std::vector<sim::InputLine> script;
  std::string error;
  if (!plat::ReadFile(QV_SOURCE_DIR "/tools/sim/screens_tour.input", bytes) ||
      !sim::ParseInputScript(std::string(bytes.begin(), bytes.end()), script, error)) {
    state.SkipWithError("no screens tour");
    return;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  plat::SetDataRoots({QV_DATA_DIR});
  if (plat::IsInitialised()) plat::Shutdown();
  std::vector<Frame> frames;
  double startupMs = 0;
  for (auto _ : state) {
    bench::FreshWorkFolder folder;
    ResetWorld();
    frames.clear();
    Clock::time_point start = Clock::now(), frameStart = start;
    ProgramOptions o = UnattendedRun(plat::Backend::GL);
    o.beforeFrame = [&](int frame) {
      plat::FinishDrawing();
      Clock::time_point now = Clock::now();
      if (frame == 1) startupMs = std::chrono::duration<double, std::milli>(now - start).count();
      if (frame > 0) frames.push_back({frame - 1, std::chrono::duration<double, std::milli>(now - frameStart).count()});
      HoldScriptedInput(script, frame);
      frameStart = Clock::now();
    };
    o.stopAfter = [](int frame) { return frame + 1 >= kTourFrames; };
    LoadKeyConfig();
    if (RunProgram(o) != 0) {
      state.SkipWithError("no GL context");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  // Frame 0 is the start-up's own, counted apart.
  std::vector<Frame> hitches;
  for (const Frame& f : frames)
    if (f.frame > 0 && f.ms > kHitchMs) hitches.push_back(f);
  double worst = 0;
  for (const Frame& f : frames)
    if (f.frame > 0) worst = std::max(worst, f.ms);
  std::sort(hitches.begin(), hitches.end(), [](const Frame& a, const Frame& b) { return a.ms > b.ms; });
  std::string label;
  for (size_t i = 0; i < std::min(hitches.size(), kListed); ++i)
    label += std::to_string(hitches[i].frame) + ":" + std::to_string(int(hitches[i].ms)) + " ";
  state.SetLabel(label);
  state.counters["startup_to_first_frame_ms"] = startupMs;
  state.counters["frames_over_33ms"] = double(hitches.size());
  state.counters["worst_frame_ms"] = worst;
}

}  // namespace

BENCHMARK(BM_Hitches)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);
