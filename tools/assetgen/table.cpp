/*
 * Reads the content table into Row records, and gives lookups with fallbacks over what each row
 * stored. ReadTable trims a line, splits it on '|', checks the two size fields, then splits the
 * painter field into name and parameters and the last field into texts. It stops at the first
 * malformed line, with the rows before it already in the caller's vector.
 */
#include "table.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace assetgen {
namespace {

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Empty fields are kept so positions hold: "a||b" gives three fields, and an empty string gives
// one.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(Trim(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(Trim(cur));
  return out;
}

// "\n" written in the table becomes a line break.
std::string LineBreaks(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

bool ParsePair(const std::string& s, int& a, int& b) {
  // A "-" leaves both numbers as they were, so a model row keeps Row's defaults of a 0x0 cell and
  // a 1x1 grid.
  if (s == "-") return true;
  return std::sscanf(s.c_str(), "%dx%d", &a, &b) == 2 && a > 0 && b > 0;
}

}  // namespace

int Row::Cells() const { return int(Num("cells", cols * rows)); }

std::string Row::Param(const std::string& key, const std::string& fallback) const {
  auto it = params.find(key);
  return it == params.end() ? fallback : it->second;
}

double Row::Num(const std::string& key, double fallback) const {
  auto it = params.find(key);
  // A present value that is not a number reads as 0, not as the fallback.
  return it == params.end() ? fallback : std::atof(it->second.c_str());
}

std::string Row::Text(size_t i) const { return i < texts.size() ? texts[i] : std::string(); }

bool ReadTable(const std::string& file, std::vector<Row>& rows, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file;
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    std::vector<std::string> f = Split(t, '|');
    Row r;
    r.line = number;
    if (f.size() < 5 || !ParsePair(f[1], r.cellW, r.cellH) || !ParsePair(f[2], r.cols, r.rows)) {
      error = file;
      error += ':';
      error += std::to_string(number);
      error += ": expected path | cell | grid | painter | shows [| texts]";
      return false;
    }
    r.path = f[0];
    std::istringstream words(f[3]);
    words >> r.painter;
    for (std::string w; words >> w;) {
      size_t eq = w.find('=');
      // A word without '=' is a flag stored as "1"; a repeated key keeps its last value.
      std::string key = w.substr(0, eq), value = eq == std::string::npos ? std::string(1, '1') : w.substr(eq + 1);
      r.params[key] = value;
    }
    r.shows = f[4];
    if (f.size() > 5 && !f[5].empty() && f[5] != "-") r.texts = Split(f[5], ';');
    for (std::string& s : r.texts) s = LineBreaks(s);
    rows.push_back(std::move(r));
  }
  return true;
}

}  // namespace assetgen
