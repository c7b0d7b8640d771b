#include "assets/fonts.h"

namespace qv {

FontEntry Fonts[kFontCount];

void LoadFonts() {
  static constexpr int kSizes[kFontCount] = {12, 18, 26, 34};
  plat::DeleteAllFonts();
  for (int i = 0; i < kFontCount; ++i) Fonts[i] = {plat::CreateFont(kFontFile, kSizes[i]), kSizes[i]};
}

}  // namespace qv
