/*
 * Draws the world as it stands into small labelled cells, gathers them on a page and writes each
 * finished page as a PNG. The field is drawn at full size on one offscreen screen, then shrunk
 * onto a second that holds the page. RunGalleryPages puts the platform's start and end around
 * this, so a Pages object has to live and die inside its callback, while the fonts and screens are
 * usable.
 */
#include "gallery_pages.h"

#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

#include "assets/fonts.h"
#include "assets/registry.h"
#include "effects/effects.h"
#include "enemies/zako.h"
#include "items/items.h"
#include "objects/obj_base.h"
#include "objects/obj_list.h"
#include "platform/audio.h"
#include "platform/font.h"
#include "platform/platform.h"
#include "platform/scene3d.h"
#include "player/pshot.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "world/world.h"

namespace qv::sim {

namespace {

// Cells of the field at 0.3 scale: 6 columns and 3 rows on an 800 x 600 page.
constexpr int kColumns = 6, kRows = 3, kPerPage = kColumns * kRows;
constexpr double kCellScale = 0.3, kFieldW = 420, kFieldH = 560;
// A picture is 126 by 168 and a cell 132 by 186, so six columns end at 4 + 6 * 132 = 796 and three
// rows at 34 + 3 * 186 = 592, just inside the page.
constexpr double kCellW = 132, kCellH = kFieldH * kCellScale + 18, kTop = 34;

// The 3D scene the camera-facing sprites stand in: looking along +z at the field's centre.
void GalleryCamera() {
  plat::SetCameraNearFar(10, 3000);
  plat::SetCameraLookAt({400, 300, -220}, {400, 300, 800}, {0, -1, 0});
}

}  // namespace

Pages::Pages(std::string dir, std::string stem, std::string title, int difficulty)
    : dir_(std::move(dir)), stem_(std::move(stem)), title_(std::move(title)), difficulty_(difficulty) {
  field_ = plat::MakeScreen(plat::kScreenW, plat::kScreenH, true);
  page_ = plat::MakeScreen(plat::kScreenW, plat::kScreenH, true);
  // Clear draws the heading on page_, so that screen and the fonts must exist by now.
  Clear();
}

Pages::~Pages() {
  plat::DeleteScreen(field_);
  plat::DeleteScreen(page_);
}

void Pages::Cell(const std::string& label, const std::string& note) {
  plat::SetDrawScreen(&field_);
  plat::ClearDrawScreen(plat::Rgb(0, 0, 0), 255);
  plat::SetBlend(plat::kBlendAlpha, 255);
  // a dusk ground where a chapter's scenery would be, so additive pictures show as in play
  plat::DrawBox(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom, plat::Rgb(48, 52, 84), true);
  GalleryCamera();
  ObjList_Draw();
  plat::SetDrawScreen(&page_);
  // The fourteenth cell has count_ 13, which gives column 1 and row 2: x is 136, y is 406 and the
  // picture runs from 422 down to 590.
  int col = count_ % kColumns, row = count_ / kColumns;
  double x = 4 + col * kCellW, y = kTop + row * kCellH;
  // Only this copy is narrowed to the field's rectangle; field_.image still describes the whole
  // screen.
  plat::Image sub = field_.image;
  sub.x = uint16_t(kFieldLeft);
  sub.y = uint16_t(kFieldTop);
  sub.w = uint16_t(kFieldW);
  sub.h = uint16_t(kFieldH);
  // Drawing the objects may have left another brightness or blend set, which would tint the copied
  // picture.
  plat::SetBright(255, 255, 255);
  plat::SetBlend(plat::kBlendNone, 255);
  plat::DrawStretch(x, y + 16, x + kFieldW * kCellScale, y + 16 + kFieldH * kCellScale, sub, false);
  plat::SetBlend(plat::kBlendAlpha, 255);
  plat::DrawString(x, y + 1, label.c_str(), plat::Rgb(255, 230, 140), Fonts[0].handle);
  if (!note.empty()) {
    double foot = y + 16 + kFieldH * kCellScale - 15;
    plat::SetBlend(plat::kBlendAlpha, 160);
    plat::DrawBox(x, foot, x + kFieldW * kCellScale, foot + 15, plat::Rgb(0, 0, 0), true);
    plat::SetBlend(plat::kBlendAlpha, 255);
    plat::DrawString(x + 2, foot + 1, note.c_str(), plat::Rgb(255, 255, 255), Fonts[0].handle);
  }
  // Saving a full page sets count_ back to 0, so after exactly 18 cells Finish has nothing left to
  // write.
  if (++count_ == kPerPage) Save();
}

void Pages::Finish() {
  if (count_ > 0) Save();
}

void Pages::Clear() {
  plat::SetDrawScreen(&page_);
  plat::ClearDrawScreen(plat::Rgb(40, 40, 52), 255);
  char title[160];
  std::snprintf(title, sizeof title, "%s, difficulty %d, sheet %d", title_.c_str(), difficulty_, number_ + 1);
  plat::SetBlend(plat::kBlendAlpha, 255);
  plat::DrawString(6, 6, title, plat::Rgb(255, 255, 255), Fonts[1].handle);
  count_ = 0;
}

void Pages::Save() {
  // SaveScreenPng takes only a file name, so the page is copied to the main screen first and saved
  // before Present.
  plat::SetDrawScreen(nullptr);
  plat::ClearDrawScreen(plat::Rgb(0, 0, 0), 255);
  plat::SetBlend(plat::kBlendNone, 255);
  plat::DrawImage(0, 0, page_.image, false);
  char file[512];
  std::snprintf(file, sizeof file, "%s/%s_d%d_%d.png", dir_.c_str(), stem_.c_str(), difficulty_, number_ + 1);
  if (plat::SaveScreenPng(file)) written_.push_back(file);
  else std::fprintf(stderr, "cannot write %s\n", file);
  plat::Present();
  // Raised before Clear, which prints number_ + 1 in the next page's heading.
  ++number_;
  Clear();
}

namespace {

bool StartGalleryPlatform() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  plat::WindowOptions window;
  window.title = "quorvane-sim gallery";
  if (!plat::Init(plat::Backend::GL, window)) {
    std::fprintf(stderr, "the platform could not start\n");
    return false;
  }
  plat::InitAudio(true);
  LoadFonts();
  LoadAllImages();
  plat::SetDrawingEnabled(true);  // the ticks draw nothing; the cells and pages do
  return true;
}

void EndGalleryPlatform() {
  plat::ShutdownAudio();
  plat::DeleteAllFonts();
  plat::ReleaseAllImages();
  plat::Shutdown();
}

}  // namespace

bool AnyPoolFull() {
  return Live(bulletPool) == C_Bullet::capacity || Live(laserPool) == C_Laser::capacity ||
         Live(zakoPool) == C_Zako::capacity || Live(effectPool) == C_Effect::capacity ||
         Live(itemPool) == C_Item::capacity || Live(pshotPool) == C_PShot::capacity;
}

int RunGalleryPages(const std::string& dir, int difficulty,
                    const std::function<int(int, std::vector<std::string>&)>& sheetsFor) {
  // This simply fails when the directory is already there; a missing parent shows up later as
  // sheets that cannot be written.
  mkdir(dir.c_str(), 0755);
  if (!StartGalleryPlatform()) return 1;
  int faults = 0;
  std::vector<std::string> written;
  for (int d = 0; d < 3; ++d)
    if (difficulty < 0 || d == difficulty) faults += sheetsFor(d, written);
  ResetWorld();
  for (const std::string& f : written) std::printf("sheet %s\n", f.c_str());
  EndGalleryPlatform();
  return faults == 0 ? 0 : 3;
}

}  // namespace qv::sim
