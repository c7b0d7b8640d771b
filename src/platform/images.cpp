// Picture loading: decode with stb_image, cut into cells, pack the cells into atlas pages.
#include <malloc.h>
#include <stb_image.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <utility>

#include "platform/atlas_packer.h"
#include "platform/backend.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/glyph_host.h"
#include "platform/host.h"
#include "platform/memory_use.h"
#include "platform/picture_batch.h"
#include "platform/read_ahead.h"

namespace plat {
namespace {

constexpr int kStartPage = 4096;   // the most a page of start-up pictures may grow to
constexpr int kScreenPage = 2048;  // and one of a screen's own
constexpr int kPad = 2;            // transparent gutter so bilinear sampling never bleeds
constexpr int kReserved = detail::AtlasPacker::kWhiteBlock;

struct Page {
  uint32_t tex = 0;  // as large as what its batch put on it
  int cells = 0;
  long long cellPixels = 0;
};

// Pictures go into the pages of a group: 0 holds everything the game loads at start-up,
// the others what one screen loads for itself, freed together when it ends.
struct Group {
  std::vector<Page> pages;
  std::vector<uint32_t> ownTextures;  // cells too large for a page
};

// Never destroyed: objects that own a group may outlive this file's statics at exit.
std::map<uint32_t, Group>& g_groups = *new std::map<uint32_t, Group>;
uint32_t g_current = 0;
uint32_t g_nextGroup = 1;

int PageLimit() { return g_current == 0 ? kStartPage : kScreenPage; }

// A cell waiting for its place; `image` receives it.
struct Slot {
  int w = 0, h = 0, tier = 0;
  Image image;
};

// A texture of its own still keeps its white block, so the picture starts past it.
void TakeOwnTexture(Group& group, Slot& s) {
  uint32_t tex = detail::NewTexture(s.w + kReserved + kPad, s.h, false);
  group.ownTextures.push_back(tex);
  s.image = Image{tex, uint16_t(kReserved + kPad), 0, uint16_t(s.w), uint16_t(s.h)};
}

// Where a batch's cells go on pages of one width: each onto the first page with room.
struct Plan {
  std::vector<detail::AtlasPacker> pages;
  std::vector<std::pair<int, Image>> at;  // page and place of each slot, in slot order
  int firstTierPages = 0;                 // pages the lowest tier's cells are spread over
  long long texels = 0;
  // Fewest pages for the pictures drawn together, then fewest pages, then fewest texels.
  bool operator<(const Plan& o) const {
    if (firstTierPages != o.firstTierPages) return firstTierPages < o.firstTierPages;
    if (pages.size() != o.pages.size()) return pages.size() < o.pages.size();
    return texels < o.texels;
  }
};

Plan PlanPages(const std::vector<Slot*>& slots, int width, int height) {
  Plan plan;
  for (const Slot* s : slots) {
    int x = 0, y = 0;
    size_t i = 0;
    while (i < plan.pages.size() && !plan.pages[i].Take(s->w, s->h, x, y)) ++i;
    if (i == plan.pages.size()) {
      plan.pages.emplace_back(width, height, kPad);
      plan.pages.back().Take(s->w, s->h, x, y);
    }
    plan.at.emplace_back(int(i), Image{0, uint16_t(x), uint16_t(y), uint16_t(s->w), uint16_t(s->h)});
  }
  for (const detail::AtlasPacker& p : plan.pages) plan.texels += (long long)p.UsedWidth() * p.UsedHeight();
  std::vector<int> firstTier;
  for (size_t i = 0; i < slots.size() && slots[i]->tier == slots[0]->tier; ++i)
    if (std::find(firstTier.begin(), firstTier.end(), plan.at[i].first) == firstTier.end())
      firstTier.push_back(plan.at[i].first);
  plan.firstTierPages = int(firstTier.size());
  return plan;
}

// Places the slots, lowest tier first and tallest first within a tier, and makes each page's
// texture as large as what it holds. The page width is the best of a few (see Plan). A batch
// starts pages of its own: what it packs together is drawn together.
// The packing order (lowest tier first, tallest first within a tier) and the slots that go
// onto pages, the others too large for one.
void SortForPacking(std::vector<Slot*>& slots) {
  std::stable_sort(slots.begin(), slots.end(), [](const Slot* a, const Slot* b) {
    if (a->tier != b->tier) return a->tier < b->tier;
    if (a->h != b->h) return a->h > b->h;
    return a->w > b->w;
  });
}

bool FitsPage(const Slot& s, int limit) { return detail::AtlasPacker(limit, limit, kPad).Fits(s.w, s.h); }

Plan BestPlan(const std::vector<Slot*>& paged, int limit) {
  int widest = 0;
  for (const Slot* s : paged) widest = std::max(widest, s->w + 2 * kPad + kReserved);
  Plan best = PlanPages(paged, limit, limit);
  for (int width = limit * 3 / 4; width >= std::max(widest, 64); width = width * 3 / 4) {
    Plan plan = PlanPages(paged, width, limit);
    if (plan < best) best = std::move(plan);
  }
  return best;
}

// What a plan depends on: the page limit and each paged slot's size and tier, in order.
std::string PlanKey(const std::vector<Slot*>& paged, int limit) {
  std::string key = std::to_string(limit);
  for (const Slot* s : paged) {
    key.push_back(';');
    key.append(std::to_string(s->w)).push_back(',');
    key.append(std::to_string(s->h)).push_back(',');
    key.append(std::to_string(s->tier));
  }
  return key;
}

// A batch's plan worked out ahead (PreparePicturesAhead), taken by the load whose slots it
// was made for once it is ready; any other load plans its own.
struct PlanAhead {
  std::string key;
  Plan plan;
};
std::shared_future<PlanAhead> g_planAhead;

// The textures of that plan's pages, made one a frame (MakePageAhead) before the load takes
// them, so that the load itself makes none.
std::vector<uint32_t> g_pagesAhead;

bool PlanAheadReady() {
  return g_planAhead.valid() && g_planAhead.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void FreePagesAhead() {
  for (uint32_t tex : g_pagesAhead) detail::FreeTexture(tex);
  g_pagesAhead.clear();
}

std::optional<Plan> TakePlanAhead(const std::string& key) {
  if (!PlanAheadReady() || g_planAhead.get().key != key) return {};
  Plan plan = g_planAhead.get().plan;
  g_planAhead = {};
  return plan;
}

// Page `k` of a plan: the one made ahead for it if there is one, else made now.
uint32_t PageTexture(const Plan& plan, size_t k, bool madeAhead) {
  const detail::AtlasPacker& p = plan.pages[k];
  if (madeAhead && k < g_pagesAhead.size()) {
    uint32_t tex = std::exchange(g_pagesAhead[k], 0);
    const detail::TextureRec* t = detail::Texture(tex);
    if (t && t->w == p.UsedWidth() && t->h == p.UsedHeight()) return tex;
    detail::FreeTexture(tex);
  }
  return detail::NewTexture(p.UsedWidth(), p.UsedHeight(), false);
}

void Arrange(Group& group, std::vector<Slot*>& slots) {
  SortForPacking(slots);
  const int limit = PageLimit();
  std::vector<Slot*> paged;
  for (Slot* s : slots) {
    if (FitsPage(*s, limit)) paged.push_back(s);
    else TakeOwnTexture(group, *s);
  }
  if (paged.empty()) return;
  std::optional<Plan> ahead = TakePlanAhead(PlanKey(paged, limit));
  Plan best = ahead ? std::move(*ahead) : BestPlan(paged, limit);
  const size_t first = group.pages.size();
  for (size_t k = 0; k < best.pages.size(); ++k) group.pages.push_back(Page{PageTexture(best, k, ahead.has_value())});
  if (ahead) FreePagesAhead();
  for (size_t i = 0; i < paged.size(); ++i) {
    Page& page = group.pages[first + size_t(best.at[i].first)];
    paged[i]->image = best.at[i].second;
    paged[i]->image.tex = page.tex;
    ++page.cells;
    page.cellPixels += (long long)paged[i]->w * paged[i]->h;
  }
}

void FreeGroup(Group& group) {
  for (const Page& p : group.pages) {
    detail::ForgetGlyphsOn(p.tex);
    detail::FreeTexture(p.tex);
  }
  for (uint32_t t : group.ownTextures) detail::FreeTexture(t);
  group = Group{};
}

// ---- files -----------------------------------------------------------------------------

// A picture file read once for its size, then again for its pixels when they are uploaded,
// so that a batch holds only the few decoded pictures it is about to upload.
struct Source {
  std::string file;
  bool ok = false;
  int w = 0, h = 0;
};

// The size from the file's header; false, and said once, when it is missing or no picture.
bool ReadPictureSize(const std::string& dataPath, int& w, int& h) {
  std::vector<uint8_t> bytes, none;
  if (!ReadDataFile(dataPath, bytes) || bytes.empty()) {
    DebugLineOnce("picture " + dataPath + " is missing");
    return false;
  }
  if (detail::DecodePicture(bytes.data(), bytes.size(), false, w, h, none) && w > 0 && h > 0) return true;
  DebugLineOnce("picture " + dataPath + " is damaged");
  return false;
}

// A picture's pixels, decoded on another thread (decoding is most of a batch's time).
struct Decoding {
  bool read = false, ok = false;
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
};

Decoding Decode(const std::vector<uint8_t>& bytes, bool read) {
  Decoding d;
  d.read = read;
  d.ok = read && detail::DecodePicture(bytes.data(), bytes.size(), true, d.w, d.h, d.rgba) && d.w > 0 && d.h > 0;
  return d;
}

// Pictures decoded ahead (DecodePicturesAhead), by the file read.
detail::ReadAhead<Decoding> g_decodedAhead;

// The file is read here: only the decoder, which touches nothing shared, runs elsewhere.
std::future<Decoding> StartDecoding(const std::string& dataPath) {
  if (std::optional<Decoding> ahead = g_decodedAhead.Take(ResolveDataPath(dataPath))) {
    std::promise<Decoding> done;
    done.set_value(std::move(*ahead));
    return done.get_future();
  }
  std::vector<uint8_t> bytes;
  bool read = ReadDataFile(dataPath, bytes) && !bytes.empty();
  return std::async(detail::kDecodeLaunch, [read, bytes = std::move(bytes)] { return Decode(bytes, read); });
}

// Pictures decoded a few ahead of the one being uploaded, in request order.
class DecodeAhead {
 public:
  static constexpr size_t kAhead = 4;
  DecodeAhead(const std::vector<PictureRequest>& requests, const std::vector<Source>& sources)
      : requests_(requests), sources_(sources) {}
  // The decoding of the next request whose source is sound, in request order.
  Decoding TakeNext() {
    Fill();
    Decoding d = pending_.front().get();
    pending_.pop_front();
    Fill();
    return d;
  }

 private:
  void Fill() {
    for (; pending_.size() < kAhead && next_ < requests_.size(); ++next_)
      if (sources_[next_].ok) pending_.push_back(StartDecoding(requests_[next_].file));
  }
  const std::vector<PictureRequest>& requests_;
  const std::vector<Source>& sources_;
  std::deque<std::future<Decoding>> pending_;
  size_t next_ = 0;
};

// The cells a request cuts from a picture of w x h, in handle order: (x, y) of each, or
// (-1, -1) for one the picture lacks.
std::vector<std::pair<int, int>> CellOrigins(const PictureRequest& r, int w, int h, bool& whole) {
  std::vector<std::pair<int, int>> at;
  whole = true;
  if (r.w == 0) {
    at.emplace_back(0, 0);
    return at;
  }
  for (int i = 0; i < r.total; ++i) {
    int cx = (i % r.cols) * r.w, cy = (i / r.cols) * r.h;
    bool inside = i / r.cols < r.rows && cx + r.w <= w && cy + r.h <= h;
    at.emplace_back(inside ? cx : -1, inside ? cy : -1);
    whole = whole && inside;
  }
  return at;
}

bool CutsCells(const PictureRequest& r) { return r.w == 0 || (r.cols > 0 && r.rows > 0 && r.h > 0 && r.w > 0); }

// The whole cell goes up, read in place from its picture; its handle learns which part of
// it drawing needs to cover.
void UploadCell(Image& img, const std::vector<uint8_t>& rgba, int picW, int sx, int sy) {
  const uint8_t* cell = &rgba[(size_t(sy) * picW + sx) * 4];
  detail::UploadTexture(img.tex, img.x, img.y, img.w, img.h, cell, picW);
  detail::TrimCell(img, cell, picW);
}

}  // namespace

namespace {

// The game's pictures are PNG. Every chunk must lie within the file: the decoder trusts a
// chunk's stated length and would reserve gigabytes for one that claims them.
bool PngChunksFit(const uint8_t* bytes, size_t size) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0) return false;
  size_t at = sizeof kSignature;
  while (size - at >= 12) {
    uint64_t length = uint64_t(bytes[at]) << 24 | uint64_t(bytes[at + 1]) << 16 | uint64_t(bytes[at + 2]) << 8 |
                      uint64_t(bytes[at + 3]);
    if (length > size - at - 12) return false;
    bool end = std::memcmp(bytes + at + 4, "IEND", 4) == 0;
    at += 12 + size_t(length);
    if (end) return true;
  }
  return false;
}

}  // namespace

