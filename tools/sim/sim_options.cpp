#include "sim_options.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "input/buttons.h"
#include "persist/game_kinds.h"
#include "sandbox.h"

namespace qv::sim {
namespace {

// --language: as the game itself chooses (the remembered choice, else the locale).
constexpr const char* kPlayersLanguage = "system";

// The position in this list is the button's bit in the mask, so "shot" at index 4 gives 1 << 4 =
// 16. The order has to follow the button numbering, and a missing name would leave a null pointer
// for ParseToken to compare with.
const char* const kButtonNames[kButtonCount] = {"down",   "left",    "right",   "up",     "shot",
                                                "backshot", "kaihou", "switch",  "slow",   "pause",
                                                "confirm", "cancel",  "spare"};

// Accepts 0 to 100000000 and leaves `out` alone on failure. The whole text must be used up: "12x"
// stops at the x and is refused. strtol clamps a number too large for a long, so the upper limit
// catches overflow too.
bool ToInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end != 0 || v < 0 || v > 100000000) return false;
  out = int(v);
  return true;
}

// A number within [lo, hi] after a flag.
bool ToIntIn(const std::string& s, int lo, int hi, int& out) {
  int v;
  if (!ToInt(s, v) || v < lo || v > hi) return false;
  out = v;
  return true;
}

// "A,B,...": frames, at least one.
bool ToFrames(const std::string& s, std::vector<int>& out) {
  std::istringstream in(s);
  std::string part;
  out.clear();
  while (std::getline(in, part, ',')) {
    int v;
    if (!ToInt(part, v)) return false;
    out.push_back(v);
  }
  return !out.empty();
}

// Adds one token to what `line` already holds, so "shot,left" sets both bits. A "-" adds nothing,
// which lets a script name a frame with no button held.
bool ParseToken(const std::string& tok, InputLine& line) {
  if (tok == "-") return true;
  for (int i = 0; i < kButtonCount; ++i) {
    if (tok == kButtonNames[i]) {
      line.buttons |= 1 << i;
      return true;
    }
  }
  int n;
  if (tok.rfind("key:", 0) == 0 && ToInt(tok.substr(4), n) && n < 256) {
    line.keys.push_back(n);
    return true;
  }
  // The limit of 32 keeps the shift inside the 32 bits of the mask.
  if (tok.rfind("pad:", 0) == 0 && ToInt(tok.substr(4), n) && n < 32) {
    line.pad |= 1u << n;
    return true;
  }
  return false;
}

}  // namespace

std::string Usage() {
  return "usage: quorvane-sim [--frames N] [--workdir DIR] [--input FILE]\n"
         "                    [--screenshot FRAME:FILE.png]... [--log FILE] [--sandbox world]\n"
         "                    [--mode M [--chapter C] [--difficulty D] [--lives L] [--bot] [--hash-every N]\n"
         "                     [--boss-log N] [--census N]]\n"
         "                    [--record SLOT] [--verify FILE [--chapter C]] [--gallery DIR [--bosses] [--difficulty D]]\n"
         "                    [--rehash FILE] [--dump-state FRAME] [--replay-path SLOT] [--contrast]\n"
         "                    [--language en|orig|system] [--text-report]\n"
         "                    [--list-spells] [--mode 5 --spell N ...]\n"
         "                    [--verify FILE [--seek A,B,...] [--takeover F [--bot] [--record SLOT]]]\n";
}

