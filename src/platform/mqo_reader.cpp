// Metasequoia text format: a header line, then chunks "Name ... {" ... "}". We read the
// Material and Object chunks (vertex and face lists) and step over every other chunk.
#include "platform/mqo_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace plat::detail {
namespace {

// Hands out trimmed, non-blank lines as views into text, which must outlive them. Because a
// returned line is never empty, callers can use line.back() without a check. number counts blank
// lines too, so error messages match the file.
struct Lines {
  std::string_view text;
  size_t pos = 0;
  int number = 0;

  bool Next(std::string_view& line) {
    while (pos < text.size()) {
      size_t end = text.find('\n', pos);
      if (end == std::string_view::npos) end = text.size();
      std::string_view raw = text.substr(pos, end - pos);
      // For a last line without a newline this lands one past the end, which the loop condition
      // treats as finished.
      pos = end + 1;
      ++number;
      size_t a = raw.find_first_not_of(" \t\r");
      if (a == std::string_view::npos) continue;
      size_t b = raw.find_last_not_of(" \t\r");
      line = raw.substr(a, b - a + 1);
      return true;
    }
    return false;
  }
};

// Thrown by Throw from any depth of the reader and caught in ParseMqo, which turns it into its
// false result.
struct Fail {
  std::string message;
};

[[noreturn]] void Throw(const Lines& in, const std::string& what) {
  throw Fail{"line " + std::to_string(in.number) + ": " + what};
}

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

void SkipSpaces(std::string_view s, size_t& i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
}

// A standard library without floating-point from_chars (the browser build's libc++) reads
// the number with strtof, from a terminated copy, which takes the same decimal text.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& v) {
#if __cpp_lib_to_chars >= 201611L
  return std::from_chars(first, last, v);
#else
  char text[64];
  size_t n = std::min(size_t(last - first), sizeof text - 1);
  std::memcpy(text, first, n);
  text[n] = 0;
  if (n == 0 || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0])))
    return {first, std::errc::invalid_argument};
  char* end = nullptr;
  float read = std::strtof(text, &end);
  if (end == text) return {first, std::errc::invalid_argument};
  v = read;
  return {first + (end - text), std::errc()};
#endif
}

bool ReadFloat(std::string_view s, size_t& i, float& v) {
  SkipSpaces(s, i);
  auto [p, ec] = FloatFromChars(s.data() + i, s.data() + s.size(), v);
  if (ec != std::errc()) return false;
  i = size_t(p - s.data());
  return true;
}

bool ReadInt(std::string_view s, size_t& i, long& v) {
  SkipSpaces(s, i);
  auto [p, ec] = std::from_chars(s.data() + i, s.data() + s.size(), v);
  if (ec != std::errc()) return false;
  i = size_t(p - s.data());
  return true;
}

// A quoted string starting at s[i]; i is left after the closing quote.
bool ReadQuoted(std::string_view s, size_t& i, std::string& out) {
  SkipSpaces(s, i);
  if (i >= s.size() || s[i] != '"') return false;
  size_t end = s.find('"', i + 1);
  if (end == std::string_view::npos) return false;
  out.assign(s.substr(i + 1, end - i - 1));
  i = end + 1;
  return true;
}

// The text inside "key(...)" (quotes honoured); false when the key is absent.
bool FindArgs(std::string_view s, std::string_view key, std::string_view& args) {
  size_t from = 0;
  while (true) {
    size_t k = s.find(key, from);
    if (k == std::string_view::npos) return false;
    size_t open = k + key.size();
    // Keeps a short key from matching the tail of a longer one: "V" is rejected inside "UV("
    // because a U precedes it. A closing bracket also counts as a boundary, so "V(0 1 2)M(0)"
    // yields both.
    bool wordStart = k == 0 || s[k - 1] == ' ' || s[k - 1] == '\t' || s[k - 1] == ')';
    if (wordStart && open < s.size() && s[open] == '(') {
      bool quoted = false;
      for (size_t j = open + 1; j < s.size(); ++j) {
        // A bracket inside quotes does not end the arguments, so tex("a(1).png") gives the whole
        // quoted name.
        if (s[j] == '"') quoted = !quoted;
        else if (s[j] == ')' && !quoted) {
          args = s.substr(open + 1, j - open - 1);
          return true;
        }
      }
      return false;
    }
    from = k + 1;
  }
}

