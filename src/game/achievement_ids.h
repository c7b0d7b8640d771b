// The achievements by what earns them; the numbers are the settings file's flag positions,
// so they never move.
#pragma once

namespace qv {

enum class AchievementId : int {
  kChapter1Cleared = 0,
  kChapter1EverySpring = 1,
  kNoxaBloom = 2,
  kChapter2Cleared = 3,
  kChapter2MidBoss = 4,
  kPelmaBloom = 5,
  kChapter3Cleared = 6,
  kQvdBeaten = 7,
  kFenrikBeaten = 8,
  kTenguBloom = 9,
  kChapter4Cleared = 10,
  kTobriBeaten = 11,
  kGessaBeaten = 12,
  kWendleBeaten = 13,
  kTrioBloom = 14,
  kFinalCleared = 15,
  kClearedEasy = 16,  // one a difficulty, in the order of the categories
  kClearedNormal = 17,
  kClearedHard = 18,
  kBadEnding = 19,
  kGoodEnding = 20,
  kCaliMet = 21,
  kCaliCleared = 22,
  kBattleEasy = 23,  // one a release-battle category, in their order
  kBattleNormal = 24,
  kBattleHard = 25,
  kNoShotChapter = 26,
  kNoShotStory = 27,
  kSiyokuMet = 28,
  kSiyokuEnded = 29,
  kCount
};
constexpr int kAchievementIds = int(AchievementId::kCount);

// The clear of a whole game, by its category (easy, normal, hard), and the release battle's
// win by its own; both sets are consecutive in category order.
constexpr AchievementId ClearedAchievement(int category) {
  return AchievementId(int(AchievementId::kClearedEasy) + category);
}
constexpr AchievementId BattleAchievement(int battleCategory) {
  return AchievementId(int(AchievementId::kBattleEasy) + battleCategory);
}

}  // namespace qv