namespace detail {

bool DecodePicture(const uint8_t* bytes, size_t size, bool pixels, int& w, int& h, std::vector<uint8_t>& rgba) {
  int comp = 0;
  rgba.clear();
  if (size == 0 || size > size_t(INT32_MAX) || !PngChunksFit(bytes, size)) return false;
  if (!pixels) return stbi_info_from_memory(bytes, int(size), &w, &h, &comp) == 1 && w > 0 && h > 0;
  stbi_uc* px = stbi_load_from_memory(bytes, int(size), &w, &h, &comp, 4);
  if (!px) return false;
  rgba.assign(px, px + size_t(w) * size_t(h) * 4);
  stbi_image_free(px);
  return true;
}

}  // namespace detail

namespace {

// The cells of a batch waiting for their places, from its pictures' sizes.
struct BatchSlots {
  std::vector<std::vector<std::pair<int, int>>> origins;  // per request, CellOrigins
  std::vector<std::vector<Slot>> slots;                    // per request, one per cell
  Slot glyphs{detail::kGlyphRoomW, detail::kGlyphRoomH, 0, {}};
  std::vector<Slot*> placing;  // the cells a picture has, then the glyphs' room
};

// `sources` holds each request's picture size (ok false: none); `whole` gets each request's.
void MakeSlots(const std::vector<PictureRequest>& requests, const std::vector<Source>& sources, bool glyphRoom,
               BatchSlots& b, std::vector<bool>& whole) {
  b.origins.assign(requests.size(), {});
  b.slots.assign(requests.size(), {});
  whole.assign(requests.size(), true);
  for (size_t i = 0; i < requests.size(); ++i) {
    const PictureRequest& r = requests[i];
    if (!sources[i].ok) continue;
    bool cut = true;
    b.origins[i] = CellOrigins(r, sources[i].w, sources[i].h, cut);
    whole[i] = cut;
    b.slots[i].assign(b.origins[i].size(), Slot{r.w ? r.w : sources[i].w, r.h ? r.h : sources[i].h, r.tier, {}});
  }
  for (size_t i = 0; i < requests.size(); ++i)
    for (size_t c = 0; c < b.slots[i].size(); ++c)
      if (b.origins[i][c].first >= 0) b.placing.push_back(&b.slots[i][c]);
  // The glyphs' room goes with the lowest tier: text is drawn beside its pictures.
  if (glyphRoom && !b.placing.empty()) {
    b.glyphs.tier = b.placing[0]->tier;
    for (const Slot* s : b.placing) b.glyphs.tier = std::min(b.glyphs.tier, s->tier);
    b.placing.push_back(&b.glyphs);
  }
}

}  // namespace

