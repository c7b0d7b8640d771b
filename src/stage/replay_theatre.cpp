#include "stage/replay_theatre.h"

#include <algorithm>

#include "game/game_state.h"
#include "persist/replay_file.h"
#include "persist/replay_lists.h"
#include "sound/sound.h"
#include "stage/game_flow.h"
#include "stage/scene_changes.h"
#include "world/stage_state.h"
#include "world/world_hash.h"

namespace qv {

ReplayTheatre theatre;

ReplayTheatre::ReplayTheatre() : ring_(kRewindSpacing, kRewindBudgetBytes, kSnapshotBytes) {}

void ReplayTheatre::Reset() {
  speed_ = kSpeedNormal;
  paused_ = stepAsked_ = false;
  slowPhase_ = 0;
  watchedLastFrame_ = interruptedBySeek_ = false;
  lastFrame_ = 0;
  chapter_ = slot_ = -1;
  recorded_ = seen_ = {};
  hasRecorded_ = false;
  timeline_.Reset(-1);
  ring_.Clear();
}

bool ReplayTheatre::Watching() const { return game.InGame && game.replayPlayback; }
bool ReplayTheatre::Controllable() const { return Watching() && PlayUninterrupted(); }

// A new replay, a new chapter, or the same one started again (its clock went back without a
// jump of ours): what was kept belongs to another run of the world.
void ReplayTheatre::FollowChapter() {
  int slot = game.savedStart.replaySlot;
  bool fresh = !watchedLastFrame_ || slot != slot_;
  if (fresh) {
    slot_ = slot;
    hasRecorded_ = DecodeTrailer(ReadReplayTrailer(slot), recorded_);
    seen_ = {};
    speed_ = kSpeedNormal;
    paused_ = false;
  }
  if (!fresh && game.chapter == chapter_ && stage.stageFrame >= lastFrame_) return;
  chapter_ = game.chapter;
  bool known = hasRecorded_ && chapter_ >= 1 && chapter_ <= 9 && recorded_.chapters[size_t(chapter_)].played;
  timeline_.Reset(known ? recorded_.chapters[size_t(chapter_)].endFrame : -1);
  RewindChapter(seen_, chapter_, stage.stageFrame);
  ring_.Clear();
}

// The world is noted before each tick, as a frame's end notes it: a tick that ends the
// chapter leaves a world the next chapter replaces within the same frame.
void ReplayTheatre::Tick() {
  if (game.chapter == chapter_) NoteChapterFrame(seen_, chapter_, stage.stageFrame, ReplayHash);
  if (beforeTick) beforeTick();
  GameTick();
  if (game.chapter == chapter_) timeline_.Observe();
}

int ReplayTheatre::TicksNow() {
  if (paused_) {
    bool step = stepAsked_;
    stepAsked_ = false;
    return step ? 1 : 0;
  }
  int every = kFramesPerTick[speed_];
  if (every == 1) return kTicksPerFrame[speed_];
  slowPhase_ = (slowPhase_ + 1) % every;
  return slowPhase_ == 0 ? 1 : 0;
}

void ReplayTheatre::KeepIfDue() {
  if (ring_.Due(stage.stageFrame)) ring_.Keep(stage.stageFrame);
}

// The music follows only play at its own pace; anything over the game has its own sound.
void ReplayTheatre::HoldSound() { HoldMusic(PlayUninterrupted() && (paused_ || speed_ != kSpeedNormal)); }

void ReplayTheatre::RunFrame() {
  if (!Watching()) {
    watchedLastFrame_ = false;
    HoldMusic(false);
    GameTick();
    return;
  }
  FollowChapter();
  watchedLastFrame_ = true;
  if (interruptedBySeek_) {
    // A seek ran into what stops play (a miss at no lives, the chapter's end): that tick
    // was this frame's, as straight play has it.
    interruptedBySeek_ = false;
    HoldMusic(false);
  } else if (!PlayUninterrupted()) {
    HoldMusic(false);
    // The chapter's first tick runs while the scene that brought it is still leaving; its
    // world is the start to go back to all the same.
    if (stage.stageFrame == 0) KeepIfDue();
    Tick();
  } else {
    HoldSound();
    int ticks = TicksNow();
    for (int i = 0; i < ticks && PlayUninterrupted(); ++i) {
      KeepIfDue();
      Tick();
    }
    // Held still, the pause menu still opens.
    if (ticks == 0) GamePauseCheck();
    HoldSound();
  }
  lastFrame_ = stage.stageFrame;
}

void ReplayTheatre::TogglePause() {
  paused_ = !paused_;
  stepAsked_ = false;
}

void ReplayTheatre::StepOnce() {
  if (paused_) stepAsked_ = true;
}

void ReplayTheatre::Faster() { speed_ = std::min(speed_ + 1, kSpeedCount - 1); }
void ReplayTheatre::Slower() { speed_ = std::max(speed_ - 1, 0); }

void ReplayTheatre::Restore(const KeptMoment& moment) {
  moment.world.Restore();
  PlaceMusic(moment.music);
  timeline_.Rewound();
  RewindChapter(seen_, chapter_, moment.frame);
  if (afterRestore) afterRestore(moment.frame);
}

// As fast as it runs and silent (the music held by the caller), keeping the moments due on
// the way.
void ReplayTheatre::RunTo(int frame) {
  MuteEffects(true);
  while (stage.stageFrame < frame && PlayUninterrupted()) {
    KeepIfDue();
    Tick();
  }
  MuteEffects(false);
  HoldSound();
  if (!PlayUninterrupted()) {
    HoldMusic(false);
    interruptedBySeek_ = true;
  }
}

SeekOutcome ReplayTheatre::Seek(int frame) {
  if (!Controllable()) return SeekOutcome::kRefused;
  FollowChapter();
  // Past the end: the end as recorded. Without a record the chapter plays on until it stops,
  // but never further past what was seen than a chapter lasts.
  int want = std::max(frame, 0);
  want = std::min(want, timeline_.LengthRecorded() ? timeline_.Length() : timeline_.Furthest() + kLongestUnseenRun);
  // Back: from the moment kept last before the frame. Forward: on from here, every tick
  // played, so that nothing between is skipped unseen.
  const KeptMoment* from = nullptr;
  if (want < stage.stageFrame) {
    from = ring_.AtOrBefore(want);
    if (!from) from = ring_.After(want);  // before the first moment kept: that one
    if (!from || from->frame >= stage.stageFrame) return SeekOutcome::kRefused;
    want = std::max(want, from->frame);
  }
  HoldMusic(true);
  if (from) Restore(*from);
  RunTo(want);
  lastFrame_ = stage.stageFrame;
  return stage.stageFrame == frame ? SeekOutcome::kLanded : SeekOutcome::kClamped;
}

SeekOutcome ReplayTheatre::SeekBy(int frames) { return Seek(stage.stageFrame + frames); }

SeekOutcome ReplayTheatre::JumpToMark(int direction) {
  int mark = direction > 0 ? timeline_.NextMark(stage.stageFrame) : timeline_.PreviousMark(stage.stageFrame);
  return mark < 0 ? SeekOutcome::kRefused : Seek(mark);
}

}  // namespace qv
