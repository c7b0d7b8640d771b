#include "text_report.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "lang/scripts.h"
#include "platform/platform.h"

namespace qv::sim {

void TextReport::Start() {
  plat::SetDrawnTextWatcher([this](const plat::DrawnText& drawn) { Note(drawn); });
}

void TextReport::SetFrame(int frame) {
  if (frame != frame_) CheckFrame();
  frame_ = frame;
}

void TextReport::Note(const plat::DrawnText& drawn) {
  if (lang::HasChineseOrJapanese(drawn.text)) firstFrame_.emplace(std::string(drawn.text), frame_);
  if (drawn.width > 0)
    frameTexts_.push_back({std::string(drawn.text), drawn.x, drawn.y, drawn.x + drawn.width, drawn.y + drawn.height});
}

void TextReport::Misplaced(const std::string& text, const std::string& why) {
  misplaced_.emplace(text, std::make_pair(frame_, why));
}

// A text's cell must stand on the screen and clear of every other text's by a space's room:
// one that crosses or touches another has run past the room its layout gave it. Only texts
// at rest are judged (drawn where they stood the frame before), not those sliding in or
// out; the same text drawn twice (a shadow under its line) is not a neighbour.
void TextReport::CheckFrame() {
  constexpr double kRoom = 4;  // a narrow space, as between the boss timer and its label
  auto atRest = [this](const Placed& p) {
    return std::any_of(lastFrameTexts_.begin(), lastFrameTexts_.end(), [&p](const Placed& q) {
      return q.text == p.text && q.x1 == p.x1 && q.y1 == p.y1;
    });
  };
  for (size_t i = 0; i < frameTexts_.size(); ++i) {
    const Placed& a = frameTexts_[i];
    if (!atRest(a)) continue;
    if (a.x1 < 0 || a.y1 < 0 || a.x2 > plat::kScreenW || a.y2 > plat::kScreenH) Misplaced(a.text, "off the screen");
    for (size_t j = 0; j < frameTexts_.size(); ++j) {
      const Placed& b = frameTexts_[j];
      if (j == i || a.text == b.text || !atRest(b)) continue;
      bool across = std::min(a.x2, b.x2) + kRoom > std::max(a.x1, b.x1);
      bool down = std::min(a.y2, b.y2) > std::max(a.y1, b.y1);
      if (across && down) Misplaced(a.text, "against \"" + b.text + "\"");
    }
  }
  lastFrameTexts_ = std::move(frameTexts_);
  frameTexts_.clear();
}

void TextReport::Print() {
  CheckFrame();
  std::vector<std::pair<int, std::string>> byFrame;
  for (const auto& [text, frame] : firstFrame_) byFrame.emplace_back(frame, text);
  std::sort(byFrame.begin(), byFrame.end());
  for (const auto& [frame, text] : byFrame) std::printf("untranslated %d %s\n", frame, text.c_str());
  std::printf("untranslated texts %zu\n", byFrame.size());
  std::vector<std::pair<int, std::string>> misplaced;
  for (const auto& [text, where] : misplaced_) misplaced.emplace_back(where.first, text + ": " + where.second);
  std::sort(misplaced.begin(), misplaced.end());
  for (const auto& [frame, line] : misplaced) std::printf("misplaced %d %s\n", frame, line.c_str());
  std::printf("misplaced texts %zu\n", misplaced.size());
}

}  // namespace qv::sim
