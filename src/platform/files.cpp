#include "platform/files.h"

#include <fcntl.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>
#include <strings.h>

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
  if (g_roots.empty()) g_roots = DefaultRoots();
  return g_roots;
}

std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : path) {
    if (c == '/' || c == '\\') {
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

bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
  out.clear();
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

bool ReadDataFile(std::string_view dataPath, std::vector<uint8_t>& out) {
  std::string real = ResolveDataPath(dataPath);
  if (real.empty()) {
    out.clear();
    return false;
  }
  return ReadFile(real, out);
}

namespace {

// The rename is on disk only once the folder holding it is: without this a power cut can
// still lose the new file.
bool SyncFolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  bool ok = fsync(fd) == 0;
  close(fd);
  return ok;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, const void* data, size_t size) {
  std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(data, 1, size, f) == size;
  ok = (std::fflush(f) == 0) && ok;
  ok = (fsync(fileno(f)) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return SyncFolderOf(path);
}

bool MakeDir(const std::string& path) {
  return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

bool MakeDirs(const std::string& path, unsigned mode) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    std::string parent = path.substr(0, slash);
    if (mkdir(parent.c_str(), mode) != 0 && errno != EEXIST) return false;
  }
  if (mkdir(path.c_str(), mode) != 0 && errno != EEXIST) return false;
  if (IsDir(path)) return true;
  errno = ENOTDIR;
  return false;
}

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::string ExecutableDir() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string p(buf, size_t(n));
  size_t slash = p.rfind('/');
  return slash == std::string::npos ? "." : p.substr(0, slash);
}

}  // namespace plat
