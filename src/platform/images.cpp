// Picture loading: decode with stb_image, cut into cells, pack the cells into atlas pages.
#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <cstring>

#include "platform/backend.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "platform/gfx.h"

namespace plat {
namespace {

constexpr int kPageSize = 4096;
constexpr int kPad = 2;  // transparent gutter so bilinear sampling never bleeds
constexpr int kReserved = detail::ShelfPacker::kWhiteBlock;

struct Page {
  uint32_t tex = 0;
  detail::ShelfPacker shelf;
};

Page NewPage(int size) { return {detail::NewTexture(size, size, false), detail::ShelfPacker(size, kPad)}; }

// Pictures go into the pages of a group: 0 holds everything the game loads at start-up,
// the others what one screen loads for itself, freed together when it ends.
struct Group {
  std::vector<Page> pages;
  std::vector<uint32_t> ownTextures;  // cells too large for a page
};

std::map<uint32_t, Group> g_groups;
uint32_t g_current = 0;
uint32_t g_nextGroup = 1;

int PageSize() { return g_current == 0 ? kPageSize : kPageSize / 2; }

struct Decoded {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;  // empty on the null back end: only the size is known
  bool ok = false;
};

// A picture that is missing or not a picture leaves nothing to draw; it says so once.
Decoded Decode(const std::string& dataPath) {
  Decoded d;
  std::vector<uint8_t> bytes;
  if (!ReadDataFile(dataPath, bytes) || bytes.empty()) {
    DebugLineOnce("picture " + dataPath + " is missing");
    return d;
  }
  d.ok = detail::DecodePicture(bytes.data(), bytes.size(), detail::GLActive(), d.w, d.h, d.rgba);
  if (!d.ok) DebugLineOnce("picture " + dataPath + " is damaged");
  return d;
}

// Places a w x h cell, returning its handle; pixels may be null (null back end).
Image Place(int w, int h, const uint8_t* pixels) {
  Image img;
  img.w = uint16_t(w);
  img.h = uint16_t(h);
  Group& group = g_groups[g_current];
  const int size = PageSize();
  // A fresh page takes any cell that leaves room for its gutter beside the white block.
  if (w + 2 * kPad + kReserved > size || h + 2 * kPad + kReserved > size) {
    // A texture of its own still keeps its white block, so the picture starts past it.
    uint32_t tex = detail::NewTexture(w + kReserved + kPad, h, false);
    detail::UploadTexture(tex, kReserved + kPad, 0, w, h, pixels);
    group.ownTextures.push_back(tex);
    img.tex = tex;
    img.x = uint16_t(kReserved + kPad);
    return img;
  }
  int cx = 0, cy = 0;
  if (group.pages.empty() || !group.pages.back().shelf.Take(w, h, cx, cy)) {
    group.pages.push_back(NewPage(size));
    group.pages.back().shelf.Take(w, h, cx, cy);
  }
  img.tex = group.pages.back().tex;
  img.x = uint16_t(cx);
  img.y = uint16_t(cy);
  detail::UploadTexture(img.tex, cx, cy, w, h, pixels);
  return img;
}

void FreeGroup(Group& group) {
  for (const Page& p : group.pages) detail::FreeTexture(p.tex);
  for (uint32_t t : group.ownTextures) detail::FreeTexture(t);
  group = Group{};
}

Image PlaceCell(const Decoded& d, int cx, int cy, int w, int h) {
  if (d.rgba.empty()) return Place(w, h, nullptr);
  std::vector<uint8_t> cell(size_t(w) * h * 4);
  for (int row = 0; row < h; ++row)
    std::memcpy(&cell[size_t(row) * w * 4], &d.rgba[(size_t(cy + row) * d.w + cx) * 4], size_t(w) * 4);
  return Place(w, h, cell.data());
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

Image LoadImage(const std::string& dataPath) {
  Decoded d = Decode(dataPath);
  if (!d.ok || d.w <= 0 || d.h <= 0) return {};
  return PlaceCell(d, 0, 0, d.w, d.h);
}

bool LoadDivImage(const std::string& dataPath, int total, int cols, int rows, int w, int h,
                  std::vector<Image>& out) {
  out.assign(size_t(std::max(total, 0)), Image{});
  Decoded d = Decode(dataPath);
  if (!d.ok || cols <= 0 || rows <= 0 || w <= 0 || h <= 0) return false;
  bool all = true;
  for (int i = 0; i < total; ++i) {
    int cx = (i % cols) * w, cy = (i / cols) * h;
    if (i / cols >= rows || cx + w > d.w || cy + h > d.h) {
      all = false;
      continue;
    }
    out[size_t(i)] = PlaceCell(d, cx, cy, w, h);
  }
  if (!all) DebugLineOnce("picture " + dataPath + " is too small for its cells");
  return all;
}

Image MakeImage(int w, int h, const uint8_t* rgba) {
  if (w <= 0 || h <= 0) return {};
  return Place(w, h, detail::GLActive() ? rgba : nullptr);
}

void ReleaseAllImages() {
  detail::BatchFlush();
  for (auto& [id, group] : g_groups) FreeGroup(group);
  g_groups.clear();
}

uint32_t NewImageGroup() { return g_nextGroup++; }

void SetImageGroup(uint32_t group) { g_current = group; }

void ReleaseImageGroup(uint32_t group) {
  if (group == 0) return;
  auto it = g_groups.find(group);
  if (it == g_groups.end()) return;
  detail::BatchFlush();
  FreeGroup(it->second);
  g_groups.erase(it);
}

}  // namespace plat
