// Turning a mover towards a point by a limited angle per frame (items, homing shots,
// homing lasers).
#pragma once
#include "objects/obj_base.h"

namespace qv {

// The velocity turns by at most h degrees towards (tx, ty); it snaps to `speed` straight at
// the target once that is within h, or at once when `snap` is set. A turn keeps the
// current speed; only the snap uses `speed`.
void SteerVelocity(C_ObjBase& mover, double tx, double ty, double h, bool snap);
// SteerVelocity without the forced snap, then `angle` follows the new velocity.
void TurnToward(C_ObjBase& mover, double tx, double ty, double h);
// `angle` = the direction of the velocity, in degrees.
void AngleFromVelocity(C_ObjBase& mover);

}  // namespace qv
