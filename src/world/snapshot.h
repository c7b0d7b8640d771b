// The whole simulation copied and put back: every pool in place, the object list, the
// player, the bosses (each copied by its own class), the running event, the game's, the
// stage's, the camera's and the display's values, the timelines, the buttons and the
// recorded or replayed button lists. What a later tick reads after Restore is what it read
// when the snapshot was taken, so the run goes on as it did from there (rewinding a replay,
// retrying a spell).
#pragma once
#include <memory>

namespace qv {

struct WorldState;

class WorldSnapshot {
 public:
  WorldSnapshot();
  WorldSnapshot(WorldSnapshot&&) noexcept;
  WorldSnapshot& operator=(WorldSnapshot&&) noexcept;
  ~WorldSnapshot();

  static WorldSnapshot Take();
  // May be restored any number of times.
  void Restore() const;

 private:
  std::unique_ptr<WorldState> state_;
};

}  // namespace qv
