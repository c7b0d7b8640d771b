// Starting a game, moving to the next chapter, continuing, and closing chapters and games.
#include <algorithm>

#include "assets/registry.h"
#include "bosses/boss.h"
#include "bosses/boss_pool.h"
#include "effects/effects.h"
#include "enemies/zako.h"
#include "game/achievements.h"
#include "game/score.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "input/buttons.h"
#include "input/key_config.h"
#include "items/items.h"
#include "objects/obj_list.h"
#include "persist/play_rules.h"
#include "persist/random.h"
#include "persist/records.h"
#include "persist/replay_file.h"
#include "persist/replay_lists.h"
#include "persist/settings.h"
#include "player/player.h"
#include "player/pshot.h"
#include "scenery/bg3d.h"
#include "scenery/camera.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "shots/timelines.h"
#include "sound/sound.h"
#include "stage/game_flow.h"
#include "stage/scene_changes.h"
#include "stage/spell_practice.h"
#include "stage/spell_watch.h"
#include "world/stage_state.h"
#include "world/world.h"

namespace qv {

namespace {

constexpr int kContinueDigitCap = 9;

bool CountsInRecords() {
  return !game.replayPlayback && !game.unranked && game.gameKind != kPractice && game.gameKind != kSpellPractice;
}

void ClearRecords(int from) {
  for (int c = std::max(from, 0); c < int(game.chapterRecords.size()); ++c) game.chapterRecords[size_t(c)] = {};
}

void CountPlay(std::array<int32_t, SettingsRecord::kCategories>& counts) {
  if (game.category >= 0 && game.category < SettingsRecord::kCategories) CountUp(counts[size_t(game.category)]);
}

// A replay names the chapter to watch from; one past the records is watched from chapter 1.
int WatchedChapter(int chapterArg) { return chapterArg >= kChapter1 && chapterArg <= 9 ? chapterArg : kChapter1; }

// The replay's start values; the mode the file was recorded in replaces the argument. A
// file that cannot be read (or holds values out of range) leaves the default header: a
// main-story game with no recorded buttons.
int TakeReplayStart(int slot) {
  LoadReplay(slot);
  const ReplayHeader& h = replayHeader;
  game.chapterRecords = h.chapters;
  game.category = h.category;
  game.lives = h.startLives;
  game.seedBase = h.seedBase;
  return h.gameKind;
}

// The watched chapter starts as the recorded play did. The score's last digit shows its
// continues as the live continue wrote it, in the main story only, and belongs to the chapter
// that play began with (watched from a later chapter, the earlier records already hold it).
// Outside the main story the record's lives at start are what a continue set, if any.
void ReplayChapterStart() {
  const ReplayHeader& h = replayHeader;
  if (h.gameKind == kMainStory && game.chapter == h.startChapter)
    game.current.score = std::min(h.continues, kContinueDigitCap);
  if (h.gameKind != kMainStory && game.chapter >= 0 && game.chapter < int(h.chapters.size()))
    game.current.livesAtStart = h.chapters[size_t(game.chapter)].livesAtStart;
}

void StartMode(int mode, int chapterArg) {
  bool replay = game.replayPlayback;
  switch (mode) {
    case kPractice:
      ClearRecords(0);
      game.gameKind = kPractice;
      game.chapter = game.startChapter = replay ? replayHeader.startChapter : Settings.practiceChapter;
      game.startLives = game.lives;
      break;
    case kSpecialChapter:
      game.gameKind = kSpecialChapter;
      game.category = kTokubetu;
      game.chapter = game.startChapter = kChapterSpecial;
      game.startLives = game.lives = 2;
      ClearRecords(0);
      break;
    case kReleaseBattle:
      ClearRecords(0);
      game.gameKind = kReleaseBattle;
      if (!replay) game.category += kBattleSyosin;
      game.chapter = game.startChapter = kChapterRelease;
      game.lives = game.startLives = 0;
      break;
    case kSpellPractice:
      ClearRecords(0);
      game.gameKind = kSpellPractice;
      // Watched, the spell is the one the replay recorded; played, the one the list gave.
      if (!SetUpSpellPractice(replay ? replayHeader.continues : chapterArg)) RequestTitle();
      break;
    case kPurpleWing:
      game.gameKind = kPurpleWing;
      game.chapter = game.startChapter = kChapterPurpleWing;
      game.category = kSiyoku;
      game.startLives = game.lives = 2;
      ClearRecords(0);
      break;
    default:  // the main story
      game.gameKind = kMainStory;
      game.chapter = game.startChapter = replay ? WatchedChapter(chapterArg) : kChapter1;
      game.startLives = game.lives;
      if (!replay) {
        game.current.livesAtStart = game.lives;
      } else {
        // Watched from this chapter: the earlier chapters keep their recorded results.
        game.lives = game.chapterRecords[size_t(game.chapter)].livesAtStart;
        // The watched chapter's record starts as the recorded one did, lives included.
        game.current.livesAtStart = game.lives;
        ClearRecords(game.chapter);
        // The continue digit belongs to the chapter the recorded play began with: watched
        // from a later one, the kept records already hold it.
        if (game.chapter != replayHeader.startChapter) game.current.score = 0;
      }
      break;
  }
}

// The player back at its start, listed first so that it moves before everything else.
void StartPlayer(int slowType) {
  player.Init();
  player.slowToggle = uint8_t(slowType);
  ObjList_Push(&player);
}

// What every start, chapter and continue resets after the records: the player, the stage,
// the event and the display.
void StartChapterWorld(int slowType) {
  StartPlayer(slowType);
  ResetStageState();
  ResetSpellWatch();
  ClearEvent();
  HudResetForStart();
}

void ResetChapterValues() {
  game.bossBeaten = false;
  game.remainingTimeTotal = game.bloomPoints = game.kaihouGauge = 0;
  game.noShot = true;
  // The whole boss state: a phase timer a boss left running (a bonus phase ended by a hit)
  // must not tick on into the next chapter, which a replay watched from there never sees.
  bossState = BossGlobals{};
}

}  // namespace

void ResetGameWorld() {
  ResetInput();
  ClearObjectList();
  RewindPools();
  ResetCamera();
  zakoState.fieldDriftX = zakoState.fieldDriftY = 0;
  zakoState.zakoGroupCount = {};
  // Timelines built in one chapter must not be found by the next: a replay watched from a
  // later chapter starts with an empty registry.
  timelineRegistry = TimelineRegistry{};
  ResetSound();
}

void StartGame(int chapterArg, bool restart, int replaySlot, int mode) {
  SavedStart& saved = game.savedStart;
  if (restart) {
    chapterArg = saved.chapter;
    replaySlot = saved.replaySlot;
    mode = saved.mode;
  } else {
    saved = {chapterArg, replaySlot, mode};
  }
  // The first game's pictures load here, as it starts, not inside its first drawn frame.
  LoadPlayPictures();
  ClearReplayLists();
  game.InGame = true;
  game.continues = 0;
  game.current = {};
  ClearRecords(0);
  ResetChapterValues();
  game.replayPlayback = replaySlot != -1;
  game.unranked = false;
  game.stageCountdown = 0;
  game.practisedSpell = -1;
  if (game.replayPlayback) {
    mode = TakeReplayStart(replaySlot);
  } else {
    game.category = Settings.category;
    game.lives = Settings.lives;
    game.seedBase = Random(kSeedRange);
  }
  StartMode(mode, chapterArg);
  if (game.replayPlayback) ReplayChapterStart();
  else CountPlay(Settings.playCount);
  StartChapterWorld(game.replayPlayback ? replayHeader.slowType : KeyConfig.slowType);
}

void NextChapter() {
  game.InGame = true;
  CloseChapter();
  bool counts = CountsInRecords();
  if (counts && game.chapter >= kChapter1 && game.chapter <= kChapter4 && Settings.progress == game.chapter)
    Settings.progress = game.chapter + 1;
  CreditNoShotClear();
  game.chapter += 1;
  game.current.livesAtStart = game.lives;
  // A replay watched from this chapter starts its countdown at 0; so does the live game.
  game.stageCountdown = 0;
  ResetChapterValues();
  StartChapterWorld(player.slowToggle);
}

void CloseChapter() {
  game.current.chapterNo = game.chapter;
  game.current.rank = uint8_t(ResultCode());
  if (game.chapter >= 0 && game.chapter < int(game.chapterRecords.size()))
    game.chapterRecords[size_t(game.chapter)] = game.current;
  game.current = {};
}

void CreditNoShotClear() {
  if (!CountsInRecords()) return;
  if (game.noShot && game.chapter >= kChapter1 && game.chapter <= kChapterSpecial)
    Settings.noShotClears |= 1 << (game.chapter - kChapter1);
  UnlockAchievement(AchievementId::kNoShotChapter);
  UnlockAchievement(AchievementId::kNoShotStory);
}

void ContinueGame() {
  ClearReplayLists();
  CountPlay(Settings.playCount);
  CountPlay(Settings.continueCount);
  game.continues += 1;
  game.InGame = true;
  game.startChapter = game.chapter;
  game.stageCountdown = 0;
  game.current = {};
  ClearRecords(0);
  if (game.gameKind == kMainStory) game.current.score = std::min(game.continues, kContinueDigitCap);
  game.lives = game.startLives;
  game.current.livesAtStart = game.lives;
  ResetChapterValues();
  game.seedBase = Random(kSeedRange);
  StartChapterWorld(player.slowToggle);
}

void EndChapter() {
  if (game.gameKind == kMainStory) {
    RequestTransition(kToNextChapter, 0, 1, -1, false);
  } else if (game.chapter == kChapterSpecial) {
    RequestTransition(kToExEnding, 0, 1, -1, false);
    transition.fadeState = kScreenFadingOut;
  } else {
    ToResult(kResultThenSave);
  }
}

void RecordResult() {
  game.InGame = false;
  // A spell's result is its capture, counted as it ended.
  if (!game.replayPlayback && !game.unranked && game.gameKind != kSpellPractice) {
    if (game.gameKind != kReleaseBattle) {
      InsertHistory(game.category, TotalScore(), TotalSpringRate(), SummedRecord().hits);
    } else {
      InsertHistory(game.category, TotalScore(), game.current.battleFrames, game.current.battleReleases);
      if (game.category >= kBattleSyosin && game.category <= kBattleKyouki) UnlockAchievement(BattleAchievement(game.category - kBattleSyosin));
    }
  }
  CloseChapter();
}

}  // namespace qv
