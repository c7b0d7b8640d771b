#include "app/menu_system.h"

#include <algorithm>

#include "app/easing.h"
#include "assets/registry.h"
#include "platform/platform.h"
#include "scenes/theatre_overlay.h"
#include "scenes/dummy.h"
#include "scenes/replay_mark.h"
#include "scenes/weakup.h"
#include "sound/sound.h"
#include "stage/game_flow.h"

namespace qv {

C_MenuSystem MenuSystem;
MenuGlobals menu;

namespace {

// Pi as 3.1415, over 180; kPetal's radian offsets use the same factor, so 15 degrees is 0.26179.
constexpr double kDegToRad = 0.01745277777777778;

struct Petal {
  int sys;  // BackObj number 1..5
  int pivotX, pivotY;
  int kind;       // how the angle is formed, below
  double offset;  // degrees or radians, by kind
};

// The twelve pictures of one petal, each turned about its own pivot.
// kind 0: a k - S k + offset (radians); 1: S k + a k + offset (radians); 2: (a - S + offset) k.
constexpr Petal kPetal[12] = {
    {1, -50, 16, 0, 0.0},
    {5, -100, 8, 1, 0.2617916666666667},
    {2, -100, 8, 1, 0.0},
    {3, -170, 32, 2, -15.0},
    {3, -230, 32, 2, -8.0},
    {3, -230, 32, 0, 0.13962222222222223},
    {5, -300, 8, 1, 0.2617916666666667},
    {2, -300, 8, 1, 0.34905555555555556},
    {2, -300, 8, 1, 0.4363194444444445},
    {2, -300, 8, 1, 0.5235833333333334},
    {2, -300, 8, 1, 0.6108472222222222},
    {2, -300, 8, 1, 0.6981111111111111},
};

double PetalAngle(const Petal& p, double a, double s) {
  switch (p.kind) {
    case 0: return a * kDegToRad - s * kDegToRad + p.offset;
    case 1: return s * kDegToRad + a * kDegToRad + p.offset;
    default: return (a - s + p.offset) * kDegToRad;
  }
}

// Timers count down, so 15 left of 30 gives 0.5 and an expired timer 1; duration must not be 0.
double Progress(int timer, int duration) {
  return std::clamp(double(duration - timer) / double(duration), 0.0, 1.0);
}

int ChapterForMode(int mode, int chapter) {
  if (mode <= kPractice || mode == kSpellPractice) return chapter;  // a spell practice: the spell's number
  return mode == kSpecialChapter ? kChapterSpecial : kChapterRelease;
}

}  // namespace

void C_MenuSystem::Reset() {
  scene.reset();
  nextScene.reset();
  plat::DeleteScreen(backdropScreen);
  // The settings pointer comes from outside and has to survive the wipe.
  SettingsRecord* s = settings;
  *this = C_MenuSystem{};
  settings = s;
}

// Starts from the current eased position, so a new target in mid-move causes no jump.
void C_MenuSystem::MoveTo(int x, int y) {
  moveStartX = camX;
  moveStartY = camY;
  moveDeltaX = x - camX;
  moveDeltaY = y - camY;
  moveTimer = 30;
}

void C_MenuSystem::ZoomTo(double z) {
  zoomStart = zoom;
  zoomDelta = z - zoom;
  zoomTimer = 30;
}

void C_MenuSystem::FadeAlphaTo(int target, int frames) {
  alphaStart = alpha;
  alphaDelta = target - alpha;
  alphaTimer = alphaDuration = frames;
}

void C_MenuSystem::ChangeScene(TaskPtr next, int x, int y, double z, int a, bool backdrop) {
  // Parked until the next Update, so a scene can request its successor from its own Update without
  // being destroyed there.
  nextScene = std::move(next);
  // -1 means keep; a -1 in either coordinate skips the whole move.
  if (x != -1 && y != -1) MoveTo(x, y);
  if (z != -1.0) ZoomTo(z);
  if (a != -1) FadeAlphaTo(a, 90);
  backdropOn = backdrop;
}

void C_MenuSystem::RequestGame(int mode, int chapter, int replaySlot) {
  gameMode = mode;
  nextScene = std::make_unique<C_Dummy>(this);
  MoveTo(400, 300);
  ZoomTo(2.8);
  FadeAlphaTo(0, 90);
  gameState = kGameRunning;
  PlaySe(400, kSeConfirm);
  StopMusic();
  if (mode >= 0 && mode < kGameKindCount)
    RequestTransition(StartOf(mode), 90, ChapterForMode(mode, chapter), replaySlot, false);
}

void C_MenuSystem::ChangeOverlay(TaskPtr next, int a, int state) {
  nextScene = std::move(next);
  if (a != -1) FadeAlphaTo(a, 30);
  backdropOn = false;
  if (state != -1) gameState = state;
}

void C_MenuSystem::Initialize() {
  scene = std::make_unique<C_WeakUp>(this);
  nextScene.reset();
}

void C_MenuSystem::Update() {
  // The old scene finalizes before the assignment replaces it; the move empties nextScene, so one
  // request switches once.
  if (nextScene) {
    scene->Finalize();
    scene = std::move(nextScene);
    scene->Initialize();
  }
  // Stepped before the scene runs, so a change it starts is first drawn at progress 0.
  if (moveTimer > 0) --moveTimer;
  if (zoomTimer > 0) --zoomTimer;
  if (alphaTimer > 0) --alphaTimer;
  scene->Update();
}

void C_MenuSystem::ApplyEasing(bool withMoveAndZoom) {
  if (withMoveAndZoom) {
    double m = EaseOut5(Progress(moveTimer, 30));
    // Half way, EaseOut5(0.5) is 0.96875: a move from 400 to 600 stands at 593 after truncation.
    camX = int(moveStartX + moveDeltaX * m);
    camY = int(moveStartY + moveDeltaY * m);
    zoom = zoomStart + zoomDelta * EaseOut5(Progress(zoomTimer, 30));
  }
  alpha = int(alphaStart + alphaDelta * EaseOut7(Progress(alphaTimer, alphaDuration)));
}

void C_MenuSystem::DrawBackdrop() {
  if (!backdropScreen.valid()) backdropScreen = plat::MakeScreen(plat::kScreenW, plat::kScreenH, true);
  ApplyEasing(true);
  plat::SetDrawScreen(&backdropScreen);
  plat::ClearDrawScreen(plat::Rgb(255, 255, 255), 255);
  plat::SetBright(255, 255, 255);
  plat::SetBlend(plat::kBlendPetal, 255);
  for (int a = 0; a <= 330; a += 30) {
    for (const Petal& p : kPetal) {
      plat::Image img = SysHandle(kSysBackObj1 + p.sys - 1, 0);
      plat::DrawRotaPivot(camX, camY, p.pivotX, p.pivotY, zoom, zoom, PetalAngle(p, a, menu.BackdropSpin), img,
                          true);
    }
  }
  // Stepped per draw, not per Update: a full turn takes about 3600 draws.
  if (menu.BackdropSpin < 360) menu.BackdropSpin += 0.1;
  else menu.BackdropSpin = 0;
  plat::SetBright(255, 255, 255);
  plat::SetBlend(plat::kBlendAlpha, alpha);
  // Truncated to a whole number: zoom 2.8 gives 7, putting the title 2338 pixels left of the
  // camera; zoom 1 gives 334.
  int g = int(zoom * zoom);
  plat::DrawRota(camX - 334 * g, camY - 282 * g, 1.0, 0, SysHandle(kSysTitleStr, 0), true);
  plat::DrawRota(camX + 334 * g, camY + 282 * g, 1.0, 0, SysHandle(kSysCircleStr, 0), true);
  plat::DrawRota(camX + 354 * g, camY - 292 * g, 1.0, 0, SysHandle(kSysVer, 0), true);
  plat::SetDrawScreen(nullptr);
  plat::SetBlend(plat::kBlendAlpha, alpha);
  plat::DrawRota(camX, camY, zoom, 0, backdropScreen.image, true);
}

void C_MenuSystem::DrawDimming() {
  // Only alpha follows its timer here; camera and zoom keep their values.
  ApplyEasing(false);
  plat::SetBright(255, 255, 255);
  plat::SetBlend(plat::kBlendAlpha, alpha);
  plat::DrawBox(0, 0, plat::kScreenW, plat::kScreenH, plat::Rgb(0, 0, 0), true);
}

void C_MenuSystem::Draw() {
  if (backdropOn) DrawBackdrop();
  else DrawDimming();
  plat::SetBlend(plat::kBlendAlpha, 255);
  plat::SetBright(255, 255, 255);
  scene->Draw();
  DrawReplayMark();
  DrawTheatreOverlay();
}

}  // namespace qv
