#include "lang/po_reader.h"

#include <optional>

namespace lang {
namespace {

enum class Field { None, Id, Plural, Str, Context, Skipped };

struct EntryBuilder {
  PoEntry entry;
  Field field = Field::None;
  bool hasId = false, hasStr = false, hasContext = false, broken = false;
  bool fuzzyFlag = false;  // from the comments before the entry
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A C string literal with its quotes, as PO writes it; nothing when it is malformed.
std::optional<std::string> Unquote(std::string_view s) {
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::nullopt;
  s = s.substr(1, s.size() - 2);
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') return std::nullopt;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (++i >= s.size()) return std::nullopt;
    switch (char e = s[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'a': out += '\a'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'v': out += '\v'; break;
      case '\\': case '"': case '\'': case '?': out += e; break;
      case 'x': {
        int v = 0, n = 0;
        while (i + 1 < s.size() && HexValue(s[i + 1]) >= 0 && n < 2) v = v * 16 + HexValue(s[++i]), ++n;
        if (n == 0) return std::nullopt;
        out += char(v);
        break;
      }
      default: {
        if (e < '0' || e > '7') return std::nullopt;
        int v = e - '0', n = 1;
        while (i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7' && n < 3) v = v * 8 + (s[++i] - '0'), ++n;
        out += char(v);
      }
    }
  }
  return out;
}

// Appends a string to the field being read.
void AddToField(EntryBuilder& b, const std::string& text) {
  switch (b.field) {
    case Field::Id: b.entry.msgid += text; break;
    case Field::Str: b.entry.msgstr += text; break;
    default: break;  // plural ids, later plural forms and contexts are not kept
  }
}

void Finish(EntryBuilder& b, PoReadResult& out) {
  if (b.hasId && b.hasStr && !b.broken && !b.hasContext && !b.entry.msgid.empty()) {
    b.entry.fuzzy = b.fuzzyFlag;
    out.entries.push_back(std::move(b.entry));
  }
  b = EntryBuilder{};
}

// The keyword at the start of a line and what follows it.
bool SplitKeyword(std::string_view line, std::string_view& keyword, std::string_view& rest) {
  size_t end = line.find_first_of(" \t");
  if (end == std::string_view::npos) return false;
  keyword = line.substr(0, end);
  rest = Trim(line.substr(end));
  return true;
}

}  // namespace

PoReadResult ReadPo(std::string_view text) {
  PoReadResult out;
  EntryBuilder b;
  int lineNo = 0;
  auto problem = [&](const char* what) {
    out.problems.push_back("line " + std::to_string(lineNo) + ": " + what);
    if (b.hasId || b.hasContext) b.broken = true;
  };
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = Trim(text.substr(0, nl));
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++lineNo;
    if (line.empty()) continue;
    if (line.front() == '#') {
      // A comment after an entry's strings starts the next entry.
      if (b.hasStr) Finish(b, out);
      if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) b.fuzzyFlag = true;
      continue;
    }
    if (line.front() == '"') {
      std::optional<std::string> s = Unquote(line);
      if (!s) problem("a string that is not closed or has a bad escape");
      else if (b.field == Field::None) problem("a string with no keyword before it");
      else AddToField(b, *s);
      continue;
    }
    std::string_view keyword, rest;
    if (!SplitKeyword(line, keyword, rest)) {
      problem("a line that is neither a keyword, a string nor a comment");
      continue;
    }
    Field field = Field::None;
    if (keyword == "msgctxt") field = Field::Context;
    else if (keyword == "msgid") field = Field::Id;
    else if (keyword == "msgid_plural") field = Field::Plural;
    else if (keyword == "msgstr" || keyword == "msgstr[0]") field = Field::Str;
    else if (keyword.starts_with("msgstr[")) field = Field::Skipped;
    else {
      problem("an unknown keyword");
      continue;
    }
    // A new msgctxt or msgid after a complete entry starts the next one.
    if ((field == Field::Context || field == Field::Id) && (b.hasStr || (field == Field::Id && b.hasId)))
      Finish(b, out);
    if (field == Field::Context) b.hasContext = true;
    if (field == Field::Id) b.hasId = true;
    if (field == Field::Str) {
      if (!b.hasId) problem("a msgstr with no msgid");
      b.hasStr = true;
    }
    b.field = field;
    std::optional<std::string> s = Unquote(rest);
    if (!s) problem("a string that is not closed or has a bad escape");
    else AddToField(b, *s);
  }
  Finish(b, out);
  return out;
}

}  // namespace lang
