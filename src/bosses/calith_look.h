// How Calith is drawn, in both her fights: her picture has no colours of its own, so a
// ring under her shows hers, cross-fading while she turns.
#pragma once

namespace qv {

class C_BossObj;

void DrawCalithRing(const C_BossObj& b, double scale);
// Her body, facing the way she moves, flashing when hit.
void DrawCalithBody(const C_BossObj& b);

}  // namespace qv
