#include "lang/catalogue.h"

#include <algorithm>

#include "lang/po_reader.h"
#include "lang/scripts.h"

namespace lang {
namespace {

constexpr size_t kBuiltTextsKept = 4096;

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void Catalogue::Load(std::string_view poText, std::vector<std::string>& problems) {
  PoReadResult read = ReadPo(poText);
  problems.insert(problems.end(), read.problems.begin(), read.problems.end());
  for (const PoEntry& e : read.entries)
    if (!e.fuzzy && !e.msgstr.empty()) Add(e.msgid, e.msgstr, problems);
}

void Catalogue::Add(const std::string& original, const std::string& translation, std::vector<std::string>& problems) {
  built_.clear();
  std::optional<FormatPattern> from = FormatPattern::Parse(original);
  if (!from || from->LiteralLength() == 0) {
    exact_[original] = translation;
    longestOriginal_ = std::max(longestOriginal_, original.size());
    return;
  }
  std::optional<FormatPattern> to = FormatPattern::Parse(translation);
  if (!to || to->DirectiveCount() != from->DirectiveCount()) {
    problems.push_back("the translation of \"" + original + "\" does not keep its numbers");
    return;
  }
  auto at = std::find_if(patterns_.begin(), patterns_.end(),
                         [&](const auto& p) { return p.first.LiteralLength() < from->LiteralLength(); });
  patterns_.insert(at, {std::move(*from), std::move(*to)});
}

void Catalogue::Clear() {
  exact_.clear();
  patterns_.clear();
  built_.clear();
  longestOriginal_ = 0;
}

bool Catalogue::TranslateByPattern(std::string_view text, std::string& out) const {
  std::vector<std::string> values;
  for (const auto& [from, to] : patterns_) {
    if (!from.Match(text, values)) continue;
    // A text put into a pattern ("■战历　～%s～" with a difficulty) is translated too.
    for (size_t i = 0; i < values.size(); ++i) {
      if (!from.IsTextValue(i)) continue;
      std::string value;
      if (auto it = exact_.find(values[i]); it != exact_.end()) values[i] = it->second;
      else if (TranslateByPieces(values[i], value, false)) values[i] = value;
    }
    out = to.Render(values);
    return true;
  }
  return false;
}

size_t Catalogue::LongestKnownAt(std::string_view rest, const std::string** translation) const {
  for (size_t len = std::min(rest.size(), longestOriginal_); len > 0; --len) {
    if (len < rest.size() && IsContinuationByte(rest[len])) continue;
    auto it = exact_.find(rest.substr(0, len));
    if (it == exact_.end()) continue;
    *translation = &it->second;
    return len;
  }
  return 0;
}

bool Catalogue::TranslateByPieces(std::string_view text, std::string& out, bool patternTail) const {
  if (!HasChineseOrJapanese(text)) return false;  // names, numbers and marks: nothing to translate
  out.clear();
  for (size_t i = 0; i < text.size();) {
    const std::string* translation = nullptr;
    if (size_t len = LongestKnownAt(text.substr(i), &translation)) {
      out += *translation;
      i += len;
      continue;
    }
    // A label and a text built with numbers ("保存日期　　　" and a date).
    std::string tail;
    if (patternTail && TranslateByPattern(text.substr(i), tail)) {
      out += tail;
      return true;
    }
    size_t len = 1;
    while (i + len < text.size() && IsContinuationByte(text[i + len])) ++len;
    std::string_view c = text.substr(i, len);
    if (HasChineseOrJapanese(c)) return false;  // a word the catalogue does not know
    out += c;
    i += len;
  }
  return true;
}

std::string_view Catalogue::Translate(std::string_view text) {
  if (text.empty() || IsAscii(text)) return text;
  if (auto it = exact_.find(text); it != exact_.end()) return it->second;
  if (auto it = built_.find(text); it != built_.end()) return it->second;
  if (built_.size() >= kBuiltTextsKept) built_.clear();
  std::string out;
  if (!TranslateByPattern(text, out) && !TranslateByPieces(text, out, true)) out = text;
  return built_.emplace(std::string(text), std::move(out)).first->second;
}

}  // namespace lang