// Reads n numbers in order and throws at the first that is absent or malformed; text after the
// last one is ignored.
void ReadFloats(const Lines& in, std::string_view args, float* out, int n, const char* what) {
  size_t i = 0;
  for (int k = 0; k < n; ++k)
    if (!ReadFloat(args, i, out[k])) Throw(in, std::string("bad ") + what);
}

long ChunkCount(const Lines& in, std::string_view line, std::string_view name) {
  // The caller has already matched name at the start of the line, so reading begins just past it:
  // "vertex 8 {" gives 8. The upper limit also bounds the reserve in ReadVertices.
  size_t i = name.size();
  long n = 0;
  if (!ReadInt(line, i, n) || n < 0 || n > 10000000) Throw(in, "bad count of " + std::string(name));
  SkipSpaces(line, i);
  if (i >= line.size() || line[i] != '{') Throw(in, std::string(name) + " without {");
  return n;
}

// Steps over a chunk whose opening line has just been read.
void SkipChunk(Lines& in) {
  // The opening brace is already consumed, hence 1. A brace opens a level only at the end of a
  // line and closes one only when alone on its line.
  int depth = 1;
  std::string_view line;
  while (depth > 0) {
    if (!in.Next(line)) Throw(in, "unterminated chunk");
    if (line.back() == '{') ++depth;
    else if (line == "}") --depth;
  }
}

void ReadMaterials(Lines& in, long count, MqoModel& m) {
  std::string_view line;
  for (long k = 0; k < count; ++k) {
    // A closing brace here means the list is shorter than its count; the check after the loop
    // catches a longer one. The vertex and face lists are tested the same way.
    if (!in.Next(line) || line == "}") Throw(in, "fewer materials than declared");
    MqoMaterial mat;
    size_t i = 0;
    if (!ReadQuoted(line, i, mat.name)) Throw(in, "material without a name");
    // The search starts after the quoted name, so a material name that looks like a key is not
    // taken for one. Absent keys leave the MqoMaterial defaults.
    std::string_view rest = line.substr(i), args;
    if (FindArgs(rest, "col", args)) ReadFloats(in, args, mat.col, 4, "col");
    // The two arrays are paired by position, so a new key needs an entry at the same place in
    // both, and a larger loop bound.
    float* scalars[] = {&mat.dif, &mat.amb, &mat.emi, &mat.spc, &mat.power};
    const char* keys[] = {"dif", "amb", "emi", "spc", "power"};
    for (int s = 0; s < 5; ++s)
      if (FindArgs(rest, keys[s], args)) ReadFloats(in, args, scalars[s], 1, keys[s]);
    if (FindArgs(rest, "tex", args)) {
      size_t j = 0;
      if (!ReadQuoted(args, j, mat.texture)) Throw(in, "bad tex");
    }
    // A face's material number is the position in this list. AddFace checks it against what has
    // been read so far, so the Material chunk must come before the faces that use it.
    m.materials.push_back(std::move(mat));
  }
  if (!in.Next(line) || line != "}") Throw(in, "more materials than declared");
}

void ReadVertices(Lines& in, long count, std::vector<float>& v) {
  std::string_view line;
  v.reserve(size_t(count) * 3);
  for (long k = 0; k < count; ++k) {
    if (!in.Next(line) || line == "}") Throw(in, "fewer vertices than declared");
    float p[3];
    ReadFloats(in, line, p, 3, "vertex");
    v.insert(v.end(), p, p + 3);
  }
  if (!in.Next(line) || line != "}") Throw(in, "more vertices than declared");
}

