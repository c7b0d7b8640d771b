// The full-load field (full_field.h) drawn through the GL back end, which on a machine
// without a GPU is Mesa's software rasteriser: the play field as the frame loop draws it
// during a game. The field is built and ticked once; drawing changes nothing of it, so
// every iteration draws the same frame.
#include <benchmark/benchmark.h>

#include "assets/fonts.h"
#include "assets/registry.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "stage/game_flow.h"
#include "stage/play_field.h"
#include "frame_measure.h"
#include "full_field.h"

namespace {

using namespace qv;

void BM_FullLoadFrame(benchmark::State& state) {
  if (!bench::StartOffscreenGL()) {
    state.SkipWithError("no GL context");
    return;
  }
  bench::LoadFieldPictures();
  LoadFonts();
  bench::BuildFullField(true);
  GameTick();  // the field as a tick leaves it, each object's drawn values set
  bench::MeasureFrameDrawing(state, [] { DrawPlayField(); });
  plat::DeleteAllFonts();
  plat::ReleaseAllImages();
  plat::Shutdown();
}

}  // namespace

// The enemy fire and 250 enemies with the player's side. Showing each frame takes the
// software rasteriser far longer than submitting it: a fixed number of frames.
BENCHMARK(BM_FullLoadFrame)->Iterations(40)->Unit(benchmark::kMillisecond);
