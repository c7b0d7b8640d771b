// The behaviour routines by number, gathered from their families on first use.
#include "enemies/routine_kit.h"

namespace qv {

ZakoRoutineList& ZakoRoutineTable() {
  static ZakoRoutineList table = [] {
    ZakoRoutineList t{};
    routines::RegisterApproachRoutines(t);
    routines::RegisterOrbitRoutines(t);
    routines::RegisterFormationRoutines(t);
    routines::RegisterEmitterRoutines(t);
    routines::RegisterTurretRoutines(t);
    routines::RegisterMidBossRoutines(t);
    routines::RegisterFamiliarRoutines(t);
    routines::RegisterSatelliteRoutines(t);
    routines::RegisterSakuraRoutines(t);
    return t;
  }();
  return table;
}

}  // namespace qv
