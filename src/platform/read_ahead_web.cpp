#include "platform/read_ahead.h"

namespace plat::detail {

// A page has no threads to spare: the work is done as it is started, and taken later as on
// the desktop.
void RunInBackground(std::function<void()> work) { work(); }

}  // namespace plat::detail