std::vector<PictureCells> LoadPictures(const std::vector<PictureRequest>& requests, bool glyphRoom) {
  std::vector<PictureCells> out(requests.size());
  // Sizes first: every cell is placed before any pixels are decoded.
  std::vector<Source> sources(requests.size());
  for (size_t i = 0; i < requests.size(); ++i) {
    const PictureRequest& r = requests[i];
    Source& src = sources[i];
    out[i].cells.assign(size_t(r.w == 0 ? 1 : std::max(r.total, 0)), Image{});
    src.ok = ReadPictureSize(r.file, src.w, src.h) && CutsCells(r);
  }
  BatchSlots batch;
  std::vector<bool> whole;
  MakeSlots(requests, sources, glyphRoom, batch, whole);
  for (size_t i = 0; i < requests.size(); ++i) {
    if (!sources[i].ok) continue;
    out[i].whole = whole[i];
    if (!whole[i]) DebugLineOnce("picture " + requests[i].file + " is too small for its cells");
  }
  auto& origins = batch.origins;
  auto& slots = batch.slots;
  std::vector<Slot*>& placing = batch.placing;
  Slot& glyphs = batch.glyphs;
  if (!placing.empty()) Arrange(g_groups[g_current], placing);
  if (glyphs.image.valid()) detail::HostGlyphs(glyphs.image.tex, glyphs.image.x, glyphs.image.y, glyphs.w, glyphs.h);

  DecodeAhead decoding(requests, sources);
  for (size_t i = 0; i < requests.size(); ++i) {
    if (!sources[i].ok) continue;
    std::vector<uint8_t> rgba;
    if (detail::GLActive()) {
      Decoding d = decoding.TakeNext();
      // Damaged past its header (or changed since it was measured): its cells stay empty,
      // their room unused.
      if (!d.ok || d.w != sources[i].w || d.h != sources[i].h) {
        DebugLineOnce("picture " + requests[i].file + (d.read ? " is damaged" : " is missing"));
        out[i].whole = false;
        continue;
      }
      rgba = std::move(d.rgba);
    }
    for (size_t c = 0; c < slots[i].size(); ++c) {
      auto [sx, sy] = origins[i][c];
      if (sx < 0) continue;
      if (!rgba.empty()) UploadCell(slots[i][c].image, rgba, sources[i].w, sx, sy);
      out[i].cells[c] = slots[i][c].image;
    }
  }
  // The decoded pictures were large and are all gone: give their memory back rather than
  // leave it free in the heap, where little else would reuse it.
  if (detail::GLActive()) malloc_trim(0);
  return out;
}

