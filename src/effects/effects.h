// Effects: short-lived harmless pictures (rings, charge glows with sparks, fading shards,
// petal bursts). Each constructor returns the slot, or -1 when the pool is full.
#pragma once
#include "objects/obj_base.h"
#include "objects/obj_pool.h"

namespace qv {

enum class EffectMotion : int { None, FadeShrink, Ripple, RippleIn, Charge, Spark, Ring, Burst };
enum class EffectDraw : int { Plain, Grow, Stretched, Tinted, TintedAdd };

class C_EffectObj : public C_ObjBase {
 public:
  bool Update() override;
  void Draw() override;
  void Init() override;

  template <class V>
  void Fields(V& v) const {
    C_ObjBase::Fields(v);
    v("baseAngle", baseAngle);
    v("spread", spread);
    v("scaleStep", scaleStep);
    v("alphaStep", alphaStep);
    v("radiusStep", radiusStep);
    v("spinStep", spinStep);
    v("scaleX", scaleX);
    v("scaleY", scaleY);
    v("sparkTail", sparkTail);
    v("motion", motion);
    v("drawRoutine", drawRoutine);
  }

  double baseAngle = 0;   // charge: centre direction of its sparks
  double spread = 0;      // charge: half-width of the spark directions; spark: its distance
  double scaleStep = 0;
  double alphaStep = 0;   // applied truncated; petals keep their starting scale here
  double radiusStep = 0;
  double spinStep = 0;
  double scaleX = 1.0, scaleY = 1.0;  // petals keep their start position here
  int sparkTail = 30;
  EffectMotion motion = EffectMotion::None;
  EffectDraw drawRoutine = EffectDraw::Plain;
};

using C_Effect = C_MasterBase<C_EffectObj, 1000>;
extern C_Effect effectPool;

// The base of every constructor, on layer 9, drawn plain; the caller sets the motion.
int CreateEffect(int alpha, int imageId, int blendMode, double x, double y, double angle, double speed,
                 double scale, int colour);
// Moves on, fading and shrinking to nothing over n frames.
int FadeImage(int n, int imageId, int blendMode, double x, double y, double angle, double speed, double scale,
              int colour);
// A shard of a laser piece (additive; subtractive for colour 2).
int LaserShard(int n, double x, double y, double angle, double speed, double scale, int colour);
// A ring growing by g a frame while its alpha falls by a.
int Ripple(double a, double x, double y, double g);
// A ring contracting onto a followed position while it fades in over n frames.
int RippleIn(int n, PosRef followed, double startScale);
// A charge glow of n frames with sparks converging on the followed position.
int Charge(int n, PosRef followed, int size, bool sound, int colour);
// The same with the sparks coming from around one direction (beams).
int ChargeDir(int n, PosRef followed, int size, double direction, int colour);
// A spark of a charge glow: from `distance` along `angle` onto the parent's position.
int Spark(const C_EffectObj& parent, int n, double angle, double distance);
// A spark that falls from `distance` along `angle` onto the followed position in n frames.
int SparkFixed(int imageId, PosRef followed, int n, double angle, double distance, double scale, int colour);
// The flash of a dying enemy: a ring spreading to scale m over `life` frames.
int RingBurst(double x, double y, double m, int life, int colour);
// `count` petals flying out up to `distance`, shrinking, spinning and brightening. Returns
// the petals made.
int Burst(int count, int life, double x, double y, double distance, double maxScale, int colour);

}  // namespace qv
