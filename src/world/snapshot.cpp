#include "world/snapshot.h"

#include <array>
#include <cstdint>
#include <vector>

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
#include "persist/random.h"
#include "persist/replay_lists.h"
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

// The pools are copied whole and put back in place, so a pointer into one stays good. The
// bosses live on the heap: each is copied by its own class, and every pointer into the boss
// that was in a slot when the snapshot was taken is moved to the same place in the copy put
// back there.
struct WorldState {
  C_Player player;
  C_PShot pshots;
  C_Bullet bullets;
  C_Laser lasers;
  C_Zako zakos;
  C_Item items;
  C_Effect effects;
  C_BG3D scenery;
  C_BG2D spellBacks;
  std::array<std::unique_ptr<C_BossObj>, C_Boss::capacity> bosses;
  std::array<uintptr_t, C_Boss::capacity> bossTakenAt{};
  int bossCursor = 0;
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
  explicit BossRelink(const WorldState& s) {
    for (int k = 0; k < C_Boss::capacity; ++k)
      moves_[size_t(k)] = {s.bossTakenAt[size_t(k)], reinterpret_cast<uintptr_t>(bossPool.objects[size_t(k)].get())};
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

  template <class AnyPool>
  void Objects(AnyPool& pool) {
    for (auto& obj : pool.objects) obj.Links(*this);
  }

 private:
  struct Move {
    uintptr_t from = 0, to = 0;
  };
  std::array<Move, C_Boss::capacity> moves_{};
};

// The platform's model instances belong to the live scenery, never to a snapshot: put back,
// every shown slot gets a fresh one.
void PutSceneryBack(const C_BG3D& saved) {
  for (C_BGObj_3D& s : bg3dPool.objects) s.Init();
  bg3dPool = saved;
  for (C_BGObj_3D& s : bg3dPool.objects)
    if (s.alive) s.MakeInstance();
  ApplyCamera();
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
  s.pshots = pshotPool;
  s.bullets = bulletPool;
  s.lasers = laserPool;
  s.zakos = zakoPool;
  s.items = itemPool;
  s.effects = effectPool;
  s.scenery = bg3dPool;
  for (C_BGObj_3D& o : s.scenery.objects) o.modelHandle = -1;
  s.spellBacks = bg2dPool;
  for (int k = 0; k < C_Boss::capacity; ++k) {
    const C_BossObj* b = bossPool.objects[size_t(k)].get();
    s.bosses[size_t(k)] = b ? b->Clone() : nullptr;
    s.bossTakenAt[size_t(k)] = reinterpret_cast<uintptr_t>(b);
  }
  s.bossCursor = bossPool.cursor;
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
  pshotPool = s.pshots;
  bulletPool = s.bullets;
  laserPool = s.lasers;
  zakoPool = s.zakos;
  itemPool = s.items;
  effectPool = s.effects;
  bg2dPool = s.spellBacks;
  // The bosses in the slots now are retired, not freed: whatever still points at them stays
  // good until the list is next cleared.
  for (int k = 0; k < C_Boss::capacity; ++k) {
    const C_BossObj* b = s.bosses[size_t(k)].get();
    bossPool.Place(k, b ? b->Clone() : nullptr);
  }
  bossPool.cursor = s.bossCursor;
  ObjList.entries = s.entries;
  ObjList.nextTicket = s.nextTicket;

  BossRelink relink(s);
  player.Links(relink);
  relink.Objects(pshotPool);
  relink.Objects(bulletPool);
  relink.Objects(laserPool);
  relink.Objects(zakoPool);
  relink.Objects(itemPool);
  relink.Objects(effectPool);
  for (std::unique_ptr<C_BossObj>& b : bossPool.objects)
    if (b) b->Links(relink);
  for (ListEntry& e : ObjList.entries) relink(e.obj);

  currentEvent = s.event ? s.event->Clone() : nullptr;
  game = s.game;
  transition = s.transition;
  stage = s.stage;
  zakoState = s.zakoState;
  bossState = s.bossState;
  camera = s.camera;
  hud = s.hud;
  sweeps = s.sweeps;
  timelineRegistry = s.timelines;
  input = s.input;
  replay = s.replay;
  GameGenerator() = s.generator;
  PutSceneryBack(s.scenery);
}

}  // namespace qv
