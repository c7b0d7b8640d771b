// Scenes: the root interface, the scene base and the changer interface scenes talk to.
#pragma once
#include <memory>

namespace qv {

class Task {
 public:
  virtual ~Task() = default;
  virtual void Initialize() {}
  virtual void Finalize() {}
  virtual void Update() {}
  virtual void Draw() {}
};

using TaskPtr = std::unique_ptr<Task>;

// Whether the game under the scenes runs: paused and halted freeze it; under the game-over
// darkening it runs on.
enum GameState : int { kGameRunning = 0, kGamePaused = 1, kGameHalted = 2, kGameOverRunning = 3 };

// Requests take effect at the changer's next Update; a later request replaces an earlier one.
class ISceneChanger {
 public:
  // -1 (or -1.0 for zoom) leaves that value as it is.
  virtual void ChangeScene(TaskPtr scene, int x, int y, double zoom, int alpha, bool backdrop) = 0;
  virtual void RequestGame(int mode, int chapter, int replaySlot) = 0;
  // `state` is the GameState under the overlay.
  virtual void ChangeOverlay(TaskPtr scene, int alpha, int state) = 0;

 protected:
  ~ISceneChanger() = default;
};

class C_BaseScene : public Task {
 public:
  explicit C_BaseScene(ISceneChanger* changer) : changer_(changer) {}

 protected:
  ISceneChanger* changer_;
};

}  // namespace qv
