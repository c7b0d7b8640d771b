// How the game's platform plays what this tool writes: the settings' default volumes through
// its square law (music 250, effects 200 of 255) and its pan law (the far side falls by
// |pan| / 100 dB, pan = (x - 400) x 10). The meter and the tests hear the sounds this way.
#pragma once
#include <cmath>

namespace ag {

constexpr double kGameMusicGain = (250.0 / 255) * (250.0 / 255);
constexpr double kGameEffectGain = (200.0 / 255) * (200.0 / 255);

inline void GamePan(double x, float& left, float& right) {
  double pan = (std::trunc(x) - 400) * 10;
  float far = float(std::pow(10.0, -std::fabs(pan) / 2000));
  left = pan > 0 ? far : 1.0f;
  right = pan < 0 ? far : 1.0f;
}

}  // namespace ag
