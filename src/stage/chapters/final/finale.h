// The road's end, counted from the tick Orvane's group is cleared: the scenery rebuilt, her
// result with the music kept, the road speeding away into the dark, the great tree rising,
// the spring countdown; at its end the ship is carried off, and at the end frame either the
// great tree's fight begins (a spring rate of 500 or more) or the bad ending is asked for.
#pragma once
#include "world/stage_state.h"

namespace qv::chapter_final {

// The countdown's length: 7.2 ticks for every point of the spring rate.
int CountdownTicks(int springRate);
// The end frame after the countdown ran out on frame `now`: at once for a rate that wakes
// the great tree, else 300 ticks later.
int EndFrame(int springRate, int now);
// The spring rate from which the great tree blooms.
constexpr int kBloomRate = 500;

void Finale(StageState& s);
// The road's end as the countdown leaves it: the road gone, the great tree at rest in its
// fog, the camera looking up its trunk.
void TreeScene();

}  // namespace qv::chapter_final
