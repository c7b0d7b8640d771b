// The asset registry: image table, animation sets, system pictures and models, addressed by id.
#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "assets/asset_ids.h"
#include "platform/gfx.h"
#include "platform/model.h"

namespace qv {

struct ImageEntry {
  std::vector<plat::Image> handles;  // row-major: frame f of colour row c at f + c * frames
  int total = 0, frames = 0, rows = 0;
  int width = 0, height = 0;
  int hitW = 0, hitH = 0;
  int spin = 0;
};

struct AnimSet {
  std::vector<plat::Image> white, black, damage;  // damage empty when the set has none
  int frameCount = 0;
  int hitW = 0, hitH = 0;
  int spin = 0;
  bool hasAnims = false;
  std::array<std::pair<uint8_t, uint8_t>, 7> anims{};  // (start, count)
};

struct SysImage {
  std::vector<plat::Image> handles;
  int count = 0;
};

constexpr int kImageIds = kImgCount;
constexpr int kAnimIds = kAnimCount;
constexpr int kSysIds = kSysCount;
constexpr int kModelIds = kModelCount;  // id 0 holds no model

using ModelTable = std::array<plat::ModelHandle, kModelIds>;
inline constexpr ModelTable kNoModels = [] {
  ModelTable m{};
  m.fill(-1);
  return m;
}();

struct AssetTables {
  std::array<ImageEntry, kImageIds> images;
  std::array<AnimSet, kAnimIds> anims;
  std::array<SysImage, kSysIds> sys;
  ModelTable models = kNoModels;
};

extern AssetTables assets;

// Attribute of an animation-set lookup.
enum AnimAttr : int { kAttrWhite = 0, kAttrBlack = 1, kAttrDamage = 2 };

// Each reports its fault in the debug text and returns the invalid handle. A lookup of a
// picture of play loads those pictures first if they are not yet.
plat::Image ImageHandle(int id, int frame, int colour);
plat::Image AnimHandle(int set, int frame, int attribute, int anim);
plat::Image SysHandle(int id, int index);

// Frees every picture, sets the records of the three tables (system pictures, image table,
// animation sets) and loads the menus' pictures; those of play follow when a game starts, or
// at the first lookup of one of them (the title needs none).
void LoadAllImages();
// The pictures of play at once, if they are not loaded yet (a game's start, and tools and
// tests that read the tables' handles directly).
void LoadPlayPictures();
// The model table, in the game's loading order; frees the models loaded before, so every
// instance made from them must be made again.
void LoadModels();
// The same, but the files are only read ahead on another thread now and the table is made at
// the first ModelHandle that needs it: when a chapter places its first scenery.
void LoadModelsWhenNeeded();
// A model of the table (-1 for an id outside it or a model that did not load).
plat::ModelHandle ModelHandle(int id);

}  // namespace qv
