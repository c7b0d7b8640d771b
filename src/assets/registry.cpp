#include "assets/registry.h"

#include <functional>

#include "assets/pictures_in_language.h"
#include "assets/registry_tables.h"
#include "platform/debug_text.h"
#include "platform/picture_batch.h"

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

// Packing tiers: what every frame of play draws (shots, bullets, effects, the player,
// enemies, the HUD and its portrait) is packed first, so that it shares one page; then what
// play shows at times (stage events, boss names and spell cards); the menus' pictures last.
enum Tier : int { kTierEveryFrame = 0, kTierAtTimes = 1, kTierMenus = 2 };

int SysTier(int id) {
  if (id < kSysFlame) return kTierMenus;
  if (id <= kSysHexagon || (id >= kSysCh1Title && id <= kSysKaihouStart) || id >= kSysCutInCali)
    return kTierEveryFrame;
  return kTierAtTimes;
}

int ImageTier(int id) { return id == kImgSpellBack ? kTierAtTimes : kTierEveryFrame; }

// The pictures of one load: each table row asks for its file, cut as the row says, and names
// where its handles go once the whole batch has been packed.
class PictureBatch {
 public:
  using Sink = std::function<void(std::vector<plat::Image>&&)>;
  // A whole file as one image (w 0), or the file cut into cells, row-major; in the player's
  // language where the picture carries text.
  void Add(const std::string& file, int count, int cols, int rows, int w, int h, int tier, Sink sink) {
    plat::PictureRequest r{PictureInLanguage(file)};
    if (w != 0) r = plat::PictureRequest{r.file, count, cols, rows, w, h};
    r.tier = tier;
    requests_.push_back(std::move(r));
    sinks_.push_back(std::move(sink));
  }
  void PrepareAhead(bool glyphRoom) const { plat::PreparePicturesAhead(requests_, glyphRoom); }
  void Load(bool glyphRoom) {
    std::vector<plat::PictureCells> loaded = plat::LoadPictures(requests_, glyphRoom);
    for (size_t i = 0; i < loaded.size(); ++i) sinks_[i](std::move(loaded[i].cells));
    requests_.clear();
    sinks_.clear();
  }

 private:
  std::vector<plat::PictureRequest> requests_;
  std::vector<Sink> sinks_;
};

// The records of the three tables come from the tables alone; their handles come with the
// pictures.
void SetSystemRecords() {
  for (SysImage& s : assets.sys) s = SysImage{};
  for (int i = 0; i < tables::kSysRowCount; ++i) {
    const tables::SysRow& r = tables::kSysRows[i];
    assets.sys[size_t(r.id)].count = r.count;
  }
}

void SetImageRecords() {
  for (int i = 0; i < tables::kImageRowCount; ++i) {
    const tables::ImageRow& r = tables::kImageRows[i];
    ImageEntry& e = assets.images[size_t(r.id)];
    e = ImageEntry{};
    if (!r.file) continue;
    e.total = r.frames * r.rows;
    e.frames = r.frames;
    e.rows = r.rows;
    e.width = r.cellW;
    e.height = r.cellH;
    e.hitW = r.hitW;
    e.hitH = 0;
    e.spin = r.spin;
  }
}

void SetAnimRecords() {
  for (AnimSet& a : assets.anims) a = AnimSet{};
  for (int i = 0; i < tables::kAnimRowCount; ++i) {
    const tables::AnimRow& r = tables::kAnimRows[i];
    AnimSet& a = assets.anims[size_t(r.id)];
    a.frameCount = r.frameCount;
    a.anims[0] = {0, uint8_t(r.frameCount)};
    a.hitW = r.hitW;
    a.hitH = r.hitH;
    a.spin = r.spin;
    a.hasAnims = r.hasAnims;
    for (int k = 0; k < 7; ++k)
      if (r.anims[k][1] != 0) a.anims[size_t(k)] = {uint8_t(r.anims[k][0]), uint8_t(r.anims[k][1])};
  }
}

// Which pictures a batch asks for: the menus' (at start-up) or those of play.
bool Wanted(int tier, bool play) { return (tier != kTierMenus) == play; }

void AddSystemImages(PictureBatch& batch, bool play) {
  for (int i = 0; i < tables::kSysRowCount; ++i) {
    const tables::SysRow& r = tables::kSysRows[i];
    if (!Wanted(SysTier(r.id), play)) continue;
    SysImage& s = assets.sys[size_t(r.id)];
    batch.Add(r.file, r.count, r.cols, r.gridRows, r.cellW, r.cellH, SysTier(r.id),
              [&s](std::vector<plat::Image>&& cells) { s.handles = std::move(cells); });
  }
}

void AddImageTable(PictureBatch& batch, bool play) {
  for (int i = 0; i < tables::kImageRowCount; ++i) {
    const tables::ImageRow& r = tables::kImageRows[i];
    if (!r.file || !Wanted(ImageTier(r.id), play)) continue;
    ImageEntry& e = assets.images[size_t(r.id)];
    batch.Add(r.file, e.total, r.cols, r.gridRows, r.cellW, r.cellH, ImageTier(r.id),
              [&e, &r](std::vector<plat::Image>&& cells) {
                e.handles = std::move(cells);
                e.width = r.cellW ? r.cellW : e.handles[0].w;
                e.height = r.cellH ? r.cellH : e.handles[0].h;
              });
  }
}