void AddFace(const Lines& in, std::string_view line, const std::vector<float>& verts, MqoModel& m) {
  size_t i = 0;
  long n = 0;
  // The limit of 64 is what keeps idx[64] and uv[128] (two values per corner) within bounds.
  if (!ReadInt(line, i, n) || n < 1 || n > 64) Throw(in, "bad face size");
  std::string_view rest = line.substr(i), args;
  if (!FindArgs(rest, "V", args)) Throw(in, "face without V(...)");
  long idx[64];
  size_t j = 0;
  long vertexCount = long(verts.size() / 3);
  for (long k = 0; k < n; ++k)
    if (!ReadInt(args, j, idx[k]) || idx[k] < 0 || idx[k] >= vertexCount) Throw(in, "face vertex out of range");
  long material = -1;
  if (FindArgs(rest, "M", args)) {
    j = 0;
    if (!ReadInt(args, j, material) || material < -1 || material >= long(m.materials.size()))
      Throw(in, "face material out of range");
  }
  // Zeroed so that a face without UV(...) gets 0, 0 at each corner.
  float uv[128] = {};
  if (FindArgs(rest, "UV", args)) ReadFloats(in, args, uv, int(n) * 2, "UV");
  // Placed after the checks, so a malformed point or line still fails the whole file.
  if (n < 3) return;  // points and lines are editing aids, never drawn
  // A fan keeps Metasequoia's winding; quads become (0 1 2) and (0 2 3).
  for (long k = 1; k + 1 < n; ++k) {
    MqoTriangle t;
    t.material = int(material);
    // Each step shares corner 0, giving n - 2 triangles: five corners make (0 1 2), (0 2 3) and (0
    // 3 4).
    const long corner[3] = {0, k, k + 1};
    for (int c = 0; c < 3; ++c) {
      const float* p = &verts[size_t(idx[corner[c]]) * 3];
      t.c[c] = {{p[0], p[1], p[2]}, {uv[corner[c] * 2], uv[corner[c] * 2 + 1]}};
    }
    m.triangles.push_back(t);
  }
}

void ReadObject(Lines& in, MqoModel& m) {
  // Face indices are relative to their own object, so the vertex list starts empty for each one.
  std::vector<float> verts;
  bool visible = true, haveVerts = false;
  // Marks where this object's triangles begin, so they can be cut off at the end if it is hidden;
  // visibility is applied only after the whole chunk is read.
  size_t before = m.triangles.size();
  std::string_view line;
  while (true) {
    if (!in.Next(line)) Throw(in, "unterminated Object");
    if (line == "}") break;
    if (StartsWith(line, "visible")) {
      // 7 is the length of "visible". A value of 0 hides the object; any other value, or none that
      // can be read, leaves it shown.
      size_t i = 7;
      long v = 15;
      if (ReadInt(line, i, v)) visible = v != 0;
    } else if (StartsWith(line, "vertex ") && line.back() == '{') {
      ReadVertices(in, ChunkCount(in, line, "vertex"), verts);
      haveVerts = true;
    } else if (StartsWith(line, "face ") && line.back() == '{') {
      if (!haveVerts) Throw(in, "face list before vertex list");
      // Taken before the loop because line is reused for each face.
      long n = ChunkCount(in, line, "face");
      for (long k = 0; k < n; ++k) {
        if (!in.Next(line) || line == "}") Throw(in, "fewer faces than declared");
        AddFace(in, line, verts, m);
      }
      if (!in.Next(line) || line != "}") Throw(in, "more faces than declared");
    } else if (line.back() == '{') {
      SkipChunk(in);
    }
  }
  if (!visible) m.triangles.resize(before);  // hidden objects are editing layers
}

}  // namespace

bool ParseMqo(std::string_view text, MqoModel& out, std::string& error) {
  // Clears whatever a reused model held before, as the readers only append.
  out = MqoModel{};
  Lines in{text};
  try {
    std::string_view line;
    if (!in.Next(line) || !StartsWith(line, "Metasequoia Document")) Throw(in, "not a Metasequoia document");
    bool ended = false;
    while (!ended && in.Next(line)) {
      if (StartsWith(line, "Eof")) ended = true;
      else if (StartsWith(line, "Material ") && line.back() == '{') ReadMaterials(in, ChunkCount(in, line, "Material"), out);
      else if (StartsWith(line, "Object ") && line.back() == '{') ReadObject(in, out);
      else if (line.back() == '{') SkipChunk(in);
    }
    // Without the Eof line the text is taken as cut short and rejected, even if every chunk so far
    // was complete.
    if (!ended) Throw(in, "missing Eof");
  } catch (const Fail& f) {
    out = MqoModel{};
    error = f.message;
    return false;
  }
  return true;
}

}  // namespace plat::detail
