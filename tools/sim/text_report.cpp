#include "text_report.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "lang/scripts.h"
#include "platform/text_lookup.h"

namespace qv::sim {

void TextReport::Start() {
  plat::SetDrawnTextWatcher([this](std::string_view text) { Note(text); });
}

void TextReport::Note(std::string_view text) {
  if (lang::HasChineseOrJapanese(text)) firstFrame_.emplace(std::string(text), frame_);
}

void TextReport::Print() const {
  std::vector<std::pair<int, std::string>> byFrame;
  for (const auto& [text, frame] : firstFrame_) byFrame.emplace_back(frame, text);
  std::sort(byFrame.begin(), byFrame.end());
  for (const auto& [frame, text] : byFrame) std::printf("untranslated %d %s\n", frame, text.c_str());
  std::printf("untranslated texts %zu\n", byFrame.size());
}

}  // namespace qv::sim
