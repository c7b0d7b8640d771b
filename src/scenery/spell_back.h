// The spell background: the one 2D background object, a great magic circle turning slowly in
// the middle of the field under everything else while a boss's spell lasts, in the boss's
// colour, cross-fading to the other colour whenever the boss switches.
#pragma once
#include "objects/obj_base.h"
#include "objects/obj_pool.h"

namespace qv {

class C_BGObj_2D : public C_ObjProcess {
 public:
  bool Update() override;
  void Draw() override;
  void Init() override;

  bool alive = false;
  bool vanishWhenFaded = false;  // dies when a fade-out reaches 0
  double x = 0, y = 0;
  double vx = 0, vy = 0;
  double rotation = 0;       // degrees
  double rotationSpeed = 0;  // kept by Init
  int imageId = 0;
  int nextImageId = 0;  // the picture being cross-faded to; 0 none
  int colour = 0;
  int nextColour = 0;
  int alpha = 255;
  int alphaSpeed = 0;  // kept by Init
  int age = 0;

  template <class V>
  void Fields(V& v) const {
    v("layer", layer);
    v("alive", alive);
    v("vanishWhenFaded", vanishWhenFaded);
    v("x", x);
    v("y", y);
    v("vx", vx);
    v("vy", vy);
    v("rotation", rotation);
    v("rotationSpeed", rotationSpeed);
    v("imageId", imageId);
    v("nextImageId", nextImageId);
    v("colour", colour);
    v("nextColour", nextColour);
    v("alpha", alpha);
    v("alphaSpeed", alphaSpeed);
    v("age", age);
  }
};

// Only slot 0 is used: it holds the spell background.
class C_BG2D : public C_MasterBase<C_BGObj_2D, 50> {};
extern C_BG2D bg2dPool;

// Shows the spell background turning `rotationSpeed` degrees a tick in `polarity`: fading in
// when none is shown, fading back in from where it stands when it is fading out, else
// cross-fading to that polarity.
void ShowSpellBack(double rotationSpeed, int polarity);
// Cross-fades a shown spell background to `polarity` (a boss's switch); nothing when none is.
void SpellBackToPolarity(int polarity);
// Fades the spell background out; it leaves the field once invisible.
void HideSpellBack();

}  // namespace qv
