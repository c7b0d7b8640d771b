#include "scenery/bg3d.h"

#include <algorithm>

#include "assets/registry.h"
#include "objects/obj_list.h"
#include "platform/debug_text.h"
#include "scenery/camera.h"

namespace qv {

C_BG3D bg3dPool;

namespace {

// The scripts give degrees; the instance takes radians, converted in single precision.
constexpr float kSceneryDegToRad = 3.1415927f / 180.0f;

void ApplyTint(const C_BGObj_3D& s) {
  const auto& c = s.tint;
  plat::SetInstanceDiffuse(s.modelHandle, c[0], c[1], c[2], c[3]);
  plat::SetInstanceSpecular(s.modelHandle, c[0], c[1], c[2], c[3]);
}

}  // namespace

// The instance is deleted first, because the reset below loses its handle. The list ticket
// survives the reset, as it belongs to the object list and not to the scenery.
void C_BGObj_3D::Init() {
  plat::DeleteInstance(modelHandle);
  uint32_t ticket = listTicket;
  *this = C_BGObj_3D{};
  listTicket = ticket;
}

void C_BGObj_3D::MakeInstance() {
  bool known = modelId > 0 && modelId < kModelIds;
  modelHandle = known ? plat::MakeInstance(ModelHandle(modelId)) : -1;
  if (!known) plat::DebugLine("模型指定失败");
  plat::SetInstancePosition(modelHandle, pos[0], pos[1], pos[2]);
  plat::SetInstanceRotation(modelHandle, rot[0], rot[1], rot[2]);
  plat::SetInstanceOpacity(modelHandle, opacity);
  ApplyTint(*this);
}

void C_BGObj_3D::Scroll() {
  for (size_t a = 0; a < 3; ++a) {
    pos[a] += vel[a];
    travel[a] += vel[a];
    // With wrap 100, travel 98 and velocity 5, travel becomes 103 and then 3, and the position
    // drops by the same 100. Only one period is taken off per tick, so a speed must stay below the
    // wrap length. With wrap 0 both branches change nothing.
    if (travel[a] > wrap[a]) {
      travel[a] -= wrap[a];
      pos[a] -= wrap[a];
    } else if (travel[a] < 0) {
      travel[a] += wrap[a];
      pos[a] += wrap[a];
    }
  }
}

bool C_BGObj_3D::Update() {
  if (!alive) return false;
  Scroll();
  plat::SetInstancePosition(modelHandle, pos[0], pos[1], pos[2]);
  for (size_t a = 0; a < 3; ++a) rot[a] += rotVel[a];
  plat::SetInstanceRotation(modelHandle, rot[0], rot[1], rot[2]);
  if (opacityVel != 0) {
    opacity += opacityVel;
    if (opacity > 1) {
      opacity = 1;
      opacityVel = 0;
    } else if (opacity < 0) {
      opacity = 0;
      opacityVel = 0;
    }
    plat::SetInstanceOpacity(modelHandle, opacity);
  }
  age += 1;
  return alive;
}

void C_BGObj_3D::Draw() {
  if (alive) plat::DrawInstance(modelHandle);
}

C_BGObj_3D* BG3DSlot(int slot) {
  return slot >= 0 && slot < kBG3DSlots ? &bg3dPool.objects[size_t(slot)] : nullptr;
}

void PlaceBG3D(int modelId, int slot, float x, float y, float z) {
  C_BGObj_3D* s = BG3DSlot(slot);
  if (!s) return;
  s->Init();
  s->alive = true;
  s->pos = {x, y, z};
  s->modelId = modelId;
  s->MakeInstance();
  ObjList_Push(s);
}

void SetBG3DPosition(int slot, float x, float y, float z) {
  C_BGObj_3D* s = BG3DSlot(slot);
  if (!s) return;
  // `travel` is left alone, so the next wrap comes after the same distance as before the jump.
  s->pos = {x, y, z};
  plat::SetInstancePosition(s->modelHandle, x, y, z);
}

void SetBG3DRotation(int slot, float rx, float ry, float rz) {
  C_BGObj_3D* s = BG3DSlot(slot);
  if (!s) return;
  // `rot` is held in radians, and Update adds `rotVel` to it unconverted: a turning speed written
  // into the slot is therefore in radians per tick.
  s->rot = {rx * kSceneryDegToRad, ry * kSceneryDegToRad, rz * kSceneryDegToRad};
  plat::SetInstanceRotation(s->modelHandle, s->rot[0], s->rot[1], s->rot[2]);
}

void SetBG3DWrap(int slot, float wx, float wy, float wz) {
  C_BGObj_3D* s = BG3DSlot(slot);
  if (!s) return;
  // The period is counted from wherever the model stands now.
  s->travel = {};
  s->wrap = {wx, wy, wz};
}

void SetBG3DOpacity(int slot, float opacity) {
  C_BGObj_3D* s = BG3DSlot(slot);
  if (!s) return;
  s->opacity = std::clamp(opacity, 0.0f, 1.0f);
  plat::SetInstanceOpacity(s->modelHandle, s->opacity);
}

void SetBG3DColour(int slot, float r, float g, float b, float a) {
  C_BGObj_3D* s = BG3DSlot(slot);
  if (!s) return;
  s->tint = {r, g, b, a};
  ApplyTint(*s);
}

void ReloadBG3D() {
  // The model reload dropped every instance and their numbers are handed out afresh, so the
  // old handles are forgotten, never deleted: one may already name a new slot's instance.
  for (C_BGObj_3D& s : bg3dPool.objects) s.modelHandle = -1;
  for (C_BGObj_3D& s : bg3dPool.objects) {
    if (s.alive) s.MakeInstance();
  }
  ApplyCamera();
}

}  // namespace qv
