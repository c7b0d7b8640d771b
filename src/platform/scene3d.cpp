// The 3D scene state and program: perspective camera, depth, linear fog, one point light,
// and camera-facing sprites. Drawing goes into the current 2D target under its clip.
#include "platform/gl_api.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/backend.h"
#include "platform/debug_text.h"
#include "platform/platform.h"
#include "platform/scene3d.h"
#include "platform/scene3d_internal.h"
#include "platform/shader_sources.h"

namespace plat {
namespace {

// With the default amb of 0.6 a surface gets 0.6 * 0.25 = 0.15 of its colour without the point
// light.
constexpr float kAmbientLight = 0.25f;  // the scene's constant light, scaled by a material's amb
constexpr float kFovY = 1.0471975512f;  // 60 degrees

// What the setters below write. It holds no GL state, so it can be changed at any time;
// Begin3DPass sends it to the program at the start of each pass. A lightRange of 0 means no point
// light.
struct SceneState {
  float nearDist = 100, farDist = 2500;
  glm::vec3 eye{0, 0, 0}, forward{0, 0, 1}, up{0, 1, 0};
  bool depthTest = true, depthWrite = true;
  bool fogOn = false;
  glm::vec3 fogColour{0, 0, 0};
  float fogStart = 0, fogEnd = 1;
  glm::vec3 lightPos{0, 0, 0};
  float lightRange = 0;
  glm::vec3 atten{1, 0, 0};
};

// GL objects shared by models and sprites; program stays 0 until EnsureProgram succeeds. The
// target size is refreshed by each pass and gives the projection its aspect.
struct Program3D {
  GLuint program = 0, billboardVao = 0, billboardVbo = 0;
  GLint uModel = -1, uView, uProj, uTex, uTextured, uLit, uFog, uColour, uEmissive, uAmbient, uDiffuse, uPower,
        uSpecular, uLightPos, uAtten, uEye, uFogColour, uLightRange, uFogRange;
  float targetW = 800, targetH = 600;
};

SceneState scene;
Program3D prog;


bool EnsureProgram() {
  if (prog.program) return true;
  GLuint p = detail::BuildProgram(detail::ShaderText(detail::kSceneVertex).c_str(),
                                  detail::ShaderText(detail::kSceneFragment).c_str(), "3D");
  if (!p) return false;
  prog.program = p;
  GLint* slots[] = {&prog.uModel, &prog.uView, &prog.uProj, &prog.uTex, &prog.uTextured, &prog.uLit,
                    &prog.uFog, &prog.uColour, &prog.uEmissive, &prog.uAmbient, &prog.uDiffuse, &prog.uPower,
                    &prog.uSpecular, &prog.uLightPos, &prog.uAtten, &prog.uEye, &prog.uFogColour,
                    &prog.uLightRange, &prog.uFogRange};
  const char* names[] = {"uModel", "uView", "uProj", "uTex", "uTextured", "uLit", "uFog",
                         "uColour", "uEmissive", "uAmbient", "uDiffuse", "uPower", "uSpecular",
                         "uLightPos", "uAtten", "uEye", "uFogColour", "uLightRange", "uFogRange"};
  for (size_t i = 0; i < std::size(slots); ++i) *slots[i] = glGetUniformLocation(p, names[i]);
  glGenVertexArrays(1, &prog.billboardVao);
  glBindVertexArray(prog.billboardVao);
  glGenBuffers(1, &prog.billboardVbo);
  glBindBuffer(GL_ARRAY_BUFFER, prog.billboardVbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof(detail::Vertex3D) * 6, nullptr, GL_STREAM_DRAW);
  detail::Set3DVertexLayout();
  return true;
}

glm::mat4 ViewMatrix() { return glm::lookAtLH(scene.eye, scene.eye + scene.forward, scene.up); }

glm::mat4 ProjMatrix() {
  // An 800 x 600 target gives 1.333. The lower bound of 1 avoids dividing by a zero height.
  float aspect = prog.targetW / std::max(prog.targetH, 1.0f);
  // Left-handed to match the world, with depth running from -1 at the near plane to 1 at the far
  // one, as GL's default clip space expects.
  return glm::perspectiveLH_NO(kFovY, aspect, scene.nearDist, scene.farDist);
}

void Uniform3(GLint at, const glm::vec3& v) { glUniform3f(at, v.x, v.y, v.z); }

void ApplyBlend3D(bool additive) {
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Additive drawing leaves the target's alpha as it was. Ordinary blending builds it up: 0.5
  // drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
  if (additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

glm::vec3 ToGlm(Vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace

// Call with the vertex array and its buffer bound. Locations 0, 1 and 2 must match those declared
// in kVertex3D.
void detail::Set3DVertexLayout() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex3D), (void*)offsetof(Vertex3D, pos));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex3D), (void*)offsetof(Vertex3D, normal));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex3D), (void*)offsetof(Vertex3D, uv));
}

