// The gallery's sheets: the field as it stands drawn into labelled cells, 18 to an 800 x 600
// page, saved as PNG; and the platform start and end a gallery run needs.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx.h"

namespace qv::sim {

class Pages {
 public:
  // Sheets `dir`/`stem`_d<difficulty>_<n>.png, each headed by `title`.
  Pages(std::string dir, std::string stem, std::string title, int difficulty);
  ~Pages();
  Pages(const Pages&) = delete;
  Pages& operator=(const Pages&) = delete;

  // The world as it stands drawn into the next cell under `label`, with `note` (if any) in
  // the cell's foot.
  void Cell(const std::string& label, const std::string& note = "");
  void Finish();
  const std::vector<std::string>& Written() const { return written_; }

 private:
  void Clear();
  void Save();

  std::string dir_, stem_, title_;
  int difficulty_;
  plat::Screen field_, page_;
  int count_ = 0, number_ = 0;
  std::vector<std::string> written_;
};

// Live objects of a pool.
template <class Pool>
int Live(const Pool& pool) {
  int n = 0;
  for (int i = 0; i < Pool::capacity; ++i) n += pool.IsUsed(i) ? 1 : 0;
  return n;
}

// Some pool of the world has no free slot left (a pattern would lose bullets).
bool AnyPoolFull();

// A whole gallery run: the offscreen window, fonts and pictures made; `sheetsFor(d, written)`
// for each difficulty asked for (all three when `difficulty` is negative), which adds the
// sheets it wrote and returns its faults; then the sheets listed and the platform ended.
// Returns 0, 1 when the platform cannot start, or 3 when a run had a fault.
int RunGalleryPages(const std::string& dir, int difficulty,
                    const std::function<int(int, std::vector<std::string>&)>& sheetsFor);

}  // namespace qv::sim
