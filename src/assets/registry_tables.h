// The fixed contents of the asset tables: files, grids, cell sizes, hit sizes.
#pragma once

namespace qv::tables {

struct ImageRow {
  int id;
  const char* file;  // nullptr: an empty record
  int frames, rows;  // images per colour row, colour rows
  int cols, gridRows, cellW, cellH;  // 0 cell size: the whole file is one image
  int hitW, spin;
};

struct AnimRow {
  int id;
  const char* white;
  const char* black;
  const char* damage;  // nullptr when the set has no damage file
  int frameCount, cols, gridRows, cellW, cellH;
  int hitW, hitH, spin;
  bool hasAnims;
  int anims[7][2];  // (start, count); count 0 where the table gives none
};

struct SysRow {
  int id;
  const char* file;
  int count, cols, gridRows, cellW, cellH;  // 0 cell size: whole file
};

extern const ImageRow kImageRows[];
extern const int kImageRowCount;
extern const AnimRow kAnimRows[];  // in loading order
extern const int kAnimRowCount;
extern const SysRow kSysRows[];
extern const int kSysRowCount;

// Model files by id (nullptr for id 0) and the order they are loaded in.
extern const char* const kModelFiles[];
extern const int kModelLoadOrder[];
extern const int kModelLoadCount;

}  // namespace qv::tables
