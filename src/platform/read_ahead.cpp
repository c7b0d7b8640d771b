#include "platform/read_ahead.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

namespace plat::detail {

namespace {
// Below the frame loop and the rasteriser's threads: the reading waits for spare time.
constexpr int kBackgroundNice = 10;
}  // namespace

void RunInBackground(std::function<void()> work) {
  std::thread([work = std::move(work)] {
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), kBackgroundNice);
    work();
  }).detach();
}

}  // namespace plat::detail
