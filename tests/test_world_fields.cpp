// The field lists: every pooled kind's Init brings each listed field back to the class's
// defaults after real play has used the slots, and the state dump reads as name = value.
#include <string>

#include "effects/effects.h"
#include "enemies/zako.h"
#include "items/items.h"
#include "player/pshot.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "stage/game_flow.h"
#include "world/stage_state.h"
#include "world/world_dump.h"
#include "world/world_hash.h"
#include "world_support.h"

namespace qv {
namespace {

using WorldFieldsTest = ChapterOneGame;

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
