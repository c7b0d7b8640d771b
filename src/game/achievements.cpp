#include "game/achievements.h"

#include "game/game_state.h"
#include "persist/game_kinds.h"
#include "persist/records.h"
#include "persist/settings.h"

namespace qv {

namespace {

static_assert(kAchievementIds == SettingsRecord::kAchievements, "one settings flag an achievement");

// The story chapters a no-shot clear is recorded for, one bit each.
constexpr int kStoryNoShotBits = 0x1F;
constexpr int kBattleReleasesNeeded = 100;

bool Condition(AchievementId id) {
  using enum AchievementId;
  switch (id) {
    case kChapter1EverySpring: return game.current.hits == 0;
    case kClearedEasy:
    case kClearedNormal:
    case kClearedHard: return ClearedAchievement(game.category) == id;
    case kBattleEasy:
    case kBattleNormal:
    case kBattleHard:
      return BattleAchievement(game.category - kBattleSyosin) == id &&
             game.current.battleReleases >= kBattleReleasesNeeded;
    case kNoShotChapter: return game.noShot;
    case kNoShotStory: return (Settings.noShotClears & kStoryNoShotBits) == kStoryNoShotBits;
    default: return true;
  }
}

}  // namespace

static_assert(int(AchievementId::kSiyokuEnded) + 1 == kAchievementIds, "the hidden battle's two come last");

bool AllAchievements() {
  for (int i = 0; i < int(AchievementId::kSiyokuMet); ++i)
    if (!Settings.achievements[size_t(i)]) return false;
  return true;
}

void UnlockAchievement(AchievementId id) {
  if (game.replayPlayback || game.unranked || game.gameKind == kPractice) return;
  if (!Condition(id)) return;
  SetAchievement(int(id));
}

}  // namespace qv
