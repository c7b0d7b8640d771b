// qv_audiogen: synthesises the game's sound effects (data/SE/*.wav) and composes its music
// (data/BGM/*.ogg). Usage: qv_audiogen --out DIR [--jobs N] [--only NAME]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "arrange.h"
#include "effects.h"
#include "master.h"
#include "writers.h"

namespace {

// One output file to make. Worker threads call run concurrently, so it may write only to its own
// report and its own file; it returns whether the write succeeded.
struct Job {
  std::string name;
  std::function<bool(std::string& report)> run;
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::vector<Job> MakeJobs(const std::string& out, const std::string& only) {
  std::vector<Job> jobs;
  for (const ag::Effect& e : ag::Effects()) {
    if (!only.empty() && only != e.name) continue;
    jobs.push_back({e.name, [&e, out](std::string& report) {
                      ag::Mono m = e.make();
                      report = "SE/" + std::string(e.name) + ".wav  " + std::to_string(m.size() * 1000 / ag::kRate) +
                               " ms  (" + e.use + ")";
                      return ag::WriteWav(out + "/SE/" + e.name + ".wav", m);
                    }});
  }
  for (const ag::PieceDef& p : ag::Pieces()) {
    if (!only.empty() && only != p.file) continue;
    jobs.push_back({p.file, [&p, out](std::string& report) {
                      ag::Score score = ag::Arrange(p);
                      bool loops = score.loopBeat >= 0;
                      ag::Stereo audio = ag::Render(score);
                      ag::Encoded encoded = ag::MasterAndEncode(audio, p.role, loops, p.file);
                      char line[256];
                      double secs = double(audio.size()) / ag::kRate;
                      std::snprintf(line, sizeof line,
                                    "BGM/%s.ogg  %d:%04.1f  %.1f bpm  %.1f LUFS  %.2f dBTP  loop %s", p.file,
                                    int(secs) / 60, secs - 60 * int(secs / 60), score.bpm, encoded.lufs,
                                    encoded.truePeakDb,
                                    loops ? std::to_string(score.SampleAt(score.loopBeat)).c_str() : "none (plays once)");
                      report = line;
                      return ag::WriteFileBytes(out + "/BGM/" + p.file + ".ogg", encoded.ogg);
                    }});
  }
  return jobs;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, only;
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of one.
  unsigned jobsWanted = std::max(1u, std::thread::hardware_concurrency());
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // An option given last, without its value, fails the i + 1 test and ends in the usage message.
    if (a == "--out" && i + 1 < argc) out = argv[++i];
    else if (a == "--jobs" && i + 1 < argc) jobsWanted = unsigned(std::max(1, std::atoi(argv[++i])));
    else if (a == "--only" && i + 1 < argc) only = argv[++i];
    else {
      std::fprintf(stderr, "usage: %s --out DIR [--jobs N] [--only NAME]\n", argv[0]);
      return 2;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "qv_audiogen: --out DIR is required\n");
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(out + "/SE", ec);
  std::filesystem::create_directories(out + "/BGM", ec);
  if (ec) {
    std::fprintf(stderr, "qv_audiogen: cannot make %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }

  std::vector<Job> jobs = MakeJobs(out, only);
  std::vector<std::string> reports(jobs.size());
  // Threads write neighbouring elements at the same time. That is fine for char, but vector<bool>
  // packs its flags into shared words and would race.
  std::vector<char> ok(jobs.size(), 0);
  auto wall = std::chrono::steady_clock::now();
  std::clock_t cpu = std::clock();
  // The longest pieces first, so the threads finish together.
  std::atomic<size_t> next{0};
  std::vector<size_t> order(jobs.size());
  // With five jobs this gives 4 3 2 1 0, so the music starts before the short effects.
  for (size_t i = 0; i < order.size(); ++i) order[i] = order.size() - 1 - i;
  auto worker = [&] {
    // The atomic increment hands each index to one thread; a thread stops at its first index past
    // the end.
    for (size_t k; (k = next++) < order.size();) {
      size_t j = order[k];
      auto start = std::chrono::steady_clock::now();
      ok[j] = jobs[j].run(reports[j]);
      char took[32];
      std::snprintf(took, sizeof took, "  [%.1f s]", Seconds(start));
      reports[j] += took;
    }
  };
  std::vector<std::thread> threads;
  // Counting starts at 1 because the main thread works too: 8 wanted and 3 jobs start two extra
  // threads.
  for (unsigned t = 1; t < std::min<unsigned>(jobsWanted, unsigned(jobs.size())); ++t) threads.emplace_back(worker);
  worker();
  // Joining comes before reading ok and reports, which have no lock.
  for (std::thread& t : threads) t.join();

  int failed = 0;
  // Results print in queue order, whichever finished first.
  for (size_t i = 0; i < jobs.size(); ++i) {
    std::printf("%s %s\n", ok[i] ? "  " : "!!", reports[i].empty() ? jobs[i].name.c_str() : reports[i].c_str());
    failed += !ok[i];
  }
  std::printf("audio: %zu files in %.1f s (%.1f s of processor time)\n", jobs.size(), Seconds(wall),
              double(std::clock() - cpu) / CLOCKS_PER_SEC);
  return failed ? 1 : 0;
}