bool detail::Begin3DPass() {
  DrawState2D st = CurrentDrawState();
  if (!GLActive() || !st.enabled) return false;
  // The 2D batch is flushed before the program is made: making it binds a vertex array of
  // its own, under which the queued quads cannot be drawn.
  Begin3D(st.target);
  if (!EnsureProgram()) {
    End3D();
    return false;
  }
  const TextureRec* t = Texture(st.target ? st.target : GameTargetTexture());
  prog.targetW = t ? float(t->w) : float(kScreenW);
  prog.targetH = t ? float(t->h) : float(kScreenH);
  if (st.target != 0 || !BeginSceneryLayer(st.clip)) {
    glEnable(GL_SCISSOR_TEST);
    int x1 = st.clip[0], y1 = st.clip[1], x2 = st.clip[2], y2 = st.clip[3];
    glScissor(x1, int(prog.targetH) - y2, std::max(x2 - x1, 0), std::max(y2 - y1, 0));
  }
  if (scene.depthTest) glEnable(GL_DEPTH_TEST);
  else glDisable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(scene.depthWrite ? GL_TRUE : GL_FALSE);
  glUseProgram(prog.program);
  glUniformMatrix4fv(prog.uView, 1, GL_FALSE, glm::value_ptr(ViewMatrix()));
  glUniformMatrix4fv(prog.uProj, 1, GL_FALSE, glm::value_ptr(ProjMatrix()));
  glUniform1i(prog.uTex, 0);
  glUniform1i(prog.uFog, scene.fogOn ? 1 : 0);
  Uniform3(prog.uFogColour, scene.fogColour);
  glUniform2f(prog.uFogRange, scene.fogStart, scene.fogEnd);
  Uniform3(prog.uLightPos, scene.lightPos);
  glUniform1f(prog.uLightRange, scene.lightRange);
  Uniform3(prog.uAtten, scene.atten);
  Uniform3(prog.uEye, scene.eye);
  glActiveTexture(GL_TEXTURE0);
  return true;
}

void detail::Apply3DParams(const Draw3DParams& p) {
  glUniformMatrix4fv(prog.uModel, 1, GL_FALSE, glm::value_ptr(p.model));
  glBindTexture(GL_TEXTURE_2D, p.texture);
  CountTextureBind(p.texture);
  glUniform1i(prog.uTextured, p.texture ? 1 : 0);
  glUniform1i(prog.uLit, p.lit ? 1 : 0);
  glUniform4f(prog.uColour, p.colour[0], p.colour[1], p.colour[2], p.colour[3]);
  glUniform1f(prog.uEmissive, p.emissive);
  glUniform1f(prog.uAmbient, p.ambient * kAmbientLight);
  glUniform1f(prog.uDiffuse, p.diffuse);
  glUniform3f(prog.uSpecular, p.specular[0], p.specular[1], p.specular[2]);
  glUniform1f(prog.uPower, p.power);
  ApplyBlend3D(p.additive);
}

void detail::End3DPass() { End3D(); }

// Needs the GL context still alive. The scene settings are left alone, so camera, fog and light
// survive a restart of GL.
void detail::Stop3D() {
  StopModelsGL();
  if (prog.program) {
    glDeleteProgram(prog.program);
    glDeleteBuffers(1, &prog.billboardVbo);
    glDeleteVertexArrays(1, &prog.billboardVao);
  }
  // Puts program back to 0, which makes EnsureProgram build everything anew on the next pass.
  prog = Program3D{};
}

void SetCameraNearFar(float nearDist, float farDist) {
  scene.nearDist = nearDist;
  scene.farDist = farDist;
}

