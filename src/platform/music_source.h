// Internal to the platform: where a piece of music's bytes come from. The desktop has them
// in its data folder when the piece is loaded; the page has only the piece's rate and length
// then (its music table) and fetches the bytes the first time the piece plays.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/music_file.h"

namespace plat::detail {

struct FoundMusic {
  bool found = false;
  std::shared_ptr<const MusicFile> file;  // the bytes, when they are at hand
  // Without the bytes, what the table says of them.
  int rate = 0;
  int64_t length = 0;
};

FoundMusic FindMusic(const std::string& dataPath);

// The bytes of a piece FindMusic found without them, or nullptr and why not. Called once,
// later, from the main loop's thread.
using MusicArrival = std::function<void(std::shared_ptr<const MusicFile> file, const std::string& failure)>;
void FetchMusic(const std::string& dataPath, MusicArrival arrived);

}  // namespace plat::detail
