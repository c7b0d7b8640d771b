/*
 * Collects materials and textured meshes in memory, then prints them as one Metasequoia text
 * document. Vertex appends to the newest object and returns an index that counts within that
 * object; Quad and Tri store faces built from such indices. The grid-like solids add all their
 * vertices first, remember the first index and work out the face corners from it. Text does the
 * printing, walking the materials and objects in the order they were added, so a material has to
 * be added before a solid can use its index.
 */
#include "mqo_writer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace assetgen {

// The result is the position in mats_, and Text writes it as M(n) on each face, so entries may be
// appended but not reordered or removed.
int MqoWriter::Material(const MqoMaterialSpec& m) {
  mats_.push_back(m);
  return int(mats_.size()) - 1;
}

void MqoWriter::Object(const std::string& name) { objs_.push_back({name, {}, {}}); }

int MqoWriter::Vertex(double x, double y, double z) {
  // Calling back() on an empty vector is undefined, so a solid added before any Object call gets a
  // default one. Quad and Tri have no such check and rely on Vertex having run first.
  if (objs_.empty()) Object("obj");
  objs_.back().verts.push_back({x, y, z});
  return int(objs_.back().verts.size()) - 1;
}

void MqoWriter::Quad(int mat, int a, int b, int c, int d, const double uv[8]) {
  // The u, v pairs belong to the face, not to its vertices, so two faces can share a vertex and
  // still map it differently. They are copied because callers pass local arrays.
  objs_.back().faces.push_back({{a, b, c, d}, std::vector<double>(uv, uv + 8), mat});
}

void MqoWriter::Tri(int mat, int a, int b, int c, const double uv[6]) {
  objs_.back().faces.push_back({{a, b, c}, std::vector<double>(uv, uv + 6), mat});
}

// nx and nz count cells and must be at least 1, as both are divisors. The grid has one more vertex
// than cells in each direction.
void MqoWriter::Plane(int mat, double x0, double z0, double x1, double z1, double y, int nx, int nz, double period) {
  int first = -1;
  for (int j = 0; j <= nz; ++j)
    for (int i = 0; i <= nx; ++i) {
      int v = Vertex(x0 + (x1 - x0) * i / nx, y, z0 + (z1 - z0) * j / nz);
      if (first < 0) first = v;
    }
  for (int j = 0; j < nz; ++j)
    for (int i = 0; i < nx; ++i) {
      // A row holds nx + 1 vertices. With nx = 6, cell i = 2, j = 1 starts at first + 9 and uses
      // offsets 9, 10, 17 and 16, which runs round the cell.
      int a = first + j * (nx + 1) + i;
      // Texture coordinates come from the position itself, so neighbouring planes with the same
      // period line up: x = -1500 with period 1000 gives u = -1.5.
      double u0 = (x0 + (x1 - x0) * i / nx) / period, u1 = (x0 + (x1 - x0) * (i + 1) / nx) / period;
      double v0 = (z0 + (z1 - z0) * j / nz) / period, v1 = (z0 + (z1 - z0) * (j + 1) / nz) / period;
      const double uv[8] = {u0, v0, u1, v0, u1, v1, u0, v1};
      Quad(mat, a, a + 1, a + nx + 2, a + nx + 1, uv);
    }
}

void MqoWriter::Ramp(int mat, double x0, double y0, double x1, double y1, double z0, double z1, int nz, double period) {
  // The length of the slope, not its width, sets u, so a steep bank does not stretch the texture.
  // A bank 260 across and 90 high is about 275 long, or 0.92 of a period of 300.
  double across = std::hypot(x1 - x0, y1 - y0) / period;
  for (int j = 0; j < nz; ++j) {
    double za = z0 + (z1 - z0) * j / nz, zb = z0 + (z1 - z0) * (j + 1) / nz;
    int a = Vertex(x0, y0, za), b = Vertex(x1, y1, za), c = Vertex(x1, y1, zb), d = Vertex(x0, y0, zb);
    const double uv[8] = {0, za / period, across, za / period, across, zb / period, 0, zb / period};
    Quad(mat, a, b, c, d, uv);
  }
}

