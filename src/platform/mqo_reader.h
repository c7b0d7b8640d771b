// Reader of Metasequoia text models (.mqo): materials, objects, vertices, faces with UVs.
// Internal to the platform; no GL here, so the null back end and the tests use it as is.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plat::detail {

struct MqoMaterial {
  std::string name;
  float col[4] = {1, 1, 1, 1};
  float dif = 0.8f, amb = 0.6f, emi = 0, spc = 0, power = 5;
  std::string texture;  // file name relative to the model, empty for none
};

// One corner of a triangle, already resolved from the object's vertex list.
struct MqoCorner {
  float pos[3];
  float uv[2];
};

struct MqoTriangle {
  MqoCorner c[3];
  int material = -1;  // -1: the default white material
};

struct MqoModel {
  std::vector<MqoMaterial> materials;
  std::vector<MqoTriangle> triangles;  // of every visible object, quads split in two
};

// Parses the whole text. On failure `error` names the line and the fault, and `out` is
// left empty: a damaged model draws nothing rather than something half-read.
bool ParseMqo(std::string_view text, MqoModel& out, std::string& error);

}  // namespace plat::detail
