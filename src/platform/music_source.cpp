#include "platform/music_source.h"

namespace plat::detail {

// Music is mapped rather than read: a piece costs memory only for what has been played.
FoundMusic FindMusic(const std::string& dataPath) {
  FoundMusic found;
  found.file = MusicFile::OfDataFile(dataPath);
  found.found = found.file != nullptr;
  return found;
}

// The desktop finds every piece with its bytes, so nothing is ever fetched.
void FetchMusic(const std::string&, MusicArrival arrived) { arrived(nullptr, "not in the data folder"); }

}  // namespace plat::detail