void AddAnimSets(PictureBatch& batch, bool play) {
  if (!play) return;  // every set is a picture of play
  for (int i = 0; i < tables::kAnimRowCount; ++i) {
    const tables::AnimRow& r = tables::kAnimRows[i];
    AnimSet& a = assets.anims[size_t(r.id)];
    auto add = [&](const char* file, std::vector<plat::Image>& into) {
      batch.Add(file, r.frameCount, r.cols, r.gridRows, r.cellW, r.cellH, kTierEveryFrame,
                [&into](std::vector<plat::Image>&& cells) { into = std::move(cells); });
    };
    add(r.white, a.white);
    add(r.black, a.black);
    if (r.damage) add(r.damage, a.damage);
  }
}

// The pictures of play wait for a game to start (or the first lookup of one of them): the
// title and the menus need none. They are decoded meanwhile on a thread of their own, so that
// the game's start only packs and uploads them.
bool g_playPending = false;

PictureBatch TableBatch(bool play) {
  PictureBatch batch;
  AddSystemImages(batch, play);
  AddImageTable(batch, play);
  AddAnimSets(batch, play);
  return batch;
}

void LoadTablePictures(bool play) {
  PictureBatch batch = TableBatch(play);
  // Always into the start-up pages, whichever screen's group is selected.
  uint32_t group = plat::CurrentImageGroup();
  plat::SetImageGroup(0);
  // The HUD's counters share the page of the pictures of play.
  batch.Load(play);
  plat::SetImageGroup(group);
}

}  // namespace

void LoadPlayPictures() {
  if (!g_playPending) return;
  g_playPending = false;
  LoadTablePictures(true);
}

namespace {
// The models wait for a chapter that places one: the title and the menus draw none.
bool g_modelsPending = false;

void FillModelTable() {
  g_modelsPending = false;
  for (int i = 0; i < tables::kModelLoadCount; ++i) {
    int id = tables::kModelLoadOrder[i];
    assets.models[size_t(id)] = plat::LoadModel(tables::kModelFiles[id]);
  }
}

}  // namespace

void LoadModels() {
  plat::ReleaseAllModels();
  assets.models = kNoModels;
  FillModelTable();
}

void LoadModelsWhenNeeded() {
  plat::ReleaseAllModels();
  assets.models = kNoModels;
  std::vector<std::string> files;
  for (int i = 0; i < tables::kModelLoadCount; ++i) files.emplace_back(tables::kModelFiles[tables::kModelLoadOrder[i]]);
  plat::ReadModelsAhead(files);
  g_modelsPending = true;
}

plat::ModelHandle ModelHandle(int id) {
  if (id <= 0 || id >= kModelIds) return -1;
  if (assets.models[size_t(id)] < 0 && g_modelsPending) FillModelTable();
  return assets.models[size_t(id)];
}

void LoadAllImages() {
  plat::ReleaseAllImages();
  SetSystemRecords();
  SetImageRecords();
  SetAnimRecords();
  LoadTablePictures(false);
  g_playPending = true;
  TableBatch(true).PrepareAhead(true);  // while the menus run
}

plat::Image ImageHandle(int id, int frame, int colour) {
  LoadPlayPictures();
  if (id < 0 || id >= kImageIds || assets.images[size_t(id)].handles.empty()) return Fail(kNoImage);
  const ImageEntry& e = assets.images[size_t(id)];
  if (colour < 0 || colour >= e.rows) return Fail(kNoColour);
  if (frame < 0 || frame >= e.frames) return Fail(kNoFrame);
  return e.handles[size_t(frame + colour * e.frames)];
}

plat::Image AnimHandle(int set, int frame, int attribute, int anim) {
  LoadPlayPictures();
  if (set < 0 || set >= kAnimIds || anim < 0 || anim >= 7) return Fail(kNoAnim);
  const AnimSet& a = assets.anims[size_t(set)];
  auto [start, count] = a.anims[size_t(anim)];
  if (count == 0) return Fail(kNoAnim);
  if (frame < 0 || frame >= count) return Fail(kAnimOverflow);
  if (attribute < 0 || attribute > 2) return Fail(kNoAttr);
  // A set without a damage file answers a damage request with its White frame.
  const std::vector<plat::Image>& frames =
      attribute == kAttrBlack ? a.black : (attribute == kAttrDamage && !a.damage.empty()) ? a.damage : a.white;
  size_t index = size_t(start) + size_t(frame);
  return index < frames.size() ? frames[index] : plat::Image{};
}

plat::Image SysHandle(int id, int index) {
  if (id < 0 || id >= kSysIds) return Fail(kNoImage);
  if (SysTier(id) != kTierMenus) LoadPlayPictures();
  const SysImage& s = assets.sys[size_t(id)];
  if (s.count == 0) return Fail(kNoImage);
  if (index < 0 || index >= s.count) return Fail(kNoFrame);
  return index < int(s.handles.size()) ? s.handles[size_t(index)] : plat::Image{};
}

}  // namespace qv
