// The field lists: every pooled kind's Init brings each listed field back to the class's
// defaults, whether real play or a test wrote it, and the state dump reads as name = value.
#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>

#include "effects/effects.h"
#include "enemies/zako.h"
#include "items/items.h"
#include "player/pshot.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "stage/game_flow.h"
#include "bosses/boss.h"
#include "world/pools.h"
#include "world/stage_state.h"
#include "world/world_dump.h"
#include "world/world_hash.h"
#include "world_support.h"

namespace qv {
namespace {

using WorldFieldsTest = ChapterOneGame;
using PooledKinds = WorldTest;

// Every slot the play used, reset, reads field for field as a fresh object.
template <class Pool>
int CheckResets(const Pool& pool) {
  using T = typename Pool::value_type;
  const std::string fresh = DumpFields("o", T{});
  int used = 0;
  for (const T& obj : pool.objects) {
    if (obj.age == 0) continue;
    ++used;
    T copy = obj;
    copy.Init();
    EXPECT_EQ(DumpFields("o", copy), fresh) << "slot " << obj.index;
    if (DumpFields("o", copy) != fresh) break;
  }
  return used;
}

TEST_F(WorldFieldsTest, InitBringsEveryListedFieldBackToTheClassDefaults) {
  // Far enough into chapter 1 that every pool has been used by the script and the player.
  while (stage.stageFrame < 7000) Tick({kBtnShot});
  EXPECT_GT(CheckResets(zakoPool), 0);
  EXPECT_GT(CheckResets(bulletPool), 0);
  EXPECT_GT(CheckResets(laserPool), 0);
  EXPECT_GT(CheckResets(pshotPool), 0);
  EXPECT_GT(CheckResets(itemPool), 0);
  EXPECT_GT(CheckResets(effectPool), 0);
}

// Writes a value unlike its present one into every listed field that lives inside one object
// and puts an element into every listed vector. A computed field (a list's size, a flag made
// from a pointer) is a temporary outside the object and is left alone.
class FieldScrambler {
 public:
  template <class T>
  explicit FieldScrambler(const T& obj)
      : begin_(reinterpret_cast<uintptr_t>(&obj)), end_(reinterpret_cast<uintptr_t>(&obj) + sizeof obj) {}

  template <class T>
  void operator()(const char*, const T& value, Hashed = Hashed::kYes) {
    Write(value);
  }
  template <class T>
  void Item(size_t, const T& value) {
    Write(value);
  }

 private:
  template <class T>
  void Write(const T& value) {
    uintptr_t at = reinterpret_cast<uintptr_t>(&value);
    if (at < begin_ || at >= end_) return;
    T& field = const_cast<T&>(value);
    if constexpr (std::is_same_v<T, bool>) {
      field = !field;
    } else if constexpr (std::is_enum_v<T>) {
      field = T(std::underlying_type_t<T>(field) + 1);
    } else if constexpr (std::is_arithmetic_v<T>) {
      field = T(field + 3);
    } else if constexpr (fields_detail::IsVector<T>::value) {
      field.emplace_back();
    } else if constexpr (fields_detail::IsArray<T>::value) {
      for (const auto& e : value) Write(e);
    } else {
      value.Fields(*this);
    }
  }

  uintptr_t begin_, end_;
};

// The dump lines of `after` that differ from `fresh`, one a line.
std::string Differences(const std::string& fresh, const std::string& after) {
  std::istringstream a(fresh), b(after);
  std::string la, lb, out;
  for (;;) {
    bool more = bool(std::getline(a, la));
    more = bool(std::getline(b, lb)) || more;
    if (!more) break;
    if (la != lb) out += "  " + lb + "   (fresh: " + la + ")\n";
    la.clear();
    lb.clear();
  }
  return out;
}

template <class T>
void ExpectInitRestoresEveryField(T& obj, const char* kind) {
  const std::string fresh = DumpFields("o", T{});
  FieldScrambler scramble(obj);
  scramble("o", obj);
  ASSERT_NE(DumpFields("o", obj), fresh) << kind << ": the scrambler wrote nothing";
  obj.Init();
  EXPECT_EQ(Differences(fresh, DumpFields("o", obj)), "") << kind << ": fields Init leaves as written";
}

// Slot 0 of every pool in the world's list, every field written, then Init.
TEST_F(PooledKinds, InitRestoresEveryFieldOfEveryPooledKind) {
  ForEachPool([](auto row) {
    if constexpr (std::is_same_v<typename decltype(row)::type, C_Boss>) {
      C_BossObj boss;
      ExpectInitRestoresEveryField(boss, "boss");
    } else {
      ExpectInitRestoresEveryField(row.pool.objects[0], row.name);
    }
  });
}

TEST_F(WorldFieldsTest, TheDumpNamesEveryValueAndFollowsTheState) {
  for (int i = 0; i < 120; ++i) Tick({kBtnShot});
  std::string dump = DumpWorld();
  EXPECT_NE(dump.find("game.chapter = 1\n"), std::string::npos);
  EXPECT_NE(dump.find("stageFrame = " + std::to_string(stage.stageFrame) + "\n"), std::string::npos);
  EXPECT_NE(dump.find("game.continues = 0  (not in replay hash)\n"), std::string::npos);
  EXPECT_NE(dump.find("objects[0].kind = player\n"), std::string::npos);
  EXPECT_NE(dump.find("objects[0].x = " + DumpFields("", player.x).substr(3)), std::string::npos);
  // A value the hash reads changes both; the two runs then part at that line.
  uint64_t hash = WorldHash();
  player.x += 0.5;
  EXPECT_NE(WorldHash(), hash);
  EXPECT_NE(DumpWorld(), dump);
}

}  // namespace
}  // namespace qv
