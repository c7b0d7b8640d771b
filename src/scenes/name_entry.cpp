#include "scenes/name_entry.h"

#include <algorithm>
#include <array>
#include <vector>

#include "assets/fonts.h"
#include "assets/text.h"
#include "input/buttons.h"
#include "persist/name_codec.h"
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

constexpr int kNameFont = 1;
constexpr double kNameX = 295, kNameY = 170;

// U+FF01..U+FF5E, the full-width forms of ASCII 0x21..0x7E, as three UTF-8 bytes.
std::string NarrowLatin(std::string_view ch) {
  if (ch.size() != 3 || uint8_t(ch[0]) != 0xEF) return std::string(ch);
  int code = ((uint8_t(ch[0]) & 0x0F) << 12) | ((uint8_t(ch[1]) & 0x3F) << 6) | (uint8_t(ch[2]) & 0x3F);
  if (code < 0xFF01 || code > 0xFF5E) return std::string(ch);
  return std::string(1, char(code - 0xFF01 + 0x21));
}

bool TypableChar(std::string_view ch) {
  if (ch.size() == 1 && (uint8_t(ch[0]) < 0x20 || ch[0] == 0x7F)) return false;
  return NameBytes(std::string(ch)) > 0;
}

bool DirectionPressed() {
  return Pressed(kBtnUp) || Pressed(kBtnDown) || Pressed(kBtnLeft) || Pressed(kBtnRight);
}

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

void NameAppend(std::string& name, std::string_view ch) {
  std::string taken = NarrowLatin(ch);
  if (CodePageLength(name) + CodePageLength(taken) <= kNameMaxBytes) name += taken;
}

void NameType(std::string& name, std::string_view typed) {
  for (size_t i = 0; i < typed.size();) {
    size_t n = std::min(Utf8Length(static_cast<unsigned char>(typed[i])), typed.size() - i);
    std::string_view ch = typed.substr(i, n);
    if (TypableChar(ch)) NameAppend(name, ch);
    i += n;
  }
}

void NameDeleteLast(std::string& name) {
  if (name.empty()) return;
  size_t start = name.size() - 1;
  while (start > 0 && (static_cast<unsigned char>(name[start]) & 0xC0) == 0x80) --start;
  name.erase(start);
}

C_NameEntry::C_NameEntry(ISceneChanger* changer) : C_BaseScene(changer), text(Settings.name) {
  plat::StartTextInput();
}

C_NameEntry::~C_NameEntry() {
  plat::StopTextInput();
  SaveSettings(Settings);
}

// True when the keyboard typed this frame: the keys that typed are then not buttons too.
bool C_NameEntry::TakeTyping(const plat::TypedText& typed) {
  bool typedSomething = !typed.text.empty() || typed.backspaces > 0 || typed.enter || typed.composing;
  if (!typedSomething || (onGrid && (Pressed(kBtnConfirm) || Pressed(kBtnCancel)))) return false;
  onGrid = false;
  if (selected && !typed.text.empty()) text.clear();
  if (!typed.composing) selected = false;
  NameType(text, typed.text);
  for (int i = 0; i < typed.backspaces; ++i) NameDeleteLast(text);
  if (typed.enter) RunCommand(kAccept);
  return true;
}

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
  if (counter < 999) counter += 1;
  if (TakeTyping(plat::TakeTypedText())) return;
  if (DirectionPressed()) onGrid = true;
  StepUpDown(0, kNameCommandRow, row);
  FollowRowChange();
  StepLeftRight(0, onCommandRow ? 3 : kNameColumns - 1, column);
  if (Pressed(kBtnConfirm)) {
    if (onCommandRow) {
      RunCommand(column);
    } else {
      if (selected) text.clear();
      NameAppend(text, NameGridChar(set, row, column));
    }
  }
  if (Pressed(kBtnConfirm) || Pressed(kBtnCancel)) selected = false;
  if (Pressed(kBtnCancel)) NameDeleteLast(text);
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
  if (selected && !text.empty()) {
    plat::DrawBox(kNameX - 2, 168, kNameX + plat::StringWidth(text, Fonts[kNameFont].handle) + 2, 192, kWhite, true);
    DrawText(kNameX, kNameY, text, kNameFont, kBlack);
  } else {
    DrawText(kNameX, kNameY, text, kNameFont);
  }
  for (int r = 0; r < kNameRows; ++r)
    for (int c = 0; c < kNameColumns; ++c) DrawText(145 + 30 * c, 250 + 30 * r, NameGridChar(set, r, c), 1);
  for (size_t k = 0; k < kCommands.size(); ++k) DrawText(150 + 150 * double(k), 400, kCommands[k], 1);
  DrawCursor();
  DrawTypedLines(counter, 100, 500, 2, kHelp);
  if (onGrid)
    DrawKeyHelp("确认", "删除1字符", "↑↓←→：选择");
  else
    DrawKeyHelp("", "", "键盘：输入　Backspace：删除1字符　Enter：确定　↑↓←→：选择");
}

// On the grid, the chosen place inverted, its letter still readable; while the keyboard
// types, a caret after the name, and the grid's place only framed.
void C_NameEntry::DrawCursor() const {
  int x1, y1, x2, y2;
  std::string_view under;
  if (onCommandRow) {
    x1 = 148 + 150 * column, y1 = 399, x2 = 188 + 150 * column, y2 = 421;
    under = kCommands[size_t(column)];
  } else {
    x1 = 144 + 30 * column, y1 = 250 + 30 * row, x2 = 164 + 30 * column, y2 = 270 + 30 * row;
    under = NameGridChar(set, row, column);
  }
  if (!onGrid) {
    DrawOutline(x1, y1, x2, y2);
    double caret = kNameX + plat::StringWidth(text, Fonts[kNameFont].handle) + 1;
    DrawWhiteLine(int(caret), 168, int(caret), 192);
    return;
  }
  plat::DrawBox(x1, y1, x2, y2, kWhite, true);
  DrawText(onCommandRow ? 150 + 150 * column : 145 + 30 * column, onCommandRow ? 400 : 250 + 30 * row, under, 1,
           kBlack);
}

}  // namespace qv
