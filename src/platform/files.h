// Files and folders. Data paths ("data\\img\\X.png", "Data/Img/...") are found case-insensitively,
// first under ./data (a player's own art overrides ours), then in the generated data folder
// next to the executable (a build tree), then in the installed one, share/quorvane beside the
// executable's bin/ (found from the executable, so a moved install still finds it).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The real path of a data file, or empty when it exists nowhere.
std::string ResolveDataPath(std::string_view dataPath);
bool ReadDataFile(std::string_view dataPath, std::vector<uint8_t>& out);
// Overrides the folders searched (tests); empty restores the defaults.
void SetDataRoots(const std::vector<std::string>& roots);

// More than any data file the game ships or a player puts in its place (the longest piece of
// music is a few megabytes): the bound of a read that names none.
constexpr size_t kMostDataFileBytes = size_t(256) << 20;

enum class ReadOutcome { kRead, kMissing, kTooLarge, kFailed };
// Reads the whole file, never more than `most` bytes: a longer one (or a device that never
// ends) is kTooLarge and `out` stays empty, as on every outcome but kRead.
ReadOutcome ReadFileUpTo(const std::string& path, std::vector<uint8_t>& out, size_t most);
bool ReadFile(const std::string& path, std::vector<uint8_t>& out, size_t most = kMostDataFileBytes);
// Writes a temporary file of its own name beside `path` and renames it over `path`, so an
// interrupted write leaves the old file whole.
bool WriteFileAtomic(const std::string& path, const void* data, size_t size);
// Removes the temporaries that interrupted saves left in `folder` (none a save is writing).
void ClearStaleTemporaries(const std::string& folder);
bool MakeDir(const std::string& path);  // an existing folder is not an error
// Makes `path` and any missing parents, new ones with `mode`.
bool MakeDirs(const std::string& path, unsigned mode);
bool FileExists(const std::string& path);
std::string ExecutableDir();

}  // namespace plat
