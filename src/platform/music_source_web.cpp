// The page's music: the data package leaves the pieces out (they are most of its size), and
// its music table (web/stage_data.sh) gives each piece's rate and length, which the game
// needs from the start. A piece's bytes are fetched from beside the page when it first plays.
// A piece in the file system (the simulator under node reads the data folder) is used as
// the desktop uses it.
#include <emscripten.h>
#include <emscripten/wget.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <vector>

#include "platform/files.h"
#include "platform/music_source.h"

namespace plat::detail {

namespace {

constexpr const char* kTable = "data\\music_table.txt";

struct TableRow {
  std::string name;  // as served beside the page, under data/
  int rate = 0;
  int64_t length = 0;
};

// "data\\BGM\\X.ogg", "BGM/x.ogg" and the like, as the table's key: data files are matched
// without regard to case.
std::string KeyOf(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (path.rfind("data/", 0) == 0) path.erase(0, 5);
  return path;
}

// Lines of "NAME<tab>RATE<tab>LENGTH", the name relative to the data folder.
std::map<std::string, TableRow> ReadTable() {
  std::map<std::string, TableRow> table;
  std::vector<uint8_t> bytes;
  if (!ReadDataFile(kTable, bytes)) return table;
  std::istringstream lines(std::string(bytes.begin(), bytes.end()));
  std::string line;
  while (std::getline(lines, line)) {
    size_t tab1 = line.find('\t'), tab2 = line.rfind('\t');
    if (tab1 == std::string::npos || tab2 == tab1) continue;
    TableRow row{line.substr(0, tab1), std::atoi(line.c_str() + tab1 + 1),
                 std::atoll(line.c_str() + tab2 + 1)};
    if (row.rate > 0 && row.length > 0) table[KeyOf(row.name)] = row;
  }
  return table;
}

const TableRow* Row(const std::string& dataPath) {
  static const std::map<std::string, TableRow> table = ReadTable();
  auto it = table.find(KeyOf(dataPath));
  return it == table.end() ? nullptr : &it->second;
}

// The piece's address beside the page; names may hold spaces.
std::string UrlOf(const std::string& name) {
  std::string url = "data/";
  for (unsigned char c : name) {
    if (std::isalnum(c) || std::strchr("/-._~", c)) {
      url += char(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      url += hex;
    }
  }
  return url;
}

void Arrived(unsigned, void* arg, void* data, unsigned size) {
  std::unique_ptr<MusicArrival> arrived(static_cast<MusicArrival*>(arg));
  const auto* bytes = static_cast<const uint8_t*>(data);
  (*arrived)(MusicFile::Hold(std::vector<uint8_t>(bytes, bytes + size)), "");
}

void Failed(unsigned, void* arg, int status, const char* text) {
  std::unique_ptr<MusicArrival> arrived(static_cast<MusicArrival*>(arg));
  std::string why = status ? "HTTP " + std::to_string(status) : "no answer";
  if (text && *text) why += std::string(" ") + text;
  (*arrived)(nullptr, why);
}

}  // namespace

FoundMusic FindMusic(const std::string& dataPath) {
  FoundMusic found;
  found.file = MusicFile::OfDataFile(dataPath);
  found.found = found.file != nullptr;
  if (found.found) return found;
  if (const TableRow* row = Row(dataPath)) {
    found.found = true;
    found.rate = row->rate;
    found.length = row->length;
  }
  return found;
}

void FetchMusic(const std::string& dataPath, MusicArrival arrived) {
  const TableRow* row = Row(dataPath);
  if (!row) {
    arrived(nullptr, "not in the page's music table");
    return;
  }
  // The fetch answers from the browser's event loop, between two of the game's frames.
  emscripten_async_wget2_data(UrlOf(row->name).c_str(), "GET", "", new MusicArrival(std::move(arrived)), 1,
                              Arrived, Failed, nullptr);
}

}  // namespace plat::detail
