// --text-report: every text drawn in the run that holds a Chinese or Japanese character, and
// every text at rest that stands off the screen or against another text drawn in the same
// frame (it has run past its room), once each, with the first frame it was drawn on; for finding what a
// translation still misses and where its words do not fit.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_lookup.h"

namespace qv::sim {

class TextReport {
 public:
  void Start();  // watches the texts drawn from now on
  void SetFrame(int frame);
  // "untranslated FRAME TEXT" lines, then "untranslated texts N"; "misplaced FRAME TEXT: WHY"
  // lines, then "misplaced texts N".
  void Print();
  void Note(const plat::DrawnText& drawn);

 private:
  struct Placed {
    std::string text;
    double x1, y1, x2, y2;
  };
  void CheckFrame();
  void Misplaced(const std::string& text, const std::string& why);

  int frame_ = 0;
  std::map<std::string, int> firstFrame_;
  std::vector<Placed> frameTexts_, lastFrameTexts_;
  std::map<std::string, std::pair<int, std::string>> misplaced_;
};

}  // namespace qv::sim
