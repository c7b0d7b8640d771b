// The simulator's replay work: `--record SLOT` saves the game it played into a replay slot
// with a verification block; `--verify FILE` watches a replay headless and compares every
// chapter's record and hashes with what the file holds.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "persist/replay_file.h"
#include "persist/replay_trailer.h"

namespace qv::sim {

// Exit code of a verification that found a difference.
constexpr int kVerifyMismatch = 3;
// Frames a verification may run without --frames: an hour of play.
constexpr int kVerifyFrameCap = 60 * 60 * 60;
// Frames an ending may take, after the game stopped, before its result closes the chapter.
constexpr int kResultWaitCap = 60 * 60 * 5;

class GameRecorder {
 public:
  // After every frame: notes the frames and hashes of the game being played.
  void AfterFrame();
  // Saves the game into `slot` of the work folder and prints its records and hashes;
  // returns the exit code.
  int Save(int slot);

 private:
  bool started_ = false;
  // The world as play left it at the first frame of a pause: a game saved while paused, or
  // quit from the pause dialog, is saved as it stood there, not as the dialog or the title
  // screen left it.
  struct Paused {
    bool taken = false;
    int chapter = 0;
    ReplayTrailer trailer;
    ChapterRecord record;
  };
  Paused paused_;
  // The same on the frame the game ended while its chapter was still open: an ending waits
  // for the player, and the screen fade runs on over the world the replay leaves.
  Paused ended_;
  int lastStageFrame_ = -1;
  bool frozen_ = false;
  // The key bindings' slow type as the game was played (it cannot change during play).
  int slowType_ = 0;
};

class ReplayVerifier {
 public:
  // Before the work folder is entered (FILE may be relative): reads the file.
  bool Load(const std::string& path, std::string& error);
  // In the work folder: puts the file into a free slot and chooses the chapter to watch
  // (`chapterArg` 0: the first recorded one).
  bool Prepare(int chapterArg, std::string& error);
  // Frame 0: asks for the replayed game as the replay screen does.
  void Start();
  // The buttons a watching player presses: confirm, tapped, while an ending waits for it
  // (the game itself has stopped, so they change nothing a replay plays).
  int Buttons();
  // After every frame; true once everything the file recorded has been played.
  bool AfterFrame();
  // Before every tick the theatre runs (several a frame when it runs fast or seeks).
  void BeforeTick();
  // A seek put back the world of `frame`: the hashes past it are noted again.
  void Rewound(int frame);
  // Prints the records and hashes; returns the exit code.
  int Report();
  // After Report: when every record and end frame was the same, writes the file again to
  // `path` with the hashes this build computed (a wider hash, the same games); the exit code.
  int Rehash(const std::string& path);

 private:
  bool ReachedEnd();
  void Snapshot();

  std::vector<uint8_t> bytes_;
  int slot_ = -1;
  int chapter_ = 0;  // watched from
  ReplayHeader header_;
  ReplayTrailer recorded_;
  bool hasTrailer_ = false;
  ReplayTrailer observed_;
  bool started_ = false;
  bool done_ = false;
  ChapterRecord openRecord_;  // the open chapter's record when the replay reached its end
  bool openReached_ = false;
  int resultWait_ = 0;
  bool tap_ = false;
  bool playedTheSame_ = false;  // every record and end frame, whatever the hashes
};

}  // namespace qv::sim
