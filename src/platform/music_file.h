// Internal to the platform: the bytes of a music file for the decoder. Mapped from disk, a
// file costs memory only for the parts that have been played; the mapping's pages are the
// file's own, which the system may drop and read again at will.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat::detail {

class MusicFile {
 public:
  // nullptr when the file cannot be opened or is empty.
  static std::shared_ptr<const MusicFile> Map(const std::string& path);
  // Bytes already in memory (tests, fetched files, and files that cannot be mapped).
  static std::shared_ptr<const MusicFile> Hold(std::vector<uint8_t> bytes);
  // A data file ("data\\BGM\\X.ogg"), mapped, or read whole when it cannot be; nullptr when
  // it is in no data folder.
  static std::shared_ptr<const MusicFile> OfDataFile(const std::string& dataPath);
  ~MusicFile();
  MusicFile(const MusicFile&) = delete;
  MusicFile& operator=(const MusicFile&) = delete;

  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  // Whether the bytes are held in memory whole rather than mapped.
  bool held() const { return !mapped_; }

 private:
  MusicFile() = default;
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
  bool mapped_ = false;
  std::vector<uint8_t> bytes_;
};

}  // namespace plat::detail
