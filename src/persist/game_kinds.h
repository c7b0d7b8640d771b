// What a game is stored by: its mode, its category, its chapters and each chapter's result.
// Records and replays hold these numbers, so they never change.
#pragma once

namespace qv {

// Game modes.
enum GameKind : int { kMainStory = 0, kPractice, kSpecialChapter, kReleaseBattle, kPurpleWing, kSpellPractice };
constexpr int kGameKindCount = 6;
// The modes before spell practice each have a start transition numbered after them.
constexpr int kNumberedStartKinds = 5;

// The difficulty label of every record and replay: the three difficulties, the special
// chapter, the release battle at each difficulty, the purple-wing battle.
enum Category : int {
  kSyosin = 0,    // 初心
  kZyukuren = 1,  // 熟练
  kKyouki = 2,    // 狂气
  kTokubetu = 3,  // 特別
  kBattleSyosin = 4,
  kBattleZyukuren = 5,
  kBattleKyouki = 6,
  kSiyoku = 7,  // 紫翼
};
constexpr int kCategoryCount = 8;

// Chapter numbers: the index of a chapter's timeline and of its record.
enum ChapterNo : int {
  kChapter1 = 1,
  kChapter2 = 2,
  kChapter3 = 3,
  kChapter4 = 4,
  kChapterFinal = 5,
  kChapterSpecial = 6,
  kChapterRelease = 7,
  kChapterPurpleWing = 8,
};

// A chapter's result.
enum ChapterResult : int {
  kResultNone = 0,  // not cleared
  kResultBud = 1,
  kResultBloom = 2,
  kResultFullBloom = 3,
  kResultNoShot = 4,
  kResultFinale = 5,   // the special chapter
  kResultVictory = 6,  // the purple-wing battle
};
constexpr int kResultCount = 7;

// Lives that never run down (the start screen's last choice).
constexpr int kInfiniteLives = 99;

}  // namespace qv
