#include "stage/play_field.h"

#include "objects/obj_list.h"
#include "platform/gfx.h"

namespace qv {

void DrawPlayField() {
  plat::SetBlend(plat::kBlendAlpha, 255);
  plat::DrawBox(188, 18, 612, 582, plat::Rgb(255, 255, 255), true);
  ObjList_Draw();
}

}  // namespace qv
