// OpenGL 3.3 core: the texture table, the sprite batch and the final scaled blit.
#include <SDL.h>
#include "platform/gl_api.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/debug_text.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "platform/scene3d_internal.h"
#include "platform/shader_sources.h"

namespace plat::detail {
namespace {

constexpr int kMaxQuads = 16384;
// A full batch's 65536 vertices are numbered in 16 bits.
using Index = uint16_t;
constexpr GLenum kIndexType = GL_UNSIGNED_SHORT;
static_assert(kMaxQuads * 4 <= 65536);

struct SpriteProgram {
  GLuint program = 0;
  GLint uTarget = -1;
};

struct GLState {
  bool active = false;
  SDL_Window* window = nullptr;
  SpriteProgram programs[kSpriteShaderKinds];
  GLuint vao = 0, vbo = 0, ibo = 0;
  uint32_t gameTarget = 0;
  uint32_t whiteTex = 0;
};

GLState g;
std::vector<TextureRec> g_textures;
std::vector<Vertex> g_queue;
BatchKey g_key;
bool g_keyValid = false;
DrawCounters g_counts;
DrawCounters g_presented;
unsigned g_lastDrawTexture = 0;

// Each flush sends only the vertices it draws, into a store orphaned at that size: measured
// through Mesa this beat re-allocating the whole buffer, and a ring filled by sub-data or by
// unsynchronised mapping.
void UploadVertices(const Vertex* v, size_t n) {
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(n * sizeof(Vertex)), v, GL_STREAM_DRAW);
}

// A failed compile is logged but the shader is still returned. The link in BuildProgram then
// fails, and that is where the error reaches the caller.
GLuint Compile(GLenum type, const char* text, const char* label) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    DebugLine(std::string(label) + " shader: " + log);
  }
  return s;
}

// Sets the blend for a batch's mode and returns the program that draws it.
SpriteShader ApplyBlend(int mode) {
  SpriteShader shader = SpriteShader::kStraight;
  glEnable(GL_BLEND);
  switch (mode) {
    case kBlendNone:
      glDisable(GL_BLEND);
      shader = SpriteShader::kCutOut;
      break;
    case kBlendSub:
      glBlendEquationSeparate(GL_FUNC_REVERSE_SUBTRACT, GL_FUNC_ADD);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case kBlendInvert:
      glBlendEquation(GL_FUNC_ADD);
      glBlendFuncSeparate(GL_ONE_MINUS_DST_COLOR, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE);
      shader = SpriteShader::kPremultiplied;
      break;
    case kBlendPetal:
      glBlendEquation(GL_FUNC_ADD);
      glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
      shader = SpriteShader::kPetal;
      break;
    case kBlendOverPremultiplied:
      glBlendEquation(GL_FUNC_ADD);
      glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    default:  // alpha and additive, and any other number the game passes through (as alpha)
      // Premultiplied: alpha gives rgb*a + dst*(1-a) and a + dstA*(1-a); additive (alpha
      // sent as 0) gives rgb*a + dst and leaves dstA, as their straight forms do.
      glBlendEquation(GL_FUNC_ADD);
      glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      shader = SpriteShader::kPremultiplied;
      break;
  }
  return shader;
}

void UseSpriteProgram(SpriteShader kind, int targetW, int targetH) {
  const SpriteProgram& p = g.programs[int(kind)];
  glUseProgram(p.program);
  glUniform2f(p.uTarget, float(targetW), float(targetH));
}

// Binds the target's framebuffer and viewport; its size goes to the program's uniform.
void BindTarget(uint32_t target, int& w, int& h) {
  const TextureRec* t = Texture(target ? target : g.gameTarget);
  glBindFramebuffer(GL_FRAMEBUFFER, t ? t->fbo : 0);
  w = t ? t->w : kScreenW;
  h = t ? t->h : kScreenH;
  glViewport(0, 0, w, h);
}

