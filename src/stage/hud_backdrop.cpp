#include "stage/hud_backdrop.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"

namespace qv {

namespace {

// The half turn the duel's boss portrait is drawn with (not quite pi, as it always was).
constexpr double kHalfTurn = 3.1415;
// A turned piece's edge pixels may round outward.
constexpr int kTurnMargin = 1;
// The white field under the scenery, a pixel or two beyond the play field's edges.
constexpr double kFieldBoxLeft = 188, kFieldBoxTop = 18, kFieldBoxRight = 612, kFieldBoxBottom = 582;

struct Rect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool empty() const { return x2 <= x1 || y2 <= y1; }
  void Add(const Rect& r) {
    if (r.empty()) return;
    if (empty()) {
      *this = r;
      return;
    }
    x1 = std::min(x1, r.x1);
    y1 = std::min(y1, r.y1);
    x2 = std::max(x2, r.x2);
    y2 = std::max(y2, r.y2);
  }
};

struct BackdropCache {
  plat::Screen screen;
  Backdrop painted;
};

BackdropCache cache;

Rect Bounds(const BackdropPiece& p) {
  if (!p.image.valid()) return {};
  double w = p.image.w, h = p.image.h;
  double x = p.halfTurn ? p.x - w / 2 - kTurnMargin : p.x, y = p.halfTurn ? p.y - h / 2 - kTurnMargin : p.y;
  double m = p.halfTurn ? 2 * kTurnMargin : 0;
  return {int(std::floor(x)), std::max(int(std::floor(y)), p.bandTop), int(std::ceil(x + w + m)),
          std::min(int(std::ceil(y + h + m)), p.bandBottom)};
}

// Where the two differ: every piece changed, moved, added or gone, before and after.
Rect Changed(const Backdrop& was, const Backdrop& now) {
  Rect r;
  for (int i = 0; i < std::max(was.count, now.count); ++i) {
    const BackdropPiece none;
    const BackdropPiece& a = i < was.count ? was.pieces[size_t(i)] : none;
    const BackdropPiece& b = i < now.count ? now.pieces[size_t(i)] : none;
    if (a == b) continue;
    r.Add(Bounds(a));
    r.Add(Bounds(b));
  }
  return r;
}

void DrawPiece(const BackdropPiece& p) {
  plat::SetBlend(plat::kBlendAlpha, p.alpha);
  if (p.halfTurn) plat::DrawRota(p.x, p.y, 1.0, kHalfTurn, p.image, true);
  else plat::DrawImage(p.x, p.y, p.image, true);
}

void Paint(const Backdrop& b, const Rect& where) {
  plat::SetDrawScreen(&cache.screen);
  plat::SetClip(where.x1, where.y1, where.x2, where.y2);
  plat::ClearDrawScreenClip(plat::Rgb(0, 0, 0), 0);
  plat::SetBright(255, 255, 255);
  for (int i = 0; i < b.count; ++i) {
    const BackdropPiece& p = b.pieces[size_t(i)];
    plat::SetClip(where.x1, std::max(where.y1, p.bandTop), where.x2, std::min(where.y2, p.bandBottom));
    DrawPiece(p);
  }
  plat::SetClip(where.x1, where.y1, where.x2, where.y2);
  plat::SetBlend(plat::kBlendAlpha, 255);
  plat::DrawBox(kFieldBoxLeft, kFieldBoxTop, kFieldBoxRight, kFieldBoxBottom, plat::Rgb(255, 255, 255), true);
  plat::SetDrawScreen(nullptr);
}

}  // namespace

void Backdrop::Add(const BackdropPiece& piece) {
  if (count < kMaxPieces) pieces[size_t(count++)] = piece;
}

void ShowBackdrop(const Backdrop& backdrop) {
  // Undrawn frames leave the picture as it is: what they would paint is never seen.
  if (!plat::DrawingEnabled()) return;
  Rect where{0, 0, plat::kScreenW, plat::kScreenH};
  if (!plat::ScreenAlive(cache.screen)) {
    cache.screen = plat::MakeScreen(plat::kScreenW, plat::kScreenH, true);
  } else {
    where = Changed(cache.painted, backdrop);
  }
  if (!where.empty()) Paint(backdrop, where);
  cache.painted = backdrop;
  plat::CopyScreen(cache.screen);
  plat::SetBlend(plat::kBlendAlpha, 255);
}

}  // namespace qv
