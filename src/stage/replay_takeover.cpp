// Taking over a watched replay. The new game's replay is still only a seed and buttons: it
// keeps the watched replay's buttons up to this frame and records the player's from here,
// so it plays from the chapter's start to this very state and on, and verifies as any other.
#include <algorithm>

#include "game/game_state.h"
#include "persist/replay_lists.h"
#include "sound/sound.h"
#include "stage/replay_theatre.h"
#include "world/stage_state.h"
#include "world/world_hash.h"

namespace qv {

namespace {

// The chapter's entries in force up to now stay, as if just recorded; the ones after go.
void KeepInputUpTo(int chapter) {
  size_t c = size_t(chapter);
  int n = replay.recordedCount[c];
  int kept = n == 0 ? 0 : std::clamp(replay.replayCursor[c], 0, n - 1) + 1;
  replay.replayFrames[c].resize(size_t(kept));
  replay.replayMasks[c].resize(size_t(kept));
  replay.replayCursor[c] = replay.recordedCount[c] = kept;
  replay.lastRecordedFrame = kept ? replay.replayFrames[c].back() : 0;
  replay.lastRecordedMask = kept ? replay.replayMasks[c].back() : 0;
}

// Chapters before are kept whole (their count is what a saved replay writes); later ones
// were never reached by this game.
void SpliceLists(int chapter) {
  for (int c = 0; c < int(replay.replayFrames.size()); ++c) {
    size_t i = size_t(c);
    if (c < chapter) {
      replay.replayCursor[i] = replay.recordedCount[i];
    } else if (c > chapter) {
      replay.replayFrames[i].clear();
      replay.replayMasks[i].clear();
      replay.replayCursor[i] = replay.recordedCount[i] = 0;
    }
  }
  KeepInputUpTo(chapter);
}

}  // namespace

bool ReplayTheatre::TakeOver() {
  if (!Controllable() || chapter_ < 1 || chapter_ > 9) return false;
  NoteChapterFrame(seen_, chapter_, stage.stageFrame, ReplayHash);
  SpliceLists(chapter_);
  // The hashes as this game played them: the chapters watched here, tick by tick; the ones
  // before the watch began, as the replay recorded them.
  ReplayTrailer hashes = hasRecorded_ ? recorded_ : ReplayTrailer{};
  for (int c = 1; c <= 9; ++c) {
    if (c > chapter_) hashes.chapters[size_t(c)] = {};
    else if (seen_.chapters[size_t(c)].played) hashes.chapters[size_t(c)] = seen_.chapters[size_t(c)];
  }
  RewindChapter(hashes, chapter_, stage.stageFrame);
  replay.verifyHashes = hashes;
  game.replayPlayback = false;
  game.unranked = true;
  speed_ = kSpeedNormal;
  paused_ = stepAsked_ = false;
  HoldMusic(false);
  ring_.Clear();
  watchedLastFrame_ = false;
  return true;
}

}  // namespace qv
