// The 3D scenery: fixed slots, each with its own instance of a loaded model, moving at a
// constant velocity, wrapping around a period so that a short model scrolls endlessly,
// turning at a constant rate and fading. Drawn on layer 0, inside the play-field clip.
#pragma once
#include <array>

#include "objects/obj_base.h"
#include "objects/obj_pool.h"
#include "platform/model.h"

namespace qv {

using Vec3f = std::array<float, 3>;

class C_BGObj_3D : public C_ObjProcess {
 public:
  bool Update() override;
  void Draw() override;
  // Deletes the instance; the slot is no longer drawn and leaves the list at its next update.
  void Init() override;

  // The platform's instance handle is remade on a display change: not state.
  template <class V>
  void Fields(V& v) const {
    v("layer", layer);
    v("alive", alive);
    v("modelId", modelId);
    v("age", age);
    v("pos", pos);
    v("vel", vel);
    v("travel", travel);
    v("wrap", wrap);
    v("rot", rot);
    v("rotVel", rotVel);
    v("opacity", opacity);
    v("opacityVel", opacityVel);
    v("tint", tint);
  }

  bool alive = false;
  plat::InstanceHandle modelHandle = -1;
  int modelId = 0;
  int age = 0;
  Vec3f pos{}, vel{}, travel{}, wrap{}, rot{}, rotVel{};
  float opacity = 1.0f;
  float opacityVel = 0;
  // The tint last set, so that a rebuilt instance keeps it.
  std::array<float, 4> tint{1, 1, 1, 1};

  // Makes the instance from the model table and gives it the slot's state.
  void MakeInstance();

 private:
  void Scroll();
};

constexpr int kBG3DSlots = 50;
class C_BG3D : public C_MasterBase<C_BGObj_3D, kBG3DSlots> {};
extern C_BG3D bg3dPool;

// The scenery slot, or null for a slot outside 0..49 (such calls do nothing).
C_BGObj_3D* BG3DSlot(int slot);

// Replaces whatever the slot held with a fresh instance of the model at (x, y, z); the
// script then writes its velocity, wrap, rotation speed and opacity speed.
void PlaceBG3D(int modelId, int slot, float x, float y, float z);
void SetBG3DPosition(int slot, float x, float y, float z);
// Degrees.
void SetBG3DRotation(int slot, float rx, float ry, float rz);
// Wrap lengths per axis; 0 leaves that axis unbounded.
void SetBG3DWrap(int slot, float wx, float wy, float wz);
// 0..1; a fade is its speed written into the slot.
void SetBG3DOpacity(int slot, float opacity);
// Diffuse and specular colour scales, 0..1.
void SetBG3DColour(int slot, float r, float g, float b, float a);
// After the window mode changes: every live slot's instance made again from the reloaded
// models, and the camera, fog and light handed to the platform again.
void ReloadBG3D();

}  // namespace qv
