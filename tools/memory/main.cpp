// quorvane-memory: the game's own start-up on the GL back end, run to a chosen frame, then a
// breakdown of what it holds: the process's resident size, the atlas pages (size and fill),
// glyph pages, model textures and sounds. With --chapter1 it starts a chapter 1 game played
// by the bot instead and prints the draw calls of the frames it reports.
//   quorvane-memory [--frame N] [--chapter1] [--every N]   (run in a work folder)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "app/program.h"
#include "game_run.h"
#include "input/buttons.h"
#include "platform/gfx.h"
#include "platform/memory_use.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

void PrintStatus() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS", 0) == 0 || line.rfind("VmHWM", 0) == 0 || line.rfind("RssAnon", 0) == 0 ||
        line.rfind("RssFile", 0) == 0)
      std::printf("%s\n", line.c_str());
}

void PrintHeld(const char* what, plat::HeldBytes h) {
  std::printf("%-22s %3d  %8.1f MiB\n", what, h.count, h.bytes / kMiB);
}

void PrintReport() {
  PrintStatus();
  std::printf("atlas pages (group, size, cells, fill):\n");
  std::map<uint32_t, long long> groupBytes;
  long long total = 0;
  int pages = 0;
  for (const plat::PageUse& p : plat::ImagePageUse()) {
    long long bytes = (long long)p.w * p.h * 4;
    std::printf("  group %u  %4d x %4d%s  %4d cells  %5.1f%%  %6.1f MiB\n", p.group, p.w, p.h,
                p.own ? " (own)" : "      ", p.cells, p.w > 0 && p.h > 0 ? 100.0 * p.cellPixels / (double(p.w) * p.h) : 0.0,
                bytes / kMiB);
    groupBytes[p.group] += bytes;
    total += bytes;
    ++pages;
  }
  for (const auto& [group, bytes] : groupBytes) std::printf("  group %u: %.1f MiB\n", group, bytes / kMiB);
  std::printf("%-22s %3d  %8.1f MiB\n", "pictures", pages, total / kMiB);
  PrintHeld("glyph pages", plat::GlyphPageUse());
  PrintHeld("model textures", plat::ModelTextureUse());
  PrintHeld("sound effects", plat::EffectSoundUse());
  PrintHeld("music files read whole", plat::MusicFileUse());
}

}  // namespace

int main(int argc, char** argv) {
  int reportFrame = 480;  // the title, 8 s after a start whose settings hold a name
  int every = 0;
  bool chapter1 = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frame") && i + 1 < argc) reportFrame = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--every") && i + 1 < argc) every = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--chapter1")) chapter1 = true;
    else {
      std::fprintf(stderr, "usage: quorvane-memory [--frame N] [--chapter1] [--every N]\n");
      return 2;
    }
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  qv::sim::GameRunOptions game;
  if (chapter1) {
    game.mode = 0;
    game.bot = true;
  }
  qv::ProgramOptions program;
  program.virtualClock = true;
  program.askAtStart = false;
  program.beforeFrame = [&](int frame) {
    if (frame == 0 && chapter1) qv::sim::StartGameRun(game);
    qv::sim::BeforeGameFrame(game);
    if (chapter1) qv::SetInjectedButtons(qv::sim::BotButtons());
  };
  program.afterDraw = [&](int frame) {
    if (every > 0 && frame % every == 0) {
      plat::DrawStats s = plat::FrameDrawStats();
      std::printf("frame %d: %d draw calls, %d quads\n", frame, s.drawCalls, s.quads);
    }
    if (frame == reportFrame) PrintReport();
  };
  program.stopAfter = [&](int frame) { return frame >= reportFrame; };
  return qv::RunProgram(program) == 0 ? 0 : 1;
}
