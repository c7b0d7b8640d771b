// The simulator's replay theatre: `--seek A,B,...` plays the watched replay to frame A, then
// sends it to B, and on through the list, before it plays on to its end; `--takeover F`
// hands the replay to the bot (or the input script) at frame F.
#pragma once
#include <cstddef>
#include <vector>

namespace qv::sim {

class TheatreRun {
 public:
  TheatreRun(std::vector<int> seeks, int takeoverFrame);

  // Before each frame, once the watched chapter plays.
  void BeforeFrame();
  bool TookOver() const { return tookOver_; }
  // The game the takeover became has ended (its result, a game over given up, the title).
  bool TakenGameOver() const;

 private:
  void RunSeeks();

  std::vector<int> seeks_;
  size_t nextSeek_ = 0;
  int takeoverFrame_;
  bool tookOver_ = false;
};

}  // namespace qv::sim
