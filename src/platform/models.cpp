// Loaded models (one vertex buffer each, drawn per material) and their instances.
#include "platform/gl_api.h"
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <optional>
#include <vector>

#include "platform/backend.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "platform/memory_use.h"
#include "platform/model.h"
#include "platform/mqo_reader.h"
#include "platform/read_ahead.h"
#include "platform/scene3d_internal.h"

namespace plat {
namespace {

// A run of consecutive vertices that share one material, drawn by a single glDrawArrays call.
struct MaterialRange {
  detail::MqoMaterial material;
  unsigned texture = 0;  // GL texture, 0 for none
  int first = 0, count = 0;  // vertices in the model's buffer
};

// Holds plain GL names and has no destructor, so dropping a record frees nothing on the GPU;
// StopModelsGL does that. A vao of 0 means nothing was uploaded, and DrawInstance skips such a
// model.
struct ModelRec {
  bool alive = false;
  int triangles = 0;
  std::vector<MaterialRange> ranges;
  GLuint vao = 0, vbo = 0;
};

struct InstanceRec {
  bool alive = false;
  int model = -1;
  glm::vec3 pos{0}, rot{0};
  float opacity = 1;
  float diffuse[4] = {1, 1, 1, 1};
  float specular[4] = {1, 1, 1, 1};
};

std::vector<ModelRec> g_models;
std::vector<InstanceRec> g_instances;
std::map<std::string, unsigned> g_textures;  // by resolved file, shared between models
long long g_textureBytes = 0;                // what they hold

// Turns a handle into its record, or nullptr when it is out of range or deleted. The pointer goes
// into g_instances, so don't keep it across MakeInstance, which may grow the vector.
InstanceRec* Instance(int id) {
  if (id < 0 || id >= int(g_instances.size()) || !g_instances[size_t(id)].alive) return nullptr;
  return &g_instances[size_t(id)];
}

std::string FolderOf(const std::string& dataPath) {
  // Accepts both separators and keeps the last one, so "a/b.mqo" gives "a/" and the texture name
  // can be appended directly. A bare file name gives an empty folder.
  size_t cut = dataPath.find_last_of("\\/");
  return cut == std::string::npos ? std::string() : dataPath.substr(0, cut + 1);
}

// A model texture's pixels, decoded wherever its model is read.
struct TexturePixels {
  bool ok = false;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
};
using TexturesRead = std::map<std::string, TexturePixels>;  // by the file read

TexturePixels DecodeTexture(const std::string& real) {
  TexturePixels t;
  std::vector<uint8_t> bytes;
  int comp = 0;
  stbi_uc* px = ReadFile(real, bytes) && !bytes.empty()
                    ? stbi_load_from_memory(bytes.data(), int(bytes.size()), &t.w, &t.h, &comp, 4)
                    : nullptr;
  if (!px) return t;
  t.rgba.assign(px, px + size_t(t.w) * size_t(t.h) * 4);
  stbi_image_free(px);
  t.ok = true;
  return t;
}

// Model textures tile, so they get a texture of their own with repeat rather than an atlas
// cell. Bilinear without mipmaps: the scenery's textures are soft enough that the two look
// the same, and a software rasteriser samples one level in place of two. Pixels the model's
// reading decoded already are taken from `read`.
unsigned LoadTexture(const std::string& modelPath, const std::string& file, TexturesRead& read) {
  std::string dataPath = FolderOf(modelPath) + file;
  std::string real = ResolveDataPath(dataPath);
  if (real.empty()) {
    DebugLine("模型贴图不存在：" + dataPath);
    return 0;
  }
  if (!detail::GLActive()) return 0;
  auto found = g_textures.find(real);
  if (found != g_textures.end()) return found->second;
  auto ahead = read.find(real);
  TexturePixels px = ahead != read.end() ? std::move(ahead->second) : DecodeTexture(real);
  if (!px.ok) {
    DebugLine("模型贴图加载失败：" + dataPath);
    return 0;
  }
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, px.w, px.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  g_textures[real] = tex;
  g_textureBytes += (long long)px.w * px.h * 4;
  return tex;
}

detail::Vertex3D Corner(const detail::MqoCorner& c, const glm::vec3& n) {
  return {{c.pos[0], c.pos[1], c.pos[2]}, {n.x, n.y, n.z}, {c.uv[0], c.uv[1]}};
}

// Triangles grouped by material, each with its flat normal.
void BuildRanges(const detail::MqoModel& mqo, const std::string& path, TexturesRead& textures, ModelRec& rec,
                 std::vector<detail::Vertex3D>& verts) {
  std::vector<const detail::MqoTriangle*> order;
  for (const auto& t : mqo.triangles) order.push_back(&t);
  std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->material < b->material; });
  for (size_t i = 0; i < order.size(); ++i) {
    const detail::MqoTriangle* t = order[i];
    int m = t->material;
    if (i == 0 || order[i - 1]->material != m) {
      MaterialRange r;
      if (m >= 0) r.material = mqo.materials[size_t(m)];
      else r.material.dif = 1.0f;
      if (!r.material.texture.empty()) r.texture = LoadTexture(path, r.material.texture, textures);
      r.first = int(verts.size());
      rec.ranges.push_back(r);
    }
    glm::vec3 a(t->c[0].pos[0], t->c[0].pos[1], t->c[0].pos[2]);
    glm::vec3 b(t->c[1].pos[0], t->c[1].pos[1], t->c[1].pos[2]);
    glm::vec3 c(t->c[2].pos[0], t->c[2].pos[1], t->c[2].pos[2]);
    glm::vec3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    n = len > 0 ? n / len : glm::vec3(0, 1, 0);
    for (const auto& corner : t->c) verts.push_back(Corner(corner, n));
    rec.ranges.back().count += 3;
  }
}

