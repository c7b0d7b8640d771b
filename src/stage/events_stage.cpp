// The stage's own events: the chapter-1 opening, the stage title and the boss warning.
#include <algorithm>

#include "assets/registry.h"
#include "objects/obj_base.h"
#include "platform/gfx.h"
#include "sound/sound.h"
#include "stage/event_classes.h"

namespace qv {

namespace {

// Turns the upper copy of the title upside down, to face the lower one.
constexpr double kHalfTurn = 3.1415;

// The tick runs, then reports whether another follows: an event that ends at tick n runs
// n + 1 updates.
bool Next(int& count, int last) {
  bool more = count < last;
  ++count;
  return more;
}

void RaiseTo255(int& alpha, int step) {
  if (alpha < 255) alpha = std::min(alpha + step, 255);
}

void LowerTo0(int& alpha, int step) {
  if (alpha >= 0) alpha = std::max(alpha - step, 0);
}

// Centred at (x, y) with separate scales, turned by `angle` radians.
void DrawCentred(double x, double y, double sx, double sy, double angle, plat::Image img) {
  // The pivot is the image's middle, so scaling shrinks it towards (x, y) instead of a corner.
  plat::DrawRotaPivot(x, y, img.w / 2.0, img.h / 2.0, sx, sy, angle, img, true);
}

}  // namespace

bool C_EventStareMessage::Update() {
  // Each line fades in over its own window and out after the text has been read.
  const int inFrom[3] = {0, 90, 180}, inTo[3] = {120, 210, 300}, outAfter[3] = {300, 300, 400};
  for (int i = 0; i < 3; ++i) {
    int& a = lineAlpha[size_t(i)];
    // At 3 a tick a line needs 85 ticks to become opaque, well inside its window of 119.
    if (count > inFrom[i] && count < inTo[i]) RaiseTo255(a, 3);
    if (count > outAfter[i]) LowerTo0(a, 4);
  }
  // The slit creeps open by one every second tick, 89 in all, then tears open at 6 a tick from
  // 361. The white behind it starts to fade at 480, when the slit is already wide.
  if (count > 180 && count < 360 && count % 2 == 0) gap += 1;
  if (count > 360 && count < 500) gap += 6;
  if (count > 479 && count < 530) LowerTo0(coverAlpha, 5);
  return Next(count, 560);
}

void C_EventStareMessage::Draw() {
  EventClipOn();
  plat::SetBright(255, 255, 255);
  plat::SetBlend(plat::kBlendAlpha, coverAlpha);
  plat::DrawBox(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom, plat::Rgb(255, 255, 255), true);
  plat::SetBlend(plat::kBlendAlpha, 255);
  // These two boxes hide the white except between 400 - gap and 400 + gap. They must come after
  // it, and the lines of text after them.
  plat::DrawBox(kFieldLeft, kFieldTop, 400 - gap, kFieldBottom, plat::Rgb(0, 0, 0), true);
  plat::DrawBox(400 + gap, kFieldTop, kFieldRight, kFieldBottom, plat::Rgb(0, 0, 0), true);
  const double at[3][2] = {{550, 300}, {240, 540}, {400, 380}};
  for (int i = 0; i < 3; ++i) {
    plat::SetBlend(plat::kBlendAlpha, lineAlpha[size_t(i)]);
    plat::DrawRota(at[i][0], at[i][1], 1.0, 0, SysHandle(kSysOpeningLines, i), true);
  }
  EventClipOff();
}

// Everything is timed from both ends: the entrance from tick 0, the exit back from length. The
// last letter finishes growing at tick 200, so length must be above 370 for all five to reach full
// size before they shrink.
bool C_EventStageTitle::Update() {
  offset += 0.3;
  // Rises to full at tick 254, hovers just below or at it until 300, then only falls.
  if (count < 300 && alpha < 255) {
    alpha += 1;
  } else {
    // The short title of the final chapter fades out twice as fast.
    if (alpha >= 1) alpha -= 1;
    if (length < 500 && alpha >= 1) alpha -= 1;
  }
  if (count < length - 170) {
    if (bandScale < 1) bandScale += 0.02;
    for (size_t k = 0; k < letterScale.size(); ++k) {
      // Each letter takes 20 steps of 0.05 and starts 20 ticks after the one before, so one is
      // complete as the next begins: the first over ticks 101 to 120, the second from 121.
      if (count > 100 + 20 * int(k)) letterScale[k] = std::min(letterScale[k] + 0.05, 1.0);
    }
  } else {
    // With a length of 600 the letters shrink from tick 430 and need 100 ticks; the band follows
    // from 501 and needs 50.
    for (double& s : letterScale) s = std::max(s - 0.01, 0.0);
  }
  if (count > length - 100 && bandScale > 0) bandScale -= 0.02;
  return Next(count, length);
}

void C_EventStageTitle::Draw() {
  // Each chapter has two consecutive ids, letters then subtitle, counted from title 1: title 3
  // uses kSysCh1Title + 4 and + 5. The id order has to keep these pairs together.
  const int letters = kSysCh1Title + 2 * (titleNo - 1), subtitle = letters + 1;
  const double letterX[5] = {160, 128, 96, 32, 0};
  plat::Image band = SysHandle(kSysBand, 0);
  EventClipOn();
  plat::SetBlend(plat::kBlendAlpha, alpha);
  plat::SetBright(0, 0, 0);
  DrawCentred(400 + offset, 500, 1, bandScale, 0, band);
  DrawCentred(432 - offset, 100, 1, bandScale, 0, band);
  plat::SetBright(255, 255, 255);
  for (int k = 0; k < 5; ++k) {
    plat::Image letter = SysHandle(letters, k);
    double s = letterScale[size_t(k)];
    DrawCentred(400 + offset - letterX[k], 500, s, 1, 0, letter);
    // The upper copy is the lower one turned round, so its letter spacing and its drift both
    // change sign.
    DrawCentred(400 - offset + letterX[k], 100, s, 1, kHalfTurn, letter);
  }
  DrawCentred(320 + offset, 535, 1, 1, 0, SysHandle(subtitle, 0));
  DrawCentred(480 - offset, 65, 1, 1, kHalfTurn, SysHandle(subtitle, 1));
  // The inverting bands go last so that they flip the letters and dark bands already drawn beneath
  // them.
  plat::SetBlend(plat::kBlendInvert, alpha);
  DrawCentred(432 + offset, 500, 1, bandScale, 0, band);
  DrawCentred(400 - offset, 100, 1, bandScale, 0, band);
  EventClipOff();
}

bool C_EventWarning::Update() {
  if (count == 0 || count == 70 || count == 140 || count == 210) {
    PlaySe(400, kSeAlarm);
    flashLevel = 255;
    flashCount += 1;
  }
  // A flash fades in 64 ticks, before the next alarm 70 ticks later. The last step goes from 3 to
  // -1, which is why Draw cuts the level off at 0.
  if (flashLevel > 0) flashLevel -= 4;
  angle -= 0.2;
  return Next(count, 300);
}

void C_EventWarning::Draw() {
  // The alarm's number picks the colours, so they alternate from one flash to the next and the
  // fourth set stays until the end.
  bool odd = int(flashCount) % 2 == 1;
  EventClipOn();
  plat::SetBright(255, 255, 255);
  plat::SetBlend(plat::kBlendSub, std::max(flashLevel, 0));
  plat::DrawBox(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom, odd ? plat::Rgb(255, 0, 0) : plat::Rgb(0, 255, 0),
                true);
  plat::SetBlend(plat::kBlendAdd, 255);
  if (odd) plat::SetBright(255, 0, 255);
  else plat::SetBright(0, 255, 255);
  plat::DrawRota(400, 300, 1.0, angle * kDegToRad, SysHandle(kSysWarning, 0), true);
  EventClipOff();
}

}  // namespace qv
