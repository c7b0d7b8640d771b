// Work done ahead on a thread of its own, at a lower priority than the frame loop's, each
// job in the order given; its result is taken once, by its key, waiting for it if it is not
// done yet. The jobs must touch nothing shared (file reading and decoding).
#pragma once
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat::detail {

// Runs `work` on a detached thread of lowered priority.
void RunInBackground(std::function<void()> work);

template <class Result>
class ReadAhead {
 public:
  using Job = std::function<Result()>;
  // Keys already pending are asked for again: the later job's result is the one taken.
  void Start(std::vector<std::pair<std::string, Job>> jobs) {
    auto promises = std::make_shared<std::vector<std::promise<Result>>>(jobs.size());
    auto work = std::make_shared<std::vector<Job>>();
    for (size_t i = 0; i < jobs.size(); ++i) {
      pending_[jobs[i].first] = (*promises)[i].get_future();
      work->push_back(std::move(jobs[i].second));
    }
    RunInBackground([promises, work] {
      for (size_t i = 0; i < work->size(); ++i) (*promises)[i].set_value((*work)[i]());
    });
  }
  std::optional<Result> Take(const std::string& key) {
    auto it = pending_.find(key);
    if (it == pending_.end()) return std::nullopt;
    Result r = it->second.get();
    pending_.erase(it);
    return r;
  }
  void Clear() { pending_.clear(); }
  bool Empty() const { return pending_.empty(); }

 private:
  std::map<std::string, std::future<Result>> pending_;
};

}  // namespace plat::detail
