#include "bosses/trio/trio.h"

#include "assets/asset_ids.h"
#include "bosses/boss_defeat.h"
#include "bosses/boss_effects.h"
#include "bosses/boss_factory.h"
#include "bosses/boss_pool.h"
#include "bosses/boss_registry.h"
#include "bosses/trio/trio_attacks.h"
#include "enemies/routine_kit.h"
#include "enemies/zako.h"
#include "hud/events.h"
#include "hud/hud_state.h"
#include "player/player.h"

namespace qv::trio {

namespace {

constexpr BossTitle kTitle = BossTitle::kHeroines;
constexpr int kCutIn = kSysCutInHeroine;
constexpr int kArrivalTicks = 90;

struct Post {
  double x, y;
};
// By Body: Tobri and Gessa hold the top corners; Wendle hops from lane to lane below them.
constexpr Post kPosts[3] = {{400, 150}, {250, 70}, {550, 70}};
// By Body, which is also each body's boss slot.
constexpr int kTypes[3] = {kBossWendle, kBossTobri, kBossGessa};
constexpr Body kBodies[3] = {Body::kWendle, Body::kTobri, Body::kGessa};

C_BossObj* Lead() {
  C_BossObj* lead = bossPool.objects[0].get();
  return lead && lead->alive && lead->routineNo == kRoutine ? lead : nullptr;
}

// The lead opens the fight: the pool, the clock, the spell name, the portrait, and the
// player's misses made free.
void StartFight(C_BossObj& lead) {
  BuildTimelines();
  bossState.sharedBossHp = kPoolHp;
  bossState.bossTimer = kTime;
  bossState.bossTimerOn = true;
  NewSpell(int(kTitle), kSpell, &lead);
  routines::ShowPortrait(2, kCutIn, lead.polarity);
  player.missFree = 1;
  HudForBoss();
}

// The arrival's last tick: the body at its post joins the fight (the lead opens it).
void Arrived(C_BossObj& b, Body body) {
  if (body == Body::kWendle) StartFight(b);
  b.trioArrived = true;
  b.bonusCycles = 0;
  b.age = 0;
  b.invincible = 0;
  b.noContact = false;
  b.eraseBullets = true;
  b.hp = kPoolHp;
}

// Down from above the field to the body's post, untouchable, all three in White.
void Arrive(C_BossObj& b, Body body) {
  int t = b.age;
  if (t == 0) {
    const Post& p = kPosts[int(body)];
    b.noContact = true;
    b.polarity = b.colour = kWhite;
    b.x = p.x;
    b.y = -40;
    b.EaseMove(kArrivalTicks - 10, p.x, p.y);
  }
  if (t < kArrivalTicks - 1) {
    b.age += 1;
    return;
  }
  Arrived(b, body);
}

// The lead runs the common bonus rules on the pool: each emptying refills it and turns her.
void LeadStep(C_BossObj& b) {
  b.hp = bossState.sharedBossHp;
  int cycle = b.bonusCycles;
  BonusStep(b, kPoolHp, AchievementId::kTrioBloom, WendlePart);
  if (!b.alive) {
    bossState.sharedBossHp = 0;
    return;
  }
  if (b.bonusCycles != cycle) bossState.sharedBossHp = b.hp;
}

// A follower turns with the lead (its body only: the portrait and the background are the
// lead's) and starts its part afresh.
void TurnWithLead(C_BossObj& b, const C_BossObj& lead) {
  b.polarity = b.colour = lead.polarity;
  b.switchFlash += 5;
  b.bonusCycles = lead.bonusCycles;
  b.age = 0;
}

void FollowerStep(C_BossObj& b, Body body) {
  const C_BossObj* lead = Lead();
  if (!lead) {
    Rings(b, 3);
    b.alive = false;
    return;
  }
  if (lead->bonusCycles != b.bonusCycles) TurnWithLead(b, *lead);
  b.hp = bossState.sharedBossHp;
  if (body == Body::kTobri) TobriPart(b, b.bonusCycles);
  else GessaPart(b, b.bonusCycles);
  b.age += 1;
}

}  // namespace

void Step(C_BossObj& b, Body body) {
  if (!b.trioArrived) {
    Arrive(b, body);
    return;
  }
  if (body == Body::kWendle) LeadStep(b);
  else FollowerStep(b, body);
}

void CreateBodies(int group) {
  for (Body body : kBodies) CreateBoss(int(body), kTypes[int(body)], group, 1);
}

void EnterAtPosts(C_BossObj& b, const Phase&) {
  // The body it replaces leaves its group as it would by going.
  int group = b.group;
  LowerGroupCount(group);
  CreateBodies(group);
  for (Body body : kBodies) {
    C_BossObj& made = *bossPool.objects[size_t(body)];
    const Post& p = kPosts[int(body)];
    made.polarity = made.colour = kWhite;
    made.x = p.x;
    made.y = p.y;
    Arrived(made, body);
  }
}

void SetUpForTrio(C_BossObj& b, int, int startArg) {
  if (startArg != 0) b.routineNo = kRoutine;
}

}  // namespace qv::trio
