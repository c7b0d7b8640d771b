#include "scenes/file_notice.h"

#include <string>

#include "platform/file_notices.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "scenes/scene_draw.h"

namespace qv {

namespace {

// A band across the bottom of the screen, clear of every screen's key help.
constexpr int kBandTop = 540, kBandBottom = 572;
constexpr int kBandAlpha = 192;
constexpr int kTextFont = 1;

}  // namespace

void DrawFileNotice() {
  std::string text = plat::CurrentNotice();  // a copy: stepping may take the notice away
  if (text.empty()) return;
  plat::StepNotices();
  if (!plat::DrawingEnabled()) return;
  plat::SetBlend(plat::kBlendAlpha, kBandAlpha);
  plat::DrawBox(0, kBandTop, plat::kScreenW, kBandBottom, kBlack, true);
  plat::SetBlend(plat::kBlendAlpha, 255);
  plat::SetBright(255, 255, 255);
  DrawText(20, kBandTop + 6, text, kTextFont, plat::Rgb(255, 220, 120));
  DrawOutline(0, kBandTop, plat::kScreenW - 1, kBandBottom);
}

}  // namespace qv
