#include "stage/field_shade.h"

#include "objects/obj_base.h"
#include "persist/game_kinds.h"
#include "platform/gfx.h"
#include "stage/game_flow.h"

namespace qv {

namespace {

// Measured on rendered frames (tools/census/contrast.sh): a White core is light and a Black
// core dark, so both differ most from a field of middle brightness. A plain dark veil only
// helps White, and Black sank into every dimmed scenery; a balancing veil brings the pale
// parts of a scenery down and its dark parts up towards the middle instead, in a tint near
// the chapter's own. Its weight is how far: more where the scenery sits far from the middle.
// The release battle's tunnel is nearly white all over: only a dim brings it down enough.
constexpr FieldShade kNoShade{0, 0, 0, 0};
constexpr ShadeKind kBalance = ShadeKind::kBalance;
constexpr FieldShade kShades[] = {
    {},                                // no chapter 0
    {225, 235, 230, 70, kBalance},     // chapter 1: dusk forest
    {225, 240, 225, 60, kBalance},     // chapter 2: forest floor, its sunlit clearings
    {225, 230, 250, 80, kBalance},     // chapter 3: sky over the stones
    {230, 235, 255, 80, kBalance},     // chapter 4: pale sky over mid-toned stone
    {245, 230, 240, 60, kBalance},     // final chapter: the road of blossoms
    {230, 230, 250, 100, kBalance},    // special chapter: the dimension pipes
    {20, 16, 44, 140},                 // release battle: the white tunnel, dimmed: balanced it would be flat grey
    {240, 230, 250, 100, kBalance},    // purple wing: its tunnel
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
  // The inverting blend gives colour + field x (1 - 2 colour): the middle stays, either end
  // moves towards it by the colour's weight.
  plat::SetBlend(s.kind == ShadeKind::kBalance ? plat::kBlendInvert : plat::kBlendAlpha, s.alpha);
  plat::DrawBox(int(kFieldLeft), int(kFieldTop), int(kFieldRight), int(kFieldBottom), plat::Rgb(s.r, s.g, s.b), true);
  plat::SetBlend(plat::kBlendAlpha, 255);
}

}  // namespace qv
