// The scenery models. Scrolling models repeat with the period their scenery slot wraps at
// (the row's tile=), so the jump back at each wrap cannot be seen.
#include <cmath>

#include "mqo_writer.h"
#include "painters.h"

namespace assetgen {
namespace {

// The material's name is also the prefix of its row settings: "crown" reads crown_col,
// crown_alpha, crown_emi and so on. The texture key is passed separately because it does not
// follow that pattern. Specular and power keep the defaults of the struct.
MqoMaterialSpec Mat(const Row& r, const std::string& name, const std::string& texKey, Rgb col = {1, 1, 1}) {
  MqoMaterialSpec m;
  m.name = name;
  m.col = Hex(r.Param(name + "_col"), col);
  m.tex = r.Param(texKey);
  m.alpha = r.Num(name + "_alpha", 1.0);
  m.emi = r.Num(name + "_emi", 0.0);
  m.dif = r.Num(name + "_dif", 0.8);
  m.amb = r.Num(name + "_amb", 0.6);
  return m;
}

std::string CloudLayer(const Row& r) {
  MqoWriter w;
  int m = w.Material(Mat(r, "cloud", "tex"));
  // Here `size` is the full width, unlike `extent` in the ground models, which is half of it. The
  // defaults give 500-unit cells and three texture repeats.
  double s = r.Num("size", 3000);
  w.Object("cloud");
  w.Plane(m, -s / 2, -s / 2, s / 2, s / 2, 0, 6, 6, r.Num("period", 1000));
  return w.Text();
}

std::string SkyDome(const Row& r) {
  MqoWriter w;
  int m = w.Material(Mat(r, "sky", "tex"));
  w.Object("dome");
  // 16 sides and 6 rings give 96 quads.
  w.Dome(m, r.Num("r", 1800), 16, 6);
  return w.Text();
}

std::string Ground(const Row& r) {
  MqoWriter w;
  int m = w.Material(Mat(r, "ground", "tex"));
  double s = r.Num("extent", 1500);
  w.Object("ground");
  // With the defaults the floor is 3000 wide and shows the texture ten times in each direction.
  w.Plane(m, -s, -s, s, s, 0, 8, 8, r.Num("period", 300));
  return w.Text();
}

// A floor with trees on a `tile` grid, so a wrap by one tile is seamless.
std::string Forest(const Row& r) {
  MqoWriter w;
  int ground = w.Material(Mat(r, "ground", "tex_ground"));
  int bark = w.Material(Mat(r, "bark", "tex_bark"));
  int crown = w.Material(Mat(r, "crown", "tex_crown"));
  // `tile` is the step of both tree loops, so it must be greater than zero or they would not end.
  double tile = r.Num("tile", 200), extent = r.Num("extent", 1000);
  bool round = r.Param("crown") == "blob";
  w.Object("floor");
  // The floor reaches further towards +z, away from the camera. The default sizes make each of the
  // 10 by 13 cells one 200-unit tile, with one texture repeat.
  w.Plane(ground, -extent, -extent, extent, extent * 1.6, 0, 10, 13, tile);
  w.Object("trees");
  const double spots[2][3] = {{0.25, 0.3, 1.0}, {0.75, 0.8, 0.8}};  // place in the tile, size
  int seed = 1;
  for (double tx = -extent; tx < extent; tx += tile)
    for (double tz = -extent; tz < extent * 1.6; tz += tile)
      for (const auto& s : spots) {
        // The same two places are used in every tile: with tile = 200, at (50, 60) and at (150,
        // 160), the second tree at 0.8 size. The defaults make 260 trees.
        double x = tx + s[0] * tile, z = tz + s[1] * tile, k = s[2];
        w.Cone(bark, x, 0, z, 4 * k, 3 * k, 30 * k, 4);
        // A running seed gives each round crown its own lumps, and the same ones on every run.
        if (round) w.Blob(crown, x, 55 * k, z, 32 * k, 28 * k, 32 * k, seed++);
        else w.Cone(crown, x, 20 * k, z, 28 * k, 0.5, 75 * k, 6);
      }
  return w.Text();
}

std::string Tunnel(const Row& r) {
  MqoWriter w;
  int m = w.Material(Mat(r, "wall", "tex"));
  w.Object("tunnel");
  // The defaults make 16 rings of 250 units, one texture repeat each.
  w.Tube(m, r.Num("r", 300), r.Num("z0", -1000), r.Num("z1", 3000), 16, 16, r.Num("period", 250), int(r.Num("around", 2)));
  return w.Text();
}

// A trench: flat bed between two rising banks, running along z.
std::string RiverBed(const Row& r) {
  MqoWriter w;
  int bed = w.Material(Mat(r, "bed", "tex"));
  int bank = w.Material(Mat(r, "bank", "tex_bank"));
  double len = r.Num("length", 1500), half = r.Num("half", 160), period = r.Num("period", 300);
  w.Object("bed");
  w.Plane(bed, -half, -len, half, len, -30, 2, 10, period);
  w.Object("banks");
  // Each bank starts at the bed's edge, at the same height of -30, and rises to 60, so no gap
  // opens along the water. Sharing length and period keeps the textures in step along z.
  for (int side = -1; side <= 1; side += 2) w.Ramp(bank, side * half, -30, side * (half + 260), 60, -len, len, 10, period);
  return w.Text();
}

std::string RiverRocks(const Row& r) {
  MqoWriter w;
  int m = w.Material(Mat(r, "rock", "tex"));
  w.Object("rocks");
  // As the loop step, `tile` must be greater than zero. The rock places below are fixed and reach
  // 470 into the tile, so a shorter tile lets neighbouring groups mix.
  double tile = r.Num("tile", 600), len = r.Num("length", 1500);
  int seed = 3;
  for (double z = -len; z < len; z += tile) {
    const double spots[4][3] = {{-110, 40, 26}, {90, 180, 34}, {-40, 330, 18}, {130, 470, 22}};
    // Each spot is x, z within the tile, and size. Size 26 gives radii of 36.4, 20.8 and 26 around
    // y = -20, a flat rock lying mostly under y = 0.
    for (const auto& s : spots) w.Blob(m, s[0], -20, z + s[1], s[2] * 1.4, s[2] * 0.8, s[2], seed++);
  }
  return w.Text();
}

std::string Tree(const Row& r) {
  MqoWriter w;
  int bark = w.Material(Mat(r, "bark", "tex_bark"));
  int crown = w.Material(Mat(r, "crown", "tex_crown"));
  w.Object("tree");
  w.Cone(bark, 0, 0, 0, 14, 9, 120, 6);
  bool blossom = r.Param("crown") == "blob";
  if (blossom) {
    // Each puff is a centre and a radius; the height is cut to 0.8 of the radius.
    const double puffs[6][4] = {{0, 150, 0, 70}, {-60, 130, 20, 50}, {60, 135, -10, 55},
                                {10, 190, 30, 45}, {-30, 170, -40, 45}, {40, 175, 40, 40}};
    int seed = 11;
    for (const auto& p : puffs) w.Blob(crown, p[0], p[1], p[2], p[3], p[3] * 0.8, p[3], seed++);
  } else {
    // Three skirts start at 80, 135 and 190 and end at 190, 225 and 260. Each begins below the tip
    // of the one before, so they read as one fir.
    for (int k = 0; k < 3; ++k) w.Cone(crown, 0, 80 + k * 55, 0, 80 - k * 20, 1, 110 - k * 20, 8);
  }
  return w.Text();
}

std::string Waterfall(const Row& r) {
  MqoWriter w;
  int falls = w.Material(Mat(r, "falls", "tex"));
  int pool = w.Material(Mat(r, "pool", "tex_pool"));
  w.Object("falls");
  w.Card(falls, 0, 0, 0, r.Num("width", 320), r.Num("height", 700), 0);
  w.Object("pool");
  // The pool lies in front of the falls, from z = -300 to 0, and meets their foot at y = 0. It
  // keeps its 600 width whatever `width` says.
  w.Plane(pool, -300, -300, 300, 0, 0, 3, 2, 300);
  return w.Text();
}

std::string Mist(const Row& r) {
  MqoWriter w;
  int m = w.Material(Mat(r, "mist", "tex"));
  w.Object("mist");
  // Three columns 160 apart are passed through twice, each card 40 deeper than the last. The turns
  // run from -0.875 to 0.875 radians, so the 420-wide cards overlap at differing angles.
  for (int k = 0; k < 6; ++k) w.Card(m, (k % 3 - 1) * 160.0, -20, k * 40.0, 420, 220, (k - 2.5) * 0.35);
  return w.Text();
}

// The cherry road: a path along z between two rows of blossoming trees, one every `tile`.
std::string SakuraRoad(const Row& r) {
  MqoWriter w;
  int road = w.Material(Mat(r, "road", "tex"));
  int grass = w.Material(Mat(r, "grass", "tex_grass"));
  int bark = w.Material(Mat(r, "bark", "tex_bark"));
  int bloom = w.Material(Mat(r, "bloom", "tex_bloom"));
  // The default road is 4200 long, so its 21 rows are one 200-unit tile each. `tile` also steps
  // the tree loop and must be greater than zero.
  double tile = r.Num("tile", 200), z0 = r.Num("z0", -1400), z1 = r.Num("z1", 2800);
  w.Object("road");
  w.Plane(road, -100, z0, 100, z1, 0, 1, 21, tile);
  w.Object("grass");
  // Both lawns meet the road at x = 100 and -100 and use its row count, so the edges share the
  // same points along z.
  w.Plane(grass, -900, z0, -100, z1, 0, 4, 21, tile);
  w.Plane(grass, 100, z0, 900, z1, 0, 4, 21, tile);
  w.Object("trees");
  int seed = 21;
  for (double z = z0; z < z1; z += tile)
    for (int side = -1; side <= 1; side += 2) {
      w.Cone(bark, side * 190, 0, z, 9, 6, 90, 5);
      w.Blob(bloom, side * 190, 120, z, 85, 55, 85, seed++);
      // A second, smaller puff sits higher and nearer the road, reaching in to about x = 95 before
      // jitter, so the blossom just overhangs the edge.
      w.Blob(bloom, side * 150, 150, z + 40, 55, 40, 55, seed++);
    }
  return w.Text();
}

// The great tree: a vast trunk, roots, branches and a crown of blossom.
std::string GreatTree(const Row& r) {
  MqoWriter w;
  int bark = w.Material(Mat(r, "bark", "tex_bark"));
  int bloom = w.Material(Mat(r, "bloom", "tex_bloom"));
  w.Object("trunk");
  w.Cone(bark, 0, -400, 0, 110, 60, 500, 10);
  // Continues at the height and radius where the lower trunk ends, 100 and 60, so the two parts
  // join without a step.
  w.Cone(bark, 0, 100, 0, 60, 30, 300, 8);
  for (int k = 0; k < 6; ++k) {
    double a = k * M_PI / 3;
    // Six short cones around the foot, 60 degrees apart, stand upright and overlap the trunk base
    // of radius 110.
    w.Cone(bark, std::cos(a) * 120, -400, std::sin(a) * 120, 45, 5, 140, 5);
  }
  w.Object("crown");
  int seed = 31;
  for (int ring = 0; ring < 3; ++ring)
    for (int k = 0; k < 7; ++k) {
      // Rings lie 100, 240 and 380 out and sink from 420 to 300, which gives a domed crown. The
      // 0.5 turn per ring is about half the spacing of seven puffs, so each ring covers gaps in
      // the one before.
      double a = k * 2 * M_PI / 7 + ring * 0.5, d = 100 + ring * 140;
      w.Blob(bloom, std::cos(a) * d, 420 - ring * 60, std::sin(a) * d, 150, 100, 150, seed++);
    }
  return w.Text();
}

}  // namespace

// Models go into their own map: they take a whole row and return the finished text, where picture
// painters draw into one cell.
void AddModelPainters(Painters& p) {
  p.models["cloud_layer"] = CloudLayer;
  p.models["sky_dome"] = SkyDome;
  p.models["ground"] = Ground;
  p.models["forest"] = Forest;
  p.models["tunnel"] = Tunnel;
  p.models["river_bed"] = RiverBed;
  p.models["river_rocks"] = RiverRocks;
  p.models["tree"] = Tree;
  p.models["waterfall"] = Waterfall;
  p.models["mist"] = Mist;
  p.models["sakura_road"] = SakuraRoad;
  p.models["great_tree"] = GreatTree;
}

}  // namespace assetgen
