// Snapshots of the whole world: a chapter-1 game played by the simulator's bot, put back at
// an earlier frame, plays on to the same world as the straight run, bosses and all.
#include <string>

#include "bosses/boss_pool.h"
#include "game/game_state.h"
#include "game_run.h"
#include "hud/events.h"
#include "persist/random.h"
#include "world/snapshot.h"
#include "world/stage_state.h"
#include "world/world_dump.h"
#include "world/world_hash.h"
#include "world_support.h"

namespace qv {
namespace {

class Snapshot : public ChapterOneGame {
 protected:

  // A fresh game draws its seed from the generator: the same one for every run compared.
  void Start() {
    ResetWorld();
    sim::bot = {};
    SeedRandom(1234);
    StartGame(kChapter1, false, -1, kMainStory);
  }
  // The bot's buttons for every tick until the stage clock reads `frame`.
  static void PlayTo(int frame) {
    while (stage.stageFrame < frame) {
      int mask = sim::BotButtons();
      for (int b = 0; b < kButtonCount; ++b) StepHold(input.ButtonHold[b], (mask >> b) & 1);
      input.ButtonMask = mask;
      GameTick();
    }
  }
  static bool BossOnField() {
    for (const auto& b : bossPool.objects)
      if (b && b->alive) return true;
    return false;
  }
};

TEST_F(Snapshot, PutBackAtFrameNTheGamePlaysOnToTheSameWorldAtFrameM) {
  struct Case {
    const char* what;
    int from, to;
  };
  // Frames of the stage clock: among the waves, and in the boss fight (her bullets, her
  // familiars following her, the spell name and background).
  for (const Case& c : {Case{"waves", 2400, 4200}, Case{"boss", 8400, 9600}}) {
    SCOPED_TRACE(c.what);
    Start();
    PlayTo(c.to);
    const uint64_t straight = WorldHash();

    Start();
    PlayTo(c.from);
    if (std::string(c.what) == "boss") {
      ASSERT_TRUE(BossOnField());
    }
    const std::string atN = DumpWorld();
    WorldSnapshot snap = WorldSnapshot::Take();
    const sim::BotState botAtN = sim::bot;
    PlayTo(c.to);
    EXPECT_EQ(WorldHash(), straight) << "taking the snapshot changed the run";

    for (int again = 0; again < 2; ++again) {
      snap.Restore();
      sim::bot = botAtN;
      EXPECT_EQ(DumpWorld(), atN) << "restore " << again;
      PlayTo(c.to);
      EXPECT_EQ(WorldHash(), straight) << "restore " << again;
    }
  }
}

}  // namespace
}  // namespace qv