void Upload(ModelRec& rec, const std::vector<detail::Vertex3D>& verts) {
  if (!detail::GLActive() || verts.empty()) return;
  glGenVertexArrays(1, &rec.vao);
  glBindVertexArray(rec.vao);
  glGenBuffers(1, &rec.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, rec.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(detail::Vertex3D)), verts.data(), GL_STATIC_DRAW);
  // The attribute pointers are recorded in the bound vertex array and refer to the bound buffer,
  // so both binds must come before this call.
  detail::Set3DVertexLayout();
  detail::End3D();  // the 2D batch's vertex array back in place
}

// The matrices multiply column vectors, so the last factor acts first: a vertex is turned about x,
// then y, then z, and moved last. Translating after the turns keeps pos in world axes.
glm::mat4 InstanceMatrix(const InstanceRec& in) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), in.pos);
  m = glm::rotate(m, in.rot.z, glm::vec3(0, 0, 1));
  m = glm::rotate(m, in.rot.y, glm::vec3(0, 1, 0));
  return glm::rotate(m, in.rot.x, glm::vec3(1, 0, 0));
}

}  // namespace

namespace {

// A model file read and parsed, with its textures' pixels when asked: it may run on another
// thread (it writes nothing shared).
struct ReadModel {
  bool found = false;
  std::string error;  // empty when the text parsed
  detail::MqoModel mqo;
  TexturesRead textures;
};

ReadModel ReadModelFile(const std::string& dataPath, const std::string& realPath, bool withTextures) {
  ReadModel m;
  std::vector<uint8_t> bytes;
  if (realPath.empty() || !ReadFile(realPath, bytes)) return m;
  m.found = true;
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  detail::ParseMqo(text, m.mqo, m.error);
  if (!withTextures) return m;
  for (const detail::MqoMaterial& mat : m.mqo.materials) {
    if (mat.texture.empty()) continue;
    std::string real = ResolveDataPath(FolderOf(dataPath) + mat.texture);
    if (!real.empty() && !m.textures.count(real)) m.textures[real] = DecodeTexture(real);
  }
  return m;
}

// Models read ahead, by the file read.
detail::ReadAhead<ReadModel> g_readAhead;

ReadModel TakeReadModel(const std::string& dataPath) {
  std::string real = ResolveDataPath(dataPath);
  std::optional<ReadModel> ahead = g_readAhead.Take(real);
  return ahead ? std::move(*ahead) : ReadModelFile(dataPath, real, false);
}

}  // namespace

void ReadModelsAhead(const std::vector<std::string>& dataPaths) {
  std::vector<std::pair<std::string, detail::ReadAhead<ReadModel>::Job>> jobs;
  const bool withTextures = detail::GLActive();  // the null back end keeps no pixels
  for (const std::string& p : dataPaths) {
    std::string real = ResolveDataPath(p);
    if (!real.empty()) jobs.emplace_back(real, [p, real, withTextures] { return ReadModelFile(p, real, withTextures); });
  }
  g_readAhead.Start(std::move(jobs));
}