namespace {

// The plan the batch's load would make, from the pictures' headers: pure work for another thread.
PlanAhead PlanBatch(const std::vector<PictureRequest>& requests, const std::vector<std::string>& files, bool glyphRoom) {
  std::vector<Source> sources(requests.size());
  for (size_t i = 0; i < requests.size(); ++i) {
    std::vector<uint8_t> bytes, none;
    Source& src = sources[i];
    src.ok = !files[i].empty() && ReadFile(files[i], bytes) && !bytes.empty() &&
             detail::DecodePicture(bytes.data(), bytes.size(), false, src.w, src.h, none) && src.w > 0 && src.h > 0 &&
             CutsCells(requests[i]);
  }
  BatchSlots batch;
  std::vector<bool> whole;
  MakeSlots(requests, sources, glyphRoom, batch, whole);
  SortForPacking(batch.placing);
  std::vector<Slot*> paged;
  for (Slot* s : batch.placing)
    if (FitsPage(*s, kStartPage)) paged.push_back(s);
  PlanAhead ahead;
  ahead.key = PlanKey(paged, kStartPage);
  if (!paged.empty()) ahead.plan = BestPlan(paged, kStartPage);
  return ahead;
}

}  // namespace

void PreparePicturesAhead(const std::vector<PictureRequest>& requests, bool glyphRoom) {
  if (!detail::GLActive()) return;  // the null back end keeps no pixels
  // Resolved now, under the roots the load will use.
  std::vector<std::string> files;
  for (const PictureRequest& r : requests) files.push_back(ResolveDataPath(r.file));
  auto planned = std::make_shared<std::promise<PlanAhead>>();
  FreePagesAhead();
  g_planAhead = planned->get_future().share();
  detail::RunInBackground([planned, requests, files, glyphRoom] { planned->set_value(PlanBatch(requests, files, glyphRoom)); });
  std::vector<std::pair<std::string, detail::ReadAhead<Decoding>::Job>> jobs;
  for (const std::string& real : files) {
    if (real.empty()) continue;
    jobs.emplace_back(real, [real] {
      std::vector<uint8_t> bytes;
      bool read = ReadFile(real, bytes) && !bytes.empty();
      return Decode(bytes, read);
    });
  }
  g_decodedAhead.Start(std::move(jobs));
}

