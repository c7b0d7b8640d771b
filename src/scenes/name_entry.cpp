/*
 * Edits a working copy of the player name on a character grid with a row of commands below it.
 * Update moves the cursor, converts the column when the cursor crosses between grid and commands,
 * then lets confirm append a character or run a command, and cancel delete. The text is handed to
 * SetName only by the accept command, while the destructor writes the settings on every way out.
 */
#include "scenes/name_entry.h"

#include <array>
#include <vector>

#include "assets/text.h"
#include "input/buttons.h"
#include "persist/records.h"
#include "persist/settings.h"
#include "scenes/option.h"
#include "scenes/scene_draw.h"
#include "scenes/scene_input.h"
#include "scenes/title.h"

namespace qv {
namespace {

// Row texts of 17 full-width characters each.
constexpr std::string_view kGrid[kNameSets][kNameRows] = {
    {"あかさたなはまやらわがざだばぱぁゃ", "いきしちにひみ　りゐぎじぢびぴぃゅ", "うくすつぬふむゆるんぐずづぶぷぅょ",
     "えけせてねへめ　れ　げぜでべぺぇ　", "おこそとのほもよろ　ごぞどぼぽぉっ"},
    {"アカサタナハマヤラワガザダバパァャ", "イキシチニヒミ　リヲギジヂビピィュ", "ウクスツヌフムユルングズヅブプゥョ",
     "エケセテネヘメ　レ　ゲゼデベペェ　", "オコソトノホモヨロヴゴゾドボポォッ"},
    {"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱ", "ＲＳＴＵＶＷＸＹＺ　！？＠ー～、。", "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑ",
     "ｒｓｔｕｖｗｘｙｚ　＋－×÷＊％＆", "１２３４５６７８９０＿＜＞＃＄￥※"},
};

constexpr std::array<std::string_view, 4> kCommands = {"切换", "修改", "中止", "确定"};
enum Command { kSwitchSet = 0, kDelete = 1, kAbort = 2, kAccept = 3 };

// Bytes of the UTF-8 character that starts with c.
size_t Utf8Length(unsigned char c) { return c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4; }

// The command a grid column falls under, and the column each command returns to.
int CommandForColumn(int c) { return c <= 3 ? 0 : c <= 8 ? 1 : c <= 12 ? 2 : 3; }
// CommandForColumn maps each of these columns back to its own command, so going up and down again
// keeps the command: 5 lies in the span 4..8 of command 1.
constexpr int kColumnForCommand[4] = {0, 5, 11, 16};

// The cursor blinks on one frame in four, in step across every name-entry screen.
int g_blink = 0;

}  // namespace

// Walks the row one character at a time, because UTF-8 lengths differ within a row. A place
// outside the grid gives an empty view, and appending that changes nothing.
std::string_view NameGridChar(int set, int row, int column) {
  if (set < 0 || set >= kNameSets || row < 0 || row >= kNameRows || column < 0 || column >= kNameColumns) return {};
  std::string_view s = kGrid[set][row];
  size_t i = 0;
  for (int c = 0; c < column && i < s.size(); ++c) i += Utf8Length(static_cast<unsigned char>(s[i]));
  if (i >= s.size()) return {};
  return s.substr(i, Utf8Length(static_cast<unsigned char>(s[i])));
}

// The limit counts code page bytes, not the UTF-8 bytes held in the string: at 18 bytes a two-byte
// character still fits, at 20 it is dropped silently.
void NameAppend(std::string& name, std::string_view ch) {
  if (CodePageLength(name) + CodePageLength(ch) <= kNameMaxBytes) name += ch;
}

void NameDeleteLast(std::string& name) {
  // Two single-byte characters at the end both go, a wide one goes alone, and a single byte after
  // a wide one goes alone too, since 1 + 2 would pass 2.
  int removed = 0;
  while (!name.empty() && removed < 2) {
    // Steps back over the continuation bytes to the lead byte, so the erase takes a whole UTF-8
    // character.
    size_t start = name.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(name[start]) & 0xC0) == 0x80) --start;
    int width = CodePageLength(std::string_view(name).substr(start));
    if (removed > 0 && removed + width > 2) break;  // a single byte gone already: keep the wide one
    name.erase(start);
    removed += width;
  }
}

C_NameEntry::C_NameEntry(ISceneChanger* changer) : C_BaseScene(changer), text(Settings.name) {}

C_NameEntry::~C_NameEntry() { SaveSettings(Settings); }

// Has to run between the row step and the column step: the column ranges over 0..16 on the grid
// but 0..3 on the commands. onCommandRow still holds the side of the last frame, which shows a
// crossing. Column 10 becomes command 2 going down, and column 11 coming back.
void C_NameEntry::FollowRowChange() {
  bool onCommands = row == kNameCommandRow;
  if (onCommands && !onCommandRow) column = CommandForColumn(column);
  if (!onCommands && onCommandRow) column = kColumnForCommand[column];
  onCommandRow = onCommands;
}

void C_NameEntry::Update() {
  StepUpDown(0, kNameCommandRow, row);
  FollowRowChange();
  StepLeftRight(0, onCommandRow ? 3 : kNameColumns - 1, column);
  if (Pressed(kBtnConfirm)) {
    if (onCommandRow)
      RunCommand(column);
    else
      NameAppend(text, NameGridChar(set, row, column));
  }
  if (Pressed(kBtnCancel)) NameDeleteLast(text);
  g_blink = (g_blink + 1) % 4;
  if (counter < 999) counter += 1;
}

void C_NameEntry::RunCommand(int command) {
  switch (command) {
    case kSwitchSet: set = (set + 1) % kNameSets; return;
    case kDelete: NameDeleteLast(text); return;
    // Breaks instead of returning, so accept shares the way out below with abort.
    case kAccept: SetName(text); break;
    default: break;
  }
  // Leaving, saved or not. On a first start even an abort counts as the name being given.
  if (Settings.progress != kProgressNoName) {
    changer_->ChangeScene(std::make_unique<C_Option>(changer_), -1, -1, -1.0, -1, true);
  } else {
    // Set before this screen is destroyed, so the destructor's save stores the new progress.
    Settings.progress = kProgressFresh;
    changer_->ChangeScene(std::make_unique<C_Title>(changer_), 400, 300, 1.0, 255, true);
  }
}

void C_NameEntry::Draw() {
  static const std::vector<std::string> kHelp = {"请输入姓名。", "此名称，将用于排行榜·录像的保存命名。"};
  DrawText(50, 50, "■姓名登录", 2);
  DrawOutline(290, 165, 495, 195);
  DrawText(295, 170, text, 1);
  for (int r = 0; r < kNameRows; ++r)
    for (int c = 0; c < kNameColumns; ++c) DrawText(145 + 30 * c, 250 + 30 * r, NameGridChar(set, r, c), 1);
  for (size_t k = 0; k < kCommands.size(); ++k) DrawText(150 + 150 * double(k), 400, kCommands[k], 1);
  if (g_blink == 3) {
    if (onCommandRow)
      plat::DrawBox(148 + 150 * column, 399, 188 + 150 * column, 421, kWhite, true);
    else
      plat::DrawBox(144 + 30 * column, 250 + 30 * row, 164 + 30 * column, 270 + 30 * row, kWhite, true);
  }
  DrawTypedLines(counter, 100, 500, 2, kHelp);
  DrawKeyHelp("确认", "删除1字符", "↑↓←→：选择");
}

}  // namespace qv
