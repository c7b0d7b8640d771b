// Every pool of the world in one list, in the order the hash reads their cursors. The field
// walk, the snapshot, the resets and the game start all go through it, so that a new pooled
// kind is one row here (and its EntryKind) and none of them can miss it.
#pragma once
#include <cstddef>
#include <tuple>
#include <utility>

#include "bosses/boss_pool.h"
#include "effects/effects.h"
#include "enemies/zako.h"
#include "items/items.h"
#include "player/pshot.h"
#include "scenery/bg3d.h"
#include "scenery/spell_back.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "world/entry_kind.h"

namespace qv {

template <class Pool>
struct PoolRow {
  using type = Pool;
  Pool& pool;
  EntryKind kind;    // what the hash and the dump call its objects
  const char* name;  // what they call its cursor
};
template <class Pool>
PoolRow(Pool&, EntryKind, const char*) -> PoolRow<Pool>;

inline auto WorldPools() {
  return std::tuple{
      PoolRow{pshotPool, EntryKind::kPShot, "pshot"},
      PoolRow{bulletPool, EntryKind::kBullet, "bullet"},
      PoolRow{laserPool, EntryKind::kLaser, "laser"},
      PoolRow{zakoPool, EntryKind::kZako, "zako"},
      PoolRow{bossPool, EntryKind::kBoss, "boss"},
      PoolRow{itemPool, EntryKind::kItem, "item"},
      PoolRow{effectPool, EntryKind::kEffect, "effect"},
      PoolRow{bg3dPool, EntryKind::kScenery, "scenery"},
      PoolRow{bg2dPool, EntryKind::kSpellBack, "spellBack"},
  };
}
using WorldPoolRows = decltype(WorldPools());

// f(row) for every pool, in list order.
template <class F>
void ForEachPool(F&& f) {
  std::apply([&](auto... row) { (f(row), ...); }, WorldPools());
}

// f(row, std::get<I>(parallel)) for every pool, with the tuple built from the list by the caller.
template <class Parallel, class F>
void ForEachPoolWith(Parallel& parallel, F&& f) {
  WorldPoolRows rows = WorldPools();
  [&]<size_t... I>(std::index_sequence<I...>) {
    (f(std::get<I>(rows), std::get<I>(parallel)), ...);
  }(std::make_index_sequence<std::tuple_size_v<WorldPoolRows>>{});
}

}  // namespace qv
