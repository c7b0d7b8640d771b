#include "stage/play_field.h"

#include "hud/events.h"
#include "objects/obj_list.h"
#include "persist/settings.h"
#include "platform/gfx.h"
#include "hud/events.h"
#include "platform/platform.h"
#include "player/player.h"
#include "stage/field_shade.h"
#include "stage/hud.h"

namespace qv {

namespace {

void DrawHitCentre() {
  plat::SetClip(int(kFieldLeft), int(kFieldTop), int(kFieldRight), int(kFieldBottom));
  player.DrawHitCentre(Settings.hitDotAlways != 0);
  plat::SetClip(0, 0, plat::kScreenW, plat::kScreenH);
}

}  // namespace

// The frame and portraits first, then the white field that the scenery and the objects
// cover inside the field clip (the chapter's veil between the two), the player's hit centre over every object, the running event
// over them, the readouts on top.
void DrawPlayField() {
  DrawHudBack();
  plat::SetBlend(plat::kBlendAlpha, 255);
  plat::DrawBox(188, 18, 612, 582, plat::Rgb(255, 255, 255), true);
  ObjList_Draw(DrawFieldShade);
  DrawHitCentre();
  DrawEvent();
  DrawHud();
}

}  // namespace qv
