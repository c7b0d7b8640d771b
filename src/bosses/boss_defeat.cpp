#include "bosses/boss_defeat.h"

#include "bosses/boss_effects.h"
#include "bosses/boss_phase.h"
#include "enemies/routine_kit.h"
#include "game/achievements.h"
#include "game/game_state.h"
#include "game/score.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "player/player.h"
#include "scenery/spell_back.h"
#include "sound/sound.h"
#include "sound/sound_ids.h"

namespace qv {

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kRestX = 400, kRestY = 150, kRestFrames = 150;
constexpr int kExplosionsEnd = kDefeatExplosionsEnd, kLastBang = 260, kLastTick = kDefeatTicks - 1;
constexpr int kBonusWait = 18000;  // invincible through the bonus entrance

// The player's chapter ends here: the result opens and the player stops firing.
void CloseFight(C_BossObj& b) {
  b.alive = false;
  NewResult(false);
  player.chapterCleared = 1;
}

void DefeatEnd(C_BossObj& b, std::initializer_list<AchievementId> flags) {
  for (AchievementId flag : flags) UnlockAchievement(flag);
  if (!SpringCondition()) {
    CloseFight(b);
  } else {
    b.alpha = 0;
    StopMusic();
    b.routineNo += 1;
    b.age = 0;
    b.hp = 0;
    bossState.bossTimer = 0;
    bossState.bossTimerOn = true;
    b.invincible = kBonusWait;
  }
  HudReset();
}

// The time left counted, the timer stopped, the boss on its way to its rest point without
// contact: the first tick of every defeat and fall.
void DefeatStart(C_BossObj& b) {
  // Whole seconds are counted: 1799 frames left add 29.
  game.remainingTimeTotal += bossState.bossTimer / kFramesPerSecond;
  bossState.bossTimerOn = false;
  b.MoveTo(kRestFrames, kRestX, kRestY);
  b.noContact = true;
}

}  // namespace

void DefeatBegins(C_BossObj& b) {
  DefeatStart(b);
  game.bossBeaten = true;
}

void DefeatShow(C_BossObj& b, int t) {
  if (t <= kExplosionsEnd) {
    // Repeated on every tick of this span, so shots fired during the explosions are cancelled too.
    CancelShots();
    DefeatBlast(b);
  }
  if (t >= 120 && t <= 210 && t % 2 == 0) DefeatSparks(b);
  if (t == 120) PlaySe(b.x, kSeChargeShort);
  if (t == kExplosionsEnd) {
    Rings(b, 7);
    ShockWave(b.x, b.y, 50, 90, 400, 3, kWhite);
    ShockWave(b.x, b.y, 50, 90, 400, 3, kBlack);
  }
  if (t >= kExplosionsEnd && t <= kLastBang && t % 5 == 0) PlaySe(b.x, kSeExplosion);
}

void DefeatStep(C_BossObj& b, std::initializer_list<AchievementId> flags) {
  int t = b.age;
  if (t == 0) DefeatBegins(b);
  DefeatShow(b, t);
  if (t == kLastTick) {
    DefeatEnd(b, flags);
    return;
  }
  b.age += 1;
}

void CountBeaten(AchievementId flag) {
  bossState.bossesBeaten += 1;
  UnlockAchievement(flag);
}

// Same show as a defeat, but it does not set bossBeaten, unlock anything or open the result, so
// the chapter goes on.
void FallStep(C_BossObj& b) {
  int t = b.age;
  if (t == 0) DefeatStart(b);
  DefeatShow(b, t);
  if (t == kLastTick) {
    b.alive = false;
    HudReset();
    return;
  }
  b.age += 1;
}

namespace {

// The bloom announced: the boss turns White, the player's misses are made free, the bonus
// background and music start.
void AnnounceBloom(C_BossObj& b) {
  b.polarity = b.colour = kWhite;
  NewBloom();
  player.missFree = 1;
  ShowSpellBack(3, kWhite);
  StartMusic(kMusicBloom, true, false);
}

// The boss shows itself again and declares its bonus spell with the phase's hit points and
// time running.
void ShowBonusBoss(C_BossObj& b, const BonusEntrance& e) {
  b.alpha = 255;
  b.noContact = false;
  Rings(b, 3);
  routines::ShowPortrait(2, e.portraitId, b.polarity);
  if (e.title != BossTitle::kNone) NewSpell(int(e.title), e.spellNo, &b);
  b.age = 0;
  b.invincible = 0;
  b.bonusCycles = 0;
  bossState.bossTimer = e.time;
  bossState.bossTimerOn = true;
  b.hp = e.hp;
  b.eraseBullets = true;
}

void WaitAt(C_BossObj& b, const BonusEntrance& e) {
  b.noContact = true;
  b.Stop();
  b.x = e.x;
  b.y = e.y;
}

}  // namespace

void BonusEntranceStep(C_BossObj& b, const BonusEntrance& e) {
  int t = b.age;
  if (t == 0) WaitAt(b, e);
  if (t == 100 || t == 130 || t == 160) Rings(b, 2);
  if (t == kBonusAnnounceTick) AnnounceBloom(b);
  if (t == kBonusEntranceTicks - 1) {
    ShowBonusBoss(b, e);
    b.routineNo += 1;
    return;
  }
  b.age += 1;
}

void OpenBonus(C_BossObj& b, const BonusEntrance& e) {
  WaitAt(b, e);
  AnnounceBloom(b);
  ShowBonusBoss(b, e);
}

void BonusStep(C_BossObj& b, int refillHp, AchievementId flag, BonusFire fire) {
  bool timeUp = bossState.bossTimer <= 0;
  bool playerHit = !timeUp && player.invincible > 0;
  if (timeUp || playerHit) {
    if (timeUp) {
      game.bloomPoints += b.bonusCycles;
      UnlockAchievement(flag);
    }
    EndSpell();
    CancelShots();
    player.missFree = 0;
    CloseFight(b);
    return;
  }
  if (b.hp <= 0) {
    CancelShots();
    SwitchPolarity(b);
    b.hp = refillHp;
    b.bonusCycles += 1;
    b.age = 0;
  }
  fire(b, b.bonusCycles);
  b.age += 1;
}

}  // namespace qv