void MqoWriter::Tube(int mat, double radius, double z0, double z1, int sides, int rings, double period, int around) {
  int first = -1;
  for (int j = 0; j <= rings; ++j)
    for (int i = 0; i <= sides; ++i) {
      double a = 2 * M_PI * i / sides;
      int v = Vertex(radius * std::cos(a), radius * std::sin(a), z0 + (z1 - z0) * j / rings);
      if (first < 0) first = v;
    }
  for (int j = 0; j < rings; ++j)
    for (int i = 0; i < sides; ++i) {
      int a = first + j * (sides + 1) + i;
      // u counts whole repeats round the tube: with 16 sides and around = 2, each side covers
      // 0.125 of the texture.
      double u0 = double(i) / sides * around, u1 = double(i + 1) / sides * around;
      double v0 = (z0 + (z1 - z0) * j / rings) / period, v1 = (z0 + (z1 - z0) * (j + 1) / rings) / period;
      const double uv[8] = {u0, v0, u1, v0, u1, v1, u0, v1};
      Quad(mat, a, a + 1, a + sides + 2, a + sides + 1, uv);
    }
}

void MqoWriter::Dome(int mat, double radius, int sides, int rings) {
  int first = -1;
  for (int j = 0; j <= rings; ++j) {
    double el = M_PI / 2 * j / rings;  // 0 at the horizon, pi/2 overhead
    for (int i = 0; i <= sides; ++i) {
      double a = 2 * M_PI * i / sides;
      // The whole dome is lowered by a tenth of its radius, so its rim lies below y = 0. A radius
      // of 1800 puts the rim at -180 and the top at 1620.
      int v = Vertex(radius * std::cos(el) * std::cos(a), radius * std::sin(el) - radius * 0.1,
                     radius * std::cos(el) * std::sin(a));
      if (first < 0) first = v;
    }
  }
  for (int j = 0; j < rings; ++j)
    for (int i = 0; i < sides; ++i) {
      // At the top ring all vertices meet in one point, so the last row of quads narrows to
      // triangles.
      int a = first + j * (sides + 1) + i;
      double u0 = double(i) / sides * 4, u1 = double(i + 1) / sides * 4;
      double v0 = 1.0 - double(j) / rings, v1 = 1.0 - double(j + 1) / rings;
      const double uv[8] = {u0, v0, u1, v0, u1, v1, u0, v1};
      Quad(mat, a, a + 1, a + sides + 2, a + sides + 1, uv);
    }
}

void MqoWriter::Cone(int mat, double x, double y0, double z, double r0, double r1, double height, int sides) {
  int first = -1;
  // Ring 0 is the base with r0 and ring 1 the top with r1, `height` above it. Only the side wall
  // is built; both ends stay open.
  for (int ring = 0; ring < 2; ++ring)
    for (int i = 0; i <= sides; ++i) {
      double a = 2 * M_PI * i / sides, r = ring ? r1 : r0;
      int v = Vertex(x + r * std::cos(a), y0 + height * ring, z + r * std::sin(a));
      if (first < 0) first = v;
    }
  for (int i = 0; i < sides; ++i) {
    int a = first + i;
    double u0 = double(i) / sides, u1 = double(i + 1) / sides;
    // v is 1 at the base and 0 at the top, so the image stands upright.
    const double uv[8] = {u0, 1, u1, 1, u1, 0, u0, 0};
    Quad(mat, a, a + 1, a + sides + 2, a + sides + 1, uv);
  }
}

