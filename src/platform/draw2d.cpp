// The 2D drawing calls: each becomes quads in the sprite batch under the current state.
#include <algorithm>
#include <cmath>
#include <vector>

#include <stb_image_write.h>

#include "platform/backend.h"
#include "platform/gfx.h"
#include "platform/platform.h"

namespace plat {
namespace {

using detail::Vertex;

// The setters only store values here; they are copied into vertices and batch keys when something
// is drawn, so a change affects later draws and not quads already queued.
struct DrawState {
  int blend = kBlendAlpha;
  int param = 255;
  int bright[3] = {255, 255, 255};
  int clip[4] = {0, 0, kScreenW, kScreenH};
  uint32_t target = 0;
  bool enabled = true;
};

DrawState s;

bool Active() { return s.enabled && detail::BatchRecording(); }

detail::BatchKey Key(uint32_t tex) {
  detail::BatchKey k;
  k.tex = tex;
  k.blend = s.blend == kBlendAdd ? kBlendAlpha : s.blend;  // one premultiplied blend
  std::copy(std::begin(s.clip), std::end(s.clip), k.clip);
  k.target = s.target;
  return k;
}

// With kBlendNone the parameter is ignored and the quad is fully opaque. Otherwise it is clamped,
// as a value such as 256 would wrap to 0 in a byte.
uint8_t Alpha() { return uint8_t(s.blend == kBlendNone ? 255 : std::clamp(s.param, 0, 255)); }

struct Rgba {
  uint8_t r, g, b, a;
};

uint8_t Premultiply(int channel, int alpha) { return uint8_t((channel * alpha + 127) / 255); }

// The vertex colour: rgb times the brightness, then premultiplied where the blend is
// (backend.h); additive quads send alpha 0, which keeps what lies under them.
Rgba Colour(uint32_t rgb) {
  Rgba c = {uint8_t(((rgb >> 16) & 255) * std::clamp(s.bright[0], 0, 255) / 255),
            uint8_t(((rgb >> 8) & 255) * std::clamp(s.bright[1], 0, 255) / 255),
            uint8_t((rgb & 255) * std::clamp(s.bright[2], 0, 255) / 255), Alpha()};
  if (!detail::BlendsPremultiplied(s.blend)) return c;
  return {Premultiply(c.r, c.a), Premultiply(c.g, c.a), Premultiply(c.b, c.a),
          uint8_t(s.blend == kBlendAdd ? 0 : c.a)};
}

void Paint(Vertex& v, Rgba c) {
  v.r = c.r;
  v.g = c.g;
  v.b = c.b;
  v.a = c.a;
}

// The texture an untextured shape samples: the batch's own page when it has a white block.
uint32_t ShapeTexture() {
  // Staying on the page already in use lets shapes drawn between sprites or glyphs join the same
  // batch instead of forcing a flush for a texture change.
  uint32_t cur = detail::CurrentBatchTexture();
  const detail::TextureRec* t = detail::Texture(cur);
  return t && t->hasWhite ? cur : detail::WhiteTexture();
}

void ImageUV(const Image& img, const detail::CellPart& part, float uv[4]) {
  const detail::TextureRec* t = detail::Texture(img.tex);
  float tw = float(t->w), th = float(t->h);
  float x0 = img.x + part.s0 * img.w, x1 = img.x + part.s1 * img.w;
  float y0 = img.y + part.t0 * img.h, y1 = img.y + part.t1 * img.h;
  uv[0] = x0 / tw;
  uv[2] = x1 / tw;
  if (t->flipV) {
    uv[1] = 1.0f - y0 / th;
    uv[3] = 1.0f - y1 / th;
  } else {
    uv[1] = y0 / th;
    uv[3] = y1 / th;
  }
}

// Corners given in order top-left, top-right, bottom-right, bottom-left, of a parallelogram
// (every drawing call makes one); only the cell's drawn part is sent.
void ImageQuad(const Image& img, const double px[4], const double py[4], uint32_t rgb = 0xFFFFFF) {
  if (!detail::Texture(img.tex)) return;
  detail::CellPart part = detail::DrawnPart(img);
  float uv[4];
  ImageUV(img, part, uv);
  Vertex q[4];
  const float us[4] = {uv[0], uv[2], uv[2], uv[0]};
  const float vs[4] = {uv[1], uv[1], uv[3], uv[3]};
  const double ss[4] = {part.s0, part.s1, part.s1, part.s0};
  const double ts[4] = {part.t0, part.t0, part.t1, part.t1};
  Rgba c = Colour(rgb);
  for (int i = 0; i < 4; ++i) {
    q[i].x = float(px[0] + ss[i] * (px[1] - px[0]) + ts[i] * (px[3] - px[0]));
    q[i].y = float(py[0] + ss[i] * (py[1] - py[0]) + ts[i] * (py[3] - py[0]));
    q[i].u = us[i];
    q[i].v = vs[i];
    Paint(q[i], c);
  }
  detail::BatchQuad(Key(img.tex), q);
}

void ShapeQuad(const double px[4], const double py[4], uint32_t colour) {
  uint32_t tex = ShapeTexture();
  float u, v;
  // All four corners share one white texel, so the texture contributes plain white and the vertex
  // colour alone decides the result.
  detail::WhiteUV(tex, u, v);
  Vertex q[4];
  Rgba c = Colour(colour);
  for (int i = 0; i < 4; ++i) {
    q[i] = {float(px[i]), float(py[i]), u, v, 0, 0, 0, 0};
    Paint(q[i], c);
  }
  detail::BatchQuad(Key(tex), q);
}

}  // namespace

detail::CellPart detail::DrawnPart(const Image& img) {
  if (img.partW == 0 || img.w == 0 || img.h == 0) return {};
  return {float(img.partX) / img.w, float(img.partY) / img.h, float(img.partX + img.partW) / img.w,
          float(img.partY + img.partH) / img.h};
}

namespace {

bool Visible(const uint8_t* rgba, int stride, int x, int y) { return rgba[(size_t(y) * size_t(stride) + size_t(x)) * 4 + 3] != 0; }

bool RowVisible(const uint8_t* rgba, int stride, int y, int w) {
  for (int x = 0; x < w; ++x)
    if (Visible(rgba, stride, x, y)) return true;
  return false;
}

}  // namespace

// The rows from the top and the bottom to the first visible texel, then within those rows
// only the columns outside the part found so far: a cell's margins are read, not its inside.
void detail::TrimCell(Image& img, const uint8_t* rgba, int stride) {
  int x0 = img.w, y0 = 0, x1 = -1, y1 = img.h - 1;
  while (y0 < img.h && !RowVisible(rgba, stride, y0, img.w)) ++y0;
  if (y0 == img.h) y1 = -1;
  while (y1 > y0 && !RowVisible(rgba, stride, y1, img.w)) --y1;
  for (int y = y0; y <= y1; ++y) {
    for (int x = 0; x < x0; ++x)
      if (Visible(rgba, stride, x, y)) {
        x0 = x;
        break;
      }
    for (int x = img.w - 1; x > x1; --x)
      if (Visible(rgba, stride, x, y)) {
        x1 = x;
        break;
      }
  }
  if (x1 < 0) {  // nothing visible: a texel of it stands for the cell
    img.partX = img.partY = 0;
    img.partW = img.partH = 1;
    return;
  }
  x0 = std::max(x0 - 1, 0);
  y0 = std::max(y0 - 1, 0);
  x1 = std::min(x1 + 1, img.w - 1);
  y1 = std::min(y1 + 1, img.h - 1);
  if (x0 == 0 && y0 == 0 && x1 == img.w - 1 && y1 == img.h - 1) return;
  img.partX = uint16_t(x0);
  img.partY = uint16_t(y0);
  img.partW = uint16_t(x1 - x0 + 1);
  img.partH = uint16_t(y1 - y0 + 1);
}

void detail::DrawTinted(double x, double y, const Image& img, uint32_t rgb) {
  if (!Active() || !img.valid()) return;
  const double px[4] = {x, x + img.w, x + img.w, x};
  const double py[4] = {y, y, y + img.h, y + img.h};
  ImageQuad(img, px, py, rgb);
}

void SetBlend(int mode, int param) {
  s.blend = mode;
  s.param = param;
}

void SetBright(int r, int g, int b) {
  s.bright[0] = r;
  s.bright[1] = g;
  s.bright[2] = b;
}

void SetClip(int x1, int y1, int x2, int y2) {
  s.clip[0] = x1;
  s.clip[1] = y1;
  s.clip[2] = x2;
  s.clip[3] = y2;
}

void ResetClip() {
  // Target 0 has no texture record, so the game picture falls back to the screen size.
  const detail::TextureRec* t = detail::Texture(s.target);
  SetClip(0, 0, t ? t->w : kScreenW, t ? t->h : kScreenH);
}

void DrawImage(double x, double y, Image img, bool /*trans*/) {
  if (!Active() || !img.valid()) return;
  const double px[4] = {x, x + img.w, x + img.w, x};
  const double py[4] = {y, y, y + img.h, y + img.h};
  ImageQuad(img, px, py);
}

// The point (cx, cy), in the image's own unscaled pixels, lands on (x, y). Corners are taken
// relative to it, scaled, then rotated; scaling first keeps the stretch along the image's own
// axes. As y grows downwards, a positive angle turns clockwise: at a quarter turn a corner at (10,
// 0) from the pivot moves to (0, 10).
void DrawRotaPivot(double x, double y, double cx, double cy, double sx, double sy, double angle,
                   Image img, bool /*trans*/) {
  if (!Active() || !img.valid()) return;
  const double lx[4] = {-cx, img.w - cx, img.w - cx, -cx};
  const double ly[4] = {-cy, -cy, img.h - cy, img.h - cy};
  double c = std::cos(angle), sn = std::sin(angle);
  double px[4], py[4];
  for (int i = 0; i < 4; ++i) {
    double ax = lx[i] * sx, ay = ly[i] * sy;
    px[i] = x + ax * c - ay * sn;
    py[i] = y + ax * sn + ay * c;
  }
  ImageQuad(img, px, py);
}

void DrawRota(double x, double y, double scale, double angle, Image img, bool trans) {
  // Dividing by 2.0 keeps the half pixel of odd sizes, so a 15-pixel image turns about 7.5.
  DrawRotaPivot(x, y, img.w / 2.0, img.h / 2.0, scale, scale, angle, img, trans);
}

void DrawStretch(double x1, double y1, double x2, double y2, Image img, bool /*trans*/) {
  if (!Active() || !img.valid()) return;
  const double px[4] = {x1, x2, x2, x1};
  const double py[4] = {y1, y1, y2, y2};
  ImageQuad(img, px, py);
}

void DrawBox(double x1, double y1, double x2, double y2, uint32_t colour, bool fill) {
  if (!Active()) return;
  if (fill) {
    const double px[4] = {x1, x2, x2, x1};
    const double py[4] = {y1, y1, y2, y2};
    ShapeQuad(px, py, colour);
    return;
  }
  // The outline lies inside the box. The sides start and stop one pixel short, so corners are not
  // blended twice: for (10, 10) to (20, 20) the top covers y 10 to 11 and the sides y 11 to 19.
  DrawBox(x1, y1, x2, y1 + 1, colour, true);
  DrawBox(x1, y2 - 1, x2, y2, colour, true);
  DrawBox(x1, y1 + 1, x1 + 1, y2 - 1, colour, true);
  DrawBox(x2 - 1, y1 + 1, x2, y2 - 1, colour, true);
}

void DrawCircle(double x, double y, double r, uint32_t colour, bool fill) {
  if (!Active() || r <= 0) return;
  // Larger circles get more segments, up to a cap: radius 10 gives 8 + 12 = 20, and from radius
  // 105 on it stays at 96.
  int segs = std::clamp(int(r * 0.8) + 12, 12, 96);
  const double step = 6.283185307179586 / segs;
  for (int i = 0; i < segs; ++i) {
    double a0 = i * step, a1 = (i + 1) * step;
    if (fill) {
      // A triangle sent as a quad, with the first and last corners both at the centre.
      const double px[4] = {x, x + r * std::cos(a0), x + r * std::cos(a1), x};
      const double py[4] = {y, y + r * std::sin(a0), y + r * std::sin(a1), y};
      ShapeQuad(px, py, colour);
    } else {
      // The outline is a ring one pixel wide, measured inwards from r.
      double ri = r - 1;
      const double px[4] = {x + ri * std::cos(a0), x + r * std::cos(a0), x + r * std::cos(a1),
                            x + ri * std::cos(a1)};
      const double py[4] = {y + ri * std::sin(a0), y + r * std::sin(a0), y + r * std::sin(a1),
                            y + ri * std::sin(a1)};
      ShapeQuad(px, py, colour);
    }
  }
}

void DrawLine(double x1, double y1, double x2, double y2, uint32_t colour, double thickness) {
  if (!Active()) return;
  double dx = x2 - x1, dy = y2 - y1;
  double len = std::sqrt(dx * dx + dy * dy);
  // A line of no length has no direction, and the division below would be by zero.
  if (len <= 0) return;
  // The normal of the line, half the thickness long, is added on one side and subtracted on the
  // other. From (0, 0) to (10, 0) at thickness 2 it is (0, 1), so the quad covers y -1 to 1; the
  // ends are not extended.
  double nx = -dy / len * thickness / 2, ny = dx / len * thickness / 2;
  const double px[4] = {x1 + nx, x2 + nx, x2 - nx, x1 - nx};
  const double py[4] = {y1 + ny, y2 + ny, y2 - ny, y1 - ny};
  ShapeQuad(px, py, colour);
}

Screen MakeScreen(int w, int h, bool /*alpha*/) {
  Screen sc;
  sc.id = detail::NewTexture(w, h, true);
  sc.image = Image{sc.id, 0, 0, uint16_t(w), uint16_t(h)};
  const detail::TextureRec* t = detail::Texture(sc.id);
  sc.serial = t ? t->serial : 0;
  return sc;
}

bool ScreenAlive(const Screen& screen) {
  const detail::TextureRec* t = detail::Texture(screen.id);
  return t && t->serial == screen.serial && t->flipV;
}

void CopyScreen(const Screen& screen) {
  if (!Active() || !ScreenAlive(screen) || screen.id == s.target) return;
  detail::CopyTarget(screen.id, s.target);
}

void DeleteScreen(Screen& screen) {
  if (!screen.valid()) return;
  // Drawing is moved back to the game picture before the texture goes, so no later quad is keyed
  // to a freed target.
  if (s.target == screen.id) SetDrawScreen(nullptr);
  detail::FreeTexture(screen.id);
  screen = Screen{};
}

void SetDrawScreen(const Screen* screen) {
  s.target = screen ? screen->id : 0;
  // The old clip belonged to the previous target's size, so a caller wanting its own clip must set
  // it after choosing the target.
  ResetClip();
}

namespace {
void Clear(uint32_t colour, int alpha, const int* clip) {
  if (!detail::GLActive()) return;
  detail::ClearTarget(s.target, ((colour >> 16) & 255) / 255.0f, ((colour >> 8) & 255) / 255.0f,
                      (colour & 255) / 255.0f, std::clamp(alpha, 0, 255) / 255.0f, clip);
}
}  // namespace

void ClearDrawScreen(uint32_t colour, int alpha) { Clear(colour, alpha, nullptr); }
void ClearDrawScreenClip(uint32_t colour, int alpha) { Clear(colour, alpha, s.clip); }

bool ReadScreenPixels(std::vector<uint8_t>& rgba) {
  rgba.assign(size_t(kScreenW) * kScreenH * 4, 0);
  // Reads the game picture, target 0, whatever the current drawing target is.
  return detail::ReadTarget(0, kScreenW, kScreenH, rgba.data());
}

bool SaveScreenPng(const std::string& path) {
  std::vector<uint8_t> rgba;
  if (!ReadScreenPixels(rgba)) return false;
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the shown picture is opaque
  return stbi_write_png(path.c_str(), kScreenW, kScreenH, 4, rgba.data(), kScreenW * 4) != 0;
}

detail::DrawState2D detail::CurrentDrawState() {
  DrawState2D d;
  d.target = s.target;
  std::copy(std::begin(s.clip), std::end(s.clip), d.clip);
  d.blend = s.blend;
  d.param = s.param;
  std::copy(std::begin(s.bright), std::end(s.bright), d.bright);
  d.enabled = s.enabled;
  return d;
}

void SetDrawingEnabled(bool on) { s.enabled = on; }
// Reports more than the switch set above: it is also false while the back end is not recording, so
// callers can skip work such as making glyphs.
bool DrawingEnabled() { return Active(); }
bool BackEndDraws() { return detail::BatchRecording(); }

namespace {
DrawStats Stats(const detail::DrawCounters& c) { return {c.drawCalls, c.textureBinds, c.quads}; }
}  // namespace

DrawStats FrameDrawStats() { return Stats(detail::CountersSinceReset()); }
DrawStats PresentedFrameDrawStats() { return Stats(detail::CountersOfPresentedFrame()); }
void ResetDrawStats() { detail::ResetCounters(); }
void FlushDrawing() { detail::BatchFlush(); }
void FinishDrawing() { detail::FinishGL(); }

}  // namespace plat
