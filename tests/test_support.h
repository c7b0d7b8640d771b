// Helpers shared by the tests.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace qv {

// Runs the simulator with `args`, its standard output into `output` when given; returns its
// exit status. GL runs leave Mesa allocations LeakSanitizer cannot name: no leak checks there.
inline int RunSim(const std::string& args, std::string* output = nullptr) {
  std::string cmd = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 " + std::string(QV_SIM_PATH) + " " + args +
                    " 2>/dev/null";
  FILE* out = popen(cmd.c_str(), "r");
  if (!out) return -1;
  char buf[512];
  while (std::fgets(buf, sizeof buf, out))
    if (output) *output += buf;
  return pclose(out);
}

// A fresh folder removed at the end of the test.
struct TempDir {
  std::string path;
  TempDir() {
    char tmpl[] = "/tmp/qv-test-XXXXXX";
    path = mkdtemp(tmpl) ? tmpl : "/tmp";
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
};

}  // namespace qv
