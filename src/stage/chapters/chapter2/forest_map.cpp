#include "stage/chapters/chapter2/forest_map.h"

#include <algorithm>
#include <span>

#include "bosses/pelma/pelma_scenery.h"
#include "enemies/zako.h"
#include "enemies/zako_support.h"
#include "objects/game_math.h"
#include "objects/obj_base.h"
#include "player/player.h"
#include "stage/chapters/chapter2/constants.h"
#include "stage/chapters/chapter2/drift.h"
#include "stage/script_kit.h"

namespace qv::chapter2 {

namespace {

// ---- the bands -----------------------------------------------------------------------------

// A band of the map: rows of seven cells across the field, listed in the order the drift
// brings them in, laid row after row upstream of the field. A cell is open ground ('.'), a
// tree ('t'), a great crown ('T'), or a ground turret, White in lower case and Black in
// upper: aimed ('a'), streaming down the drift ('s'), or fanning down it ('f').
struct Band {
  int frame;
  Upstream side;
  std::span<const char* const> rows;
};

constexpr const char* kDown1[] = {"t.....t", "...T...", "t.....t", ".a...a.", "T.....T"};
constexpr const char* kDown2[] = {"..t.t..", "s.....S", ".T...T.", "..aAa..", "t..T..t"};
constexpr const char* kDown3[] = {"S.t.t.s", "...f...", "T.a.A.T", ".a.t.A.", "s.S.s.S"};
// The first great tree comes in on the left: this band keeps to the right.
constexpr const char* kDown4[] = {"......t", "....fF.", "......T", "....aA.", "......t"};
// The second comes in on the right.
constexpr const char* kDown5[] = {"t......", ".Ff....", "T......", ".aA....", "t.s...."};
// Its last row is still in the clearing when the drift stops: trees only there.
constexpr const char* kDown6[] = {"t.a.A.t", "...T...", "s.S.s.S", ".tF.ft.", "T.....T"};
// The edge of the clearing: these trees still stand when the drift stops.
constexpr const char* kDown7[] = {"t.....t", "T.....T", ".......", "t.....t", "......."};
constexpr const char* kLeft1[] = {"t.....t", "..a.A..", "T.....T", "..A.a..", "t..t..t"};
constexpr const char* kLeft2[] = {"s.S.s.S", ".t.T.t.", "..fFf..", "T.....T", ".a.A.a."};
constexpr const char* kLeft3[] = {"t.....t", "...T...", "t.....t", ".......", "..t.t.."};
constexpr const char* kUp1[] = {"t.....t", ".s.S.s.", "T..t..T", "..aAa.."};
constexpr const char* kUp2[] = {".t...t.", "f.F.f.F", "..T.T..", "a.A.a.A", "t..t..t"};
// The last band: every row has left the field's top before the boss's fight begins.
constexpr const char* kUp3[] = {"T.....T", "..s.S..", "t.....t", "...T..."};

constexpr Band kBands[] = {
    {2650, Upstream::kTop, kDown1},     {3250, Upstream::kTop, kDown2},    {3850, Upstream::kTop, kDown3},
    {4450, Upstream::kTop, kDown4},     {5050, Upstream::kTop, kDown5},    {5650, Upstream::kTop, kDown6},
    {6150, Upstream::kTop, kDown7},     {8200, Upstream::kRight, kLeft1},  {8800, Upstream::kRight, kLeft2},
    {9400, Upstream::kRight, kLeft3},   {10760, Upstream::kBottom, kUp1},  {11360, Upstream::kBottom, kUp2},
    {11960, Upstream::kBottom, kUp3},
};

constexpr double kRowStep = 120, kFirstRowOut = 60;
constexpr int kCells = 7;
constexpr int kGraceFirstRow = 600;  // each row further out waits its crossing longer

FieldPoint CellAt(Upstream side, int row, int cell) {
  double out = kFirstRowOut + kRowStep * row;
  switch (side) {
    case Upstream::kTop: return {220 + 60.0 * cell, 20 - out};
    case Upstream::kRight: return {610 + out, 60 + 76.0 * cell};
    case Upstream::kBottom: return {220 + 60.0 * cell, 580 + out};
  }
  return {};
}

// The direction the map moves in: the streams and fans of its turrets follow it.
double Downstream(Upstream side) { return side == Upstream::kTop ? 90 : side == Upstream::kRight ? 180 : -90; }

// A crown kills where it is drawn: a circle a little inside it rather than its picture's box.
constexpr double kCrownHitShare = 0.9;
void RoundCrown(C_ZakoObj* tree) {
  if (!tree) return;
  tree->hitW = int(kCrownHitShare * tree->scale * tree->animSet->hitW);
  tree->hitH = 0;
}

// Whatever the drift carries along a wall leaves the ship a lane beside it: a body in an edge
// cell is pulled in until it stops this far short of where the ship can fly, or the ship
// waiting in a corner has nowhere to go when a crown or a turret comes down onto it. A body
// has its full size (a turret its aura) from its first tick on, so the lane is kept the tick
// after the band is laid, while the band is still upstream of the field.
constexpr double kWallLane = 20, kShipWallMargin = 16;
void KeepWallLane(C_ZakoObj& body, Upstream side) {
  double reach = std::max(body.hitW, body.hitH) + player.hitW + kWallLane + kShipWallMargin;
  if (side == Upstream::kRight)
    body.y = std::clamp(body.y, kFieldTop + reach, kFieldBottom - reach);
  else
    body.x = std::clamp(body.x, kFieldLeft + reach, kFieldRight - reach);
}

void LayCell(const StageState& s, Upstream side, int row, int cell, char c) {
  FieldPoint p = CellAt(side, row, cell);
  int grace = kGraceFirstRow + int(kRowStep) * row;
  int polarity = c >= 'A' && c <= 'Z' ? kBlack : kWhite;
  double down = Downstream(side);
  switch (c) {
    case 't': RoundCrown(SpawnInWave(s, {.routine = kMoveScenery, .kind = kAnimTree, .polarity = kWhite, .grace = grace,
                                         .x = p.x, .y = p.y, .angle = down})); break;
    case 'T': RoundCrown(SpawnInWave(s, {.routine = kMoveScenery, .kind = kAnimTree2, .polarity = kWhite,
                                         .grace = grace, .x = p.x, .y = p.y, .angle = down})); break;
    case 'a':
    case 'A': SpawnInWave(s, {.routine = kMoveAimedTurret, .kind = kAnimOrrery, .polarity = polarity, .grace = grace,
                              .x = p.x, .y = p.y, .angle = down}); break;
    case 's':
    case 'S': SpawnInWave(s, {.routine = kMoveForwardTurret, .kind = kAnimOrrery, .polarity = polarity, .grace = grace,
                              .x = p.x, .y = p.y, .angle = down}); break;
    case 'f':
    case 'F': SpawnInWave(s, {.routine = kMoveFanTurret, .kind = kAnimOnmyou, .polarity = polarity, .grace = grace,
                              .x = p.x, .y = p.y, .angle = down}); break;
    default: break;
  }
}

void LayBand(const StageState& s, const Band& band) {
  for (size_t r = 0; r < band.rows.size(); ++r)
    for (int c = 0; c < kCells; ++c) LayCell(s, band.side, int(r), c, band.rows[r][c]);
}

// ---- the great trees -----------------------------------------------------------------------

struct GreatTree {
  int group, frame;
  double x;
  int spirits;
  double turn;  // degrees a tick round the tree
};
constexpr GreatTree kGreatTrees[2] = {
    {kGroupGreatTree1, kGreatTree1Frame, 300, 6, 1.0},
    {kGroupGreatTree2, kGreatTree2Frame, 510, 8, -0.8},
};
constexpr double kGreatTreeScale = 4.0, kSpiritRadius = 130, kGreatTreeY = -200;
constexpr int kGreatTreeGrace = 1000;

void PlantGreatTree(StageState& s, const GreatTree& g) {
  C_ZakoObj* tree = SpawnInWave(s, {.routine = kMoveScenery, .kind = kAnimTree, .polarity = kWhite,
                                    .grace = kGreatTreeGrace, .x = g.x, .y = kGreatTreeY, .angle = 90});
  if (!tree) return;
  tree->scale = kGreatTreeScale;
  RoundCrown(tree);
  s.waves[size_t(g.group)].userWord = ZakoRef::To(tree);
  for (int k = 0; k < g.spirits; ++k) {
    double a = 360.0 / g.spirits * k;
    C_ZakoObj* spirit = SpawnInWave(s, {.routine = kMoveShield, .kind = kAnimNone, .polarity = k % 2,
                                        .grace = kGreatTreeGrace, .x = g.x, .y = kGreatTreeY, .speed = g.turn,
                                        .angle = a, .moveValue = kSpiritRadius});
    if (spirit) LinkToLeader(spirit->index, tree);
  }
}

// The spirits circle where their tree was last seen; once it has left the field they go
// with it instead of circling on at its edge.
void SpiritsFollowTheirTree(const StageState& s, const GreatTree& g) {
  const WaveRecord& w = s.waves[size_t(g.group)];
  const C_ZakoObj* tree = w.userWord.Get();
  if (w.waveState != 2 || w.liveCount == 0 || (tree && tree->alive)) return;
  for (C_ZakoObj& e : zakoPool.objects)
    if (e.alive && e.group == g.group) e.vanish = true;
}

}  // namespace

void LayForestMap(StageState& s) {
  for (size_t k = 0; k < std::size(kBands); ++k) {
    const Band& band = kBands[k];
    int group = kFirstBandGroup + int(k);
    if (s.stageFrame == band.frame) ArmWave(s, group, 1, band.frame, 0);
    if (WaveStep(s, group)) LayBand(s, band);
    if (s.stageFrame == band.frame + 1)
      for (C_ZakoObj& e : zakoPool.objects)
        if (e.alive && e.group == group) KeepWallLane(e, band.side);
  }
}

void GreatTrees(StageState& s) {
  for (const GreatTree& g : kGreatTrees) {
    if (s.stageFrame == g.frame) ArmWave(s, g.group, 1, g.frame, 0);
    if (WaveStep(s, g.group)) PlantGreatTree(s, g);
    SpiritsFollowTheirTree(s, g);
  }
}

}  // namespace qv::chapter2
