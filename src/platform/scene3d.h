// The 3D scene's shared state: camera, projection, depth, fog, the point light, and
// camera-facing sprites. Values persist until changed; drawing never changes them.
#pragma once
#include "platform/gfx.h"

namespace plat {

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

// Perspective over the whole 800 x 600 game picture, 60 degrees vertically.
void SetCameraNearFar(float nearDist, float farDist);
void SetCameraLookAt(Vec3 position, Vec3 target, Vec3 up);
// Vertical (about x, positive looks down), horizontal (about y, positive turns right) and
// twist (about the view direction) angles in radians.
void SetCameraAngles(Vec3 position, float vertical, float horizontal, float twist);
void SetDepthTest(bool on);
void SetDepthWrite(bool on);

// Linear fog by distance from the camera along its view direction.
void SetFogEnabled(bool on);
void SetFogColour(int r, int g, int b);
void SetFogRange(float start, float end);

// One point light; light = 1 / (a0 + a1 d + a2 d^2) within `range`, none beyond.
// A range of 0 turns the light off, leaving the ambient and emissive parts.
void SetPointLight(Vec3 position, float range, float a0, float a1, float a2);

// A picture standing in the 3D scene facing the camera: (cx, cy) is the point of the
// picture (0..1 of its width and height) placed at `position`, `size` its width in world
// units, turned by `angle` radians. Uses the current blend mode, parameter and brightness.
void DrawBillboard(Vec3 position, float cx, float cy, float size, float angle, Image image);

// 3D drawn into the game picture is drawn at this percentage of its width and height and
// scaled up to it (100: at full size). 3D drawn into an off-screen picture is always full size.
constexpr int kDefaultSceneryPercent = 67;
constexpr int kMinSceneryPercent = 25;
void SetSceneryResolution(int percent);
int SceneryResolution();

// Back to the start-up state: near 100, far 2500, camera at the origin looking along +z,
// depth test and write on, fog off, light off.
void ResetScene3D();

}  // namespace plat
