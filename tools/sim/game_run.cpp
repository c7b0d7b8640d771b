#include "game_run.h"

#include "bot_dodge.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/menu_system.h"
#include "bosses/boss.h"
#include "bosses/boss_pool.h"
#include "enemies/zako.h"
#include "hud/events.h"
#include "input/buttons.h"
#include "persist/settings.h"
#include "player/player.h"
#include "scenes/bad_ending.h"
#include "scenes/ex_ending.h"
#include "scenes/good_ending.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "stage/event_classes.h"
#include "stage/game_flow.h"
#include "stage/spell_practice.h"
#include "stage/spell_watch.h"
#include "bosses/boss_registry.h"
#include "world/stage_state.h"
#include "world/world_hash.h"

namespace qv::sim {

BotState bot;

namespace {

// What the bot looks at: bullets and laser pieces within kNear decide its colour; those of
// the other colour within kDodge (judged where they will be a few frames on) and enemy
// bodies push it away, the walls push it back in, and its post pulls it home.
constexpr double kNear = 140, kDodge = 100, kLookAhead = 6;
constexpr double kNearWeighting = 30;  // how much nearer counts more
constexpr double kSwitchMargin = 1.5, kSwitchClear = 24;
constexpr double kPostX = 400, kPostY = 470, kHomePull = 0.00005, kWallPush = 0.5, kBodyWeight = 2;
constexpr double kDeadZone = 0.003;  // a push weaker than this moves nothing
// Under a boss the post follows it sideways, pulled harder, as a player lines up to shoot.
constexpr double kBossPull = 0.0004;
// Releases: a full gauge is spent at once; under a boss, every three shots' worth.
constexpr int kGaugeFull = 360, kGaugeUnderBoss = 90;

int Bit(int button) { return 1 << button; }

double Dist2(double ax, double ay, double bx, double by) { return (ax - bx) * (ax - bx) + (ay - by) * (ay - by); }

struct Push {
  double x = 0, y = 0;
  // Away from (tx, ty), the stronger the closer.
  void From(double tx, double ty, double weight) {
    double dx = player.x - tx, dy = player.y - ty, d2 = dx * dx + dy * dy;
    if (d2 > kDodge * kDodge) return;
    d2 = d2 < 1 ? 1 : d2;
    x += weight * dx / d2;
    y += weight * dy / d2;
  }
  void Walls() {
    x += kWallPush / (player.x - kFieldLeft) - kWallPush / (kFieldRight - player.x);
    y += kWallPush / (player.y - kFieldTop) - kWallPush / (kFieldBottom - player.y);
  }
  void Home(const C_BossObj* boss) {
    if (boss) x += (boss->x - player.x) * kBossPull;
    else x += (kPostX - player.x) * kHomePull;
    y += (kPostY - player.y) * kHomePull;
  }
  int Buttons() const {
    int mask = 0;
    if (x > kDeadZone) mask |= Bit(kBtnRight);
    if (x < -kDeadZone) mask |= Bit(kBtnLeft);
    if (y > kDeadZone) mask |= Bit(kBtnDown);
    if (y < -kDeadZone) mask |= Bit(kBtnUp);
    return mask;
  }
};

// Presses (down for one frame, then up) so that the hold count reads 1 each time.
int Tap(bool want, bool& wasDown, int button) {
  bool down = want && !wasDown;
  wasDown = down;
  return down ? Bit(button) : 0;
}

// The first boss that can be shot at, if any.
const C_BossObj* BossInView() {
  for (const auto& b : bossPool.objects)
    if (b && b->alive && !b->noContact && b->hp > 0) return b.get();
  return nullptr;
}

bool WantRelease(const C_BossObj* boss) {
  if (player.missFree) return false;  // a bonus phase: no risks
  return game.kaihouGauge >= kGaugeFull || (boss && game.kaihouGauge >= kGaugeUnderBoss);
}

bool ResultWaiting() {
  const auto* r = dynamic_cast<const C_EventResult*>(currentEvent.get());
  const auto* wing = dynamic_cast<const C_EventSiyokuResult*>(currentEvent.get());
  return (r && !r->keepMusic && r->count > 501) || (wing && wing->count > 501);
}

// A closing disc pays a full gauge to its own colour and kills the other.
int DiscColour() {
  bool found = false;
  int colour = kNoPolarity;
  // The used slots only, in slot order: the first disc's colour.
  bulletPool.ForEachUsed([&](const C_BulletObj& b) {
    if (found || b.motion != BulletMotion::Disc) return;
    found = true;
    colour = b.polarity;
  });
  return colour;
}

bool spellEndPrinted = false;

// The last ending scene the run showed, if any.
const char* endingSeen = nullptr;

// The ending scene on screen, if any.
const char* EndingShown() {
  Task* scene = MenuSystem.CurrentScene();
  if (dynamic_cast<C_ExEnding*>(scene)) return "special";
  if (dynamic_cast<C_GoodEnding*>(scene)) return "good";
  if (dynamic_cast<C_BadEnding*>(scene)) return "bad";
  return nullptr;
}

}  // namespace

void StartGameRun(const GameRunOptions& o) {
  bot = BotState{};
  endingSeen = nullptr;
  Settings.category = o.difficulty;
  Settings.lives = o.lives;
  Settings.practiceChapter = o.chapter;
  MenuSystem.RequestGame(o.mode, o.mode == kSpellPractice ? o.spell : o.chapter, -1);
}

// Only the game this run started begins at the chapter asked for: one started later from
// the menus (after a quit to the title) plays as the menus start it.
void BeforeGameFrame(const GameRunOptions& o) {
  if (bot.movedChapter || !game.InGame) return;
  bot.movedChapter = true;
  if (game.gameKind == kMainStory && o.chapter != kChapter1) game.chapter = game.startChapter = o.chapter;
}

int BotButtons() {
  if (!game.InGame || !player.alive) return 0;
  // The colour it wants is that of what is near, the nearest weighing most.
  double own = 0, other = 0, closest2 = kNear * kNear;
  Push push;
  auto see = [&](const C_ObjBase& b, bool live) {
    if (!live) return;
    double d2 = Dist2(player.x, player.y, b.x, b.y);
    if (b.hitW > 0) closest2 = std::min(closest2, d2);  // a growing disc touches nothing yet
    double weight = d2 <= kNear * kNear ? 1 / (std::sqrt(d2) + kNearWeighting) : 0;
    if (b.polarity == player.polarity) {
      own += weight;
      return;
    }
    other += weight;
    push.From(b.x + b.vx * kLookAhead, b.y + b.vy * kLookAhead, 1);
  };
  bulletPool.ForEachUsed([&](const C_BulletObj& b) { see(b, !b.fading); });
  laserPool.ForEachUsed([&](const C_LaserObj& l) { see(l, !l.fading && l.hitW != 0); });
  zakoPool.ForEachUsed([&](const C_ZakoObj& e) {
    if (!e.noContact && e.hitW > 0) push.From(e.x, e.y, kBodyWeight);
  });
  const C_BossObj* boss = BossInView();
  push.Walls();
  push.Home(boss);
  int disc = DiscColour();
  // A switch passes through two frames without colour: not with a bullet at its side.
  bool wrongColour = disc != kNoPolarity ? player.polarity != disc : other > kSwitchMargin * own;
  bool clear = closest2 > kSwitchClear * kSwitchClear;
  bool wantSwitch = player.switchTimer == 0 && player.polarity != kNoPolarity && wrongColour && clear;
  int mask = Bit(kBtnShot) | SafeMove(push.Buttons()).buttons;
  mask |= Tap(wantSwitch, bot.switchWasDown, kBtnSwitch);
  mask |= Tap(ResultWaiting(), bot.confirmWasDown, kBtnConfirm);
  mask |= Tap(WantRelease(boss), bot.kaihouWasDown, kBtnKaihou);
  return mask;
}

// Each live boss's routine, phase frame, hit points and the phase timer.
void PrintBosses(int frame) {
  for (int s = 0; s < C_Boss::capacity; ++s) {
    const C_BossObj* b = bossPool.objects[size_t(s)].get();
    if (!b || !b->alive) continue;
    std::printf("boss %d frame %d stage %d routine %d age %d hp %d timer %d polarity %d invincible %d\n", s,
                frame + 1, stage.stageFrame, b->routineNo, b->age, b->hp, bossState.bossTimer, b->polarity,
                b->invincible);
  }
}

bool SpellRunEnded() { return spellEndPrinted; }

void PrintSpellList() {
  const SpellHistory& h = CaptureHistory();
  for (const SpellListEntry& e : SpellList()) {
    std::printf("spell %d boss %s chapter %d name %s difficulties %s met", e.number, e.bossName,
                e.chapter, e.name, CanPractise(e) ? "0,1,2" : "-");
    bool any = false;
    for (int c = 0; c < kCategoryCount; ++c) {
      if (!SpellMet(h, e.number, c)) continue;
      std::printf("%s%d", any ? "," : " ", c);
      any = true;
    }
    std::printf("%s\n", any ? "" : " -");
  }
}

void AfterGameFrame(const GameRunOptions& o, int frame) {
  if (o.mode == kSpellPractice && spellOutcome.over && !spellEndPrinted) {
    spellEndPrinted = true;
    std::printf("spell %d %s\n", o.spell, spellOutcome.captured ? "captured" : "failed");
  }
  if (const char* ending = EndingShown()) endingSeen = ending;
  if (o.bossLogEvery > 0 && (frame + 1) % o.bossLogEvery == 0) PrintBosses(frame);
  if (o.hashEvery > 0 && (frame + 1) % o.hashEvery == 0)
    std::printf("hash %d %016llx\n", frame + 1, static_cast<unsigned long long>(WorldHash()));
}

void PrintRecords() {
  auto print = [](const char* what, const ChapterRecord& r, int chapter) {
    std::printf("%s chapter %d score %lld result %d hits %d springs %d absorbed %d kills %d releases %d lives %d",
                what, chapter, static_cast<long long>(r.score), int(r.rank), r.hits, r.springCount, r.absorbCount,
                r.killCount, r.kaihouCount, r.livesAtStart);
    if (chapter == kChapterRelease) std::printf(" battleReleases %d battleFrames %d", r.battleReleases, r.battleFrames);
    std::printf("\n");
  };
  for (const ChapterRecord& r : game.chapterRecords) {
    if (r.chapterNo != 0) print("closed", r, r.chapterNo);
  }
  if (endingSeen) std::printf("ending %s\n", endingSeen);
  if (!game.InGame) return;
  print("running", game.current, game.chapter);
  std::printf("running at stage frame %d with %d lives left\n", stage.stageFrame, game.lives);
}

}  // namespace qv::sim
