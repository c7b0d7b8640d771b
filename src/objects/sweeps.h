// The sweeps that apply the hit test to whole pools from inside the asking object's update.
// They only set marks or call Damage; each marked object reacts in its own next update.
// Every kind of object may ask for them, so they are declared here, below the kinds; they
// are carried out by the layer that knows every pool (world/sweeps.cpp).
#pragma once
#include "objects/hit_test.h"

namespace qv {

class C_PShotObj;

// Same-polarity bullets (every bullet for an eraser) overlapping `area` (or the object's own
// when null) are marked absorbed; an eraser also takes their reward. True when a bullet of
// another polarity touched the object's own area.
bool BulletsTouch(const C_ObjBase& obj, const HitArea* area, bool eraser);
// The same over the laser pool; a pushing laser absorbed by the player pushes it along.
bool LasersTouch(const C_ObjBase& obj, const HitArea* area, bool eraser);
// True when an enemy body overlaps the object; with damage every overlapped enemy takes it.
bool HitZako(const C_ObjBase& obj, int damage, int kind);
// The same over the bosses (kind always 0).
bool HitBosses(const C_ObjBase& obj, int damage);
// Items whose pickup delay has passed and that touch the player's hit circle are collected.
void ItemsTouch();
// The strike test of a player shot: its target alone, or everything it overlaps.
void ShotCollide(C_PShotObj& shot);
// Moves the player 3 pixels along `angle`; the push sound repeats every 7 pushes.
void PushPlayer(double angle);

struct SweepState {
  int pushCounter = 0;  // kept for the whole run

  template <class V>
  void Fields(V& v) const {
    v("pushCounter", pushCounter);
  }
};
extern SweepState sweeps;

}  // namespace qv
