// 3D drawn into the game picture goes into a layer of reduced resolution instead, laid
// over the picture, scaled up, when 2D drawing goes on there: the scenery fills a field of
// pixels every frame, and a software rasteriser spends most of a frame on that fill.
#include "platform/gl_api.h"

#include <algorithm>
#include <cmath>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/scene3d.h"
#include "platform/scene3d_internal.h"

namespace plat {
namespace detail {
namespace {

struct SceneryLayer {
  int percent = kDefaultSceneryPercent;
  uint32_t tex = 0;
  int w = 0, h = 0;
  // 3D drawn since the layer was last laid over the picture, within `bounds` (the union of
  // the clips it was drawn under, in game-picture pixels).
  bool pending = false;
  // The layer's depth holds this frame's 3D: a later run of 3D the same frame keeps it.
  bool usedThisFrame = false;
  int bounds[4] = {0, 0, 0, 0};
};

SceneryLayer layer;

int LayerSize(int full) { return std::max(1, (full * layer.percent + 50) / 100); }

bool EnsureLayer() {
  const int w = LayerSize(kScreenW), h = LayerSize(kScreenH);
  if (layer.tex && Texture(layer.tex) && layer.w == w && layer.h == h) return true;
  if (layer.tex) FreeTexture(layer.tex);
  layer.tex = NewTexture(w, h, true);
  layer.w = w;
  layer.h = h;
  layer.usedThisFrame = false;
  return Texture(layer.tex) != nullptr;
}

// The clip in layer pixels, a pixel wider on each side: the scaled-up picture samples its
// neighbours at the clip's edge, and those must be scenery too, not the cleared layer.
void ScissorFor(const int clip[4]) {
  auto down = [](int v, int full, int size) { return int(std::floor(double(v) * size / full)) - 1; };
  auto up = [](int v, int full, int size) { return int(std::ceil(double(v) * size / full)) + 1; };
  int x1 = std::clamp(down(clip[0], kScreenW, layer.w), 0, layer.w);
  int x2 = std::clamp(up(clip[2], kScreenW, layer.w), 0, layer.w);
  int y1 = std::clamp(down(clip[1], kScreenH, layer.h), 0, layer.h);
  int y2 = std::clamp(up(clip[3], kScreenH, layer.h), 0, layer.h);
  glEnable(GL_SCISSOR_TEST);
  glScissor(x1, layer.h - y2, std::max(x2 - x1, 0), std::max(y2 - y1, 0));
}

void Grow(int bounds[4], const int clip[4]) {
  bounds[0] = std::min(bounds[0], clip[0]);
  bounds[1] = std::min(bounds[1], clip[1]);
  bounds[2] = std::max(bounds[2], clip[2]);
  bounds[3] = std::max(bounds[3], clip[3]);
}

}  // namespace

bool BeginSceneryLayer(const int clip[4]) {
  if (layer.percent >= 100 || !EnsureLayer()) return false;
  const TextureRec* t = Texture(layer.tex);
  glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
  glViewport(0, 0, layer.w, layer.h);
  if (!layer.pending) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | (layer.usedThisFrame ? 0 : GL_DEPTH_BUFFER_BIT));
    std::copy(clip, clip + 4, layer.bounds);
    layer.pending = true;
    layer.usedThisFrame = true;
  } else {
    Grow(layer.bounds, clip);
  }
  ScissorFor(clip);
  return true;
}

void LaySceneryLayer() {
  if (!layer.pending) return;
  layer.pending = false;
  BatchKey key;
  key.tex = layer.tex;
  key.blend = kBlendOverPremultiplied;
  std::copy(layer.bounds, layer.bounds + 4, key.clip);
  key.target = 0;
  const float x1 = float(layer.bounds[0]), y1 = float(layer.bounds[1]);
  const float x2 = float(layer.bounds[2]), y2 = float(layer.bounds[3]);
  // The layer spans the whole game picture; render targets hold their top row at v = 1.
  auto u = [](float x) { return x / float(kScreenW); };
  auto v = [](float y) { return 1.0f - y / float(kScreenH); };
  const Vertex quad[4] = {{x1, y1, u(x1), v(y1), 255, 255, 255, 255},
                          {x2, y1, u(x2), v(y1), 255, 255, 255, 255},
                          {x2, y2, u(x2), v(y2), 255, 255, 255, 255},
                          {x1, y2, u(x1), v(y2), 255, 255, 255, 255}};
  BatchQuad(key, quad);
}

void DropSceneryLayer() { layer.pending = false; }

void EndSceneryFrame() {
  LaySceneryLayer();
  layer.usedThisFrame = false;
}

void ForgetSceneryLayer() {
  int percent = layer.percent;
  layer = SceneryLayer{};
  layer.percent = percent;
}

}  // namespace detail

void SetSceneryResolution(int percent) {
  detail::LaySceneryLayer();
  detail::layer.percent = std::clamp(percent, kMinSceneryPercent, 100);
}

int SceneryResolution() { return detail::layer.percent; }

}  // namespace plat