bool ParseOptions(int argc, char** argv, Options& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--frames") {
      if (!value(v) || !ToInt(v, out.frames)) return error = "--frames needs a count", false;
      out.framesGiven = true;
    } else if (a == "--workdir") {
      if (!value(out.workdir)) return error = "--workdir needs a folder", false;
    } else if (a == "--input") {
      if (!value(out.inputFile)) return error = "--input needs a file", false;
    } else if (a == "--sandbox") {
      if (!value(out.sandbox) || !IsSandboxName(out.sandbox)) return error = "--sandbox needs a field: world", false;
    } else if (a == "--mode") {
      if (!value(v) || !ToIntIn(v, 0, kGameKindCount - 1, out.game.mode))
        return error = "--mode needs a game mode 0..5", false;
    } else if (a == "--spell") {
      if (!value(v) || !ToIntIn(v, 0, 100000, out.game.spell)) return error = "--spell needs a spell number", false;
    } else if (a == "--list-spells") {
      out.listSpells = true;
    } else if (a == "--chapter") {
      if (!value(v) || !ToIntIn(v, 1, 8, out.game.chapter)) return error = "--chapter needs a chapter 1..8", false;
      out.chapterGiven = true;
    } else if (a == "--difficulty") {
      if (!value(v) || !ToIntIn(v, 0, 2, out.game.difficulty)) return error = "--difficulty needs 0, 1 or 2", false;
      out.difficultyGiven = true;
    } else if (a == "--lives") {
      if (!value(v) || !ToIntIn(v, 0, 99, out.game.lives)) return error = "--lives needs a count 0..99", false;
    } else if (a == "--bot") {
      out.game.bot = true;
    } else if (a == "--hash-every") {
      if (!value(v) || !ToIntIn(v, 1, 100000000, out.game.hashEvery)) return error = "--hash-every needs a count", false;
    } else if (a == "--boss-log") {
      if (!value(v) || !ToIntIn(v, 1, 100000000, out.game.bossLogEvery)) return error = "--boss-log needs a count", false;
    } else if (a == "--contrast") {
      out.contrast = true;
    } else if (a == "--census") {
      if (!value(v) || !ToIntIn(v, 1, 100000000, out.censusEvery)) return error = "--census needs a count", false;
    } else if (a == "--record") {
      if (!value(v) || !ToIntIn(v, 0, 99, out.recordSlot)) return error = "--record needs a replay slot 0..99", false;
    } else if (a == "--verify") {
      if (!value(out.verifyFile)) return error = "--verify needs a replay file", false;
    } else if (a == "--seek") {
      if (!value(v) || !ToFrames(v, out.seeks)) return error = "--seek needs frames A,B,...", false;
    } else if (a == "--takeover") {
      if (!value(v) || !ToInt(v, out.takeoverFrame)) return error = "--takeover needs a frame", false;
    } else if (a == "--bosses") {
      out.bossGallery = true;
    } else if (a == "--rehash") {
      if (!value(out.rehashFile)) return error = "--rehash needs a file to write", false;
    } else if (a == "--gallery") {
      if (!value(out.galleryDir)) return error = "--gallery needs a folder", false;
    } else if (a == "--replay-path") {
      if (!value(v) || !ToIntIn(v, 0, 99, out.replayPathSlot)) return error = "--replay-path needs a replay slot 0..99", false;
    } else if (a == "--dump-state") {
      if (!value(v) || !ToIntIn(v, 1, 100000000, out.dumpFrame)) return error = "--dump-state needs a frame count", false;
    } else if (a == "--language") {
      if (!value(v)) return error = "--language needs en, orig or system", false;
      out.language = lang::LanguageFromCode(v);
      if (!out.language && v != kPlayersLanguage) return error = "--language needs en, orig or system", false;
    } else if (a == "--text-report") {
      out.textReport = true;
    } else if (a == "--log") {
      if (!value(out.logFile)) return error = "--log needs a file", false;
    } else if (a == "--screenshot") {
      size_t colon;
      int frame;
      if (!value(v) || (colon = v.find(':')) == std::string::npos || !ToInt(v.substr(0, colon), frame) ||
          colon + 1 >= v.size())
        return error = "--screenshot needs FRAME:FILE.png", false;
      out.screenshots[frame] = v.substr(colon + 1);
    } else {
      error = "unknown argument: " + a;
      return false;
    }
  }
  if (out.game.mode >= 0 && !out.sandbox.empty()) return error = "--mode and --sandbox exclude each other", false;
  if (!out.galleryDir.empty() && (out.game.mode >= 0 || !out.sandbox.empty() || !out.verifyFile.empty()))
    return error = "--gallery runs alone: no --mode, --sandbox or --verify", false;
  bool takeover = out.takeoverFrame >= 0;
  if ((takeover || !out.seeks.empty()) && out.verifyFile.empty()) return error = "--seek and --takeover go with --verify", false;
  if (!out.verifyFile.empty() && (out.game.mode >= 0 || !out.sandbox.empty()))
    return error = "--verify plays the replay alone: no --mode or --sandbox", false;
  if (!out.verifyFile.empty() && !takeover && (out.game.bot || out.recordSlot >= 0))
    return error = "--bot and --record go with --verify only after --takeover", false;
  if (takeover && !out.rehashFile.empty()) return error = "--rehash needs the replay watched to its end, not taken over", false;
  if ((out.game.mode == kSpellPractice) != (out.game.spell >= 0))
    return error = "--spell goes with --mode 5, and --mode 5 needs --spell", false;
  if (!out.rehashFile.empty() && out.verifyFile.empty()) return error = "--rehash goes with --verify", false;
  return true;
}

bool ParseInputScript(const std::string& text, std::vector<InputLine>& out, std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    if (size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::string frameText, list;
    // Blank and comment-only lines are skipped but still counted, so error messages give the line
    // number in the file.
    if (!(words >> frameText)) continue;
    InputLine line;
    if (!ToInt(frameText, line.frame) || !(words >> list)) {
      error = "line " + std::to_string(lineNo) + ": expected FRAME BUTTON,BUTTON,...";
      return false;
    }
    std::istringstream toks(list);
    std::string tok;
    while (std::getline(toks, tok, ',')) {
      if (!ParseToken(tok, line)) {
        error = "line " + std::to_string(lineNo) + ": unknown button '" + tok + "'";
        return false;
      }
    }
    out.push_back(line);
  }
  // Lines may come in any order; those for the same frame keep their order from the script.
  std::stable_sort(out.begin(), out.end(), [](const InputLine& a, const InputLine& b) { return a.frame < b.frame; });
  return true;
}

}  // namespace qv::sim
