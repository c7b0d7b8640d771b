#include "lang/format_pattern.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace lang {
namespace {

constexpr std::string_view kFlags = "-+ #0";
constexpr std::string_view kLengths = "hlLqjzt";
constexpr std::string_view kConversions = "diuxfs";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// How long the head of `s` may be as the value of a directive: the longest run of the
// characters that conversion prints (a number's sign, digits and point; any text for %s).
size_t LongestValue(char conversion, std::string_view s) {
  if (conversion == 's') return s.size();
  size_t n = 0;
  while (n < s.size() && s[n] == ' ') ++n;  // a width pads with spaces
  if (n < s.size() && (s[n] == '-' || s[n] == '+')) ++n;
  for (; n < s.size(); ++n) {
    char c = s[n];
    bool ok = IsDigit(c) || (conversion == 'x' && std::isxdigit(static_cast<unsigned char>(c))) ||
              (conversion == 'f' && c == '.');
    if (!ok) break;
  }
  return n;
}

bool ValueFits(char conversion, std::string_view v) {
  if (v.empty()) return false;
  if (conversion == 's') return true;
  for (char c : v)
    if (std::isxdigit(static_cast<unsigned char>(c)) || IsDigit(c)) return true;
  return false;  // a sign or spaces alone are not a number
}

}  // namespace

std::optional<FormatPattern> FormatPattern::Parse(std::string_view format) {
  FormatPattern p;
  std::string literal;
  int next = 0;
  bool any = false;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      literal += format[i];
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      literal += '%';
      ++i;
      continue;
    }
    size_t j = i + 1;
    int argument = next;
    size_t digits = j;
    while (digits < format.size() && IsDigit(format[digits])) ++digits;
    if (digits > j && digits < format.size() && format[digits] == '$') {
      argument = std::atoi(std::string(format.substr(j, digits - j)).c_str()) - 1;
      if (argument < 0) return std::nullopt;
      j = digits + 1;
    }
    std::string spec = "%";
    while (j < format.size() && kFlags.find(format[j]) != std::string_view::npos) spec += format[j++];
    while (j < format.size() && IsDigit(format[j])) spec += format[j++];
    if (j < format.size() && format[j] == '.') {
      spec += format[j++];
      while (j < format.size() && IsDigit(format[j])) spec += format[j++];
    }
    while (j < format.size() && kLengths.find(format[j]) != std::string_view::npos) ++j;  // values are re-read wide
    if (j >= format.size() || kConversions.find(format[j]) == std::string_view::npos) return std::nullopt;
    if (!literal.empty()) p.pieces_.push_back(Piece{std::move(literal)});
    literal.clear();
    p.pieces_.push_back(Piece{spec, format[j], argument});
    next = argument + 1;
    any = true;
    i = j;
  }
  if (!literal.empty()) p.pieces_.push_back(Piece{std::move(literal)});
  if (!any) return std::nullopt;
  return p;
}

bool FormatPattern::MatchFrom(size_t piece, std::string_view rest, std::vector<std::string>& values) const {
  if (piece == pieces_.size()) return rest.empty();
  const Piece& p = pieces_[piece];
  if (p.conversion == 0) {
    if (!rest.starts_with(p.literal)) return false;
    return MatchFrom(piece + 1, rest.substr(p.literal.size()), values);
  }
  // A value as long as the text after it lets it be; %s takes the shortest, numbers the longest.
  size_t longest = LongestValue(p.conversion, rest);
  for (size_t k = 0; k < longest; ++k) {
    size_t len = p.conversion == 's' ? k + 1 : longest - k;
    std::string_view v = rest.substr(0, len);
    if (!ValueFits(p.conversion, v)) continue;
    values.emplace_back(v);
    if (MatchFrom(piece + 1, rest.substr(len), values)) return true;
    values.pop_back();
  }
  return false;
}

bool FormatPattern::Match(std::string_view text, std::vector<std::string>& values) const {
  values.clear();
  return MatchFrom(0, text, values);
}

std::string FormatPattern::Render(const std::vector<std::string>& values) const {
  std::string out;
  for (const Piece& p : pieces_) {
    if (p.conversion == 0) {
      out += p.literal;
      continue;
    }
    if (p.argument >= int(values.size())) continue;
    const std::string& v = values[size_t(p.argument)];
    char buf[128];
    int n = 0;
    switch (p.conversion) {
      case 'd':
      case 'i':
        n = std::snprintf(buf, sizeof buf, (p.literal + "lld").c_str(), std::strtoll(v.c_str(), nullptr, 10));
        break;
      case 'u':
        n = std::snprintf(buf, sizeof buf, (p.literal + "llu").c_str(), std::strtoull(v.c_str(), nullptr, 10));
        break;
      case 'x':
        n = std::snprintf(buf, sizeof buf, (p.literal + "llx").c_str(), std::strtoull(v.c_str(), nullptr, 16));
        break;
      case 'f':
        n = std::snprintf(buf, sizeof buf, (p.literal + "f").c_str(), std::strtod(v.c_str(), nullptr));
        break;
      default:
        out += v;  // text stays as it was drawn, whatever width the translation asks
        continue;
    }
    if (n > 0) out.append(buf, std::min(size_t(n), sizeof buf - 1));
  }
  return out;
}

int FormatPattern::DirectiveCount() const {
  int n = 0;
  for (const Piece& p : pieces_) n += p.conversion != 0;
  return n;
}

bool FormatPattern::IsTextValue(size_t index) const {
  for (const Piece& p : pieces_)
    if (p.conversion != 0 && index-- == 0) return p.conversion == 's';
  return false;
}

size_t FormatPattern::LiteralLength() const {
  size_t n = 0;
  for (const Piece& p : pieces_) n += p.conversion == 0 ? p.literal.size() : 0;
  return n;
}

}  // namespace lang
