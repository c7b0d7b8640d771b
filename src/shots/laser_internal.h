// What the laser's own files share.
#pragma once

namespace qv {

class C_LaserObj;

// The laser's motion rule for this frame; true when a burst of its timeline asked for it to
// go (it leaves at the end of its update).
bool RunLaserMotion(C_LaserObj& l);

}  // namespace qv
