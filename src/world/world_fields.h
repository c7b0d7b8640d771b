// The whole simulation state as one field list, in the order the world hash reads it: the
// game's values, the stage's, the enemies' and bosses' shared values, the running event, the
// camera, the timelines, then every listed object in list order, tagged with its pool and
// slot so that the order of the list is part of it.
#pragma once
#include <cstddef>
#include <functional>

#include "game/game_state.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "objects/obj_list.h"
#include "objects/sweeps.h"
#include "persist/random.h"
#include "player/player.h"
#include "scenery/camera.h"
#include "shots/timelines.h"
#include "world/pools.h"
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
inline int SlotIn(const C_Boss& pool, const C_ObjProcess* obj) {
  for (int s = 0; s < C_Boss::capacity; ++s) {
    const C_BossObj* b = pool.objects[size_t(s)].get();
    if (b && static_cast<const C_ObjProcess*>(b) == obj) return s;
  }
  return -1;
}

template <class Pool>
const auto& ObjectAt(const Pool& pool, int slot) {
  return pool.objects[size_t(slot)];
}
inline const C_BossObj& ObjectAt(const C_Boss& pool, int slot) { return *pool.objects[size_t(slot)]; }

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
    bool pooled = false;
    ForEachPool([&](auto row) {
      if (pooled) return;
      int s = SlotIn(row.pool, obj);
      if (s < 0) return;
      PooledFields(v, row.kind, s, ObjectAt(row.pool, s));
      pooled = true;
    });
    if (pooled) return;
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
    ForEachPool([&](auto row) { v(row.name, row.pool.cursor); });
  }
};

}  // namespace world_detail

template <class V>
void WorldFields(V& v) {
  SettleItemHeadings();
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
