#include "scenes/archive.h"

#include "assets/text.h"
#include "game/achievements.h"
#include "input/buttons.h"
#include "persist/settings.h"
#include "scenes/achievement_texts.h"
#include "scenes/menu.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_input.h"
#include "scenes/scene_pictures.h"

namespace qv {
namespace {

// Cells 0 to 29 belong to the entries, so the lock picture is the 31st cell.
constexpr int kLockedIcon = 30;
constexpr int kIconCells = 31;
constexpr int kIconSize = 64;

}  // namespace

C_Archive::C_Archive(ISceneChanger* changer)
    : C_BaseScene(changer), icons(loaded.Sheet({kAchievementIconFile, kIconCells, 10, 4, kIconSize, kIconSize})) {}

void C_Archive::Update() {
  bool moved = StepLeftRight(0, 9, column);
  // Tried only if the column did not move, so a tick never steps diagonally.
  if (!moved) moved = StepUpDown(0, 2, row);
  if (moved) {
    // The new entry's text is typed from the start.
    ch = 0;
    selected = column + 10 * row;
  }
  if (Pressed(kBtnCancel)) BackToMenu(changer_);
  if (ch < 999) ch += 1;
}

// An icon the file did not hold is framed where it belongs, so the grid can still be read.
void C_Archive::DrawIcon(int entry) const {
  int c = entry % 10, r = entry / 10;
  int x = 120 + 62 * c;
  // Odd columns sit half a row lower: entry 13 is column 3, row 1, at x 306 and y 396 + 72 = 468.
  int y = (c % 2 == 0 ? 360 : 396) + 72 * r;
  double scale = entry == selected ? 1.5 : 1.0;
  bool unlocked = Settings.achievements[size_t(entry)] != 0;
  plat::Image icon = icons[size_t(unlocked ? entry : kLockedIcon)];
  if (icon.valid()) {
    plat::DrawRota(x, y, scale, 0, icon, true);
    return;
  }
  int half = int(kIconSize / 2 * scale);
  DrawOutline(x - half, y - half, x + half, y + half);
}

void C_Archive::Draw() {
  DrawText(50, 50, "■成就", 2);
  DrawKeyHelp("", "返回", "←→↑↓：成就选择");
  DrawWhiteLine(75, 140, 725, 140);
  for (int i = 0; i < kAchievementCount; ++i) DrawIcon(i);
  const AchievementText& a = AchievementAt(selected);
  if (Settings.achievements[size_t(selected)] != 0) {
    DrawPair(a.title, a.name);
    DrawTypedLines(ch, 100, 170, 5, a.lines);
  } else {
    DrawPair("··", AchievementHint(selected, AllAchievements()));
  }
}

}  // namespace qv
