// The scene changer: owns the current and the pending scene, switches between them once a
// frame, and draws the animated menu backdrop or the dimming box over a running game.
#pragma once
#include "app/task.h"
#include "platform/gfx.h"

namespace qv {

struct SettingsRecord;

class C_MenuSystem final : public ISceneChanger, public Task {
 public:
  void ChangeScene(TaskPtr scene, int x, int y, double zoom, int alpha, bool backdrop) override;
  void RequestGame(int mode, int chapter, int replaySlot) override;
  void ChangeOverlay(TaskPtr scene, int alpha, int state) override;

  void Initialize() override;
  void Update() override;
  void Draw() override;

  // Starts an alpha change over `frames`.
  void FadeAlphaTo(int target, int frames);
  void MoveTo(int x, int y);
  void ZoomTo(double z);
  // Recomputes camX, camY, zoom and alpha from their timers (done by Draw every frame).
  void ApplyEasing(bool withMoveAndZoom);
  // The scene that just became current, after Update; for tests.
  Task* CurrentScene() const { return scene.get(); }
  // Replaces everything with a fresh changer state (tests, and the start of a run).
  void Reset();

  TaskPtr scene;
  TaskPtr nextScene;
  int gameMode = 0;
  bool backdropOn = false;
  int gameState = kGameRunning;
  plat::Screen backdropScreen;
  int camX = 400, camY = 300;
  int moveStartX = 400, moveDeltaX = 0, moveStartY = 300, moveDeltaY = 0;
  int moveTimer = 0;
  double zoom = 2.8;
  double zoomStart = 2.8, zoomDelta = 0;
  int zoomTimer = 0;
  int alpha = 0;
  int alphaStart = 0, alphaDelta = 0;
  int alphaTimer = 30, alphaDuration = 30;
  SettingsRecord* settings = nullptr;
  bool pauseBlocked = false;

 private:
  void DrawBackdrop();
  void DrawDimming();
};

extern C_MenuSystem MenuSystem;

struct MenuGlobals {
  double BackdropSpin = 0;
  int LastMenuItem = 0;
};
extern MenuGlobals menu;

}  // namespace qv
