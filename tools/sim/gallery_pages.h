// The gallery's sheets: the field as it stands drawn into labelled cells, 18 to an 800 x 600
// page, saved as PNG; and the platform start and end a gallery run needs.
#pragma once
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

// The offscreen window, fonts and pictures a gallery draws with; false when it cannot start.
bool StartGalleryPlatform();
void EndGalleryPlatform();

}  // namespace qv::sim
