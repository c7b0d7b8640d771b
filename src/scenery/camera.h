// The one camera over the 3D scenery, by position, target and up or by position and three
// angles, with its linear and eased moves; the fog and the point light with their fades.
// Values are single precision, as the platform's 3D state is.
#pragma once

namespace qv {

// A 3-vector with a linear move of `framesLeft` steps of (dx, dy, dz).
struct C_CamData {
  float x = 0, y = 0, z = 0;
  int framesLeft = 0;
  float dx = 0, dy = 0, dz = 0;

  void Reset() { *this = C_CamData{}; }
  template <class V>
  void Fields(V& v) const {
    v("x", x);
    v("y", y);
    v("z", z);
    v("framesLeft", framesLeft);
    v("dx", dx);
    v("dy", dy);
    v("dz", dz);
  }
  void Step();
  // Deltas that reach (gx, gy, gz) after n steps.
  void MoveTo(float gx, float gy, float gz, int n);
};

// Three angles in degrees. A constant turn steps by the deltas and wraps at 360; an eased
// turn counts `framesLeft` up to `turnFrames` and holds the whole change in the deltas.
struct C_CamData2 : C_CamData {
  int easeStart = 5, easeEnd = 5;
  float startX = 0, startY = 0, startZ = 0;
  int turnFrames = 0;

  void Reset() { *this = C_CamData2{}; }
  template <class V>
  void Fields(V& v) const {
    C_CamData::Fields(v);
    v("easeStart", easeStart);
    v("easeEnd", easeEnd);
    v("startX", startX);
    v("startY", startY);
    v("startZ", startZ);
    v("turnFrames", turnFrames);
  }
  void Step();
  // One tick of an eased turn with the curve value f of this tick.
  void EaseStep(double f);
};

struct CameraState {
  int camMode = 0;    // 0 position, target and up; 1 position and angles
  int angleMode = 0;  // in angle mode: 1 constant turn, 2 sine-eased, 3 curve-eased
  C_CamData camPos, camTarget, camUp;
  C_CamData2 camAngles;
  float nearPlane = 100, farPlane = 2500;
  bool fogOn = true;
  C_CamData fogColour;  // r, g, b in 0..255
  float fogStart = 1000, fogEnd = 1500;
  C_CamData lightPos, lightAtten;
  float lightRange = 0;

  template <class V>
  void Fields(V& v) const {
    v("camMode", camMode);
    v("angleMode", angleMode);
    v("camPos", camPos);
    v("camTarget", camTarget);
    v("camUp", camUp);
    v("fogColour", fogColour);
    v("lightPos", lightPos);
    v("lightAtten", lightAtten);
    v("camAngles", camAngles);
    v("nearPlane", nearPlane);
    v("farPlane", farPlane);
    v("fogOn", fogOn);
    v("fogStart", fogStart);
    v("fogEnd", fogEnd);
    v("lightRange", lightRange);
  }
};

extern CameraState camera;

// Program start, every game reset and frame 0 of every stage script.
void ResetCamera();
// Once per game tick, after the objects.
void UpdateCamera();
// Hands the whole stored state to the platform again (after the window mode changes).
void ApplyCamera();

void SetCameraPos(float x, float y, float z);
// Both also choose the look-at mode.
void SetCameraTarget(float x, float y, float z);
void SetCameraUp(float x, float y, float z);
void MoveCameraPos(float x, float y, float z, int n);
void MoveCameraTarget(float x, float y, float z, int n);
void MoveCameraUp(float x, float y, float z, int n);
// Angle mode with the angles given and a constant turn of (dv, dh, dt) a tick for n ticks
// (n 0: standing).
void SetCameraAngles(float vertical, float horizontal, float twist, float dv, float dh, float dt, int n);
// Eased turns to the angles (a, b, c) over n + 1 ticks: on the shared curve with the two
// selectors, or (TurnCameraSine) on a quarter sine.
void TurnCamera(int n, int startSelector, int endSelector, float a, float b, float c);
void TurnCameraSine(int n, float a, float b, float c);
void SetCameraNearFar(float nearPlane, float farPlane);

void SetFog(bool on);
void SetFogRange(float start, float end);
void SetFogColour(float r, float g, float b);
void FadeFog(float r, float g, float b, int n);
void SetLightRange(float range);
void SetLightPos(float x, float y, float z);
void SetLightAtten(float a0, float a1, float a2);
void FadeLightAtten(float a0, float a1, float a2, int n);

}  // namespace qv
