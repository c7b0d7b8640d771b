#include "stage/play_field.h"

#include "hud/events.h"
#include "objects/obj_list.h"
#include "platform/gfx.h"
#include "stage/hud.h"

namespace qv {

// The frame and portraits first, then the white field that the scenery and the objects
// cover inside the field clip, the running event over them, the readouts on top.
void DrawPlayField() {
  DrawHudBack();
  plat::SetBlend(plat::kBlendAlpha, 255);
  plat::DrawBox(188, 18, 612, 582, plat::Rgb(255, 255, 255), true);
  ObjList_Draw();
  DrawEvent();
  DrawHud();
}

}  // namespace qv
