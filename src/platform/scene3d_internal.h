// Internal to the platform: the 3D program shared by models and billboards.
#pragma once
#include <glm/glm.hpp>

namespace plat::detail {

// What one 3D draw call needs beyond the scene's camera, fog and light.
struct Draw3DParams {
  glm::mat4 model{1.0f};
  unsigned texture = 0;  // GL texture, 0 for none
  float colour[4] = {1, 1, 1, 1};
  float emissive = 0, ambient = 0, diffuse = 0;
  float specular[3] = {0, 0, 0};
  float power = 5;
  bool lit = true;
  bool additive = false;
};

// Binds the 3D program for the current 2D target and clip, with the camera, depth, fog
// and light set; false when nothing can be drawn (null back end, drawing disabled).
bool Begin3DPass();
// Sets the per-draw uniforms and blend; the caller then issues glDrawArrays.
void Apply3DParams(const Draw3DParams& p);
void End3DPass();

// Vertex layout of every 3D buffer: position, normal, uv.
struct Vertex3D {
  float pos[3];
  float normal[3];
  float uv[2];
};
void Set3DVertexLayout();

// The reduced-resolution layer that 3D meant for the game picture is drawn into
// (scenery_layer.cpp). Begin binds it for a 3D draw under `clip`, cleared at the first draw
// since it was last laid; false when 3D goes straight into the picture. Lay queues it over
// the game picture in the 2D batch (before 2D drawing there, a read-back, the frame's
// end); Drop forgets what it holds (the picture is cleared); EndSceneryFrame lays it and
// starts the next frame's depth afresh; Forget drops its texture with the GL context.
bool BeginSceneryLayer(const int clip[4]);
void LaySceneryLayer();
void DropSceneryLayer();
void EndSceneryFrame();
void ForgetSceneryLayer();

// The models' share of Stop3D (backend.h).
void StopModelsGL();

}  // namespace plat::detail
