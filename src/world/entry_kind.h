// The pool an object-list entry belongs to, as the hash and the dump name it.
#pragma once

namespace qv {

enum class EntryKind : int { kOther, kPlayer, kPShot, kBullet, kLaser, kZako, kBoss, kItem, kEffect, kScenery, kSpellBack };

}  // namespace qv
