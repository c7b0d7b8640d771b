#include "world/world.h"

#include "game/game_state.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "input/buttons.h"
#include "objects/obj_list.h"
#include "objects/sweeps.h"
#include "player/player.h"
#include "scenery/camera.h"
#include "shots/timelines.h"
#include "world/pools.h"
#include "world/stage_state.h"

namespace qv {

namespace {

template <class Pool>
void ResetPool(Pool& pool) {
  for (auto& obj : pool.objects) {
    obj.Init();
    obj.listTicket = 0;
  }
  pool.cursor = 0;
}
void ResetPool(C_Boss& pool) { pool.Reset(); }

}  // namespace

// The order matters: list entries may still point at retired bosses, so these are freed only once
// the list has let go of them.
void ClearObjectList() {
  ObjList_Clear();
  bossPool.ReleaseRetired();
}

void RewindPools() {
  ForEachPool([](auto row) { row.pool.cursor = 0; });
}

void ResetGameState() {
  game = GameFlow{};
  transition = PendingTransition{};
}

void ResetChapterState() {
  ObjList.entries.clear();
  ObjList.nextTicket = 1;
  ForEachPool([](auto row) { ResetPool(row.pool); });
  player = C_Player{};
  camera = CameraState{};
  ClearEvent();
  stage = StageState{};
  zakoState = ZakoGlobals{};
  bossState = BossGlobals{};
  hud = HudState{};
  // A game must not play timelines a game before it built: replays start from none.
  timelineRegistry = TimelineRegistry{};
  ResetInput();
}

void ResetWorld() {
  ResetChapterState();
  ResetGameState();
  sweeps = SweepState{};
}

}  // namespace qv
