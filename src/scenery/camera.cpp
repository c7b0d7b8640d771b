/*
 * Holds the state of the camera, fog and point light in one global and passes it to the platform.
 * Setters store a value and mostly send it at once, while the moves and fades only store their
 * deltas, which UpdateCamera then applies one step per tick. The camera mode decides whether the
 * view is sent as a look-at or as angles; the position is shared by both. Because everything sent
 * is also stored, ApplyCamera can restore the platform's side at any time.
 */
#include "scenery/camera.h"

#include <cmath>

#include "objects/ease.h"
#include "objects/game_math.h"
#include "objects/obj_base.h"
#include "platform/scene3d.h"

namespace qv {

CameraState camera;

namespace {

// The camera's own degree factor, single precision as the platform takes it.
constexpr float kCamDegToRad = 0.017452777756585016f;

plat::Vec3 Vec(const C_CamData& v) { return {v.x, v.y, v.z}; }

void ApplyLookAt() { plat::SetCameraLookAt(Vec(camera.camPos), Vec(camera.camTarget), Vec(camera.camUp)); }

void ApplyAngles() {
  const C_CamData2& a = camera.camAngles;
  plat::SetCameraAngles(Vec(camera.camPos), a.x * kCamDegToRad, a.y * kCamDegToRad, a.z * kCamDegToRad);
}

void ApplyFogColour() {
  const C_CamData& c = camera.fogColour;
  plat::SetFogColour(int(c.x), int(c.y), int(c.z));
}

void ApplyFog() {
  plat::SetFogEnabled(camera.fogOn);
  plat::SetFogRange(camera.fogStart, camera.fogEnd);
  ApplyFogColour();
}

void ApplyLight() {
  const C_CamData& a = camera.lightAtten;
  plat::SetPointLight(Vec(camera.lightPos), camera.lightRange, a.x, a.y, a.z);
}

void ApplyDepthAndPlanes() {
  plat::SetDepthTest(true);
  plat::SetDepthWrite(true);
  plat::SetCameraNearFar(camera.nearPlane, camera.farPlane);
}

// Takes off one turn at most: 350 + 15 = 365 becomes 5. Negative angles pass through unchanged.
float WrapTurn(float a) { return a >= 360 ? a - 360 : a; }

// The curve value of the eased turn's current tick, by its mode.
double TurnCurve(const C_CamData2& a, int angleMode) {
  // A quarter sine, fast at first and slow at the end: with 60 turn frames, tick 30 gives sin 45°
  // = 0.71 and tick 60 gives 1.
  if (angleMode == 2) return Sin(double(a.framesLeft) / a.turnFrames * 90 * kDegToRad);
  return Ease(a.easeStart, a.framesLeft, a.turnFrames, a.easeEnd);
}

void StartTurn(int n, int angleMode, float a, float b, float c) {
  C_CamData2& t = camera.camAngles;
  t.turnFrames = n;
  t.startX = t.x;
  t.startY = t.y;
  t.startZ = t.z;
  // The whole change, not a step per tick. It is a plain difference, so a turn from 350 to 10 runs
  // back through 340 degrees instead of on through 20.
  t.dx = a - t.x;
  t.dy = b - t.y;
  t.dz = c - t.z;
  t.framesLeft = 0;
  camera.camMode = 1;
  camera.angleMode = angleMode;
  // EaseStep also raises `framesLeft` to 1, which is past `turnFrames`, so UpdateCamera runs no
  // further step and TurnCurve never divides by zero.
  if (n <= 0) t.EaseStep(1.0);  // a turn of no ticks arrives at once
}

}  // namespace

void C_CamData::Step() {
  if (framesLeft <= 0) return;
  x += dx;
  y += dy;
  z += dz;
  framesLeft -= 1;
}

void C_CamData::MoveTo(float gx, float gy, float gz, int n) {
  if (n <= 0) {  // a move of no ticks arrives at once rather than dividing by zero
    *this = C_CamData{gx, gy, gz, 0, 0, 0, 0};
    return;
  }
  // From x 0 to 100 in 50 steps gives a delta of 2. A new move starts from the current value, even
  // in the middle of another.
  dx = (gx - x) / float(n);
  dy = (gy - y) / float(n);
  dz = (gz - z) / float(n);
  framesLeft = n;
}

void C_CamData2::Step() {
  if (framesLeft <= 0) return;
  x = WrapTurn(x + dx);
  y = WrapTurn(y + dy);
  z = WrapTurn(z + dz);
  framesLeft -= 1;
}

void C_CamData2::EaseStep(double f) {
  // Worked out from the start angles each time, so rounding does not build up over the turn. The
  // counter goes up here, while Step counts it down.
  x = float(startX + f * dx);
  y = float(startY + f * dy);
  z = float(startZ + f * dz);
  framesLeft += 1;
}

void ResetCamera() {
  camera = CameraState{};
  ApplyDepthAndPlanes();
  ApplyFog();
  ApplyLight();
}

void UpdateCamera() {
  // The position moves in both modes; the target and up vector only step in look-at mode, so their
  // moves wait while angles are in use.
  camera.camPos.Step();
  if (camera.camMode == 0) {
    if (camera.camTarget.framesLeft != 0) camera.camTarget.Step();
    if (camera.camUp.framesLeft != 0) camera.camUp.Step();
    ApplyLookAt();
  } else {
    C_CamData2& a = camera.camAngles;
    // A constant turn ends when its counter reaches 0. An eased one includes both ends: with 60
    // turn frames it runs for counter values 0 to 60, and the last one brings the curve to its
    // end.
    if (camera.angleMode == 1) a.Step();
    else if ((camera.angleMode == 2 || camera.angleMode == 3) && a.framesLeft <= a.turnFrames)
      a.EaseStep(TurnCurve(a, camera.angleMode));
    ApplyAngles();
  }
  if (camera.fogColour.framesLeft != 0) {
    camera.fogColour.Step();
    ApplyFogColour();
  }
  // Position and attenuation go to the platform in one call, so either fade sends both. Step does
  // nothing for the one that has finished.
  if (camera.lightPos.framesLeft != 0 || camera.lightAtten.framesLeft != 0) {
    camera.lightPos.Step();
    camera.lightAtten.Step();
    ApplyLight();
  }
}

void ApplyCamera() {
  ApplyDepthAndPlanes();
  if (camera.camMode == 0) ApplyLookAt();
  else ApplyAngles();
  ApplyFog();
  ApplyLight();
}

void SetCameraPos(float x, float y, float z) {
  // Does not cancel a running move: its remaining deltas are added from the new position onwards.
  camera.camPos.x = x;
  camera.camPos.y = y;
  camera.camPos.z = z;
  ApplyLookAt();
}

void SetCameraTarget(float x, float y, float z) {
  camera.camTarget.x = x;
  camera.camTarget.y = y;
  camera.camTarget.z = z;
  camera.camMode = 0;
  ApplyLookAt();
}

void SetCameraUp(float x, float y, float z) {
  camera.camUp.x = x;
  camera.camUp.y = y;
  camera.camUp.z = z;
  camera.camMode = 0;
  ApplyLookAt();
}

void MoveCameraPos(float x, float y, float z, int n) { camera.camPos.MoveTo(x, y, z, n); }
void MoveCameraTarget(float x, float y, float z, int n) { camera.camTarget.MoveTo(x, y, z, n); }
void MoveCameraUp(float x, float y, float z, int n) { camera.camUp.MoveTo(x, y, z, n); }

void SetCameraAngles(float vertical, float horizontal, float twist, float dv, float dh, float dt, int n) {
  C_CamData2& a = camera.camAngles;
  a.x = vertical;
  a.y = horizontal;
  a.z = twist;
  a.dx = dv;
  a.dy = dh;
  a.dz = dt;
  // Nothing is sent yet; the next UpdateCamera takes the first step and then sends the angles.
  a.framesLeft = n;
  camera.camMode = 1;
  camera.angleMode = 1;
}

void TurnCamera(int n, int startSelector, int endSelector, float a, float b, float c) {
  camera.camAngles.easeStart = startSelector;
  camera.camAngles.easeEnd = endSelector;
  StartTurn(n, 3, a, b, c);
}

void TurnCameraSine(int n, float a, float b, float c) { StartTurn(n, 2, a, b, c); }

void SetCameraNearFar(float nearPlane, float farPlane) {
  camera.nearPlane = nearPlane;
  camera.farPlane = farPlane;
  plat::SetCameraNearFar(nearPlane, farPlane);
}

void SetFog(bool on) {
  camera.fogOn = on;
  plat::SetFogEnabled(on);
}

void SetFogRange(float start, float end) {
  camera.fogStart = start;
  camera.fogEnd = end;
  plat::SetFogRange(start, end);
}

void SetFogColour(float r, float g, float b) {
  camera.fogColour.x = r;
  camera.fogColour.y = g;
  camera.fogColour.z = b;
  // Stops a running fade, which would otherwise carry the new colour away.
  camera.fogColour.framesLeft = 0;
  ApplyFogColour();
}

void FadeFog(float r, float g, float b, int n) { camera.fogColour.MoveTo(r, g, b, n); }

void SetLightRange(float range) {
  camera.lightRange = range;
  ApplyLight();
}

void SetLightPos(float x, float y, float z) {
  camera.lightPos.x = x;
  camera.lightPos.y = y;
  camera.lightPos.z = z;
  ApplyLight();
}

void SetLightAtten(float a0, float a1, float a2) {
  camera.lightAtten.x = a0;
  camera.lightAtten.y = a1;
  camera.lightAtten.z = a2;
  ApplyLight();
}

void FadeLightAtten(float a0, float a1, float a2, int n) { camera.lightAtten.MoveTo(a0, a1, a2, n); }

}  // namespace qv
