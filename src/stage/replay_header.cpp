#include "stage/replay_header.h"

#include "game/game_state.h"
#include "game/score.h"
#include "input/key_config.h"
#include "persist/settings.h"
#include "platform/platform.h"

namespace qv {

void FillReplayHeader(ReplayHeader& h) {
  h.name = Settings.name;
  h.category = game.category;
  h.gameKind = game.gameKind;
  h.startChapter = game.startChapter;
  h.startLives = game.startLives;
  h.continues = game.continues;
  h.totalScore = TotalScore();
  h.slowType = int8_t(KeyConfig.slowType);
  h.seedBase = game.seedBase;
  h.tag = ReplayHeader::kTag;
  plat::LocalTime t = plat::NowLocal();
  h.savedAt = {t.year, t.month, t.day, t.hour, t.minute, t.second};
  h.chapters = game.chapterRecords;
}

}  // namespace qv
