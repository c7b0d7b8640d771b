#include "items/items.h"

#include <algorithm>

#include "assets/asset_ids.h"
#include "assets/registry.h"
#include "game/game_state.h"
#include "objects/obj_list.h"
#include "objects/obj_routines.h"
#include "objects/steer.h"
#include "persist/random.h"
#include "platform/gfx.h"
#include "player/player.h"

namespace qv {

C_Item itemPool;

namespace {

// Drawn smaller and fainter than the item's own scale and alpha: dozens of them drift over
// the field while shot is held, and at full size they carpeted it.
constexpr double kPetalDrawScale = 0.6, kPetalDrawAlpha = 0.6;
constexpr int kNeverHomes = kForever;
constexpr int kSpringBurstMax = 200;

// Burst speeds run 0.50..m; at 0.5 or less the items just fall.
double BurstSpeed(double m) { return m > 0.5 ? (Random(int(m * 100 - 50)) + 50) / 100.0 : 0; }

}  // namespace

void C_ItemObj::Init() {
  ResetBase();
  spinAngle = 0;
  pickupDelay = 0;
  headingPending = false;
}

void C_ItemObj::SettleHeading() {
  if (!headingPending) return;
  AngleFromVelocity(*this);
  headingPending = false;
}

// Every slot, the dead too: one that died this frame may still be read.
void SettleItemHeadings() {
  for (C_ItemObj& item : itemPool.objects) item.SettleHeading();
}

int CreateItem(int grace, int pickupDelay, double x, double y, double angle, double speed) {
  int slot = itemPool.FindFree();
  if (slot < 0) return slot;
  C_ItemObj& item = itemPool.objects[size_t(slot)];
  SetupObj(item, kImgPetal, kWhite, slot, 200, plat::kBlendAlpha, x, y, angle, speed, 1.0);
  item.grace = grace;
  item.pickupDelay = pickupDelay;
  item.spinAngle = Random(36000) / 100.0;
  item.layer = kLayerItems;
  ObjList_Push(&item);
  return slot;
}

void ItemBurst(double x, double y, double maxSpeed, int count) {
  for (int i = 0; i < count; ++i) {
    double speed = BurstSpeed(maxSpeed);
    double angle = RandAngle();
    // A failed creation means the pool is full, and nothing in this loop frees a slot, so further
    // tries would be pointless.
    if (CreateItem(30, 0, x, y, angle, speed) < 0) return;
  }
}

void SpringBurst(double x, double y, double maxSpeed) {
  for (int i = 0; i < kSpringBurstMax; ++i) {
    double speed = BurstSpeed(maxSpeed);
    double angle = RandAngle();
    if (CreateItem(kNeverHomes, 30, x, y, angle, speed) < 0) return;
  }
}

bool C_ItemObj::Update() {
  if (player.polarity == kNoPolarity || age <= grace) {
    SettleHeading();
    if (vy < 10) vy += 0.05;
  } else {
    if (speed < 10) speed += 0.05;
    SteerVelocity(*this, player.x, player.y, 10, false);
    headingPending = true;
  }
  spinAngle += 5;
  if (hit) {
    game.current.springCount += 1;
    game.kaihouGauge = std::min(game.kaihouGauge + 1, 360);
    game.current.score += 100;
    alive = false;
  }
  x += vx;
  y += vy;
  if (IsOffField(*this, 2) && (age > grace || grace == kNeverHomes)) alive = false;
  age += 1;
  return alive;
}

void C_ItemObj::Draw() {
  plat::SetBright(bright, bright, bright);
  plat::SetBlend(blendMode, int(alpha * kPetalDrawAlpha));
  plat::DrawRota(x, y, scale * kPetalDrawScale, spinAngle * kDegToRad, ImageHandle(imageId, animFrame, colour), true);
}

}  // namespace qv
