// quorvane-sim: the game's real frame loop without a window, as fast as it can run.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/program.h"
#include "persist/game_kinds.h"
#include "input/buttons.h"
#include "input/key_config.h"
#include "persist/replay_file.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/input_dev.h"
#include "world/world_dump.h"
#include "world/world_hash.h"
#include "boss_gallery.h"
#include "census.h"
#include "contrast.h"
#include "gallery.h"
#include "game_run.h"
#include "replay_check.h"
#include "sandbox.h"
#include "sim_options.h"
#include "stage/replay_theatre.h"
#include "theatre_run.h"
#include "text_report.h"

namespace {

// Output paths go through here because main changes into the work folder before they are written.
// An empty path stays empty, so a later empty() test still reads it as not given; if the current
// folder cannot be read, the path comes back relative.
std::string Absolute(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  char cwd[4096];
  if (!getcwd(cwd, sizeof cwd)) return path;
  return std::string(cwd) + "/" + path;
}

// Holds each script line's buttons from its frame until the next line; the buttons held.
int ApplyInput(const std::vector<qv::sim::InputLine>& script, int frame) {
  const qv::sim::InputLine* active = nullptr;
  for (const auto& line : script) {
    if (line.frame > frame) break;
    active = &line;
  }
  // Last frame's injected input is dropped first, or a key that the new line no longer lists would
  // stay down.
  plat::ClearInjectedInput();
  int buttons = active ? active->buttons : 0;
  qv::SetInjectedButtons(buttons);
  if (!active) return buttons;
  plat::SetInjectedPad(active->pad);
  for (int k : active->keys) plat::SetInjectedKey(k, true);
  return buttons;
}

}  // namespace

