/*
 * Puts global game state back to its starting values, slot by slot in the pools and by assigning
 * fresh defaults elsewhere, so that a run does not depend on the one before.
 */
#include "objects/world.h"

#include "bosses/boss_pool.h"
#include "enemies/zako.h"
#include "input/buttons.h"
#include "objects/obj_list.h"
#include "objects/sweeps.h"
#include "player/player.h"
#include "player/pshot.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "shots/timelines.h"
#include "stage/bg3d.h"
#include "stage/camera.h"
#include "stage/effects.h"
#include "stage/events.h"
#include "stage/game_flow.h"
#include "stage/hud_state.h"
#include "stage/items.h"
#include "stage/spell_back.h"
#include "stage/stage_state.h"

namespace qv {

namespace {

template <class Pool>
void ResetPool(Pool& pool) {
  for (auto& obj : pool.objects) {
    obj.Init();
    obj.listTicket = 0;
  }
  // FindFree starts at the cursor, so without this the same spawns would land in other slots, and
  // slot numbers are part of the world hash.
  pool.cursor = 0;
}

}  // namespace

void ResetWorld() {
  ObjList.entries.clear();
  ObjList.nextTicket = 1;
  // Boss slots are pointers that may be null, so ResetPool does not fit them.
  bossPool.Reset();
  ResetPool(zakoPool);
  ResetPool(bulletPool);
  ResetPool(laserPool);
  ResetPool(pshotPool);
  ResetPool(itemPool);
  ResetPool(effectPool);
  ResetPool(bg3dPool);
  ResetPool(bg2dPool);
  // The new player has ticket 0 and no list entry; ObjList_Update reaches it only after another
  // push.
  player = C_Player{};
  game = GameFlow{};
  transition = PendingTransition{};
  camera = CameraState{};
  ClearEvent();
  stage = StageState{};
  zakoState = ZakoGlobals{};
  bossState = BossGlobals{};
  hud = HudState{};
  sweeps = SweepState{};
  // A game must not play timelines a game before it built: replays start from none.
  timelineRegistry = TimelineRegistry{};
  ResetInput();
}

}  // namespace qv