Image LoadImage(const std::string& dataPath) {
  return LoadPictures({PictureRequest{dataPath}})[0].cells[0];
}

bool LoadDivImage(const std::string& dataPath, int total, int cols, int rows, int w, int h,
                  std::vector<Image>& out) {
  // A width of 0 would ask for the whole picture: no cell is that.
  PictureRequest r{dataPath, total, cols, rows, w > 0 ? w : -1, h};
  PictureCells cut = std::move(LoadPictures({r})[0]);
  out = std::move(cut.cells);
  return cut.whole;
}

Image MakeImage(int w, int h, const uint8_t* rgba) {
  if (w <= 0 || h <= 0) return {};
  Slot s{w, h, 0, {}};
  std::vector<Slot*> one{&s};
  Arrange(g_groups[g_current], one);
  if (detail::GLActive()) detail::UploadTexture(s.image.tex, s.image.x, s.image.y, w, h, rgba);
  return s.image;
}

bool MakePageAhead() {
  if (!detail::GLActive() || !PlanAheadReady()) return false;
  // Their load came before the plan was ready and packed pages of its own.
  if (g_decodedAhead.Empty()) {
    FreePagesAhead();
    return false;
  }
  const Plan& plan = g_planAhead.get().plan;
  size_t k = g_pagesAhead.size();
  if (k >= plan.pages.size()) return false;
  g_pagesAhead.push_back(detail::NewTexture(plan.pages[k].UsedWidth(), plan.pages[k].UsedHeight(), false));
  return true;
}

