#include "platform/music_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"

namespace plat::detail {

std::shared_ptr<const MusicFile> MusicFile::Map(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st{};
  void* at = MAP_FAILED;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    at = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);  // the mapping keeps the file
  if (at == MAP_FAILED) return nullptr;
  std::shared_ptr<MusicFile> f(new MusicFile);
  f->data_ = static_cast<const uint8_t*>(at);
  f->size_ = size_t(st.st_size);
  f->mapped_ = true;
  return f;
}

std::shared_ptr<const MusicFile> MusicFile::Hold(std::vector<uint8_t> bytes) {
  std::shared_ptr<MusicFile> f(new MusicFile);
  f->bytes_ = std::move(bytes);
  f->data_ = f->bytes_.data();
  f->size_ = f->bytes_.size();
  return f;
}

std::shared_ptr<const MusicFile> MusicFile::OfDataFile(const std::string& dataPath) {
  std::string real = ResolveDataPath(dataPath);
  if (real.empty()) return nullptr;
  if (auto mapped = Map(real)) return mapped;
  std::vector<uint8_t> bytes;  // empty, or a file that cannot be mapped
  return ReadFile(real, bytes) ? Hold(std::move(bytes)) : nullptr;
}

MusicFile::~MusicFile() {
  if (mapped_) munmap(const_cast<uint8_t*>(data_), size_);
}

}  // namespace plat::detail
