#include "stage/chapters/chapter3/formation.h"

#include "enemies/zako.h"
#include "enemies/zako_support.h"
#include "objects/obj_base.h"
#include "stage/chapters/chapter3/constants.h"
#include "stage/script_kit.h"

namespace qv::chapter3 {

namespace {

constexpr double kSinkSpeed = 2;  // before they slow to the column's pace

}  // namespace

void SpawnColumn(const StageState& s, double x, double y, int polarity, int grace, std::span<const Shield> shields) {
  C_ZakoObj* core = SpawnInWave(s, {.routine = kColumn, .kind = kYousei2, .polarity = polarity, .grace = grace,
                                    .moveParam = kCore, .x = x, .y = y, .speed = kSinkSpeed, .angle = 90});
  if (!core) return;
  for (size_t k = 0; k < shields.size(); ++k) {
    int colour = k % 2 == 0 ? 1 - polarity : polarity;
    C_ZakoObj* m = SpawnInWave(s, {.routine = kColumn, .kind = kEmitter, .polarity = colour, .grace = grace,
                                   .moveParam = kShield, .x = x + shields[k].dx, .y = y + shields[k].dy,
                                   .speed = kSinkSpeed, .angle = 90});
    if (m) LinkToLeader(m->index, core);
  }
}

}  // namespace qv::chapter3