void ReleaseAllImages() {
  g_decodedAhead.Clear();
  FreePagesAhead();
  g_planAhead = {};
  detail::BatchFlush();
  for (auto& [id, group] : g_groups) FreeGroup(group);
  g_groups.clear();
}

uint32_t NewImageGroup() { return g_nextGroup++; }

void SetImageGroup(uint32_t group) { g_current = group; }

uint32_t CurrentImageGroup() { return g_current; }

void ReleaseImageGroup(uint32_t group) {
  if (group == 0) return;
  auto it = g_groups.find(group);
  if (it == g_groups.end()) return;
  detail::BatchFlush();
  FreeGroup(it->second);
  g_groups.erase(it);
}

std::vector<PageUse> ImagePageUse() {
  std::vector<PageUse> use;
  for (const auto& [id, group] : g_groups) {
    for (const Page& p : group.pages) {
      const detail::TextureRec* t = detail::Texture(p.tex);
      use.push_back({id, t ? t->w : 0, t ? t->h : 0, p.cells, p.cellPixels, false});
    }
    for (uint32_t tex : group.ownTextures) {
      const detail::TextureRec* t = detail::Texture(tex);
      use.push_back({id, t ? t->w : 0, t ? t->h : 0, 1, t ? (long long)(t->w - kReserved - kPad) * t->h : 0, true});
    }
  }
  return use;
}

}  // namespace plat