void ApplyClip(const BatchKey& key) {
  const TextureRec* t = Texture(key.target ? key.target : g.gameTarget);
  int h = t ? t->h : kScreenH;
  glEnable(GL_SCISSOR_TEST);
  int x1 = key.clip[0], y1 = key.clip[1], x2 = key.clip[2], y2 = key.clip[3];
  // The clip has its origin at the top and exclusive right and bottom edges, while the scissor box
  // counts from the bottom. On a target 480 high, y 10 to 50 becomes a box at 480 - 50 = 430 with
  // height 40. An inverted or empty clip gives size 0, which draws nothing; a negative size would
  // be a GL error.
  glScissor(x1, h - y2, x2 > x1 ? x2 - x1 : 0, y2 > y1 ? y2 - y1 : 0);
}

}  // namespace

bool g_recordOnly = false;

bool GLActive() { return g.active; }
bool BatchRecording() { return g.active || g_recordOnly; }
// The modes ApplyBlend draws with shader mode 1.
bool BlendsPremultiplied(int mode) { return mode != kBlendNone && mode != kBlendSub && mode != kBlendPetal; }

// Returns 0 when linking fails, and the caller owns the program otherwise. The shaders can be
// deleted right after the link: GL keeps attached ones until the program itself is deleted.
unsigned BuildProgram(const char* vertex, const char* fragment, const char* label) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, label);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, label);
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (ok) return p;
  glDeleteProgram(p);
  return 0;
}

bool BuildSpritePrograms() {
  std::string vertex = ShaderText(kSpriteVertex);
  for (int k = 0; k < kSpriteShaderKinds; ++k) {
    std::string fragment = ShaderText(kSpriteFragment, SpriteShaderDefine(SpriteShader(k)));
    SpriteProgram& p = g.programs[k];
    p.program = BuildProgram(vertex.c_str(), fragment.c_str(), "2D");
    if (!p.program) return false;
    glUseProgram(p.program);
    p.uTarget = glGetUniformLocation(p.program, "uTarget");
    glUniform1i(glGetUniformLocation(p.program, "uTex"), 0);
  }
  return true;
}

void DeleteSpritePrograms() {
  for (SpriteProgram& p : g.programs)
    if (p.program) glDeleteProgram(p.program);
}

bool StartGL(void* sdlWindow) {
  g.window = static_cast<SDL_Window*>(sdlWindow);
  if (!BuildSpritePrograms()) {
    DeleteSpritePrograms();
    g = GLState{};
    return false;
  }

  glGenVertexArrays(1, &g.vao);
  glBindVertexArray(g.vao);
  glGenBuffers(1, &g.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, x));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, u));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), (void*)offsetof(Vertex, r));
  std::vector<Index> idx(size_t(kMaxQuads) * 6);
  for (unsigned q = 0; q < unsigned(kMaxQuads); ++q) {
    Index b = Index(q * 4);
    Index* p = &idx[q * 6];
    p[0] = b; p[1] = b + 1; p[2] = b + 2; p[3] = b; p[4] = b + 2; p[5] = b + 3;
  }
  glGenBuffers(1, &g.ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, idx.size() * sizeof(Index), idx.data(), GL_STATIC_DRAW);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  g.active = true;

  g.whiteTex = NewTexture(4, 4, false);
  g.gameTarget = NewTexture(kScreenW, kScreenH, true);
  ClearTarget(0, 0, 0, 0, 1);
  g_queue.reserve(size_t(kMaxQuads) * 4);
  return true;
}

void StopGL() {
  if (!g.active) return;
  Stop3D();
  ForgetSceneryLayer();
  for (TextureRec& t : g_textures) {
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.gl) glDeleteTextures(1, &t.gl);
  }
  g_textures.clear();
  glDeleteBuffers(1, &g.vbo);
  glDeleteBuffers(1, &g.ibo);
  glDeleteVertexArrays(1, &g.vao);
  DeleteSpritePrograms();
  g = GLState{};
  g_keyValid = false;
  g_lastDrawTexture = 0;
}

