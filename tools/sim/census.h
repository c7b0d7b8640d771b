// The census of a game run: how much fire there is, whether it is fair to the ship and
// whether the player's weapon lands. Every frame it counts the live bullets, the bullets of
// the other colour born within reach of the ship and the release shots that never land;
// every `every` frames it searches the routes open to the ship staying White, staying Black
// and switching now, and notes the stretches where only one colour gets through (a forced
// switch) with the time the player had to see it coming.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qv::sim {

struct CensusOptions {
  int every = 0;  // 0: no census
};

// The routes open at one moment.
struct Routes {
  bool white = false, black = false, viaSwitch = false;
};

// A stretch in which one colour has no route while the other has one.
struct ForcedStretch {
  int start = 0;     // first frame without a route for `colour`
  int length = 0;    // frames it lasted
  int colour = 0;    // the colour that had no route
  int window = 0;    // frames before it in which the other colour already had a route
};

class Census {
 public:
  explicit Census(CensusOptions o) : options(o) {}
  bool Active() const { return options.every > 0; }
  // After each frame's tick.
  void AfterFrame(int frame);
  // Whether the game the run started has ended (back at the menus).
  bool GameOver() const { return sawGame && !inGame; }
  std::string Summary() const;

 private:
  void CountBirths(int frame);
  void CountReleaseShots(int frame);
  void Sample(int frame);
  void NoteForced(int frame, const Routes& r);

  CensusOptions options;
  bool sawGame = false, inGame = false;
  int framesInGame = 0;
  int64_t bulletSum = 0;
  int bulletPeak = 0;
  std::vector<int> curve;  // mean live bullets per stretch of kCurveStep frames
  int64_t curveSum = 0;
  int bornNear = 0;
  int oldReleaseShots = 0, longestReleaseLife = 0;
  std::vector<uint32_t> bulletTickets, shotTickets;
  std::vector<int> shotBirth;
  std::vector<bool> shotCounted;
  int samples = 0, noWhite = 0, noBlack = 0, noStay = 0, trapped = 0;
  // The stretch in progress per colour, and since when the other colour has had a route.
  int forcedSince[2] = {-1, -1}, otherOpenSince[2] = {-1, -1};
  std::vector<ForcedStretch> forced;
};

// The route search on its own, for the ship where it is now and the world as it is.
Routes SearchRoutes();

}  // namespace qv::sim
