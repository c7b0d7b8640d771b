#include "theatre_run.h"

#include <cinttypes>
#include <cstdio>
#include <utility>

#include "game/game_state.h"
#include "stage/replay_theatre.h"
#include "world/stage_state.h"
#include "world/world_hash.h"

namespace qv::sim {

namespace {

const char* OutcomeName(SeekOutcome o) {
  switch (o) {
    case SeekOutcome::kLanded: return "landed";
    case SeekOutcome::kClamped: return "clamped";
    default: return "refused";
  }
}

}  // namespace

TheatreRun::TheatreRun(std::vector<int> seeks, int takeoverFrame)
    : seeks_(std::move(seeks)), takeoverFrame_(takeoverFrame) {}

void TheatreRun::RunSeeks() {
  if (nextSeek_ == 0) {
    if (stage.stageFrame < seeks_[0]) return;
    nextSeek_ = 1;
  }
  for (; nextSeek_ < seeks_.size(); ++nextSeek_) {
    int from = stage.stageFrame;
    SeekOutcome o = theatre.Seek(seeks_[nextSeek_]);
    std::printf("seek chapter %d from %d to %d %s at %d hash %016" PRIx64 "\n", game.chapter, from, seeks_[nextSeek_],
                OutcomeName(o), stage.stageFrame, ReplayHash());
  }
}

void TheatreRun::BeforeFrame() {
  if (!theatre.Controllable()) return;
  if (nextSeek_ < seeks_.size()) RunSeeks();
  if (tookOver_ || takeoverFrame_ < 0 || stage.stageFrame < takeoverFrame_) return;
  tookOver_ = theatre.TakeOver();
  if (tookOver_) std::printf("takeover chapter %d frame %d hash %016" PRIx64 "\n", game.chapter, stage.stageFrame, ReplayHash());
}

bool TheatreRun::TakenGameOver() const { return tookOver_ && !game.InGame; }

}  // namespace qv::sim