uint32_t NewTexture(int w, int h, bool renderTarget) {
  BatchFlush();
  static uint32_t serials = 0;
  TextureRec t;
  t.serial = ++serials;
  t.w = w;
  t.h = h;
  t.flipV = renderTarget;
  t.alive = true;
  if (g.active) {
    glGenTextures(1, &t.gl);
    glBindTexture(GL_TEXTURE_2D, t.gl);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (renderTarget) {
      glGenFramebuffers(1, &t.fbo);
      glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.gl, 0);
      glGenRenderbuffers(1, &t.depth);
      glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      g_keyValid = false;
    } else {
      // Untextured shapes sample this block, so they batch with the page's sprites.
      std::vector<uint8_t> white(4 * 4 * 4, 255);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 4, 4, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
      t.hasWhite = true;
    }
  } else {
    t.hasWhite = !renderTarget;
  }
  for (size_t i = 0; i < g_textures.size(); ++i) {
    if (!g_textures[i].alive) {
      g_textures[i] = t;
      return uint32_t(i + 1);
    }
  }
  g_textures.push_back(t);
  return uint32_t(g_textures.size());
}

void UploadTexture(uint32_t id, int x, int y, int w, int h, const uint8_t* rgba, int stride) {
  const TextureRec* t = Texture(id);
  if (!g.active || !t || !rgba) return;
  if (g_keyValid && g_key.tex == id) BatchFlush();  // queued quads may sample this region
  glBindTexture(GL_TEXTURE_2D, t->gl);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, stride);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void FreeTexture(uint32_t id) {
  if (id == 0 || id > g_textures.size()) return;
  // Quads still queued need this texture as source or target, so they are drawn before it goes.
  if (g_keyValid && (g_key.tex == id || g_key.target == id)) BatchFlush();
  TextureRec& t = g_textures[id - 1];
  if (g.active) {
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.gl) glDeleteTextures(1, &t.gl);
  }
  // Clearing the record also clears alive, which frees the slot for NewTexture.
  t = TextureRec{};
  if (g_key.tex == id || g_key.target == id) g_keyValid = false;
}

// The pointer goes into the table's vector, so it must not be kept across a NewTexture call, which
// may reallocate it.
const TextureRec* Texture(uint32_t id) {
  if (id == 0 || id > g_textures.size() || !g_textures[id - 1].alive) return nullptr;
  return &g_textures[id - 1];
}

// Gives the centre of the 4 x 4 white block in the texture's corner. On a 4096 page that is 2 /
// 4096, two texels from each edge, so linear filtering reads white alone.
void WhiteUV(uint32_t tex, float& u, float& v) {
  const TextureRec* t = Texture(tex);
  if (!t) {
    u = v = 0;
    return;
  }
  u = 2.0f / float(t->w);
  v = 2.0f / float(t->h);
}

uint32_t WhiteTexture() { return g.whiteTex; }
uint32_t CurrentBatchTexture() { return g_keyValid ? g_key.tex : 0; }

void BatchFlush() {
  if (g_queue.empty()) return;
  if (!g.active) {
    if (g_recordOnly) CountDraw();
    g_queue.clear();
    return;
  }
  // The whole state is applied at each flush: texture uploads and target creation in
  // between may have changed the GL bindings.
  int w = 0, h = 0;
  BindTarget(g_key.target, w, h);
  UseSpriteProgram(ApplyBlend(g_key.blend), w, h);
  ApplyClip(g_key);
  const TextureRec* t = Texture(g_key.tex);
  glBindTexture(GL_TEXTURE_2D, t ? t->gl : 0);
  CountTextureBind(t ? t->gl : 0);
  UploadVertices(g_queue.data(), g_queue.size());
  glDrawElements(GL_TRIANGLES, GLsizei(g_queue.size() / 4 * 6), kIndexType, nullptr);
  CountDraw();
  g_queue.clear();
}

void BatchQuad(const BatchKey& key, const Vertex quad[4]) {
  if (!BatchRecording()) return;
  if (key.target == 0) LaySceneryLayer();  // the 3D drawn so far lies under this quad
  if (!g_keyValid || !(key == g_key) || g_queue.size() >= size_t(kMaxQuads) * 4) {
    BatchFlush();
    g_key = key;
    g_keyValid = true;
  }
  g_queue.insert(g_queue.end(), quad, quad + 4);
  ++g_counts.quads;
}

void ClearTarget(uint32_t target, float r, float gr, float b, float a, const int* clip) {
  if (!g.active) return;
  if (target == 0 && !clip) DropSceneryLayer();
  if (target == 0 && clip) LaySceneryLayer();
  BatchFlush();
  int w = 0, h = 0;
  BindTarget(target, w, h);
  glDisable(GL_SCISSOR_TEST);
  if (clip) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(clip[0], h - clip[3], std::max(clip[2] - clip[0], 0), std::max(clip[3] - clip[1], 0));
  }
  glClearColor(r, gr, b, a);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  g_keyValid = false;
}