ModelHandle LoadModel(const std::string& dataPath) {
  ReadModel read = TakeReadModel(dataPath);
  if (!read.found) {
    DebugLine("模型加载失败：" + dataPath);
    return -1;
  }
  detail::MqoModel& mqo = read.mqo;
  if (!read.error.empty()) DebugLine("模型格式错误：" + dataPath + ": " + read.error);
  ModelRec rec;
  rec.alive = true;
  rec.triangles = int(mqo.triangles.size());
  std::vector<detail::Vertex3D> verts;
  BuildRanges(mqo, dataPath, read.textures, rec, verts);
  Upload(rec, verts);
  g_models.push_back(std::move(rec));
  return int(g_models.size()) - 1;
}

void detail::StopModelsGL() {
  for (ModelRec& m : g_models) {
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    m = ModelRec{};
  }
  for (auto& [file, tex] : g_textures) glDeleteTextures(1, &tex);
  g_textures.clear();
  g_textureBytes = 0;
}

void ReleaseAllModels() {
  g_readAhead.Clear();
  if (detail::GLActive()) detail::StopModelsGL();
  g_models.clear();
  g_instances.clear();
  g_textures.clear();
}

HeldBytes ModelTextureUse() { return {int(g_textures.size()), g_textureBytes}; }

int ModelTriangleCount(ModelHandle model) {
  if (model < 0 || model >= int(g_models.size()) || !g_models[size_t(model)].alive) return 0;
  return g_models[size_t(model)].triangles;
}

InstanceHandle MakeInstance(ModelHandle model) {
  if (model < 0 || model >= int(g_models.size()) || !g_models[size_t(model)].alive) return -1;
  InstanceRec rec;
  rec.alive = true;
  rec.model = model;
  // The lowest free slot is taken first: after deleting 1 out of 0, 1 and 2, the next instance is
  // 1 again. A deleted handle can therefore come to name a new instance.
  for (size_t i = 0; i < g_instances.size(); ++i) {
    if (!g_instances[i].alive) {
      g_instances[i] = rec;
      return int(i);
    }
  }
  g_instances.push_back(rec);
  return int(g_instances.size()) - 1;
}

void DeleteInstance(InstanceHandle inst) {
  // Resetting the whole record clears alive, which frees the slot for MakeInstance.
  if (InstanceRec* r = Instance(inst)) *r = InstanceRec{};
}

bool InstanceValid(InstanceHandle inst) { return Instance(inst) != nullptr; }

void SetInstancePosition(InstanceHandle inst, float x, float y, float z) {
  if (InstanceRec* r = Instance(inst)) r->pos = {x, y, z};
}

void SetInstanceRotation(InstanceHandle inst, float rx, float ry, float rz) {
  if (InstanceRec* r = Instance(inst)) r->rot = {rx, ry, rz};
}

void SetInstanceOpacity(InstanceHandle inst, float opacity) {
  if (InstanceRec* r = Instance(inst)) r->opacity = std::clamp(opacity, 0.0f, 1.0f);
}

void SetInstanceDiffuse(InstanceHandle inst, float r, float g, float b, float a) {
  if (InstanceRec* rec = Instance(inst)) {
    const float v[4] = {r, g, b, a};
    std::copy(v, v + 4, rec->diffuse);
  }
}

void SetInstanceSpecular(InstanceHandle inst, float r, float g, float b, float a) {
  if (InstanceRec* rec = Instance(inst)) {
    const float v[4] = {r, g, b, a};
    std::copy(v, v + 4, rec->specular);
  }
}

void DrawInstance(InstanceHandle inst) {
  const InstanceRec* in = Instance(inst);
  if (!in || in->opacity <= 0) return;
  const ModelRec& m = g_models[size_t(in->model)];
  if (!m.vao || !detail::Begin3DPass()) return;
  glBindVertexArray(m.vao);
  detail::Draw3DParams p;
  p.model = InstanceMatrix(*in);
  for (const MaterialRange& r : m.ranges) {
    const detail::MqoMaterial& mat = r.material;
    p.texture = r.texture;
    for (int i = 0; i < 3; ++i) {
      p.colour[i] = mat.col[i] * in->diffuse[i];
      p.specular[i] = mat.spc * in->specular[i];
    }
    p.colour[3] = mat.col[3] * in->diffuse[3] * in->opacity;
    p.emissive = mat.emi;
    p.ambient = mat.amb;
    p.diffuse = mat.dif;
    p.power = mat.power;
    detail::Apply3DParams(p);
    glDrawArrays(GL_TRIANGLES, r.first, r.count);
    detail::CountDraw();
  }
  detail::End3DPass();
}

}  // namespace plat
