#include "stage/field_shade.h"

#include "objects/obj_base.h"
#include "persist/game_kinds.h"
#include "platform/gfx.h"
#include "stage/game_flow.h"

namespace qv {

namespace {

// Dark veils, measured on rendered frames: a White core is light and a Black core dark,
// so both differ most from a field of middle brightness. The veil brings a bright scenery
// down towards it; a scenery already there (the dusk forest, the two violet tunnels, whose
// Black bullets would sink into anything darker) keeps its own light.
constexpr FieldShade kNoShade{0, 0, 0, 0};
constexpr FieldShade kShades[] = {
    {},                 // no chapter 0
    {},                 // chapter 1: dusk forest
    {6, 12, 8, 40},     // chapter 2: forest floor, its sunlit clearings
    {16, 20, 40, 60},   // chapter 3: sky over the stones
    {18, 22, 44, 90},   // chapter 4: pale sky
    {18, 12, 32, 50},   // final chapter: the road of blossoms
    {},                 // special chapter: the dimension pipes
    {20, 16, 44, 140},  // release battle: the white tunnel
    {},                 // purple wing: its tunnel
};

}  // namespace

FieldShade FieldShadeOf(int chapter) {
  if (chapter < kChapter1 || chapter > kChapterPurpleWing) return kNoShade;
  return kShades[chapter];
}

void DrawFieldShade() {
  FieldShade s = FieldShadeOf(game.chapter);
  if (s.alpha == 0) return;
  plat::SetBright(255, 255, 255);
  plat::SetBlend(plat::kBlendAlpha, s.alpha);
  plat::DrawBox(int(kFieldLeft), int(kFieldTop), int(kFieldRight), int(kFieldBottom), plat::Rgb(s.r, s.g, s.b), true);
  plat::SetBlend(plat::kBlendAlpha, 255);
}

}  // namespace qv
