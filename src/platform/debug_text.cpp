/*
 * Keeps debug lines in two lists: a full history, and a short timed list that drawing prunes and
 * shows. DebugLine feeds both lists and the optional stderr and file outputs at once, so a line is
 * recorded even when nothing can be drawn. The font is made only when there is a line to draw.
 */
#include "platform/debug_text.h"

#include <cstdio>
#include <set>

#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/platform.h"

namespace plat {
namespace {

struct ShownLine {
  std::string text;
  int shownAt;
};

constexpr int kShowMs = 4000;
constexpr size_t kMaxShown = 24;

std::vector<std::string> g_history;
std::vector<ShownLine> g_shown;
std::set<std::string> g_once;
FILE* g_log = nullptr;
bool g_echo = true;
Font g_font;
bool g_fontTried = false;

}  // namespace

void DebugLine(std::string_view line) {
  std::string text(line);
  g_history.push_back(text);
  g_shown.push_back({text, NowMs()});
  if (g_shown.size() > kMaxShown) g_shown.erase(g_shown.begin());
  if (g_echo) std::fprintf(stderr, "[debug] %s\n", text.c_str());
  if (g_log) {
    std::fprintf(g_log, "%s\n", text.c_str());
    // Flushed after each line, so the log still holds the last lines if the program crashes.
    std::fflush(g_log);
  }
}

void DebugLineOnce(std::string_view line) {
  // ClearDebugHistory leaves this set alone, so a line reported before a clear stays suppressed
  // after it.
  if (g_once.emplace(line).second) DebugLine(line);
}

void SetDebugEcho(bool on) { g_echo = on; }

void SetDebugLogFile(const std::string& path) {
  if (g_log) std::fclose(g_log);
  g_log = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
}

void DrawDebugText() {
  int now = NowMs();
  std::erase_if(g_shown, [now](const ShownLine& l) { return now - l.shownAt > kShowMs; });
  if (g_shown.empty() || !DrawingEnabled()) return;
  // Fonts are dropped on a display-mode switch; make ours again then.
  if (!g_fontTried || (g_font.valid() && FontSize(g_font) == 0)) {
    // Set before the attempt, so a font that fails to load is not tried again on later frames.
    g_fontTried = true;
    g_font = CreateFont("data/data2.zolb", 14);
  }
  if (!g_font.valid()) return;
  SetBlend(kBlendAlpha, 255);
  SetBright(255, 255, 255);
  int y = 2;
  for (const ShownLine& l : g_shown) {
    DrawString(3, y + 1, l.text, Rgb(0, 0, 0), g_font);
    DrawString(2, y, l.text, Rgb(255, 255, 255), g_font);
    y += 16;
  }
}

const std::vector<std::string>& DebugHistory() { return g_history; }
void ClearDebugHistory() {
  g_history.clear();
  g_shown.clear();
}

}  // namespace plat
