#include "platform/files.h"

#include <fcntl.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <strings.h>

#include "platform/files_host.h"

namespace plat {
namespace {

// Files are read ahead on other threads too (read_ahead.h): the roots and the cache are
// shared, and never destroyed, as such a thread may still be reading when the program ends.
std::vector<std::string>& g_roots = *new std::vector<std::string>;
// data path -> real path ("" when absent)
std::map<std::string, std::string>& g_resolved = *new std::map<std::string, std::string>;
std::mutex& g_resolving = *new std::mutex;

std::vector<std::string> DefaultRoots() {
  std::string exeDir = ExecutableDir();
  return {"data", exeDir + "/data", exeDir + "/" + QV_DATA_FROM_BIN};
}

const std::vector<std::string>& Roots() {
  // An empty list stands for the defaults, which is how SetDataRoots with no roots restores them.
  if (g_roots.empty()) g_roots = DefaultRoots();
  return g_roots;
}

std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : path) {
    if (c == '/' || c == '\\') {
      // Empty parts are dropped, so leading and doubled separators do not matter:
      // "data\\img//X.png" gives data, img, X.png.
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

bool IsDir(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Finds `name` in `dir`, exactly or ignoring case; empty when absent.
std::string FindEntry(const std::string& dir, const std::string& name) {
  std::string exact = dir + "/" + name;
  // Trying the exact name first avoids scanning the folder, and lets it win over an entry that
  // differs only in case.
  if (access(exact.c_str(), F_OK) == 0) return exact;
  DIR* d = opendir(dir.c_str());
  if (!d) return {};
  std::string found;
  while (dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, name.c_str()) == 0) {
      found = dir + "/" + e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

std::string ResolveUnder(const std::string& root, const std::vector<std::string>& parts,
                         size_t first) {
  if (!IsDir(root)) return {};
  std::string cur = root;
  for (size_t i = first; i < parts.size(); ++i) {
    if (parts[i] == "." ) continue;
    if (parts[i] == "..") return {};  // data paths never leave the data folder
    cur = FindEntry(cur, parts[i]);
    if (cur.empty()) return {};
  }
  // A folder does not count as a data file, so the search goes on to the next root.
  return IsDir(cur) ? std::string{} : cur;
}

}  // namespace

void SetDataRoots(const std::vector<std::string>& roots) {
  std::lock_guard<std::mutex> hold(g_resolving);
  g_roots = roots;
  g_resolved.clear();
}

std::string ResolveDataPath(std::string_view dataPath) {
  std::lock_guard<std::mutex> hold(g_resolving);
  std::string key(dataPath);
  if (auto it = g_resolved.find(key); it != g_resolved.end()) return it->second;
  std::vector<std::string> parts = SplitPath(dataPath);
  size_t first = (!parts.empty() && strcasecmp(parts[0].c_str(), "data") == 0) ? 1 : 0;
  std::string real;
  for (const std::string& root : Roots()) {
    real = ResolveUnder(root, parts, first);
    if (!real.empty()) break;
  }
  g_resolved[key] = real;
  return real;
}

ReadOutcome ReadFileUpTo(const std::string& path, std::vector<uint8_t>& out, size_t most) {
  out.clear();
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ReadOutcome::kMissing : ReadOutcome::kFailed;
  struct stat st{};
  bool sized = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ReadOutcome outcome = ReadOutcome::kRead;
  if (sized && uint64_t(st.st_size) > most) outcome = ReadOutcome::kTooLarge;
  // What is not a plain file (a pipe, a device) is read only as far as the bound, and one
  // byte more to tell that it goes on.
  uint8_t buf[65536];
  while (outcome == ReadOutcome::kRead) {
    size_t room = most - out.size() + 1;
    ssize_t n = read(fd, buf, std::min(sizeof buf, room));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) outcome = ReadOutcome::kFailed;
    if (n <= 0) break;
    out.insert(out.end(), buf, buf + n);
    if (out.size() > most) outcome = ReadOutcome::kTooLarge;
  }
  close(fd);
  if (outcome != ReadOutcome::kRead) out.clear();
  return outcome;
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& out, size_t most) {
  return ReadFileUpTo(path, out, most) == ReadOutcome::kRead;
}

bool ReadDataFile(std::string_view dataPath, std::vector<uint8_t>& out) {
  std::string real = ResolveDataPath(dataPath);
  if (real.empty()) {
    out.clear();
    return false;
  }
  return ReadFile(real, out, kMostDataFileBytes);
}

namespace {

constexpr const char* kTempMark = ".tmp.";
constexpr size_t kTempSuffixLength = 6;  // mkostemp's XXXXXX
constexpr std::string_view kOldTempMark = ".tmp";
// Temporaries a running save may still be writing are younger than this.
constexpr int kStaleTempSeconds = 60;

bool WriteAll(int fd, const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  while (size > 0) {
    ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= size_t(n);
  }
  return true;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, const void* data, size_t size) {
  // A name of its own for every save: a leftover of an interrupted one (even a folder of
  // that name) never stands in the way.
  std::string tmp = path + kTempMark + std::string(kTempSuffixLength, 'X');
  int fd = mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, data, size) && fchmod(fd, 0644) == 0;
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return detail::MakeWriteDurable(path);
}

void ClearStaleTemporaries(const std::string& folder) {
  DIR* d = opendir(folder.c_str());
  if (!d) return;
  time_t now = time(nullptr);
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    size_t mark = name.rfind(kTempMark);
    bool ours = mark != std::string::npos && name.size() == mark + std::strlen(kTempMark) + kTempSuffixLength;
    bool older = name.size() > kOldTempMark.size() && name.ends_with(kOldTempMark);  // an earlier build's name
    if (!ours && !older) continue;
    std::string path = folder + "/" + name;
    struct stat st{};
    if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime > kStaleTempSeconds)
      std::remove(path.c_str());
  }
  closedir(d);
}

bool MakeDir(const std::string& path) {
  return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

bool MakeDirs(const std::string& path, unsigned mode) {
  // The search starts at 1 to pass over the root slash: "/a/b/c" makes /a, then /a/b, and the last
  // part below.
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    std::string parent = path.substr(0, slash);
    if (mkdir(parent.c_str(), mode) != 0 && errno != EEXIST) return false;
  }
  if (mkdir(path.c_str(), mode) != 0 && errno != EEXIST) return false;
  // mkdir also reports EEXIST when a plain file has the name, so the folder is checked and errno
  // set for the caller.
  if (IsDir(path)) return true;
  errno = ENOTDIR;
  return false;
}

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

}  // namespace plat
