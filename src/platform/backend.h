// Internal to the platform: the texture table and the sprite batch shared by images,
// glyphs and off-screen targets. On the null back end textures keep only their sizes.
#pragma once
#include <vector>
#include <cstdint>

namespace plat { struct Image; }

namespace plat::detail {

struct Vertex {
  float x, y, u, v;
  uint8_t r, g, b, a;
};

struct TextureRec {
  unsigned gl = 0;
  unsigned fbo = 0;
  int w = 0, h = 0;
  unsigned depth = 0;     // depth renderbuffer of a render target, for 3D drawing
  bool flipV = false;     // render targets hold their top row at v = 1
  bool hasWhite = false;  // a white 4 x 4 block at the origin, for untextured shapes
  bool alive = false;
  uint32_t serial = 0;    // unique to this texture: ids are reused once freed
};

bool GLActive();
// The batch runs (and counts its draw calls) without sending anything: benchmarks of the
// batch itself on the null back end.
bool BatchRecording();
bool StartGL(void* sdlWindow);  // after the context exists
// A linked shader program, or 0 (its compile errors go to the debug text).
unsigned BuildProgram(const char* vertex, const char* fragment, const char* label);
void StopGL();

// Texture ids are index + 1 into the table; 0 is no texture.
// A picture file's bytes decoded: its size always, its pixels (RGBA) when `pixels` is set;
// false when they are not a picture.
bool DecodePicture(const uint8_t* bytes, size_t size, bool pixels, int& w, int& h, std::vector<uint8_t>& rgba);
uint32_t NewTexture(int w, int h, bool renderTarget);
// `stride` texels a row in `rgba` (0: w), so that a cell goes up straight from its picture.
void UploadTexture(uint32_t id, int x, int y, int w, int h, const uint8_t* rgba, int stride = 0);
void FreeTexture(uint32_t id);
const TextureRec* Texture(uint32_t id);

// Alpha, additive and destination-inverting quads blend premultiplied: their vertex colour
// is rgb*a, with alpha a for alpha blending and 0 for additive (the destination is then
// kept whole and its alpha untouched), so that additive quads batch under kBlendAlpha.
bool BlendsPremultiplied(int mode);
// A batch blend of the back end's own: a texture whose pixels are premultiplied already
// (an off-screen layer drawn by the back end) laid over the target.
constexpr int kBlendOverPremultiplied = 100;

// The part of a cell that drawing covers (gfx.h), as fractions of the cell's width and height.
struct CellPart {
  float s0 = 0, t0 = 0, s1 = 1, t1 = 1;
};
CellPart DrawnPart(const struct ::plat::Image& image);
// Sets the part of a cell, `stride` texels a row, that holds texels with any alpha.
void TrimCell(struct ::plat::Image& image, const uint8_t* rgba, int stride);

// Batch state; a change of any of these flushes what is queued.
struct BatchKey {
  uint32_t tex = 0;
  int blend = 1;
  int clip[4] = {0, 0, 800, 600};
  uint32_t target = 0;  // texture id of the target, 0 for the game picture
  bool operator==(const BatchKey&) const = default;
};
void BatchQuad(const BatchKey& key, const Vertex quad[4]);
void BatchFlush();
// The white texel reserved in every texture page, for boxes, circles and lines.
void WhiteUV(uint32_t tex, float& u, float& v);
// Clears the target, or only the rectangle `clip` (left, top, right, bottom) when given.
void ClearTarget(uint32_t target, float r, float g, float b, float a, const int* clip = nullptr);
// Copies `from` onto `to` (0 the game picture) at the same place, pixel for pixel, as far as
// the smaller of the two reaches.
void CopyTarget(uint32_t from, uint32_t to);
void PresentGL(int windowW, int windowH);
void FinishGL();
bool ReadTarget(uint32_t target, int w, int h, uint8_t* rgbaTopFirst);
uint32_t GameTargetTexture();
// 3D drawing takes the GL state over between these two: Begin3D flushes the 2D batch and
// binds the target (0 the game picture) with its depth buffer; End3D gives it back.
void Begin3D(uint32_t target);
void End3D();
// Drops every GL object of the 3D code before the context goes away.
void Stop3D();
uint32_t WhiteTexture();
uint32_t CurrentBatchTexture();
// Every GL draw call is counted (2D batches, 3D draws, the final blit), and every texture
// bind of a draw that changes the texture drawn from.
void CountDraw();
void CountTextureBind(unsigned glTexture);
struct DrawCounters {
  int drawCalls = 0, textureBinds = 0, quads = 0;
};
DrawCounters CountersSinceReset();
// The whole of the frame PresentGL last showed, its blit included (Present then resets).
DrawCounters CountersOfPresentedFrame();
void ResetCounters();

}  // namespace plat::detail

namespace plat::detail {
// The 2D drawing state that 3D drawing honours: target, clip, blend and brightness.
struct DrawState2D {
  uint32_t target = 0;
  int clip[4] = {0, 0, 800, 600};
  int blend = 1, param = 255;
  int bright[3] = {255, 255, 255};
  bool enabled = true;
};
DrawState2D CurrentDrawState();
// An image drawn top-left at (x, y) with its colour multiplied by rgb and the current
// brightness, under the current blend, clip and target (text glyphs).
void DrawTinted(double x, double y, const struct ::plat::Image& image, uint32_t rgb);
}  // namespace plat::detail
