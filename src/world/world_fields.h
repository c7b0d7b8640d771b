// The whole simulation state as one field list, in the order the world hash reads it: the
// game's values, the stage's, the enemies' and bosses' shared values, the running event, the
// camera, the timelines, then every listed object in list order, tagged with its pool and
// slot so that the order of the list is part of it.
#pragma once
#include <cstddef>
#include <functional>

#include "bosses/boss_pool.h"
#include "effects/effects.h"
#include "enemies/zako.h"
#include "game/game_state.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "items/items.h"
#include "objects/obj_list.h"
#include "objects/sweeps.h"
#include "persist/random.h"
#include "player/player.h"
#include "player/pshot.h"
#include "scenery/bg3d.h"
#include "scenery/camera.h"
#include "scenery/spell_back.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "shots/timelines.h"
#include "world/entry_kind.h"
#include "world/stage_state.h"

namespace qv {

namespace world_detail {

template <class Pool>
int SlotIn(const Pool& pool, const C_ObjProcess* obj) {
  using T = typename Pool::value_type;
  const T* p = dynamic_cast<const T*>(obj);
  const T* first = pool.objects.data();
  std::less<const T*> before;
  if (!p || before(p, first) || !before(p, first + Pool::capacity)) return -1;
  return int(p - first);
}

template <class V, class T>
void PooledFields(V& v, EntryKind kind, int slot, const T& obj) {
  v("kind", kind);
  v("slot", slot);
  obj.Fields(v);
}

// One entry of the object list, by the pool that holds its object.
struct EntryView {
  const C_ObjProcess* obj;

  template <class V>
  void Fields(V& v) const {
    if (obj == &player) return PooledFields(v, EntryKind::kPlayer, 0, player);
    if (int s = SlotIn(pshotPool, obj); s >= 0) return PooledFields(v, EntryKind::kPShot, s, pshotPool.objects[size_t(s)]);
    if (int s = SlotIn(bulletPool, obj); s >= 0)
      return PooledFields(v, EntryKind::kBullet, s, bulletPool.objects[size_t(s)]);
    if (int s = SlotIn(laserPool, obj); s >= 0) return PooledFields(v, EntryKind::kLaser, s, laserPool.objects[size_t(s)]);
    if (int s = SlotIn(zakoPool, obj); s >= 0) return PooledFields(v, EntryKind::kZako, s, zakoPool.objects[size_t(s)]);
    for (int s = 0; s < C_Boss::capacity; ++s) {
      const C_BossObj* b = bossPool.objects[size_t(s)].get();
      if (b && static_cast<const C_ObjProcess*>(b) == obj) return PooledFields(v, EntryKind::kBoss, s, *b);
    }
    if (int s = SlotIn(itemPool, obj); s >= 0) return PooledFields(v, EntryKind::kItem, s, itemPool.objects[size_t(s)]);
    if (int s = SlotIn(effectPool, obj); s >= 0)
      return PooledFields(v, EntryKind::kEffect, s, effectPool.objects[size_t(s)]);
    if (int s = SlotIn(bg3dPool, obj); s >= 0) return PooledFields(v, EntryKind::kScenery, s, bg3dPool.objects[size_t(s)]);
    if (int s = SlotIn(bg2dPool, obj); s >= 0)
      return PooledFields(v, EntryKind::kSpellBack, s, bg2dPool.objects[size_t(s)]);
    v("kind", EntryKind::kOther);
    v("layer", obj->layer);
  }
};

struct ObjectListView {
  template <class V>
  void Fields(V& v) const {
    v("nextTicket", ObjList.nextTicket, Hashed::kNo);
    size_t shown = 0;
    for (const ListEntry& entry : ObjList.entries)
      if (entry.Current()) v.Item(shown++, EntryView{entry.obj});
  }
};

struct EventView {
  template <class V>
  void Fields(V& v) const {
    v("running", currentEvent != nullptr);
    v("count", currentEvent ? currentEvent->count : 0);
  }
};

// Where each pool's search for a free slot starts.
struct PoolCursors {
  template <class V>
  void Fields(V& v) const {
    v("pshot", pshotPool.cursor);
    v("bullet", bulletPool.cursor);
    v("laser", laserPool.cursor);
    v("zako", zakoPool.cursor);
    v("boss", bossPool.cursor);
    v("item", itemPool.cursor);
    v("effect", effectPool.cursor);
    v("scenery", bg3dPool.cursor);
    v("spellBack", bg2dPool.cursor);
  }
};

}  // namespace world_detail

template <class V>
void WorldFields(V& v) {
  v("game", game);
  v("zakoState", zakoState);
  v("bossState", bossState);
  v("stage", stage);
  v("event", world_detail::EventView{});
  v("camera", camera);
  v("timelineRegistry", timelineRegistry);
  v("transition", transition);
  // Kept for the whole run, so a replay watched from a later chapter starts it afresh; it
  // only decides which push plays the sound.
  v("sweeps", sweeps, Hashed::kNo);
  // Reseeded from the seed and the stage clock at every tick (both counted above); what the
  // screens draw from it after the tick, or a save draws for its scrambling, is no part of play.
  v("generator", GameGenerator(), Hashed::kNo);
  v("poolCursors", world_detail::PoolCursors{});
  // What the head-up display shows feeds nothing back into play.
  v("hud", hud, Hashed::kNo);
  v("objects", world_detail::ObjectListView{});
}

}  // namespace qv
