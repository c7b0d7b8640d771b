// quorvane-sheets OUTDIR: contact sheets of every picture the registry loads, drawn through
// the game's own platform layer (offscreen GL), each cell on the white play field and on
// dark scenery, so readability can be judged at a glance. Also one view per 3D model.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "assets/fonts.h"
#include "assets/registry.h"
#include "assets/registry_tables.h"
#include "platform/debug_text.h"
#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/model.h"
#include "platform/platform.h"
#include "platform/scene3d.h"

namespace {

constexpr uint32_t kField = plat::Rgb(255, 255, 255);
constexpr uint32_t kDark = plat::Rgb(24, 18, 44);
constexpr double kPanelW = 390;  // the white panel on the left, the dark one on the right

// Builds contact sheets on the one shared screen. Start names a series, Block stacks labelled
// blocks down the page and turns to a new page when the next does not fit, and Page makes a single
// picture outside a series. Saved paths gather in Written.
class Sheets {
 public:
  explicit Sheets(std::string dir) : dir_(std::move(dir)) {}

  void Start(const std::string& name) {
    Finish();
    name_ = name;
    page_ = 0;
    Clear();
  }

  // A labelled block: the cells in a row (wrapping), once on white and once on dark.
  void Block(const std::string& label, const std::vector<plat::Image>& cells, double maxH) {
    // One scale for the whole block, so its cells keep their relative sizes.
    double s = 1.0, rowH = 0, x = 0, y = 0, usedH = 0;
    // The scale starts at 1, so pictures shrink but never grow. A cell without height is passed
    // over to avoid dividing by zero. With a limit of 96, a 128x192 cell gives 96 / 192 = 0.5.
    for (const plat::Image& c : cells)
      if (c.h != 0) s = std::min({s, maxH / c.h, (kPanelW - 8) / c.w});
    // Lay out once to know the block's height.
    std::vector<std::pair<double, double>> at;
    for (const plat::Image& c : cells) {
      double w = c.w * s + 4, h = c.h * s + 4;
      // The scale leaves a cell at most 382 wide, 386 with its margin, which just fits. At full
      // size, 96-pixel cells take 100 each: three share a row and the fourth wraps.
      if (x + w > kPanelW - 4 && x > 0) {
        x = 0;
        y += rowH;
        rowH = 0;
      }
      // Positions are relative to the panel, so both panels can use the same layout.
      at.emplace_back(x, y);
      x += w;
      rowH = std::max(rowH, h);
    }
    // The extra 16 are 14 for the label above the panels and 2 below them.
    usedH = y + rowH + 16;
    // A block too tall for a page is still drawn when the page is fresh; without the test on the
    // top position it would first save an empty page.
    if (y_ + usedH > plat::kScreenH - 4 && y_ > 4) NextPage();
    plat::SetBlend(plat::kBlendAlpha, 255);
    plat::DrawString(6, y_, label, plat::Rgb(255, 220, 120), qv::Fonts[0].handle);
    for (int panel = 0; panel < 2; ++panel) {
      double ox = 4 + panel * (kPanelW + 8), oy = y_ + 14;
      plat::DrawBox(ox, oy, ox + kPanelW, oy + usedH - 16, panel ? kDark : kField, true);
      for (size_t i = 0; i < cells.size(); ++i) {
        // An invalid picture gets a red square in its place, so a failed load shows up and the
        // other cells stay where they belong.
        if (!cells[i].valid()) {
          plat::DrawBox(ox + at[i].first + 2, oy + at[i].second + 2, ox + at[i].first + 12, oy + at[i].second + 12,
                        plat::Rgb(255, 0, 0), true);
          continue;
        }
        // The cell's centre: its margin plus half the scaled size. A cell 96 wide at scale 0.5 is
        // centred 2 + 24 = 26 from its left.
        double cx = ox + at[i].first + 2 + cells[i].w * s / 2, cy = oy + at[i].second + 2 + cells[i].h * s / 2;
        plat::DrawRota(cx, cy, s, 0, cells[i], true);
      }
    }
    y_ += usedH + 4;
  }

  void Finish() {
    if (!name_.empty() && dirty_) Save();
    name_.clear();
  }

  // A whole page drawn by `draw` (the model views).
  void Page(const std::string& name, const std::function<void()>& draw) {
    Finish();
    Clear();
    draw();
    name_ = name;
    // A negative number makes Save leave the page number out of the file name.
    page_ = -1;
    dirty_ = true;
    Finish();
  }

  const std::vector<std::string>& Written() const { return written_; }

