// The main menu: a diamond of nine icons over the zoomed backdrop; the chosen item slides
// to the centre as its screen opens.
#pragma once
#include <string_view>

#include "app/task.h"

namespace qv {

constexpr int kMenuItems = 9;
constexpr int kPracticeItem = 0;
// How the backdrop shows behind the menu and the screens it opens.
constexpr double kMenuZoom = 1.5;
constexpr int kMenuBackdropAlpha = 50;

struct MenuItem {
  int x, y;  // icon centre
  std::string_view label, help;
  int unlockProgress;    // locked while Settings.progress is below it
  int targetX, targetY;  // where the backdrop moves when the item opens
};
const MenuItem& MenuItemAt(int item);
bool MenuItemLocked(int item);
// The item reached from `from` by the directions held this frame, tested Up, Left, Right,
// Down with the later one winning; `from` when none leads anywhere.
int MenuCursorMove(int from, bool up, bool left, bool right, bool down);

class C_Menu final : public C_BaseScene {
 public:
  C_Menu(ISceneChanger* changer, int cursor) : C_BaseScene(changer), cursor(cursor) {}
  void Update() override;
  void Draw() override;

  int cursor;
  int itemTimer = 0;
  bool askingQuit = false;  // the quit item was confirmed: yes or no
  int quitChoice = 1;       // 0 yes, 1 no

 private:
  void Confirm();
  void Open(int item);
  void AskQuit();
  void DrawQuitQuestion() const;
};

TaskPtr NewMenu(ISceneChanger* changer, int cursor);
// The screens reached from the menu go back to it on the item the player left from; the
// backdrop returns to the centre, zoom and alpha as given (-1 keeps them).
void BackToMenu(ISceneChanger* changer, double zoom = -1.0, int alpha = -1);

}  // namespace qv
