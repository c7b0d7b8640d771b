// What files need from the host beyond the C library: where the program's own files are,
// and how a finished write is kept (a disk's folder entry, or the browser's storage).
#pragma once
#include <string>

namespace plat::detail {

// After `path` has been renamed into place: true once the write will survive a restart.
bool MakeWriteDurable(const std::string& path);

}  // namespace plat::detail
