// The routine gallery. Each run is a fresh world ticked headless with the game's own
// per-tick reseeding; the first pass finds the frame with the most bullets and lasers, a
// second, identical pass draws that frame into its cell.
#include "gallery.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/registry.h"
#include "enemies/zako.h"
#include "stage/chapters/chapters.h"
#include "stage/scene_changes.h"
#include "gallery_pages.h"
#include "gallery_scenes.h"
#include "effects/effects.h"
#include "items/items.h"
#include "objects/obj_list.h"
#include "objects/obj_routines.h"
#include "persist/random.h"
#include "platform/debug_text.h"
#include "player/player.h"
#include "player/pshot.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "sound/sound.h"
#include "stage/game_flow.h"
#include "world/stage_state.h"
#include "world/world.h"

namespace qv::sim {

namespace {

constexpr uint32_t kSeedBase = 20240;

struct RunStats {
  int busiestFrame = 0, bullets = 0, lasers = 0, enemies = 0;
  int fullFrames = 0;  // frames in which some pool had no free slot left
  std::vector<std::string> lines;
};

void StartWorld(const GalleryScene& scene, int difficulty) {
  ResetWorld();
  ToDummy();
  game.InGame = true;
  game.chapter = 0;
  game.category = difficulty;
  game.lives = kInfiniteLives;
  game.seedBase = int(kSeedBase) + scene.routine;
  stageScripts[0] = nullptr;
  player.Init();
  ObjList_Push(&player);
  SeedRandom(kSeedBase + uint32_t(scene.routine));
  StageScene(scene);
}

// The game tick's share that the objects need: the reseed, the clock and the object list.
// The player stands still and cannot be hit (an invincibility that its update takes to a
// multiple of 3, where it is drawn), so each cell shows the routine alone.
void Tick() {
  SeedRandom(uint32_t(game.seedBase) + uint32_t(stage.stageFrame));
  stage.stageFrame += 1;
  player.invincible = 4;
  ObjList_Update();
  UpdateSound();
}

// Enemies inside the play field.
int InView() {
  int n = 0;
  for (const C_ZakoObj& e : zakoPool.objects) n += e.alive && !IsOffField(e, 0) ? 1 : 0;
  return n;
}

RunStats Survey(const GalleryScene& scene, int difficulty) {
  RunStats st;
  plat::ClearDebugHistory();
  StartWorld(scene, difficulty);
  long best = -1;
  std::vector<int> enemies, inView;
  for (int f = 0; f < scene.frames; ++f) {
    Tick();
    int b = Live(bulletPool), l = Live(laserPool), e = Live(zakoPool);
    enemies.push_back(e);
    inView.push_back(InView());
    long score = 1000L * (b + l) + e;
    if (score > best) {
      best = score;
      st.busiestFrame = f;
      st.bullets = b;
      st.lasers = l;
      st.enemies = e;
    }
    st.fullFrames += AnyPoolFull() ? 1 : 0;
  }
  // A routine that fires nothing is shown when most of its enemies are in view, the frame
  // nearest a third of the way through its run among those.
  if (st.bullets + st.lasers == 0) {
    int most = *std::max_element(inView.begin(), inView.end()), third = scene.frames / 3;
    for (int f = 0; f < scene.frames; ++f) {
      if (inView[size_t(f)] == most && std::abs(f - third) < std::abs(st.busiestFrame - third)) st.busiestFrame = f;
    }
    st.enemies = enemies[size_t(st.busiestFrame)];
  }
  st.lines = plat::DebugHistory();
  return st;
}

// Draws the scene's busiest frame by running it again to that frame.
void DrawBusiest(const GalleryScene& scene, int difficulty, const RunStats& st, Pages& pages) {
  StartWorld(scene, difficulty);
  for (int f = 0; f <= st.busiestFrame; ++f) Tick();
  char label[96];
  std::snprintf(label, sizeof label, "%d  f%d  b%d l%d e%d", scene.routine, st.busiestFrame, st.bullets, st.lasers,
                st.enemies);
  pages.Cell(label);
}

// One line per run; the faults counted for the exit code.
int Report(const GalleryScene& scene, int difficulty, const RunStats& st) {
  std::printf("d%d routine %2d  busiest %3d  bullets %4d lasers %4d enemies %3d", difficulty, scene.routine,
              st.busiestFrame, st.bullets, st.lasers, st.enemies);
  if (st.fullFrames > 0) std::printf("  POOL FULL in %d frames", st.fullFrames);
  std::printf("\n");
  for (const std::string& line : st.lines) std::printf("    logged: %s\n", line.c_str());
  return st.fullFrames > 0 || !st.lines.empty() ? 1 : 0;
}

}  // namespace

int RunGallery(const std::string& dir, int difficulty) {
  return RunGalleryPages(dir, difficulty, [&dir](int d, std::vector<std::string>& written) {
    int faults = 0;
    Pages pages(dir, "gallery", "behaviour routines", d);
    for (const GalleryScene& scene : GalleryScenes()) {
      RunStats st = Survey(scene, d);
      faults += Report(scene, d, st);
      DrawBusiest(scene, d, st, pages);
    }
    pages.Finish();
    written.insert(written.end(), pages.Written().begin(), pages.Written().end());
    return faults;
  });
}

}  // namespace qv::sim