void SetCameraLookAt(Vec3 position, Vec3 target, Vec3 up) {
  glm::vec3 eye = ToGlm(position), dir = ToGlm(target) - eye, u = ToGlm(up);
  // Returns before anything is stored, so the new position is dropped as well.
  if (glm::length(dir) < 1e-6f) return;  // no direction: keep the last camera
  scene.eye = eye;
  scene.forward = glm::normalize(dir);
  // An up vector along the view direction has no meaning; fall back to a world axis.
  if (glm::length(glm::cross(scene.forward, u)) < 1e-6f)
    u = std::abs(scene.forward.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
  // Need not be at right angles to forward; lookAtLH and DrawBillboard both straighten it.
  scene.up = u;
}

void SetCameraAngles(Vec3 position, float vertical, float horizontal, float twist) {
  // Twist acts first, then vertical, then horizontal. With all three at 0 the camera looks along
  // +z with +y up; a horizontal angle of pi/2 turns it to +x, and a positive vertical angle tips
  // it downwards.
  glm::mat4 r = glm::rotate(glm::mat4(1.0f), horizontal, glm::vec3(0, 1, 0));
  r = glm::rotate(r, vertical, glm::vec3(1, 0, 0));
  r = glm::rotate(r, twist, glm::vec3(0, 0, 1));
  scene.eye = ToGlm(position);
  scene.forward = glm::vec3(r * glm::vec4(0, 0, 1, 0));
  scene.up = glm::vec3(r * glm::vec4(0, 1, 0, 0));
}

void SetDepthTest(bool on) { scene.depthTest = on; }
void SetDepthWrite(bool on) { scene.depthWrite = on; }
void SetFogEnabled(bool on) { scene.fogOn = on; }
void SetFogColour(int r, int g, int b) {
  // Out-of-range values are clamped before scaling, so 300 counts as 255 and becomes 1.0.
  scene.fogColour = glm::vec3(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255)) / 255.0f;
}
void SetFogRange(float start, float end) {
  scene.fogStart = start;
  scene.fogEnd = end;
}

void SetPointLight(Vec3 position, float range, float a0, float a1, float a2) {
  scene.lightPos = ToGlm(position);
  scene.lightRange = range;
  // The shader divides the light by a0 + a1 * d + a2 * d * d: with 1, 0.01 and 0, a surface 100
  // away gets half.
  scene.atten = {a0, a1, a2};
}

// Restores the default camera, depth flags, fog and light; GL objects are not touched.
void ResetScene3D() { scene = SceneState{}; }

void DrawBillboard(Vec3 position, float cx, float cy, float size, float angle, Image image) {
  const detail::TextureRec* t = detail::Texture(image.tex);
  if (!t || image.w == 0 || !detail::Begin3DPass()) return;
  detail::DrawState2D st = detail::CurrentDrawState();
  // The camera's own right and up axes span the sprite's plane.
  glm::vec3 right = glm::normalize(glm::cross(scene.up, scene.forward));
  glm::vec3 up = glm::normalize(glm::cross(scene.forward, right));
  float w = size, h = size * float(image.h) / float(image.w);
  float c = std::cos(angle), s = std::sin(angle);
  // Only the cell's drawn part: its corners and texels.
  detail::CellPart part = detail::DrawnPart(image);
  float u0 = (image.x + part.s0 * image.w) / float(t->w), u1 = (image.x + part.s1 * image.w) / float(t->w);
  float v0 = (image.y + part.t0 * image.h) / float(t->h), v1 = (image.y + part.t1 * image.h) / float(t->h);
  if (t->flipV) {
    v0 = 1 - v0;
    v1 = 1 - v1;
  }
  // Corners in picture space (x right, y down), then turned and placed.
  const float px[4] = {(part.s0 - cx) * w, (part.s1 - cx) * w, (part.s1 - cx) * w, (part.s0 - cx) * w};
  const float py[4] = {(part.t0 - cy) * h, (part.t0 - cy) * h, (part.t1 - cy) * h, (part.t1 - cy) * h};
  const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
  detail::Vertex3D corner[4];
  glm::vec3 at = ToGlm(position), normal = -scene.forward;
  for (int i = 0; i < 4; ++i) {
    float rx = px[i] * c - py[i] * s, ry = px[i] * s + py[i] * c;
    glm::vec3 p = at + right * rx - up * ry;
    corner[i] = {{p.x, p.y, p.z}, {normal.x, normal.y, normal.z}, {us[i], vs[i]}};
  }
  const detail::Vertex3D tri[6] = {corner[0], corner[1], corner[2], corner[0], corner[2], corner[3]};
  detail::Draw3DParams p;
  p.texture = t->gl;
  p.lit = false;
  p.additive = st.blend == kBlendAdd;
  for (int i = 0; i < 3; ++i) p.colour[i] = std::clamp(st.bright[i], 0, 255) / 255.0f;
  p.colour[3] = st.blend == kBlendNone ? 1.0f : std::clamp(st.param, 0, 255) / 255.0f;
  detail::Apply3DParams(p);
  glBindVertexArray(prog.billboardVao);
  glBindBuffer(GL_ARRAY_BUFFER, prog.billboardVbo);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof tri, tri);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  detail::CountDraw();
  detail::End3DPass();
}

}  // namespace plat
