#include "stage/replay_header.h"

#include "game/game_state.h"
#include "game/score.h"
#include "input/key_config.h"
#include "persist/replay_file.h"
#include "persist/settings.h"
#include "persist/replay_lists.h"
#include "persist/replay_trailer.h"
#include "platform/platform.h"
#include "world/stage_state.h"
#include "world/world_hash.h"

namespace qv {

void FillReplayHeader(ReplayHeader& h) {
  h.name = Settings.name;
  h.category = game.category;
  h.gameKind = game.gameKind;
  h.startChapter = game.startChapter;
  h.startLives = game.startLives;
  // A spell practice never continues: the field holds the spell.
  h.continues = game.gameKind == kSpellPractice ? game.practisedSpell : game.continues;
  h.totalScore = TotalScore();
  // A replay taken over plays on with the slow type it was recorded with.
  h.slowType = int8_t(game.unranked ? replayHeader.slowType : KeyConfig.slowType);
  h.seedBase = game.seedBase;
  h.tag = ReplayHeader::kTag;
  plat::LocalTime t = plat::NowLocal();
  h.savedAt = {t.year, t.month, t.day, t.hour, t.minute, t.second};
  h.chapters = game.chapterRecords;
}

void NoteRecordedFrame(bool played) {
  // Watching a replay must not add its own frames to the block.
  if (!played || game.replayPlayback) return;
  NoteChapterFrame(replay.verifyHashes, game.chapter, stage.stageFrame, ReplayHash);
}

std::vector<uint8_t> RecordedTrailer() { return EncodeTrailer(replay.verifyHashes); }

}  // namespace qv
