// A replay watched through the real frame loop on the null back end, in this process, with
// the world hash noted before every tick the theatre runs: what straight play reaches at each
// frame of each chapter, to compare seeks, speeds and takeovers with.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/menu_system.h"
#include "app/program.h"
#include "game/game_state.h"
#include "input/buttons.h"
#include "persist/replay_file.h"
#include "persist/replay_trailer.h"
#include "stage/replay_theatre.h"
#include "test_support.h"
#include "world/stage_state.h"
#include "world/world.h"
#include "world/world_hash.h"

namespace qv {

using FrameHashes = std::map<std::pair<int, int>, uint64_t>;  // (chapter, stage frame)

struct WatchedRun {
  FrameHashes hashes;
  ChapterRecord lastRecord;
  int lastChapter = 0;
  int lastFrame = 0;
};

// Watches `golden` (a file name in the golden folder) from its first recorded chapter, until
// it has played what it recorded. `eachFrame` runs before every frame's input once the replay
// plays; `buttons` are held. `withoutHashes` watches it as an older file without its
// verification block.
inline WatchedRun WatchGolden(const std::string& golden, const std::function<void()>& eachFrame = nullptr,
                              const std::function<int()>& buttons = nullptr, bool withoutHashes = false) {
  constexpr int kFrameCap = 60 * 60 * 20;
  WatchedRun run;
  ResetWorld();
  TempDir dir;
  auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir.path);
  std::filesystem::create_directory("Replay");
  std::filesystem::copy_file(std::string(QV_GOLDEN_DIR) + "/" + golden, ReplayPath(0));
  ReplayHeader header;
  ReadReplayHeader(header, 0);
  ReplayTrailer recorded;
  std::vector<uint8_t> block = ReadReplayTrailer(0);
  DecodeTrailer(block, recorded);
  if (withoutHashes)
    std::filesystem::resize_file(ReplayPath(0), std::filesystem::file_size(ReplayPath(0)) - block.size());
  // Past what the file recorded the replay has no buttons left to play.
  auto pastRecording = [&] {
    if (game.chapter < 1 || game.chapter > 9) return true;
    const ChapterHashes& c = recorded.chapters[size_t(game.chapter)];
    return !c.played || stage.stageFrame > c.endFrame;
  };
  bool started = false;
  theatre.beforeTick = [&] {
    run.hashes.emplace(std::make_pair(game.chapter, stage.stageFrame), ReplayHash());
  };
  ProgramOptions o = UnattendedRun(plat::Backend::Null);
  o.beforeFrame = [&](int frame) {
    if (frame == 0) MenuSystem.RequestGame(header.gameKind, header.startChapter, 0);
    started = started || game.InGame;
    if (started && game.InGame && eachFrame) eachFrame();
    SetInjectedButtons(buttons ? buttons() : 0);
  };
  o.stopAfter = [&](int frame) {
    if (game.InGame) {
      run.lastRecord = game.current;
      run.lastChapter = game.chapter;
      run.lastFrame = stage.stageFrame;
    }
    return (started && (!game.InGame || (game.replayPlayback && pastRecording()))) || frame + 1 >= kFrameCap;
  };
  RunProgram(o);
  theatre.beforeTick = nullptr;
  std::filesystem::current_path(old);
  return run;
}

}  // namespace qv
