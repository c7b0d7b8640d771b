// The story texts of the final and special chapters, and the release battle's opening.
#include <algorithm>
#include <string>

#include "assets/pictures_in_language.h"
#include "assets/registry.h"
#include "platform/gfx.h"
#include "stage/event_classes.h"

namespace qv {

namespace {

// Must agree with ExTextOf, which knows the numbers 0 to 10.
constexpr int kChExTexts = 11;

struct FinalText {
  int showLength;
  int lines;
  double x[5];
};
// By text number: how long it shows and where its lines stand.
constexpr FinalText kFinalTexts[6] = {
    {400, 4, {580, 550, 520, 490}}, {400, 4, {250, 220, 580, 550}}, {400, 4, {580, 550, 250, 220}},
    {300, 3, {580, 550, 520}},      {500, 5, {460, 430, 400, 370, 340}}, {200, 1, {400}},
};

struct ExText {
  int columns, showLength;
};
// Texts 0, 3, 9, 10 are one column, 1 and 2 two, 4 to 8 three.
ExText ExTextOf(int n) {
  if (n == 1 || n == 2) return {2, 350};
  if (n >= 4 && n <= 8) return {3, 450};
  if (n == 0 || n == 3 || n == 9 || n == 10) return {1, 300};
  return {0, 0};
}

void DrawLine(double x, double y, int alpha, plat::Image img) {
  if (alpha == 0) return;
  plat::SetBlend(plat::kBlendAlpha, alpha);
  plat::DrawRota(x, y, 1.0, 0, img, true);
}

}  // namespace

// Two phases: until showLength the lines fade in one after another, then all fade out together,
// and the event ends in the tick the last reaches 0. From full that takes 51 ticks.
bool C_EventStoryText::Update() {
  if (count < showLength) {
    // Raises all five entries, even those beyond lineCount; the Draw methods stop at lineCount, so
    // the extra ones never show.
    for (int k = 0; k < int(lineAlpha.size()); ++k) {
      int& a = lineAlpha[size_t(k)];
      // Line k starts at tick lineStart * k: with the default 100, the third line starts at 200.
      if (k == 0 || count > lineStart * k - 1) a = std::min(a + 5, 255);
    }
    ++count;
    return true;
  }
  bool any = false;
  for (int& a : lineAlpha) {
    if (a > 0) a = std::max(a - 5, 0);
    any = any || a > 0;
  }
  ++count;
  return any;
}

// imageId is built from the clamped textNo, which works because textNo is declared before it in
// the class. Swapping the two declarations would read an unset number.
C_EventChFText::C_EventChFText(int n) : textNo(std::clamp(n, 0, 5)), imageId(kSysFinalText0 + textNo) {
  showLength = kFinalTexts[size_t(textNo)].showLength;
  lineCount = kFinalTexts[size_t(textNo)].lines;
}

void C_EventChFText::Draw() {
  plat::SetBright(255, 255, 255);
  const FinalText& t = kFinalTexts[size_t(textNo)];
  for (int k = 0; k < lineCount; ++k) DrawLine(t.x[k], 400, lineAlpha[size_t(k)], SysHandle(imageId, k));
}

C_EventChExText::C_EventChExText(int n) : textNo(n) {
  lineStart = 150;
  ExText t = ExTextOf(n);
  showLength = t.showLength;
  lineCount = t.columns;
  if (t.columns == 0 || n < 0 || n >= kChExTexts) return;
  std::string file = "data\\img\\System\\ChEx\\ChEx_Text" + std::to_string(n) + ".png";
  pages = std::make_shared<plat::OwnedImageGroup>();
  plat::SetImageGroup(pages->group);
  plat::LoadDivImage(PictureInLanguage(file), t.columns, t.columns, 1, 32, 512, columns);
  plat::SetImageGroup(0);
}

// The portrait fills the right panel, so the columns stand inside the field along its right
// edge, read from the right, as the final chapter's texts do.
void C_EventChExText::Draw() {
  constexpr double kColumnX[3][3] = {{588}, {588, 552}, {588, 552, 516}};
  plat::SetBright(255, 255, 255);
  for (int i = 0; i < int(columns.size()) && i < lineCount; ++i)
    DrawLine(kColumnX[lineCount - 1][i], 320, lineAlpha[size_t(i)], columns[size_t(i)]);
}

bool C_EventKaihou::Update() {
  // 85 steps of 3 make exactly 255; the same number from tick 200 brings it back to 0 at 284, and
  // the event stays on unseen until 300.
  if (count <= 84) alpha += 3;
  if (count >= 200 && count <= 284) alpha -= 3;
  bool more = count < 300;
  ++count;
  return more;
}

void C_EventKaihou::Draw() {
  EventClipOn();
  plat::SetBlend(plat::kBlendAlpha, std::clamp(alpha, 0, 255));
  plat::SetBright(255, 255, 255);
  plat::DrawRota(400, 300, 1.0, 0, SysHandle(kSysKaihouStart, 0), true);
  EventClipOff();
}

}  // namespace qv
