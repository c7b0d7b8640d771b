#include "platform/file_notices.h"

#include <deque>
#include <set>

#include "platform/debug_text.h"

namespace plat {

namespace {

struct Notices {
  std::deque<std::string> waiting;
  std::set<std::string> told;
  int shownFor = 0;
};

Notices g_notices;

}  // namespace

void ShowNoticeOnce(const std::string& shown) {
  if (g_notices.told.insert(shown).second) g_notices.waiting.push_back(shown);
}

void NoteDamagedFile(const std::string& debug, const std::string& shown) {
  DebugLine(debug);
  ShowNoticeOnce(shown);
}

void NoteFailedSave(const std::string& debug, const std::string& shown) {
  DebugLine(debug);
  if (g_notices.waiting.empty() || g_notices.waiting.back() != shown) g_notices.waiting.push_back(shown);
}

const std::string& CurrentNotice() {
  static const std::string none;
  return g_notices.waiting.empty() ? none : g_notices.waiting.front();
}

void StepNotices() {
  if (g_notices.waiting.empty()) return;
  if (++g_notices.shownFor < kNoticeFrames) return;
  g_notices.waiting.pop_front();
  g_notices.shownFor = 0;
}

void ClearNotices() { g_notices = Notices{}; }

}  // namespace plat