void CopyTarget(uint32_t from, uint32_t to) {
  const TextureRec* src = Texture(from);
  const TextureRec* dst = Texture(to ? to : g.gameTarget);
  if (!g.active || !src || !src->fbo || !dst) return;
  if (to == 0) DropSceneryLayer();  // covered by the copy
  BatchFlush();
  int w = std::min(src->w, dst->w), h = std::min(src->h, dst->h);
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, src->fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, dst->fbo);
  // Render targets hold their top row last: the top-left corner of both is at height h.
  glBlitFramebuffer(0, src->h - h, w, src->h, 0, dst->h - h, w, dst->h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  g_keyValid = false;
}

// Hands the GL state over to 3D drawing on the given target. Queued sprites are drawn first so
// that they end up beneath the 3D picture. End3D has to follow before the batch is used again.
void Begin3D(uint32_t target) {
  BatchFlush();
  const TextureRec* t = Texture(target ? target : g.gameTarget);
  glBindFramebuffer(GL_FRAMEBUFFER, t ? t->fbo : 0);
  glViewport(0, 0, t ? t->w : kScreenW, t ? t->h : kScreenH);
  g_keyValid = false;
}

void End3D() {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glActiveTexture(GL_TEXTURE0);
  g_keyValid = false;
}

void PresentGL(int windowW, int windowH) {
  EndSceneryFrame();
  BatchFlush();
  // Letterbox: the largest 4:3 rectangle that fits, centred. A copy, not a textured quad:
  // at the game's own size it is a plain copy of rows.
  double scale = std::min(double(windowW) / kScreenW, double(windowH) / kScreenH);
  int w = int(kScreenW * scale), h = int(kScreenH * scale);
  int x0 = (windowW - w) / 2, y0 = (windowH - h) / 2;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  if (w != windowW || h != windowH) {
    glViewport(0, 0, windowW, windowH);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  const TextureRec* t = Texture(g.gameTarget);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, t->fbo);
  glBlitFramebuffer(0, 0, kScreenW, kScreenH, x0, y0, x0 + w, y0 + h, GL_COLOR_BUFFER_BIT,
                    w == kScreenW && h == kScreenH ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  CountDraw();
  g_presented = g_counts;
  SDL_GL_SwapWindow(g.window);
  g_keyValid = false;
  ClearTarget(0, 0, 0, 0, 1);
}

void FinishGL() {
  if (g.active) glFinish();
}

bool ReadTarget(uint32_t target, int w, int h, uint8_t* rgba) {
  if (!g.active) return false;
  if (target == 0) LaySceneryLayer();
  BatchFlush();
  const TextureRec* t = Texture(target ? target : g.gameTarget);
  if (!t) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<uint8_t> rows(size_t(w) * h * 4);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  for (int y = 0; y < h; ++y)
    std::memcpy(rgba + size_t(y) * w * 4, rows.data() + size_t(h - 1 - y) * w * 4, size_t(w) * 4);
  g_keyValid = false;
  return true;
}

uint32_t GameTargetTexture() { return g.gameTarget; }
void CountDraw() { ++g_counts.drawCalls; }

void CountTextureBind(unsigned glTexture) {
  if (glTexture == g_lastDrawTexture) return;
  g_lastDrawTexture = glTexture;
  ++g_counts.textureBinds;
}

DrawCounters CountersSinceReset() { return g_counts; }
DrawCounters CountersOfPresentedFrame() { return g_presented; }
void ResetCounters() { g_counts = DrawCounters{}; }

}  // namespace plat::detail

namespace plat {
// Without GL, quads are then queued and flushed as usual, but a flush only counts a draw call and
// drops them. The queue is reserved up front so that it does not reallocate while filling.
void SetBatchRecordOnly(bool on) {
  detail::g_recordOnly = on;
  if (on) detail::g_queue.reserve(size_t(detail::kMaxQuads) * 4);
}
}  // namespace plat