void MqoWriter::Blob(int mat, double x, double y, double z, double rx, double ry, double rz, int seed) {
  // A low sphere: 6 sides by 4 rings, each vertex pushed in or out a little.
  const int sides = 6, rings = 4;
  // Unsigned arithmetic wraps, which keeps the sequence well defined and the same on each run for
  // a given seed.
  uint32_t s = uint32_t(seed) * 2654435761u + 1u;
  auto jitter = [&] {
    s = s * 1664525u + 1013904223u;
    // The top 24 bits give a fraction from 0 up to but not including 1, so the factor lies in 0.8
    // to 1.2. Each call advances s, so changing the order of calls changes the shape.
    return 0.8 + 0.4 * ((s >> 8) / double(1 << 24));
  };
  int top = Vertex(x, y + ry * jitter(), z);
  int first = -1;
  for (int j = 1; j < rings; ++j) {
    double el = M_PI / 2 - M_PI * j / rings;
    for (int i = 0; i < sides; ++i) {
      // Each ring is turned 0.4 radians further than the one above. One k scales all three axes,
      // so a vertex moves straight out from or in towards the centre.
      double a = 2 * M_PI * i / sides + j * 0.4, k = jitter();
      int v = Vertex(x + rx * k * std::cos(el) * std::cos(a), y + ry * k * std::sin(el), z + rz * k * std::cos(el) * std::sin(a));
      if (first < 0) first = v;
    }
  }
  int bottom = Vertex(x, y - ry * jitter(), z);
  for (int i = 0; i < sides; ++i) {
    // These rings have no repeated vertex, so the neighbour index wraps from 5 to 0. The texture
    // uses plain i + 1, so the last face ends at u = 1 and does not run backwards.
    int n = (i + 1) % sides;
    const double uvTop[6] = {0.5, 0, double(i) / sides, 0.33, double(i + 1) / sides, 0.33};
    Tri(mat, top, first + i, first + n, uvTop);
    for (int j = 0; j < rings - 2; ++j) {
      int a = first + j * sides + i, b = first + j * sides + n;
      const double uv[8] = {double(i) / sides, 0.33, double(i + 1) / sides, 0.33, double(i + 1) / sides, 0.66,
                            double(i) / sides, 0.66};
      Quad(mat, a, b, b + sides, a + sides, uv);
    }
    // Start of the lowest ring: first + 12, after two rings of six.
    int last = first + (rings - 2) * sides;
    const double uvBottom[6] = {double(i) / sides, 0.66, double(i + 1) / sides, 0.66, 0.5, 1};
    Tri(mat, last + i, last + n, bottom, uvBottom);
  }
}

void MqoWriter::Card(int mat, double x, double y, double z, double w, double h, double turn) {
  // x and z mark the middle of the card and y its lower edge. With turn = 0, s is 0 and the card
  // spans x - w/2 to x + w/2.
  double c = std::cos(turn) * w / 2, s = std::sin(turn) * w / 2;
  int a = Vertex(x - c, y + h, z + s), b = Vertex(x + c, y + h, z - s);
  int d = Vertex(x + c, y, z - s), e = Vertex(x - c, y, z + s);
  const double uv[8] = {0, 0, 1, 0, 1, 1, 0, 1};
  Quad(mat, a, b, d, e, uv);
}

std::string MqoWriter::Text() const {
  std::string out = "Metasequoia Document\nFormat Text Ver 1.0\n\nScene {\n\tpos 0.0000 0.0000 1500.0000\n}\n";
  // Holds one formatted piece at a time; textures and object names are appended straight to `out`,
  // so its size does not limit them.
  char buf[512];
  std::snprintf(buf, sizeof buf, "Material %zu {\n", mats_.size());
  out += buf;
  for (const MqoMaterialSpec& m : mats_) {
    std::snprintf(buf, sizeof buf,
                  "\t\"%s\" shader(3) col(%.3f %.3f %.3f %.3f) dif(%.3f) amb(%.3f) emi(%.3f) spc(%.3f) power(%.2f)",
                  m.name.c_str(), m.col.r, m.col.g, m.col.b, m.alpha, m.dif, m.amb, m.emi, m.spc, m.power);
    out += buf;
    if (!m.tex.empty()) out += " tex(\"" + m.tex + "\")";
    out += "\n";
  }
  out += "}\n";
  for (const Obj& o : objs_) {
    out += "Object \"" + o.name + "\" {\n\tdepth 0\n\tfolding 0\n\tvisible 15\n\tlocking 0\n\tshading 1\n";
    std::snprintf(buf, sizeof buf, "\tvertex %zu {\n", o.verts.size());
    out += buf;
    for (const auto& v : o.verts) {
      std::snprintf(buf, sizeof buf, "\t\t%.4f %.4f %.4f\n", v[0], v[1], v[2]);
      out += buf;
    }
    // The format states each count before its list, so the counts are taken from the same vectors
    // that are printed next.
    std::snprintf(buf, sizeof buf, "\t}\n\tface %zu {\n", o.faces.size());
    out += buf;
    for (const Face& f : o.faces) {
      out += "\t\t" + std::to_string(f.v.size()) + " V(";
      for (size_t i = 0; i < f.v.size(); ++i) {
        if (i) out += ' ';
        out += std::to_string(f.v[i]);
      }
      out += ") M(" + std::to_string(f.mat) + ") UV(";
      for (size_t i = 0; i < f.uv.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%s%.5f", i ? " " : "", f.uv[i]);
        out += buf;
      }
      out += ")\n";
    }
    out += "\t}\n}\n";
  }
  out += "Eof\n";
  return out;
}

}  // namespace assetgen
