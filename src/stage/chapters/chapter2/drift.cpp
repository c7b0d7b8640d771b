#include "stage/chapters/chapter2/drift.h"

#include "bosses/pelma/pelma_scenery.h"
#include "enemies/zako.h"
#include "objects/game_math.h"
#include "scenery/bg3d.h"
#include "stage/chapters/chapter2/constants.h"

namespace qv::chapter2 {

namespace {

// One change of the drift: a pixel a tick along `radians` (none when still), and the
// velocity the forest and the ground below take, which is the same motion seen far off.
struct DriftBeat {
  int frame;
  bool moving;
  double radians;
  Vec3f ground;
};
constexpr DriftBeat kDriftBeats[] = {
    {2650, true, 1.57075, {0, 0, -0.2f}},   // down
    {6660, false, 0, {0, 0, 0}},
    {8200, true, 3.1415, {-0.19f, 0, 0}},   // left
    {10010, false, 0, {0, 0, 0}},
    {10760, true, -1.57075, {0, 0, 0.195f}},  // up
    {13320, false, 0, {0, 0, 0}},
};

void MoveGround(Vec3f v) {
  for (int slot : {pelma::kForestSlot, kGroundSlot})
    if (C_BGObj_3D* s = BG3DSlot(slot)) s->vel = v;
}

}  // namespace

void DriftStep(const StageState& s) {
  for (const DriftBeat& beat : kDriftBeats) {
    if (s.stageFrame != beat.frame) continue;
    zakoState.fieldDriftX = beat.moving ? Cos(beat.radians) : 0;
    zakoState.fieldDriftY = beat.moving ? Sin(beat.radians) : 0;
    MoveGround(beat.ground);
  }
}

}  // namespace qv::chapter2
