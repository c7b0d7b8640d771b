// What the routine gallery spawns for each routine: its enemies, and the leader they are
// linked to where the routine reads one (a stand-in boss in slot 0, a plain enemy, or the
// first of its own spawns).
#pragma once
#include <vector>

namespace qv::sim {

struct GallerySpawn {
  int kind = 4, polarity = 0;
  double x = 400, y = -30, speed = 0, angle = 90;
  int grace = 600, param = 0;
  double value = 0;
  int routine = -1;  // -1: the scene's routine
};

enum class GalleryLead { None, Boss, Zako, First };

struct GalleryScene {
  int routine = 0;
  GalleryLead lead = GalleryLead::None;
  std::vector<GallerySpawn> spawns;
  int frames = 420;
  // The stand-in boss: the routine number its followers read, its attack choice, and how
  // its direction (workReal) moves: 0 aims at the player, else degrees per frame.
  int bossRoutine = 0, bossChoice = 0;
  double bossTurn = 0;
};

// One scene per routine number that has a routine, in number order.
const std::vector<GalleryScene>& GalleryScenes();
// Places the scene's leader and spawns into a fresh world with the player listed.
void StageScene(const GalleryScene& scene);

}  // namespace qv::sim
