// The backdrop of play: the HUD's frame, the portraits and the white field that the scenery
// covers. It is painted into a picture of its own and copied onto each frame's picture,
// repainted only where a piece changed (a portrait fading in or out): painting it whole
// every frame is a screen of blended pixels.
#pragma once
#include <array>

#include "platform/gfx.h"
#include "platform/platform.h"

namespace qv {

struct BackdropPiece {
  plat::Image image;
  double x = 0, y = 0;  // top-left corner, or the centre of a turned piece
  int alpha = 255;
  bool halfTurn = false;  // turned upside down about its centre
  // Only the rows from bandTop to bandBottom of the screen show it.
  int bandTop = 0, bandBottom = plat::kScreenH;
  bool operator==(const BackdropPiece&) const = default;
};

// The pieces in drawing order (the frame, then up to four portrait pictures: a cross-fade
// takes three).
struct Backdrop {
  static constexpr int kMaxPieces = 5;
  std::array<BackdropPiece, kMaxPieces> pieces{};
  int count = 0;
  void Add(const BackdropPiece& piece);
  bool operator==(const Backdrop&) const = default;
};

// Onto the game picture, which this begins: what the frame's picture held is replaced.
void ShowBackdrop(const Backdrop& backdrop);

}  // namespace qv
