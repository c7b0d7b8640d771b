// The program: start-up, loading, the frame loop in its fixed order, shutdown.
#pragma once
#include <functional>
#include <optional>

#include "app/frame_pacer.h"
#include "lang/language.h"
#include "platform/platform.h"

namespace qv {

struct AppState {
  int WindowMode = 0;  // 0 full screen, 1 window
  bool QuitRequested = false;
  double AverageFrameMs = 0;
  FrameWindow frameWindow;
  int frameCount = 0;  // iterations run since start-up
};

extern AppState app;

struct ProgramOptions {
  plat::Backend backend = plat::Backend::GL;
  bool virtualClock = false;
  // Whether the start-up question may be shown; without it the answer is No (a window).
  bool askAtStart = true;
  // No sound device at all (the simulator, also when it renders frames): every sound handle
  // keeps its state and time runs with the game's clock.
  bool silent = false;
  // The language of the run, not remembered (the simulator's flag); none: the player's choice.
  std::optional<lang::Language> language;
  // Called at the start of every iteration, before input is polled (the simulator's
  // scripted buttons), and after the scene has been drawn (its screenshots).
  std::function<void(int frame)> beforeFrame;
  std::function<void(int frame)> afterDraw;
  // Ends the loop after the iteration when it returns true.
  std::function<bool(int frame)> stopAfter;
  // Called once the loop has ended and the platform is shut down.
  std::function<void()> atEnd;
};

// A run with nobody at the keyboard (the simulator, the tests, the benchmarks): `backend`,
// the game's own clock, no start-up question and no sound device.
ProgramOptions UnattendedRun(plat::Backend backend);

// Returns 0 on a normal end, -1 when the platform cannot be initialised.
int RunProgram(const ProgramOptions& options);

// Loads every picture, font, sound and model, in the game's order.
void LoadEverything();
// 0 full screen, 1 window; 2, or the mode already in use, changes nothing.
void ChangeWindowMode(int mode);
// Alt+Enter and F11: the other mode at once, kept in the settings unless they ask at start.
void ToggleFullscreen();
// One iteration of the frame loop.
void RunFrame(const ProgramOptions& options);

}  // namespace qv
