// Builds Metasequoia text models from simple solids: planes, tubes, domes, cones, blobs.
// Coordinates are the game's: x right, y up, z away from the camera; one unit is one pixel
// of the play field at the usual camera distance.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "canvas.h"

namespace assetgen {

struct MqoMaterialSpec {
  std::string name;
  Rgb col{1, 1, 1};
  double alpha = 1, dif = 0.8, amb = 0.6, emi = 0, spc = 0, power = 5;
  std::string tex;  // file beside the model, empty for none
};

class MqoWriter {
 public:
  int Material(const MqoMaterialSpec& m);
  // Starts a new object; the solids below add to the latest one.
  void Object(const std::string& name);

  // A grid of quads at height y over x0..x1, z0..z1; the texture repeats every `period`.
  void Plane(int mat, double x0, double z0, double x1, double z1, double y, int nx, int nz, double period);
  // A slope along z from (x0, y0) to (x1, y1) across: river banks.
  void Ramp(int mat, double x0, double y0, double x1, double y1, double z0, double z1, int nz, double period);
  // A tube along z, seen from inside; `period` repeats the texture along z, `around` times round.
  void Tube(int mat, double radius, double z0, double z1, int sides, int rings, double period, int around);
  // The upper half of a sphere seen from inside.
  void Dome(int mat, double radius, int sides, int rings);
  // An upright cone (or a cylinder when the two radii match) from y0 to y1.
  void Cone(int mat, double x, double y0, double z, double r0, double r1, double height, int sides);
  // A rounded lump, jittered by `seed`: crowns, rocks, blossom.
  void Blob(int mat, double x, double y, double z, double rx, double ry, double rz, int seed);
  // A vertical picture facing -z, turned by `turn` radians about y (mist, waterfall).
  void Card(int mat, double x, double y, double z, double w, double h, double turn);

  std::string Text() const;

 private:
  struct Face {
    std::vector<int> v;
    std::vector<double> uv;
    int mat;
  };
  struct Obj {
    std::string name;
    std::vector<std::array<double, 3>> verts;
    std::vector<Face> faces;
  };
  int Vertex(double x, double y, double z);
  void Quad(int mat, int a, int b, int c, int d, const double uv[8]);
  void Tri(int mat, int a, int b, int c, const double uv[6]);
  std::vector<MqoMaterialSpec> mats_;
  std::vector<Obj> objs_;
};

}  // namespace assetgen
