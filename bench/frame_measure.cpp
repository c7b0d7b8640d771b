#include "frame_measure.h"

#include <chrono>
#include <cstdlib>

#include "platform/gfx.h"
#include "platform/platform.h"

namespace qv::bench {

using Clock = std::chrono::steady_clock;

bool StartOffscreenGL() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (plat::IsInitialised()) plat::Shutdown();
  plat::SetDrawingEnabled(true);
  return plat::Init(plat::Backend::GL, {});
}

void MeasureFrameDrawing(benchmark::State& state, const std::function<void()>& draw) {
  plat::DrawStats total;
  double submitSeconds = 0, frameSeconds = 0;
  int frames = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    plat::ResetDrawStats();
    draw();
    plat::FlushDrawing();
    Clock::time_point submitted = Clock::now();
    state.PauseTiming();
    plat::Present();
    plat::FinishDrawing();
    frameSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    submitSeconds += std::chrono::duration<double>(submitted - start).count();
    plat::DrawStats s = plat::PresentedFrameDrawStats();
    total.drawCalls += s.drawCalls;
    total.textureBinds += s.textureBinds;
    total.quads += s.quads;
    ++frames;
    state.ResumeTiming();
  }
  if (frames == 0) return;
  state.counters["draw_calls"] = double(total.drawCalls) / frames;
  state.counters["texture_binds"] = double(total.textureBinds) / frames;
  state.counters["quads"] = double(total.quads) / frames;
  state.counters["submit_ms"] = submitSeconds * 1e3 / frames;
  state.counters["frame_ms"] = frameSeconds * 1e3 / frames;
}

}  // namespace qv::bench
