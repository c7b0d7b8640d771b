#include "bosses/boss.h"

#include "assets/asset_ids.h"
#include "bosses/boss_descriptor.h"
#include "bosses/boss_phase.h"

#include "enemies/zako_ref.h"
#include "game/score.h"
#include "hud/hud_state.h"
#include "objects/ease.h"
#include "objects/sweeps.h"
#include "platform/gfx.h"
#include "sound/sound.h"

namespace qv {

BossGlobals bossState;

void C_BossObj::Init() {
  C_ZakoObj::Init();
  switchFlash = 0;
  bonusCycles = 0;
  trioArrived = false;
}

void C_BossObj::Routine(int n) {
  if (descriptor) RunRoutine(*this, descriptor->phases, n);
}

void C_BossObj::AnimateBody() { Animate(); }

void C_BossObj::EaseMove(int frames, double tx, double ty) {
  Stop();
  moveFromX = x;
  moveFromY = y;
  moveEased = true;
  moveLeft = moveTotal = frames;
  // In an eased move vx and vy hold the whole distance, not a speed; Update scales them by the
  // eased fraction and adds the start point.
  vx = tx - x;
  vy = ty - y;
}

void C_BossObj::MoveTo(int frames, double tx, double ty) {
  moveFromX = x;
  moveFromY = y;
  moveEased = false;
  moveTotal = 0;
  moveLeft = frames;
  // Here vx and vy are a step per update, so frames must be above 0: 300 pixels in 150 frames
  // gives 2.
  vx = (tx - x) / frames;
  vy = (ty - y) / frames;
}

// The enemy rule without its kill: a boss's hit points, or the pool its bodies share, cross
// zero at every refill of a bloom phase, so a crossing is no fall. A boss falls by its phase
// table, which counts the kill where the fight gives one (a follower falling with its
// leader, the purple wing's fall).
int C_BossObj::Damage(int amount, int shotPolarity, int kind) {
  if (invincible > 0) return 0;
  TakeHit(amount, shotPolarity, kind);
  // While the pool is in use it overwrites this body's own hp, so the body just hit shows the
  // common total. A pool at zero or below counts as unused.
  if (bossState.sharedBossHp > 0) {
    bossState.sharedBossHp -= hit;
    hp = bossState.sharedBossHp;
  }
  return 0;
}

int C_BossObj::DamageUndoubled(int amount, int shotPolarity, int kind) {
  if (invincible != 0) return 0;
  TakeHit(amount, polarity, kind);  // its own colour: never doubled
  lastHitPolarity = shotPolarity;
  return 0;
}

bool C_BossObj::Update() {
  Routine(routineNo);
  AnimateBody();
  hit = 0;
  if (moveLeft > 0) {
    moveLeft -= 1;
    if (moveEased) {
      double t = Ease(easeStart, moveTotal - moveLeft, moveTotal, easeEnd);
      x = moveFromX + t * vx;
      y = moveFromY + t * vy;
    } else {
      x += vx;
      y += vy;
    }
    if (moveLeft == 0) Stop();
  }
  if (auraAngle != 0) auraAngle += 3;
  if (eraseBullets) {
    BulletsTouch(*this, nullptr, true);
    LasersTouch(*this, nullptr, true);
  }
  if (hp > 0 && invincible > 0) invincible -= 1;
  // Zero means no flash is running. Once set, the value climbs by 5 and drops back to 0 on passing
  // 255.
  if (switchFlash != 0) {
    switchFlash += 5;
    if (switchFlash > 255) switchFlash = 0;
  }
  // A boss counts in its wave group until it leaves, so that a script waiting for the wave
  // to clear learns of its end.
  if (!alive) LowerGroupCount(group);
  return alive;
}

void C_BossObj::Draw() {
  int c = hit != 0 ? kAttrDamage : polarity;
  if (auraOn) plat::DrawRota(x, y, auraScale, auraAngle * kDegToRad, AnimHandle(kAnimCircle, 0, c, 0), true);
  // A set without rows for flying left and right always shows its first.
  int d = animSet && animSet->hasAnims ? (vx > 0.1 ? 1 : vx < -0.1 ? 2 : 0) : 0;
  plat::SetBright(bright, bright, bright);
  if (!animSet) return;
  int set = AnimSetId(animSet);
  // The current colour fades in while the other fades out. The damage picture is excluded because
  // 1 - c only swaps White (0) and Black (1).
  if (switchFlash != 0 && c < 2 && alpha >= 250) {
    plat::SetBlend(blendMode, switchFlash);
    plat::DrawRota(x, y, scale, 0, AnimHandle(set, animFrame, c, d), true);
    plat::SetBlend(blendMode, alpha - switchFlash);
    plat::DrawRota(x, y, scale, 0, AnimHandle(set, animFrame, 1 - c, d), true);
    return;
  }
  plat::SetBlend(blendMode, alpha);
  plat::DrawRota(x, y, scale, 0, AnimHandle(set, animFrame, c, d), true);
}

}  // namespace qv
