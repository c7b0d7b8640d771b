/*
 * Sleeps until each frame's due time in a 60-slot window and averages the durations after slot 59.
 */
#include "app/frame_pacer.h"

#include <cmath>

namespace qv {

bool PaceFrame(FrameWindow& w, double& averageFrameMs, PaceClock& clock) {
  int n = w.index;
  int wait;
  // With windowStart 1000, slot 3 is due at 1050.
  if (n != 0) wait = int(std::trunc(n * 16.666666666666668 + w.windowStart)) - clock.Now();
  else wait = w.lastStamp != 0 ? w.windowStart + 1000 - clock.Now() : 0;
  if (wait > 0) clock.Sleep(wait);
  int now = clock.Now();
  // Re-anchoring on the actual time drops any lateness.
  if (n == 0) w.windowStart = now;
  w.durations[n] = now - w.lastStamp;
  w.lastStamp = now;
  bool complete = n == 59;
  if (complete) {
    int sum = 0;
    for (int d : w.durations) sum += d;
    averageFrameMs = sum / 60.0;
  }
  w.index = (n + 1) % 60;
  return complete;
}

}  // namespace qv
