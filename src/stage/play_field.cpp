#include "stage/play_field.h"

#include "hud/events.h"
#include "objects/obj_list.h"
#include "persist/settings.h"
#include "platform/gfx.h"
#include "platform/platform.h"
#include "player/player.h"
#include "shots/ghost_glow.h"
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

// The frame, the portraits and the white field that the scenery and the objects cover
// inside the field clip first (the chapter's veil between the scenery and the objects), the
// player's hit centre over every object, the running event over them, the readouts on top.
void DrawPlayField() {
  DrawHudBack();
  MeasureGhostGlow();
  ObjList_Draw(DrawFieldShade);
  DrawHitCentre();
  DrawEvent();
  DrawHud();
}

}  // namespace qv
