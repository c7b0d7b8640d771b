// Frame pacing to 60 frames per 1000 ms per 60-frame window; a late frame is not repaid.
#pragma once

namespace qv {

struct FrameWindow {
  int index = 0;
  int windowStart = 0;
  int lastStamp = 0;
  int durations[60] = {};
};

struct PaceClock {
  virtual int Now() = 0;
  virtual void Sleep(int ms) = 0;

 protected:
  ~PaceClock() = default;
};

// One pacing step; returns true when a 60-frame window completed (average updated).
bool PaceFrame(FrameWindow& w, double& averageFrameMs, PaceClock& clock);

}  // namespace qv
