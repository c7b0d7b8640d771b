// --text-report: every text drawn in the run that holds a Chinese or Japanese character, once
// each, with the first frame it was drawn on; for finding what a translation still misses.
#pragma once
#include <map>
#include <string>
#include <string_view>

namespace qv::sim {

class TextReport {
 public:
  void Start();  // watches the texts drawn from now on
  void SetFrame(int frame) { frame_ = frame; }
  // "untranslated FRAME TEXT" lines, then "untranslated texts N".
  void Print() const;
  void Note(std::string_view text);

 private:
  int frame_ = 0;
  std::map<std::string, int> firstFrame_;
};

}  // namespace qv::sim
