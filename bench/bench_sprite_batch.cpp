// The sprite batch under a screen of bullets: 6000 sprites a frame in runs of one blend mode.
// BM_SpriteBatch6000 measures the batch itself (quads built, state changes, flush
// decisions) with the GPU submission left out; BM_SpriteBatch6000_Mesa adds the submission
// to the GL driver, which on a machine without a GPU is Mesa's software rasteriser.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "platform/gfx.h"
#include "platform/platform.h"

namespace {

// Eight 32 x 32 bullet cells of one sheet on one atlas page, as the game's bullet sheets are
// packed: the sheet is made as one picture and cut into its cells.
std::vector<plat::Image> MakeCells() {
  constexpr int kCell = 32, kCells = 8;
  std::vector<uint8_t> px(size_t(kCell) * kCell * kCells * 4);
  for (int c = 0; c < kCells; ++c) {
    for (int i = 0; i < kCell * kCell; ++i) {
      int dx = i % kCell - 16, dy = i / kCell - 16;
      uint8_t* p = &px[(size_t(i / kCell) * kCell * kCells + size_t(c * kCell + i % kCell)) * 4];
      p[0] = uint8_t(c * 30);
      p[1] = 128;
      p[2] = 255;
      p[3] = uint8_t(dx * dx + dy * dy < 196 ? 255 : 0);
    }
  }
  plat::Image sheet = plat::MakeImage(kCell * kCells, kCell, px.data());
  std::vector<plat::Image> cells;
  for (int c = 0; c < kCells; ++c) {
    plat::Image cell = sheet;
    cell.x = uint16_t(sheet.x + c * kCell);
    cell.w = kCell;
    cells.push_back(cell);
  }
  return cells;
}

void DrawFrame(const std::vector<plat::Image>& cells) {
  const int modes[3] = {plat::kBlendAlpha, plat::kBlendAdd, plat::kBlendAlpha};
  for (int run = 0; run < 3; ++run) {
    plat::SetBlend(modes[run], 255);
    for (int i = 0; i < 2000; ++i) {
      double x = 190 + (i * 37 % 420), y = 20 + (i * 53 % 560);
      plat::DrawRota(x, y, 1.0, i * 0.01, cells[size_t(i % 8)], true);
    }
  }
  plat::FlushDrawing();
}

void Run(benchmark::State& state, plat::Backend backend) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (!plat::Init(backend, {})) {
    state.SkipWithError("the platform could not start");
    return;
  }
  plat::SetBatchRecordOnly(backend == plat::Backend::Null);
  std::vector<plat::Image> cells = MakeCells();
  double drawCalls = 0;
  int frames = 0;
  for (auto _ : state) {
    plat::ResetDrawStats();
    DrawFrame(cells);
    drawCalls += plat::FrameDrawStats().drawCalls;
    ++frames;
    state.PauseTiming();
    plat::Present();
    state.ResumeTiming();
  }
  state.counters["draw_calls_per_frame"] = frames ? drawCalls / frames : 0;
  state.counters["sprites_per_frame"] = 6000;
  plat::SetBatchRecordOnly(false);
  plat::ReleaseAllImages();
  plat::Shutdown();
}

void BM_SpriteBatch6000(benchmark::State& state) { Run(state, plat::Backend::Null); }
void BM_SpriteBatch6000_Mesa(benchmark::State& state) { Run(state, plat::Backend::GL); }

}  // namespace

BENCHMARK(BM_SpriteBatch6000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpriteBatch6000_Mesa)->Unit(benchmark::kMillisecond);
