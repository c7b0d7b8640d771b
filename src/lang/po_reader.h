// A reader of gettext PO files: the entries a translator's tool writes (msgid, msgstr,
// continued strings, comments and flags). Plural forms and contexts are read past: the game's
// texts use neither.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lang {

struct PoEntry {
  std::string msgid;
  std::string msgstr;
  bool fuzzy = false;
};

struct PoReadResult {
  std::vector<PoEntry> entries;  // header and contexted entries left out
  std::vector<std::string> problems;  // "line N: what" for every line that could not be read
};

// Reads as much of the text as makes sense: a damaged line is reported and skipped, and the
// entry it belonged to is dropped, so one bad entry never costs the others.
PoReadResult ReadPo(std::string_view text);

}  // namespace lang
