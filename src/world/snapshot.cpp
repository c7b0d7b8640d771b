#include "world/snapshot.h"

#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

#include "game/game_state.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "input/buttons.h"
#include "objects/obj_list.h"
#include "objects/sweeps.h"
#include "persist/random.h"
#include "persist/replay_lists.h"
#include "player/player.h"
#include "scenery/camera.h"
#include "shots/timelines.h"
#include "world/pools.h"
#include "world/stage_state.h"

namespace qv {

namespace {

// The pools are copied whole and put back in place, so a pointer into one stays good.
template <class Pool>
struct SavedPool {
  Pool copy;
};
// The bosses live on the heap: each is copied by its own class, and every pointer into the
// boss that was in a slot when the snapshot was taken is moved to the same place in the copy
// put back there.
template <>
struct SavedPool<C_Boss> {
  std::array<std::unique_ptr<C_BossObj>, C_Boss::capacity> bosses;
  std::array<uintptr_t, C_Boss::capacity> takenAt{};
  int cursor = 0;
};

template <class... Row>
std::tuple<SavedPool<typename Row::type>...> SavedPoolsOf(std::tuple<Row...>);
using SavedPools = decltype(SavedPoolsOf(WorldPools()));

}  // namespace

struct WorldState {
  C_Player player;
  SavedPools pools;
  std::vector<ListEntry> entries;
  uint32_t nextTicket = 1;
  std::unique_ptr<C_EventBase> event;
  GameFlow game;
  PendingTransition transition;
  StageState stage;
  ZakoGlobals zakoState;
  BossGlobals bossState;
  CameraState camera;
  HudState hud;
  SweepState sweeps;
  TimelineRegistry timelines;
  InputState input;
  ReplayLists replay;
  Mt19937 generator;
};

namespace {

// Moves a pointer into a boss as it was at the snapshot onto the boss put back in its slot.
class BossRelink {
 public:
  explicit BossRelink(const SavedPool<C_Boss>& s) {
    for (int k = 0; k < C_Boss::capacity; ++k)
      moves_[size_t(k)] = {s.takenAt[size_t(k)], reinterpret_cast<uintptr_t>(bossPool.objects[size_t(k)].get())};
  }

  template <class P>
  void operator()(P*& p) {
    uintptr_t at = reinterpret_cast<uintptr_t>(p);
    for (const Move& m : moves_) {
      if (m.from != 0 && at >= m.from && at < m.from + sizeof(C_BossObj)) {
        p = reinterpret_cast<P*>(m.to + (at - m.from));
        return;
      }
    }
  }

  // Kinds that hold no links (the scenery) have nothing to move.
  template <class AnyPool>
  void Objects(AnyPool& pool) {
    for (auto& obj : pool.objects)
      if constexpr (requires { obj.Links(*this); }) obj.Links(*this);
  }
  void Objects(C_Boss& pool) {
    for (std::unique_ptr<C_BossObj>& b : pool.objects)
      if (b) b->Links(*this);
  }

 private:
  struct Move {
    uintptr_t from = 0, to = 0;
  };
  std::array<Move, C_Boss::capacity> moves_{};
};

template <class Pool>
void Save(const Pool& pool, SavedPool<Pool>& into) {
  into.copy = pool;
}
// The platform's model instances belong to the live scenery, never to a snapshot.
void Save(const C_BG3D& pool, SavedPool<C_BG3D>& into) {
  into.copy = pool;
  for (C_BGObj_3D& o : into.copy.objects) o.modelHandle = -1;
}
void Save(const C_Boss& pool, SavedPool<C_Boss>& into) {
  for (int k = 0; k < C_Boss::capacity; ++k) {
    const C_BossObj* b = pool.objects[size_t(k)].get();
    into.bosses[size_t(k)] = b ? b->Clone() : nullptr;
    into.takenAt[size_t(k)] = reinterpret_cast<uintptr_t>(b);
  }
  into.cursor = pool.cursor;
}

template <class Pool>
void PutBack(Pool& pool, const SavedPool<Pool>& saved) {
  pool = saved.copy;
}
// Put back, every shown slot of the scenery gets a fresh model instance, seen by the camera
// put back before it.
void PutBack(C_BG3D& pool, const SavedPool<C_BG3D>& saved) {
  for (C_BGObj_3D& s : pool.objects) s.Init();
  pool = saved.copy;
  for (C_BGObj_3D& s : pool.objects)
    if (s.alive) s.MakeInstance();
  ApplyCamera();
}
// The bosses in the slots now are retired, not freed: whatever still points at them stays
// good until the list is next cleared.
void PutBack(C_Boss& pool, const SavedPool<C_Boss>& saved) {
  for (int k = 0; k < C_Boss::capacity; ++k) {
    const C_BossObj* b = saved.bosses[size_t(k)].get();
    pool.Place(k, b ? b->Clone() : nullptr);
  }
  pool.cursor = saved.cursor;
}

}  // namespace

WorldSnapshot::WorldSnapshot() = default;
WorldSnapshot::WorldSnapshot(WorldSnapshot&&) noexcept = default;
WorldSnapshot& WorldSnapshot::operator=(WorldSnapshot&&) noexcept = default;
WorldSnapshot::~WorldSnapshot() = default;

WorldSnapshot WorldSnapshot::Take() {
  WorldSnapshot snap;
  snap.state_ = std::make_unique<WorldState>();
  WorldState& s = *snap.state_;
  s.player = player;
  ForEachPoolWith(s.pools, [](auto row, auto& saved) { Save(row.pool, saved); });
  // Stale entries are never updated or drawn; they may stand for a boss freed since.
  for (const ListEntry& e : ObjList.entries)
    if (e.Current()) s.entries.push_back(e);
  s.nextTicket = ObjList.nextTicket;
  s.event = currentEvent ? currentEvent->Clone() : nullptr;
  s.game = game;
  s.transition = transition;
  s.stage = stage;
  s.zakoState = zakoState;
  s.bossState = bossState;
  s.camera = camera;
  s.hud = hud;
  s.sweeps = sweeps;
  s.timelines = timelineRegistry;
  s.input = input;
  s.replay = replay;
  s.generator = GameGenerator();
  return snap;
}

void WorldSnapshot::Restore() const {
  const WorldState& s = *state_;
  player = s.player;
  // The camera goes back first: the scenery put back is seen by it.
  camera = s.camera;
  ForEachPoolWith(s.pools, [](auto row, const auto& saved) { PutBack(row.pool, saved); });
  ObjList.entries = s.entries;
  ObjList.nextTicket = s.nextTicket;

  BossRelink relink(std::get<SavedPool<C_Boss>>(s.pools));
  player.Links(relink);
  ForEachPool([&](auto row) { relink.Objects(row.pool); });
  for (ListEntry& e : ObjList.entries) relink(e.obj);

  currentEvent = s.event ? s.event->Clone() : nullptr;
  game = s.game;
  transition = s.transition;
  stage = s.stage;
  zakoState = s.zakoState;
  bossState = s.bossState;
  hud = s.hud;
  sweeps = s.sweeps;
  timelineRegistry = s.timelines;
  input = s.input;
  replay = s.replay;
  GameGenerator() = s.generator;
}

}  // namespace qv
