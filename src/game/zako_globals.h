// Values the enemies share with the stage: living members per wave group and the drift
// added to every bullet and enemy each frame. Below the kinds, since bullets drift too.
#pragma once
#include <array>

namespace qv {

struct ZakoGlobals {
  std::array<int, 100> zakoGroupCount{};
  double fieldDriftX = 0;
  double fieldDriftY = 0;

  template <class V>
  void Fields(V& v) const {
    v("zakoGroupCount", zakoGroupCount);
    v("fieldDriftX", fieldDriftX);
    v("fieldDriftY", fieldDriftY);
  }
};
extern ZakoGlobals zakoState;

}  // namespace qv
