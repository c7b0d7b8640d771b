/*
 * Fills the asset tables from the fixed rows and answers lookups by id with a checked handle.
 * Loading replaces the vectors in each record, and a lookup turns id, frame and colour or
 * attribute into an index into them. A failed check writes a debug line and gives an empty image,
 * so the caller carries on. LoadAllImages releases the platform's images before refilling the
 * tables, so handles copied out earlier must be looked up again.
 */
#include "assets/registry.h"

#include "assets/registry_tables.h"
#include "platform/debug_text.h"

namespace qv {

AssetTables assets;

namespace {

constexpr const char* kNoImage = "图像加载失败";
constexpr const char* kNoColour = "颜色不存在";
constexpr const char* kNoFrame = "该帧不存在";
constexpr const char* kNoAnim = "动画格式指定失败　";
constexpr const char* kAnimOverflow = "动画帧数溢出　";
constexpr const char* kNoAttr = "动画属性指定失败";

plat::Image Fail(const char* message) {
  plat::DebugLine(message);
  return {};
}

// A whole file as one image, or the file cut into cells, row-major.
std::vector<plat::Image> Cut(const char* file, int count, int cols, int rows, int w, int h) {
  std::vector<plat::Image> out;
  // A zero cell width marks a whole-file picture: count and grid are ignored and the vector gets
  // one image.
  if (w == 0) {
    out.push_back(plat::LoadImage(file));
  } else {
    plat::LoadDivImage(file, count, cols, rows, w, h, out);
  }
  return out;
}

}  // namespace

void LoadSystemImages() {
  // Every record is emptied first, so an id without a row keeps count 0, which SysHandle rejects.
  for (SysImage& s : assets.sys) s = SysImage{};
  for (int i = 0; i < tables::kSysRowCount; ++i) {
    const tables::SysRow& r = tables::kSysRows[i];
    SysImage& s = assets.sys[size_t(r.id)];
    s.handles = Cut(r.file, r.count, r.cols, r.gridRows, r.cellW, r.cellH);
    s.count = r.count;
  }
}

void LoadImageTable() {
  for (int i = 0; i < tables::kImageRowCount; ++i) {
    const tables::ImageRow& r = tables::kImageRows[i];
    ImageEntry& e = assets.images[size_t(r.id)];
    e = ImageEntry{};
    // An empty record keeps no handles, and that is what ImageHandle tests for.
    if (!r.file) continue;
    e.total = r.frames * r.rows;
    e.handles = Cut(r.file, e.total, r.cols, r.gridRows, r.cellW, r.cellH);
    e.frames = r.frames;
    e.rows = r.rows;
    e.width = r.cellW ? r.cellW : e.handles[0].w;
    e.height = r.cellH ? r.cellH : e.handles[0].h;
    e.hitW = r.hitW;
    e.hitH = 0;
    e.spin = r.spin;
  }
}

void LoadAnimSets() {
  for (AnimSet& a : assets.anims) a = AnimSet{};
  for (int i = 0; i < tables::kAnimRowCount; ++i) {
    const tables::AnimRow& r = tables::kAnimRows[i];
    AnimSet& a = assets.anims[size_t(r.id)];
    a.white = Cut(r.white, r.frameCount, r.cols, r.gridRows, r.cellW, r.cellH);
    a.black = Cut(r.black, r.frameCount, r.cols, r.gridRows, r.cellW, r.cellH);
    if (r.damage) a.damage = Cut(r.damage, r.frameCount, r.cols, r.gridRows, r.cellW, r.cellH);
    a.frameCount = r.frameCount;
    // Animation 0 starts as the whole set, so a row without ranges still has one that works; the
    // loop replaces it only where the row gives a nonzero count. Start and count are stored in one
    // byte each, so neither may pass 255.
    a.anims[0] = {0, uint8_t(r.frameCount)};
    a.hitW = r.hitW;
    a.hitH = r.hitH;
    a.spin = r.spin;
    a.hasAnims = r.hasAnims;
    for (int k = 0; k < 7; ++k)
      if (r.anims[k][1] != 0) a.anims[size_t(k)] = {uint8_t(r.anims[k][0]), uint8_t(r.anims[k][1])};
  }
}

void LoadModels() {
  plat::ReleaseAllModels();
  // Resetting to -1 keeps released handles from staying behind under ids that are not loaded
  // again.
  assets.models = kNoModels;
  for (int i = 0; i < tables::kModelLoadCount; ++i) {
    int id = tables::kModelLoadOrder[i];
    assets.models[size_t(id)] = plat::LoadModel(tables::kModelFiles[id]);
  }
}

void LoadAllImages() {
  plat::ReleaseAllImages();
  LoadSystemImages();
  LoadImageTable();
  LoadAnimSets();
}

plat::Image ImageHandle(int id, int frame, int colour) {
  if (id < 0 || id >= kImageIds || assets.images[size_t(id)].handles.empty()) return Fail(kNoImage);
  const ImageEntry& e = assets.images[size_t(id)];
  if (colour < 0 || colour >= e.rows) return Fail(kNoColour);
  if (frame < 0 || frame >= e.frames) return Fail(kNoFrame);
  // With 8 frames in a row, frame 3 of colour 2 is handle 3 + 2 * 8 = 19.
  return e.handles[size_t(frame + colour * e.frames)];
}

plat::Image AnimHandle(int set, int frame, int attribute, int anim) {
  if (set < 0 || set >= kAnimIds || anim < 0 || anim >= 7) return Fail(kNoAnim);
  const AnimSet& a = assets.anims[size_t(set)];
  auto [start, count] = a.anims[size_t(anim)];
  if (count == 0) return Fail(kNoAnim);
  if (frame < 0 || frame >= count) return Fail(kAnimOverflow);
  if (attribute < 0 || attribute > 2) return Fail(kNoAttr);
  // A set without a damage file answers a damage request with its White frame.
  const std::vector<plat::Image>& frames =
      attribute == kAttrBlack ? a.black : (attribute == kAttrDamage && !a.damage.empty()) ? a.damage : a.white;
  // A range of (4, 3) maps frames 0 to 2 onto pictures 4 to 6. If the file gave fewer pictures
  // than the range needs, the result is an empty image without a debug line.
  size_t index = size_t(start) + size_t(frame);
  return index < frames.size() ? frames[index] : plat::Image{};
}

plat::Image SysHandle(int id, int index) {
  if (id < 0 || id >= kSysIds || assets.sys[size_t(id)].count == 0) return Fail(kNoImage);
  const SysImage& s = assets.sys[size_t(id)];
  if (index < 0 || index >= s.count) return Fail(kNoFrame);
  return index < int(s.handles.size()) ? s.handles[size_t(index)] : plat::Image{};
}

}  // namespace qv
