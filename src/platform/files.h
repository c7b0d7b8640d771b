// Files and folders. Data paths ("data\\img\\X.png", "Data/Img/...") are found case-insensitively,
// first under ./data (a player's own art overrides ours), then in the generated data folder
// next to the executable (a build tree), then in the installed one, share/quorvane beside the
// executable's bin/ (found from the executable, so a moved install still finds it).
#pragma once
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

bool ReadFile(const std::string& path, std::vector<uint8_t>& out);
// Writes a temporary file beside `path` and renames it over `path`, so an interrupted
// write leaves the old file whole.
bool WriteFileAtomic(const std::string& path, const void* data, size_t size);
bool MakeDir(const std::string& path);  // an existing folder is not an error
// Makes `path` and any missing parents, new ones with `mode`.
bool MakeDirs(const std::string& path, unsigned mode);
bool FileExists(const std::string& path);
std::string ExecutableDir();

}  // namespace plat
