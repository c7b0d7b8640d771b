// Command line of quorvane-sim.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game_run.h"
#include "lang/language.h"

namespace qv::sim {

struct InputLine {
  int frame = 0;
  int buttons = 0;              // virtual button mask
  std::vector<int> keys;        // DirectInput scan codes held ("key:N")
  unsigned pad = 0;             // raw pad bits held ("pad:N")
};

struct Options {
  int frames = 600;
  std::string workdir;
  std::string inputFile;
  std::map<int, std::string> screenshots;  // frame -> PNG path
  std::string logFile;
  std::string sandbox;  // a test field instead of the title ("world")
  GameRunOptions game;  // a game started at once (--mode and the flags that go with it)
  bool framesGiven = false;
  bool chapterGiven = false;
  int recordSlot = -1;     // --record: the replay slot the game played is saved into
  std::string verifyFile;  // --verify: a replay watched and compared with its records
  std::string rehashFile;  // --rehash: the watched replay written again with this build's hashes
  std::string galleryDir;  // --gallery: sheets of every behaviour routine are written here
  bool bossGallery = false;  // --bosses: the gallery shows the boss fights instead
  bool difficultyGiven = false;
  int censusEvery = 0;  // --census: the fire and route census, a route search every N frames
  bool contrast = false;  // --contrast: each screenshot's bullets measured against the field
  int dumpFrame = -1;  // --dump-state: the whole state is printed after this many frames
  std::vector<int> seeks;  // --seek: the watched replay is played to the first, then sent to each next
  int takeoverFrame = -1;  // --takeover: the watched replay is taken over at this frame
  int replayPathSlot = -1;  // --replay-path: the replay file name of this slot is printed, and nothing run
  // --language: the texts drawn. The host's locale never changes what a run draws unless told
  // (`system`: chosen as the game chooses, remembered or from the locale; none here).
  std::optional<lang::Language> language = lang::Language::Original;
  bool textReport = false;  // --text-report: every frame drawn, untranslated texts listed
  bool listSpells = false;  // --list-spells: print the spell list and stop
};

// Parses argv; on an error returns false with a message in `error`.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
// Parses an input script; on an error returns false with the line in `error`.
bool ParseInputScript(const std::string& text, std::vector<InputLine>& out, std::string& error);
std::string Usage();

}  // namespace qv::sim
