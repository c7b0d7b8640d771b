#include "scenes/menu.h"

#include <array>

#include "app/menu_system.h"
#include "assets/registry.h"
#include "assets/text.h"
#include "game/achievements.h"
#include "input/buttons.h"
#include "persist/settings.h"
#include "scenes/archive.h"
#include "scenes/dummy.h"
#include "scenes/ex_game.h"
#include "scenes/game.h"
#include "scenes/history.h"
#include "scenes/option.h"
#include "scenes/ph_game.h"
#include "scenes/practice.h"
#include "scenes/replay.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_input.h"
#include "scenes/siyoku_game.h"
#include "scenes/title.h"
#include "stage/game_flow.h"

namespace qv {
namespace {

// Each target lies on the other side of the centre (400, 300) from its icon: the icon at x 276 has
// target x 600. The story in the middle targets the centre itself.
constexpr std::array<MenuItem, kMenuItems> kItems = {{
    {400, 228, "■练习", "练习开始。", 0, 400, 450},
    {338, 264, "■任性", "特别章开始。", kProgressSpecialOpen, 600, 450},
    {462, 264, "■解放", "解放合战开始。", kProgressBattleOpen, 200, 450},
    {276, 300, "■回放", "录像回放。", 0, 600, 300},
    {400, 300, "■正篇", "正篇开始。", 0, 400, 300},
    {524, 300, "■构成", "系统设置。", 0, 200, 300},
    {338, 336, "■战历", "战历阅览。", 0, 600, 150},
    {462, 336, "■成就", "战绩确认。", 0, 200, 150},
    {400, 372, "■追忆", "退出。", 0, 400, 150},
}};

constexpr std::string_view kLockedLabel = "■？？";
constexpr std::string_view kLockedHelp = "未满足条件";
constexpr int kLockedIcon = 9;
constexpr int kNone = -1;

// Per item: the item reached by Up, Left, Right, Down. Left and Right go to the icon the
// player sees beside it on the same line of the diamond (the story's neighbours are the
// replays and the options); the top and bottom icons, alone on their lines, go to the
// nearest ones below or above.
constexpr int kMoves[kMenuItems][4] = {
    {kNone, 1, 2, 4}, {0, 3, 2, 6}, {0, 1, 5, 7}, {1, kNone, 4, 6}, {0, 3, 5, 8},
    {2, 4, kNone, 7}, {1, 3, 7, 8}, {2, 6, 5, 8}, {4, 6, 7, kNone},
};

constexpr int kQuitItem = 8;
enum QuitChoice { kQuitYes = 0, kQuitNo = 1 };

// Item 8 has no scene of its own and would give null, so Open deals with it before calling this.
TaskPtr BuildItemScene(ISceneChanger* changer, int item) {
  switch (item) {
    case 0: return std::make_unique<C_Practice>(changer);
    case 1: return std::make_unique<C_ExGame>(changer);
    case 2: return std::make_unique<C_PhGame>(changer);
    case 3: return std::make_unique<C_Replay>(changer, kReplayWatch);
    case 4: return std::make_unique<C_Game>(changer);
    case 5: return std::make_unique<C_Option>(changer);
    case 6: return std::make_unique<C_History>(changer);
    case 7: return std::make_unique<C_Archive>(changer);
    default: return nullptr;
  }
}

}  // namespace

const MenuItem& MenuItemAt(int item) { return kItems[size_t(item)]; }

// A threshold of 0 leaves an item open from the start; only items 1 and 2 have a higher one.
bool MenuItemLocked(int item) { return Settings.progress < kItems[size_t(item)].unlockProgress; }

// Each lookup starts from the original item, so two directions in one frame make one move and the
// later in the order up, left, right, down wins. From item 4, up with left gives 1, not 0. A
// direction without a neighbour leaves the result alone.
int MenuCursorMove(int from, bool up, bool left, bool right, bool down) {
  const bool held[4] = {up, left, right, down};
  int to = from;
  for (int d = 0; d < 4; ++d)
    if (held[d] && kMoves[from][d] != kNone) to = kMoves[from][d];
  return to;
}

void C_Menu::Update() {
  if (askingQuit) {
    AskQuit();
    return;
  }
  int moved = MenuCursorMove(cursor, Pressed(kBtnUp), Pressed(kBtnLeft), Pressed(kBtnRight), Pressed(kBtnDown));
  if (moved != cursor) {
    cursor = moved;
    itemTimer = 0;
  }
  if (Pressed(kBtnConfirm)) Confirm();
  if (Pressed(kBtnCancel)) changer_->ChangeScene(std::make_unique<C_Title>(changer_), 400, 300, 1.0, 255, true);
  if (itemTimer < kScreenClockCap) itemTimer += 1;
}

void C_Menu::Confirm() {
  menu.LastMenuItem = cursor;
  // The hidden battle: every achievement but the battle's own, and pause held on the story.
  if (AllAchievements() && cursor == 4 && input.ButtonHold[kBtnPause] != 0) {
    changer_->ChangeScene(std::make_unique<C_SiyokuGame>(changer_), 400, 300, 1.0, -1, true);
    return;
  }
  if (cursor == kQuitItem) {
    askingQuit = true;
    quitChoice = kQuitNo;
    return;
  }
  if (!MenuItemLocked(cursor)) Open(cursor);
}

// Quitting is asked once, No first, so a stray confirm never ends the game.
void C_Menu::AskQuit() {
  StepUpDown(kQuitYes, kQuitNo, quitChoice);
  StepLeftRight(kQuitYes, kQuitNo, quitChoice);
  if (Pressed(kBtnConfirm) && quitChoice == kQuitYes) Open(kQuitItem);
  if (Pressed(kBtnCancel) || (Pressed(kBtnConfirm) && quitChoice == kQuitNo)) askingQuit = false;
}

void C_Menu::DrawQuitQuestion() const {
  constexpr int kLeft = 250, kTop = 220, kRight = 550, kBottom = 380;
  plat::SetBlend(plat::kBlendAlpha, 200);
  plat::DrawBox(kLeft, kTop, kRight, kBottom, kBlack, true);
  plat::SetBlend(plat::kBlendAlpha, 255);
  DrawOutline(kLeft, kTop, kRight, kBottom);
  DrawText(kLeft + 30, kTop + 20, "要退出游戏吗？", 2);
  constexpr int kChoiceX[2] = {kLeft + 70, kLeft + 190};
  DrawText(kChoiceX[kQuitYes], kTop + 90, "是", 2);
  DrawText(kChoiceX[kQuitNo], kTop + 90, "否", 2);
  int x = kChoiceX[quitChoice];
  DrawOutline(x - 10, kTop + 85, x + 36, kTop + 125);
}

void C_Menu::Open(int item) {
  const MenuItem& it = kItems[size_t(item)];
  if (item == kQuitItem) {
    changer_->ChangeScene(std::make_unique<C_Dummy>(changer_), it.targetX, it.targetY, -1.0, 0, true);
    RequestTransition(kToQuit, 60, 1, -1, false);
    return;
  }
  double zoom = item == 4 ? 1.0 : -1.0;
  changer_->ChangeScene(BuildItemScene(changer_, item), it.targetX, it.targetY, zoom, -1, true);
}

void C_Menu::Draw() {
  for (int i = 0; i < kMenuItems; ++i) {
    int frame = (i == 1 || i == 2) && MenuItemLocked(i) ? kLockedIcon : i;
    plat::DrawRota(kItems[size_t(i)].x, kItems[size_t(i)].y, i == cursor ? 1.5 : 1.0, 0, SysHandle(kSysIcon, frame),
                   true);
  }
  const MenuItem& it = kItems[size_t(cursor)];
  bool locked = MenuItemLocked(cursor);
  DrawText(850 - SlideOffset(itemTimer, 60, 30), 50, locked ? kLockedLabel : it.label, 2);
  DrawTypedText(itemTimer, 100, 100, locked ? kLockedHelp : it.help);
  if (askingQuit) {
    DrawQuitQuestion();
    DrawKeyHelp("确认", "返回", "←→：选择");
    return;
  }
  DrawKeyHelp("确认", "返回", "←→↑↓：项目选择");
}

TaskPtr NewMenu(ISceneChanger* changer, int cursor) { return std::make_unique<C_Menu>(changer, cursor); }

void BackToMenu(ISceneChanger* changer, double zoom, int alpha) {
  changer->ChangeScene(NewMenu(changer, menu.LastMenuItem), 400, 300, zoom, alpha, true);
}

}  // namespace qv
