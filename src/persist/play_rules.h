// The rules of play that bound what a game can write into its settings, records and replays.
// The game plays by these and the readers accept exactly what they allow, so a file the game
// saved always loads again and a crafted one never reaches a value play cannot.
#pragma once
#include <algorithm>
#include <climits>

#include "persist/game_kinds.h"

namespace qv {

// The most lives a start screen gives (story and practice); kInfiniteLives is the other choice.
constexpr int kMostLivesGiven = 9;
// A cleared chapter gives one life (infinite lives stay infinite).
constexpr int kLivesPerClearedChapter = 1;
// A game's seed is drawn from 0..kSeedRange.
constexpr int kSeedRange = 99999;
// Chapters a record or a replay can hold (index = chapter number; 0 is never played).
constexpr int kChapterSlots = 10;

constexpr bool LivesGivenInRange(int lives) { return (lives >= 0 && lives <= kMostLivesGiven) || lives == kInfiniteLives; }

// The most lives a game can hold as `chapter` starts: the most given, and a life for every
// chapter cleared before it (a continue gives back the lives given, never more).
constexpr int MostLivesAtChapterStart(int chapter) {
  return kMostLivesGiven + kLivesPerClearedChapter * std::max(chapter - int(kChapter1), 0);
}
constexpr bool LivesAtChapterStartInRange(int chapter, int lives) {
  return (lives >= 0 && lives <= MostLivesAtChapterStart(chapter)) || lives == kInfiniteLives;
}

// What each mode starts with: the categories it is stored under and the chapters it can
// start from (a continue starts again from the chapter it was given in). Modes that set
// their own lives take none from a replay, so its lives given are all a header is held to.
struct ModeStart {
  int firstCategory, lastCategory;
  int firstChapter, lastChapter;
};
constexpr ModeStart ModeStartRules(int gameKind) {
  switch (gameKind) {
    case kMainStory:
    case kPractice: return {kSyosin, kKyouki, kChapter1, kChapterFinal};
    case kSpecialChapter: return {kTokubetu, kTokubetu, kChapterSpecial, kChapterSpecial};
    case kReleaseBattle: return {kBattleSyosin, kBattleKyouki, kChapterRelease, kChapterRelease};
    // a spell is fought in its boss's chapter, at one of the three difficulties
    case kSpellPractice: return {kSyosin, kKyouki, kChapter1, kChapterPurpleWing};
    default: return {kSiyoku, kSiyoku, kChapterPurpleWing, kChapterPurpleWing};
  }
}

// The counters of a chapter record are summed over every chapter of a game (the springs,
// the hits, the score): each is bounded so that the sum of all of them still fits.
constexpr int kMostChapterCount = INT_MAX / kChapterSlots;

}  // namespace qv
