// Helpers shared by the tests.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace qv {

// Runs the simulator with `args`, its standard output (and its error output too, with
// `withErrors`) into `output` when given; returns its exit code, -1 when it did not exit.
// GL runs leave Mesa allocations LeakSanitizer cannot name: no leak checks there.
inline int RunSim(const std::string& args, std::string* output = nullptr, bool withErrors = false) {
  std::string cmd = "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 " + std::string(QV_SIM_PATH) + " " + args +
                    (withErrors ? " 2>&1" : " 2>/dev/null");
  FILE* out = popen(cmd.c_str(), "r");
  if (!out) return -1;
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, out))
    if (output) output->append(buf, n);
  int status = pclose(out);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
