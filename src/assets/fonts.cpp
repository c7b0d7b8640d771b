/*
 * Fills the shared Fonts table after deleting every earlier platform font.
 */
#include "assets/fonts.h"

namespace qv {

FontEntry Fonts[kFontCount];

void LoadFonts() {
  plat::DeleteAllFonts();
  for (int i = 0; i < kFontCount; ++i) Fonts[i] = {plat::CreateFont(kFontFile, kFontSizes[i]), kFontSizes[i]};
}

}  // namespace qv
