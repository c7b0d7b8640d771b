// Each fight is a fresh world ticked with the game's own reseeding. The player stands under
// the boss where its shots would land but takes no part in the fight (it is not alive, so
// nothing hits it); the boss instead takes one point of damage a frame, as from a steady
// player, and the chapter's spring condition is met, so the bonus phase comes too.
#include "boss_gallery.h"

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bosses/boss_factory.h"
#include "bosses/boss_phase.h"
#include "bosses/boss_pool.h"
#include "enemies/zako_support.h"
#include "stage/chapters/chapters.h"
#include "stage/scene_changes.h"
#include "gallery_pages.h"
#include "hud/events.h"
#include "objects/obj_list.h"
#include "persist/game_kinds.h"
#include "persist/random.h"
#include "platform/debug_text.h"
#include "player/player.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "sound/sound.h"
#include "stage/game_flow.h"
#include "world/stage_state.h"
#include "world/world.h"

namespace qv::sim {

namespace {

// A fight of the registry's, with the boss that leads it.
struct BossEntry {
  int type;
  const GalleryFight& fight;
};

std::vector<BossEntry> Fights() {
  std::vector<BossEntry> all;
  for (int type = 0; type < kBossTypes; ++type)
    for (const GalleryFight& f : BossOf(type).fights) all.push_back({type, f});
  return all;
}

constexpr int kSeedBase = 31337;
constexpr int kFrameCap = 40000;   // a fight that has not ended by now never will
constexpr int kSpringsForBonus = 10000;
constexpr double kPlayerY = 470;

struct RoutineStats {
  int busiestFrame = -1, bullets = -1, lasers = 0, frames = 0;
};

struct FightStats {
  std::map<int, RoutineStats> routines;
  int frames = 0, fullFrames = 0;
  bool ended = false;
  std::vector<std::string> lines;
};

C_BossObj* Boss() { return bossPool.objects[0].get(); }

void StartFight(const BossEntry& boss, int difficulty) {
  ResetWorld();
  ToDummy();
  game.InGame = true;
  game.gameKind = kPractice;  // no achievement is recorded
  game.chapter = 0;
  const GalleryFight& f = boss.fight;
  game.category = f.oneCategory ? f.categoryBase : f.categoryBase + difficulty;
  game.lives = 99;
  game.seedBase = kSeedBase + boss.type;
  game.current.springCount = kSpringsForBonus;
  stageScripts[0] = nullptr;
  player.Init();
  player.alive = false;
  player.y = kPlayerY;
  SeedRandom(uint32_t(game.seedBase));
  C_BossObj* lead = CreateBoss(0, boss.type, 0, f.startArg);
  for (int k = 0; k < 2; ++k) {
    if (f.partners[k] < 0) continue;
    C_BossObj* partner = CreateBoss(k + 1, f.partners[k], 0, f.startArg);
    if (f.partnersLed) SetLeader(*partner, lead);
  }
}

// The share of the game tick a fight needs, with the stand-in player's work.
void Tick() {
  SeedRandom(uint32_t(game.seedBase) + uint32_t(stage.stageFrame));
  stage.stageFrame += 1;
  C_BossObj* b = Boss();
  if (b && b->alive) {
    player.x = b->x < kFieldLeft + 20 ? kFieldLeft + 20 : b->x > kFieldRight - 20 ? kFieldRight - 20 : b->x;
    if (!b->noContact) b->Damage(1, b->polarity, 0);
  }
  UpdateEvent();
  ObjList_Update();
  if (bossState.bossTimerOn && bossState.bossTimer > 0) bossState.bossTimer -= 1;
  UpdateSound();
}

bool FightOver() {
  const C_BossObj* b = Boss();
  return !b || !b->alive;
}

FightStats Survey(const BossEntry& boss, int difficulty) {
  FightStats st;
  plat::ClearDebugHistory();
  StartFight(boss, difficulty);
  int cap = boss.fight.endsAfter > 0 ? boss.fight.endsAfter : kFrameCap;
  for (int f = 0; f < cap && !FightOver(); ++f) {
    int routine = Boss()->routineNo;
    Tick();
    int bullets = Live(bulletPool), lasers = Live(laserPool);
    RoutineStats& r = st.routines[routine];
    r.frames += 1;
    if (bullets + lasers > r.bullets + r.lasers) r = {f, bullets, lasers, r.frames};
    st.fullFrames += AnyPoolFull() ? 1 : 0;
    st.frames = f + 1;
  }
  st.ended = FightOver() || boss.fight.endsAfter > 0;
  st.lines = plat::DebugHistory();
  return st;
}

std::string PhaseName(int type, int routine) {
  for (const Phase& p : BossOf(type).phases)
    if (p.routine == routine) return p.name;
  return "";
}

// Runs the fight again and draws each routine's busiest frame as it passes.
void DrawFight(const BossEntry& boss, int difficulty, const FightStats& st, Pages& pages) {
  std::map<int, int> due;  // frame -> routine
  for (const auto& [routine, r] : st.routines) due[r.busiestFrame] = routine;
  StartFight(boss, difficulty);
  for (int f = 0; f < st.frames; ++f) {
    Tick();
    auto it = due.find(f);
    if (it == due.end()) continue;
    const RoutineStats& r = st.routines.at(it->second);
    char note[96];
    std::snprintf(note, sizeof note, "f%d  b%d l%d", f, r.bullets, r.lasers);
    pages.Cell(std::to_string(it->second) + " " + PhaseName(boss.type, it->second), note);
  }
}

int Report(const BossEntry& boss, int difficulty, const FightStats& st) {
  std::printf("d%d %s fight of %d frames%s\n", difficulty, boss.fight.name, st.frames, st.ended ? "" : "  NOT ENDED");
  for (const auto& [routine, r] : st.routines)
    std::printf("d%d %s routine %d  frames %5d  busiest %5d  bullets %4d lasers %4d\n", difficulty, boss.fight.name,
                routine, r.frames, r.busiestFrame, r.bullets, r.lasers);
  if (st.fullFrames > 0) std::printf("d%d %s POOL FULL in %d frames\n", difficulty, boss.fight.name, st.fullFrames);
  for (const std::string& line : st.lines) std::printf("    logged: %s\n", line.c_str());
  return st.fullFrames > 0 || !st.lines.empty() || !st.ended ? 1 : 0;
}

}  // namespace

int RunBossGallery(const std::string& dir, int difficulty) {
  return RunGalleryPages(dir, difficulty, [&dir, difficulty](int d, std::vector<std::string>& written) {
    int faults = 0;
    for (const BossEntry& boss : Fights()) {
      if (boss.fight.oneCategory && d != (difficulty >= 0 ? difficulty : 0)) continue;
      Pages pages(dir, std::string("bosses_") + boss.fight.name, std::string(boss.fight.name) + "'s fight", d);
      FightStats st = Survey(boss, d);
      faults += Report(boss, d, st);
      DrawFight(boss, d, st, pages);
      pages.Finish();
      written.insert(written.end(), pages.Written().begin(), pages.Written().end());
    }
    return faults;
  });
}

}  // namespace qv::sim
