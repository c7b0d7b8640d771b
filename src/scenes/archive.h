// The achievements: thirty icons, the chosen one's title and name, and its lines once it
// is unlocked (a hint while it is not).
#pragma once
#include <vector>

#include "app/task.h"
#include "platform/gfx.h"
#include "scenes/scene_pictures.h"

namespace qv {

inline constexpr const char* kAchievementIconFile = "data\\img\\System\\AchiveIcon.png";

class C_Archive final : public C_BaseScene {
 public:
  // Loads the icons.
  explicit C_Archive(ISceneChanger* changer);
  void Update() override;
  void Draw() override;

  int selected = 0;
  int ch = 0;
  int column = 0;
  int row = 0;
  ScenePictures loaded;            // before the pictures it holds
  std::vector<plat::Image> icons;  // 0..29 the achievements, 30 the locked icon

 private:
  void DrawIcon(int entry) const;
};

}  // namespace qv
