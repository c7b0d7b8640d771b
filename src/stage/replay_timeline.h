// The timeline of the chapter being watched: how long it is, how far it has been seen, and
// the moments worth jumping to (a boss arrives, a spell is declared, a miss), gathered tick
// by tick as the chapter plays, fast or not.
#pragma once
#include <compare>
#include <set>

namespace qv {

enum MarkKind : int { kMarkBoss = 0, kMarkSpell, kMarkMiss, kMarkKinds };

struct TimelineMark {
  int frame = 0;
  MarkKind kind = kMarkBoss;
  auto operator<=>(const TimelineMark&) const = default;
};

class ChapterTimeline {
 public:
  // A new chapter; `recordedLength` is its last frame as the replay recorded it, or -1.
  void Reset(int recordedLength);
  // After every tick of the watched chapter.
  void Observe();
  // After a jump: the world is somewhere else, and what it shows now is not news.
  void Rewound();

  // The chapter's length as far as it is known: as recorded, else as far as seen.
  int Length() const;
  int Furthest() const { return furthest_; }
  bool LengthRecorded() const { return recorded_ >= 0; }
  const std::set<TimelineMark>& Marks() const { return marks_; }
  // The first mark after `frame`, or the last one before it; -1 when there is none.
  int NextMark(int frame) const;
  int PreviousMark(int frame) const;

 private:
  struct Seen {
    bool boss = false;
    bool spell = false;
    int spellAge = 0;
    int hits = 0;
  };
  static Seen Look();

  int recorded_ = -1;
  int furthest_ = 0;
  Seen last_;
  std::set<TimelineMark> marks_;
};

}  // namespace qv
