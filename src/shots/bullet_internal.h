// What the bullet's own files share: the motion rules and the layer of a kind.
#pragma once

namespace qv {

class C_BulletObj;

// The bullet's motion rule for this frame.
void RunBulletMotion(C_BulletObj& b);
// Image ids 4, 7, 8 and 14 (the small shapes) draw on layer 12, over the larger ones.
int BulletLayerOfKind(int kind);

}  // namespace qv