 private:
  void Clear() {
    plat::SetDrawScreen(nullptr);
    plat::ClearDrawScreen(plat::Rgb(60, 60, 70), 255);
    plat::ResetClip();
    y_ = 4;
    dirty_ = false;
  }
  void NextPage() {
    // Saved before the count moves on, so the page keeps its own number.
    Save();
    ++page_;
    Clear();
  }
  // Series pages come out as "images_00.png", "images_01.png" and so on. A page that cannot be
  // written is reported and left out of the list, and the run continues.
  void Save() {
    char file[512];
    if (page_ < 0) std::snprintf(file, sizeof file, "%s/%s.png", dir_.c_str(), name_.c_str());
    else std::snprintf(file, sizeof file, "%s/%s_%02d.png", dir_.c_str(), name_.c_str(), page_);
    if (plat::SaveScreenPng(file)) written_.push_back(file);
    else std::fprintf(stderr, "cannot write %s\n", file);
    plat::Present();
  }

  std::string dir_, name_;
  int page_ = 0;
  // Top of the next block; 4 means nothing has been placed on the page yet.
  double y_ = 4;
  bool dirty_ = true;
  std::vector<std::string> written_;
};

// Cuts at the last slash of either kind and keeps the extension: "data\img\Enemy\Siyoku.png" gives
// "Siyoku.png". A null path gives an empty string.
std::string Stem(const char* path) {
  std::string s = path ? path : "";
  size_t cut = s.find_last_of("\\/");
  return cut == std::string::npos ? s : s.substr(cut + 1);
}

void ImageSheets(Sheets& sheets) {
  sheets.Start("images");
  for (int i = 0; i < qv::tables::kImageRowCount; ++i) {
    const qv::tables::ImageRow& r = qv::tables::kImageRows[i];
    const qv::ImageEntry& e = qv::assets.images[size_t(r.id)];
    if (e.handles.empty()) continue;
    // One block per row of the picture, with its frames side by side. The scale is therefore
    // chosen for each row separately.
    for (int row = 0; row < e.rows; ++row) {
      std::vector<plat::Image> cells;
      for (int f = 0; f < e.frames; ++f) cells.push_back(qv::ImageHandle(r.id, f, row));
      char label[160];
      // A label too long for the buffer is cut short, not overrun.
      std::snprintf(label, sizeof label, "image %d %s row %d  %dx%d hit %d spin %d", r.id, Stem(r.file).c_str(), row,
                    e.width, e.height, e.hitW, e.spin);
      sheets.Block(label, cells, r.id == 25 ? 180 : 96);
    }
  }
}

void AnimSheets(Sheets& sheets) {
  static const char* kAttr[] = {"White", "Black", "damage"};
  sheets.Start("anims");
  for (int i = 0; i < qv::tables::kAnimRowCount; ++i) {
    const qv::tables::AnimRow& r = qv::tables::kAnimRows[i];
    const qv::AnimSet& a = qv::assets.anims[size_t(r.id)];
    // Without separate animations only entry 0 is read.
    int anims = a.hasAnims ? 7 : 1;
    for (int attr = 0; attr < 3; ++attr) {
      for (int n = 0; n < anims; ++n) {
        // `start` is only printed in the label; frames are requested from 0 within the animation.
        auto [start, count] = a.anims[size_t(n)];
        if (count == 0) continue;
        std::vector<plat::Image> cells;
        for (int f = 0; f < count; ++f) cells.push_back(qv::AnimHandle(r.id, f, attr, n));
        char label[160];
        std::snprintf(label, sizeof label, "set %d %s %s anim %d (%d,%d) hit %d,%d", r.id, Stem(r.white).c_str(),
                      kAttr[attr], n, start, count, a.hitW, a.hitH);
        sheets.Block(label, cells, 64);
      }
    }
  }
}

void SysSheets(Sheets& sheets) {
  sheets.Start("system");
  for (int i = 0; i < qv::tables::kSysRowCount; ++i) {
    const qv::tables::SysRow& r = qv::tables::kSysRows[i];
    const qv::SysImage& s = qv::assets.sys[size_t(r.id)];
    std::vector<plat::Image> cells;
    for (int k = 0; k < s.count; ++k) cells.push_back(qv::SysHandle(r.id, k));
    char label[160];
    std::snprintf(label, sizeof label, "system %d %s (%d)", r.id, Stem(r.file).c_str(), s.count);
    // Sets of more than six get less height: a 300-pixel picture is halved there, but drawn at two
    // thirds in a smaller set.
    sheets.Block(label, cells, cells.size() > 6 ? 150 : 200);
  }
}

// Pictures the screens load by name, outside the tables.
void ExtraSheets(Sheets& sheets) {
  struct Extra {
    std::string file;
    int count, cols, rows, w, h;  // 0 size: whole
  };
  std::vector<Extra> extras = {
      {"data\\img\\System\\AchiveIcon.png", 31, 10, 4, 64, 64},
      {"data\\img\\System\\ED\\ED_Text0.png", 4, 4, 1, 64, 512},
      {"data\\img\\System\\ED\\ED_Text1.png", 1, 1, 1, 512, 64},
      {"data\\img\\System\\ED\\ED_Text2.png", 1, 1, 1, 512, 128},
      {"data\\img\\System\\ED\\ED_Text3.png", 4, 1, 4, 512, 128},
      {"data\\img\\System\\ED\\ED_Text4.png", 2, 1, 2, 512, 192},
      {"data\\img\\System\\ED\\ED_Text5.png", 1, 1, 1, 512, 384},
      {"data\\img\\System\\ED\\ED_Text6.png", 1, 1, 1, 256, 128},
      {"data\\img\\Enemy\\Siyoku.png", 1, 1, 1, 0, 0},
      {"data\\img\\Enemy\\SiyokuWing.png", 1, 1, 1, 0, 0},
      {"data\\img\\Enemy\\OrvaneZin_White.png", 1, 1, 1, 0, 0},
      {"data\\img\\Enemy\\OrvaneZin_Black.png", 1, 1, 1, 0, 0},
      {"data\\img\\System\\WindowIcon.png", 1, 1, 1, 0, 0},
  };
  for (int n = 1; n <= 5; ++n) extras.push_back({"data\\img\\System\\ED\\ED_Graphic" + std::to_string(n) + ".png", 1, 1, 1, 0, 0});
  // These are the only entries 32 wide, which is how the loop below knows to drop trailing invalid
  // columns. Elsewhere such cells stay and show as red squares.
  for (int n = 0; n <= 10; ++n) extras.push_back({"data\\img\\System\\ChEx\\ChEx_Text" + std::to_string(n) + ".png", 3, 3, 1, 32, 512});
  sheets.Start("extras");
  for (const Extra& e : extras) {
    std::vector<plat::Image> cells;
    if (e.w == 0) cells.push_back(plat::LoadImage(e.file));
    else plat::LoadDivImage(e.file, e.count, e.cols, e.rows, e.w, e.h, cells);
    while (!cells.empty() && !cells.back().valid() && e.w == 32) cells.pop_back();  // columns the file lacks
    sheets.Block(Stem(e.file.c_str()), cells, e.h == 512 ? 200 : 180);
  }
}

// Each model from a camera above and behind, under fog and the point light.
void ModelSheets(Sheets& sheets) {
  for (int id = 1; id < qv::kModelIds; ++id) {
    plat::InstanceHandle inst = plat::MakeInstance(qv::assets.models[size_t(id)]);
    // Drops the last four characters, so file names must end in a dot and a three-letter
    // extension. The drawing function captures by reference, which works because Page runs it
    // before returning.
    sheets.Page("model_" + Stem(qv::tables::kModelFiles[id]).substr(0, Stem(qv::tables::kModelFiles[id]).size() - 4), [&] {
      // Clears again in the fog's colour, so distant surfaces fade into the background instead of
      // standing out against the sheet's grey.
      plat::ClearDrawScreen(plat::Rgb(20, 16, 40), 255);
      plat::SetCameraNearFar(10, 5000);
      plat::SetCameraLookAt({0, 420, -900}, {0, 0, 300}, {0, 1, 0});
      plat::SetFogEnabled(true);
      plat::SetFogColour(20, 16, 40);
      // The camera looks at a point about 1271 away (420 down, 1200 ahead), just beyond where the
      // fog begins.
      plat::SetFogRange(1200, 3500);
      plat::SetPointLight({0, 600, -300}, 4000, 0.6f, 0.0002f, 0);
      plat::DrawInstance(inst);
      // Block sets the blend for its own drawing; a page drawn this way has to do it itself.
      plat::SetBlend(plat::kBlendAlpha, 255);
      plat::DrawString(8, 8, qv::tables::kModelFiles[id], plat::Rgb(255, 220, 120), qv::Fonts[1].handle);
      char tris[64];
      std::snprintf(tris, sizeof tris, "%d triangles", plat::ModelTriangleCount(qv::assets.models[size_t(id)]));
      plat::DrawString(8, 32, tris, plat::Rgb(255, 255, 255), qv::Fonts[0].handle);
    });
    // Deleted once its page is done, so the instances do not pile up over the loop.
    plat::DeleteInstance(inst);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quorvane-sheets OUTDIR\n");
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  plat::WindowOptions window;
  window.title = "quorvane-sheets";
  if (!plat::Init(plat::Backend::GL, window)) {
    std::fprintf(stderr, "no GL\n");
    return 1;
  }
  qv::LoadFonts();
  qv::LoadAllImages();
  qv::LoadPlayPictures();  // the sheets read the tables' handles directly
  qv::LoadModels();
  Sheets sheets(argv[1]);
  ImageSheets(sheets);
  AnimSheets(sheets);
  SysSheets(sheets);
  ExtraSheets(sheets);
  sheets.Finish();
  ModelSheets(sheets);
  for (const std::string& f : sheets.Written()) std::printf("%s\n", f.c_str());
  plat::ReleaseAllModels();
  plat::DeleteAllFonts();
  plat::ReleaseAllImages();
  plat::Shutdown();
  return plat::DebugHistory().empty() ? 0 : 3;
}
