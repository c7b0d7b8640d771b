#include "app/program.h"

#include <cstdio>

#include "app/menu_system.h"
#include "assets/fonts.h"
#include "assets/registry.h"
#include "input/buttons.h"
#include "lang/translate.h"
#include "persist/random.h"
#include "persist/settings.h"
#include "platform/audio.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "scenery/bg3d.h"
#include "scenes/file_notice.h"
#include "scenes/theatre_controls.h"
#include "shots/laser.h"
#include "sound/sound.h"
#include "stage/game_flow.h"
#include "stage/play_field.h"
#include "stage/replay_header.h"
#include "stage/spell_watch.h"
#include "stage/replay_theatre.h"

namespace qv {

AppState app;

namespace {

constexpr const char* kWindowTitle = "Quorvane - ver1.00";
constexpr const char* kWindowIcon = "data\\img\\System\\WindowIcon.png";

struct PlatformClock final : PaceClock {
  int Now() override { return plat::NowMs(); }
  void Sleep(int ms) override { plat::SleepMs(ms); }
};

// The display mode from the settings. The question has no way out of the game: a player
// who only wants it gone gets the window.
void ChooseDisplayMode(bool mayAsk) {
  switch (Settings.windowMode) {
    case 0:
    case 1: app.WindowMode = Settings.windowMode; return;
    case 2: app.WindowMode = mayAsk && plat::AskYesNo(lang::TranslateCopy("屏幕设置"), lang::TranslateCopy("是否启动全屏模式？")) ? 0 : 1; return;
    default: app.WindowMode = 0; return;
  }
}

void DrawFrameRate() {
  if (Settings.showFrameRate == 0 || app.AverageFrameMs == 0 || !plat::DrawingEnabled()) return;
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", 1000 / app.AverageFrameMs);
  plat::SetBlend(plat::kBlendAlpha, 255);
  plat::SetBright(255, 255, 255);
  plat::DrawString(0, 588, text, plat::Rgb(255, 255, 255), Fonts[0].handle);
}

}  // namespace

void LoadEverything() {
  LoadFonts();
  LoadAllImages();
  LoadSounds();
  LoadModelsWhenNeeded();
  ResetSound();
  ResetInput();
  // The pad word never carries keyboard keys on this platform, so there is no merge to undo.
}

void ChangeWindowMode(int mode) {
  if (mode == 2 || mode == app.WindowMode) return;
  plat::SetFullscreen(mode == 0);
  app.WindowMode = mode;
  LoadAllImages();
  LoadModels();
  ReloadBG3D();  // the scenery's instances, then the fonts, as at a fresh load
  LoadFonts();
}

void ToggleFullscreen() {
  int mode = app.WindowMode == 0 ? 1 : 0;
  ChangeWindowMode(mode);
  // A player who chose to be asked at start is still asked next time.
  if (Settings.windowMode != 2) Settings.windowMode = mode;
}

void RunFrame(const ProgramOptions& options) {
  if (plat::TakeFullscreenToggle()) ToggleFullscreen();
  if (options.beforeFrame) options.beforeFrame(app.frameCount);
  PollInput();
  bool playing = game.InGame;
  UpdateTheatreControls();
  theatre.RunFrame();
  SaveChangedCaptureHistory();
  MenuSystem.Update();
  // Drawing changes nothing the game plays by, so the null back end skips the walk over
  // every object. (Frames the simulator leaves undrawn still walk: the HUD's dial and flash
  // step with each drawn frame, and its pictures show them as the game would.)
  if (plat::BackEndDraws()) {
    if (game.InGame) DrawPlayField();
    MenuSystem.Draw();
  }
  laserFlicker = (Random(20) + 90) / 100.0;
  ScreenFadeStep();
  UpdateSound();
  PendingTransitionStep();
  NoteRecordedFrame(playing);
  PlatformClock clock;
  if (PaceFrame(app.frameWindow, app.AverageFrameMs, clock)) CountUp(Settings.playTime);
  DrawFrameRate();
  DrawFileNotice();
  plat::DrawDebugText();
  if (options.afterDraw) options.afterDraw(app.frameCount);
  plat::Present();
  app.frameCount += 1;
}

ProgramOptions UnattendedRun(plat::Backend backend) {
  ProgramOptions o;
  o.backend = backend;
  o.virtualClock = true;
  o.askAtStart = false;
  o.silent = true;
  return o;
}

int RunProgram(const ProgramOptions& options) {
  app = AppState{};
  theatre.Reset();
  laserFlicker = 1.0;
  plat::UseVirtualClock(options.virtualClock);
  SeedRandom(plat::StartupSeed());
  LoadSettings(Settings);
  ReloadCaptureHistory();
  SetVolumes(Settings.musicVolume, Settings.seVolume);
  auto endEarly = [&](int result) {
    if (options.atEnd) options.atEnd();
    return result;
  };
  // The language before the start-up question asks in it; remembered once Save/ is made.
  lang::StartLanguage language = lang::ChooseStartLanguage(options.language, lang::CurrentLocaleVars());
  lang::UseLanguage(language.language);
  ChooseDisplayMode(options.askAtStart && options.backend == plat::Backend::GL);
  plat::WindowOptions window;
  window.title = kWindowTitle;
  window.fullscreen = app.WindowMode == 0;
  window.iconPath = kWindowIcon;
  if (!plat::Init(options.backend, window)) return endEarly(-1);
  plat::InitAudio(options.silent || options.backend == plat::Backend::Null);
  plat::MakeDir("Save");
  plat::MakeDir("Replay");
  for (const char* folder : {"Save", "Replay"}) plat::ClearStaleTemporaries(folder);
  if (language.toRemember) lang::SaveLanguageChoice(language.language);
  MenuSystem.Reset();
  MenuSystem.settings = &Settings;
  MenuSystem.Initialize();
  LoadEverything();
  // The loop may outlive this call (a page's loop runs from its display's frames): both
  // steps hold copies, not references.
  plat::RunFrameLoop(
      [options] {
        if (!plat::ProcessMessages() || app.QuitRequested) return false;
        RunFrame(options);
        return !(options.stopAfter && options.stopAfter(app.frameCount - 1));
      },
      [atEnd = options.atEnd] {
        SaveSettings(Settings);
        MenuSystem.Reset();
        plat::DeleteAllFonts();
        plat::ReleaseAllImages();
        plat::ShutdownAudio();
        plat::Shutdown();
        if (atEnd) atEnd();
      });
  return 0;
}

}  // namespace qv
