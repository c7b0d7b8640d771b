// What the frame benchmarks measure of a frame drawn through the GL back end.
#pragma once
#include <benchmark/benchmark.h>

#include <functional>

namespace qv::bench {

// Starts the GL back end on the offscreen video driver (ending a back end an earlier
// benchmark left running); false when no GL context can be made.
bool StartOffscreenGL();

// Draws the frame once per iteration. The timed part is its submission: the object walk,
// the sprite batch and every GL call up to the batch's last flush. Showing it (the final
// blit, the swap that makes the software rasteriser finish) is timed apart. Counters per
// frame: GL draw calls and texture binds (the blit's included), quads, the submission and
// the whole frame with its showing in milliseconds.
void MeasureFrameDrawing(benchmark::State& state, const std::function<void()>& draw);

}  // namespace qv::bench