int main(int argc, char** argv) {
  qv::sim::Options opt;
  std::string error;
  if (!qv::sim::ParseOptions(argc, argv, opt, error)) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), qv::sim::Usage().c_str());
    return 2;
  }
  // For the scripts, which would otherwise spell the format's file name themselves.
  if (opt.replayPathSlot >= 0) {
    std::printf("%s\n", qv::ReplayPath(opt.replayPathSlot).c_str());
    return 0;
  }
  std::vector<qv::sim::InputLine> script;
  if (!opt.inputFile.empty()) {
    std::vector<uint8_t> bytes;
    if (!plat::ReadFile(opt.inputFile, bytes) ||
        !qv::sim::ParseInputScript(std::string(bytes.begin(), bytes.end()), script, error)) {
      std::fprintf(stderr, "input %s: %s\n", opt.inputFile.c_str(), error.empty() ? "cannot read" : error.c_str());
      return 2;
    }
  }
  qv::sim::ReplayVerifier verifier;
  bool verifying = !opt.verifyFile.empty();
  qv::sim::TheatreRun theatreRun(opt.seeks, opt.takeoverFrame);
  if (verifying) {
    qv::theatre.beforeTick = [&] { verifier.BeforeTick(); };
    qv::theatre.afterRestore = [&](int frame) { verifier.Rewound(frame); };
  }
  if (verifying && !verifier.Load(opt.verifyFile, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  for (auto& [frame, path] : opt.screenshots) path = Absolute(path);
  opt.rehashFile = Absolute(opt.rehashFile);
  if (!opt.logFile.empty()) plat::SetDebugLogFile(Absolute(opt.logFile));
  if (!opt.galleryDir.empty()) {
    int d = opt.difficultyGiven ? opt.game.difficulty : -1;
    std::string dir = Absolute(opt.galleryDir);
    return opt.bossGallery ? qv::sim::RunBossGallery(dir, d) : qv::sim::RunGallery(dir, d);
  }

  // Never the player's folder: a fresh one unless told otherwise.
  if (opt.workdir.empty()) {
    char tmpl[] = "/tmp/quorvane-sim-XXXXXX";
    if (!mkdtemp(tmpl)) {
      std::perror("mkdtemp");
      return 2;
    }
    opt.workdir = tmpl;
  }
  mkdir(opt.workdir.c_str(), 0755);
  if (chdir(opt.workdir.c_str()) != 0) {
    std::perror(opt.workdir.c_str());
    return 2;
  }
  if (verifying && !verifier.Prepare(opt.chapterGiven ? opt.game.chapter : 0, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }

  if (opt.listSpells) {
    qv::sim::PrintSpellList();
    return 0;
  }

  qv::ProgramOptions program =
      qv::UnattendedRun(opt.screenshots.empty() && !opt.textReport ? plat::Backend::Null : plat::Backend::GL);
  program.language = opt.language;
  qv::sim::TextReport textReport;
  if (opt.textReport) textReport.Start();
  if (program.backend == plat::Backend::GL) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  program.beforeFrame = [&](int frame) {
    if (frame == 0 && !opt.sandbox.empty()) qv::sim::StartSandbox(opt.sandbox);
    if (frame == 0 && opt.game.mode >= 0) qv::sim::StartGameRun(opt.game);
    if (frame == 0 && verifying) verifier.Start();
    qv::sim::BeforeGameFrame(opt.game);
    if (verifying) theatreRun.BeforeFrame();
    int held = ApplyInput(script, frame);
    bool botPlays = opt.game.bot && (!verifying || theatreRun.TookOver());
    if (botPlays) qv::SetInjectedButtons(held | qv::sim::BotButtons());
    else if (verifying) qv::SetInjectedButtons(held | verifier.Buttons());
    plat::SetDrawingEnabled(opt.textReport || opt.screenshots.count(frame) != 0);
    textReport.SetFrame(frame);
  };
  qv::sim::Census census({opt.censusEvery});
  program.afterDraw = [&](int frame) {
    qv::sim::AfterGameFrame(opt.game, frame);
    if (census.Active()) census.AfterFrame(frame);
    if (frame + 1 == opt.dumpFrame) std::printf("state %d\n%s", frame + 1, qv::DumpWorld().c_str());
    auto it = opt.screenshots.find(frame);
    if (it == opt.screenshots.end()) return;
    if (opt.contrast) std::printf("%s", qv::sim::ContrastReport(frame).c_str());
    if (!plat::SaveScreenPng(it->second)) std::fprintf(stderr, "cannot write %s\n", it->second.c_str());
    else std::printf("screenshot %d %s\n", frame, it->second.c_str());
  };
  qv::sim::GameRecorder recorder;
  int frames = verifying && !opt.framesGiven ? qv::sim::kVerifyFrameCap : opt.frames;
  bool spellRun = opt.game.mode == qv::kSpellPractice;
  if (spellRun && !opt.framesGiven) frames = qv::sim::kSpellFrameCap;
  program.stopAfter = [&](int frame) {
    if (opt.recordSlot >= 0) recorder.AfterFrame();
    if (theatreRun.TookOver()) return theatreRun.TakenGameOver() || frame + 1 >= frames;
    bool replayDone = verifying && verifier.AfterFrame();
    return replayDone || census.GameOver() || (spellRun && !opt.framesGiven && qv::sim::SpellRunEnded()) ||
           frame + 1 >= frames;
  };

  qv::LoadKeyConfig();
  int result = qv::RunProgram(program);
  qv::SaveKeyConfig();
  if (result != 0) {
    std::fprintf(stderr, "the platform could not start\n");
    return 1;
  }
  std::printf("frames %d workdir %s\n", qv::app.frameCount, opt.workdir.c_str());
  if (opt.textReport) textReport.Print();
  if (!opt.sandbox.empty() || opt.game.mode >= 0) std::printf("world %016llx\n", static_cast<unsigned long long>(qv::WorldHash()));
  if (opt.game.mode >= 0) qv::sim::PrintRecords();
  if (census.Active()) std::printf("%s", census.Summary().c_str());
  if (opt.recordSlot >= 0) return recorder.Save(opt.recordSlot);
  if (!verifying) return 0;
  if (theatreRun.TookOver()) return 0;
  if (opt.takeoverFrame >= 0) {
    std::fprintf(stderr, "--takeover: the replay never reached frame %d in uninterrupted play\n", opt.takeoverFrame);
    return 1;
  }
  int verified = verifier.Report();
  return opt.rehashFile.empty() ? verified : verifier.Rehash(opt.rehashFile);
}
