// The game's one face at four sizes, made from "data/data2.zolb".
#pragma once
#include "platform/font.h"

namespace qv {

struct FontEntry {
  plat::Font handle;
  int size = 0;
};

constexpr int kFontCount = 4;
constexpr int kFontSizes[kFontCount] = {12, 18, 26, 34};  // pixels
extern FontEntry Fonts[kFontCount];

inline constexpr const char* kFontFile = "data/data2.zolb";

void LoadFonts();

}  // namespace qv
