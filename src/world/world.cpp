/*
 * Returns the simulation's globals to their initial values in groups, by lifetime. The world reset
 * runs the chapter and game resets, then adds the sweep counters. Pools are reset in place, object
 * by object, so their storage stays where it is.
 */
#include "world/world.h"

#include "bosses/boss_pool.h"
#include "effects/effects.h"
#include "enemies/zako.h"
#include "game/game_state.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "input/buttons.h"
#include "items/items.h"
#include "objects/obj_list.h"
#include "objects/sweeps.h"
#include "player/player.h"
#include "player/pshot.h"
#include "scenery/bg3d.h"
#include "scenery/camera.h"
#include "scenery/spell_back.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "shots/timelines.h"
#include "world/stage_state.h"

namespace qv {

namespace {

template <class Pool>
void ResetPool(Pool& pool) {
  for (auto& obj : pool.objects) {
    obj.Init();
    // The list numbers its tickets from 1 after a reset, so 0 lies below them all.
    obj.listTicket = 0;
  }
  pool.cursor = 0;
}

}  // namespace

// The order matters: list entries may still point at retired bosses, so these are freed only once
// the list has let go of them.
void ClearObjectList() {
  ObjList_Clear();
  bossPool.ReleaseRetired();
}

void ResetGameState() {
  game = GameFlow{};
  transition = PendingTransition{};
}

// The list is emptied before the bosses and pools are reset, so no entry outlives the object it
// points at.
void ResetChapterState() {
  ObjList.entries.clear();
  ObjList.nextTicket = 1;
  bossPool.Reset();
  ResetPool(zakoPool);
  ResetPool(bulletPool);
  ResetPool(laserPool);
  ResetPool(pshotPool);
  ResetPool(itemPool);
  ResetPool(effectPool);
  ResetPool(bg3dPool);
  ResetPool(bg2dPool);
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
