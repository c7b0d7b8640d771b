// Watching a replay like a film: held still, stepped a tick at a time, slowed or sped up,
// sent to any frame of the chapter and taken over by the player. None of it changes what
// the replay plays: a tick is the same tick at any speed, a jump lands on the world straight
// play reaches at that frame, and only uninterrupted play (nothing over the game, nothing
// pending) runs at another pace than one tick a frame.
#pragma once
#include <functional>

#include "persist/replay_trailer.h"
#include "stage/replay_timeline.h"
#include "stage/rewind_ring.h"

namespace qv {

enum TheatreSpeed : int { kSpeedQuarter = 0, kSpeedHalf, kSpeedNormal, kSpeedDouble, kSpeedFour, kSpeedEight, kSpeedCount };

// Ticks per shown frame at each speed, and shown frames per tick below normal.
constexpr int kTicksPerFrame[kSpeedCount] = {1, 1, 1, 2, 4, 8};
constexpr int kFramesPerTick[kSpeedCount] = {4, 2, 1, 1, 1, 1};

// The rewind points: ten seconds apart at first (a seek back replays at most that much,
// a few milliseconds), and all of them within 64 MB; a longer chapter spaces them wider.
constexpr int kRewindSpacing = 600;
constexpr size_t kRewindBudgetBytes = size_t(64) << 20;
// One world snapshot, rounded up: the rewind benchmark measures 1.86 MB in the chapter 4 fight.
constexpr size_t kSnapshotBytes = size_t(2) << 20;

// How far a seek may run past what was seen of a chapter whose length no verification block
// gives: longer than any chapter, short enough (a fraction of a second) not to hang the game.
constexpr int kLongestUnseenRun = 60 * 60 * 15;

enum class SeekOutcome { kLanded, kClamped, kRefused };

class ReplayTheatre {
 public:
  ReplayTheatre();

  // Frame loop: this frame's ticks of the game, whether watched or played.
  void RunFrame();

  void TogglePause();
  bool Paused() const { return paused_; }
  // While held still: one tick on the next frame.
  void StepOnce();
  void Faster();
  void Slower();
  int Speed() const { return speed_; }

  // To `frame` of the chapter being watched (clamped to its start and its known end).
  SeekOutcome Seek(int frame);
  SeekOutcome SeekBy(int frames);
  // To the next or previous timeline mark; refused when there is none that way.
  SeekOutcome JumpToMark(int direction);

  // The player plays on from here: the replay's input after this frame is dropped, the game
  // goes on live, unranked, and recording a replay of its own that plays from the start.
  bool TakeOver();

  // A replay being watched, in uninterrupted play: the controls above apply.
  bool Controllable() const;
  const ChapterTimeline& Timeline() const { return timeline_; }
  const RewindRing& Ring() const { return ring_; }
  // The hashes of the watched chapters as they played, tick by tick, rewound with seeks.
  const ReplayTrailer& Seen() const { return seen_; }

  // Whoever checks the watched game (the simulator): before every tick this runs, and when a
  // jump has put back the world of an earlier frame, before it plays on from there.
  std::function<void()> beforeTick;
  std::function<void(int frame)> afterRestore;

  // Forgets everything watched (a new program run, a test); the hooks stay.
  void Reset();

 private:
  bool Watching() const;
  void FollowChapter();
  void Tick();
  int TicksNow();
  void KeepIfDue();
  void HoldSound();
  void RunTo(int frame);
  void Restore(const KeptMoment& moment);

  int speed_ = kSpeedNormal;
  bool paused_ = false;
  bool stepAsked_ = false;
  int slowPhase_ = 0;
  bool watchedLastFrame_ = false;
  bool interruptedBySeek_ = false;
  int lastFrame_ = 0;
  int chapter_ = -1;
  int slot_ = -1;
  ReplayTrailer recorded_;
  bool hasRecorded_ = false;
  ReplayTrailer seen_;
  ChapterTimeline timeline_;
  RewindRing ring_;
};

extern ReplayTheatre theatre;

}  // namespace qv
