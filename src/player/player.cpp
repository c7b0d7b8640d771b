/*
 * Advances the ship one frame per Update: move or glide, choose the speed, step the polarity
 * switch, fire, gather touches, then settle a hit. The steps pass results through the object's
 * fields, so their order matters: Collide uses the barrier size PolaritySwitch has just set, and
 * MissCheck turns the hit flag into a lost life or the end of the ship. Init must run first, with
 * the animation table filled, because the hit size comes from it. Other code, such as the Kaihou's
 * aiming, reads the global player directly.
 */
#include "player/player.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/registry.h"
#include "effects/effects.h"
#include "game/game_state.h"
#include "hud/hud_state.h"
#include "input/buttons.h"
#include "items/items.h"
#include "objects/game_math.h"
#include "objects/obj_routines.h"
#include "objects/sweeps.h"
#include "persist/random.h"
#include "platform/gfx.h"
#include "player/pshot.h"
#include "sound/sound.h"

namespace qv {

C_Player player;

namespace {

constexpr double kNormalSpeed = 5.0, kSlowSpeed = 2.0;
constexpr int kBarrierRadius = 35;

// Barrier size by the switch timer before its decrement (index = timer, 1..15).
constexpr std::array<double, 16> kBarrierScale = {1.0, 1.0, 0.85, 0.7, 0.55, 0.4, 0.25, 0.1,
                                                  0, 0, 0.1, 0.25, 0.4, 0.55, 0.7, 0.85};

bool Held(int button) { return player.autoMove == 0 && input.GameHold[button] >= 1; }
// A hold count of 1 marks the first frame of a press, so holding the button does not repeat the
// action.
bool PressedNow(int button) { return player.autoMove == 0 && input.GameHold[button] == 1; }

}  // namespace

void C_Player::Init() {
  uint8_t keptSlowToggle = slowToggle;
  ResetBase();
  x = 400;
  y = 500;
  speed = kNormalSpeed;
  alive = true;
  bodySet = &assets.anims[kAnimPlayer];
  ghostSet = &assets.anims[kAnimOption];
  hitW = bodySet->hitW;
  hitH = bodySet->hitH;
  alpha = 255;
  bright = 255;
  blendMode = plat::kBlendAlpha;
  animCount = 4;
  animStep = 3;
  polarity = kWhite;
  colour = kWhite;
  layer = kLayerPlayer;
  invincible = 0;
  shotDir = -90;
  shotWait = 30;
  switchTo = kNoPolarity;
  switchTimer = 0;
  slowToggle = keptSlowToggle;
  kaihouReq = 0;
  barrierW = kBarrierRadius;
  barrierH = 0;
  barrierAngle = 0;
  barrierScale = 1.0;
  ghostFrame = ghostWait = 0;
  chapterCleared = 0;
  missFree = 0;
  autoMove = 0;
  autoVx = autoVy = 0;
}

// A dead ship skips input and collisions but keeps animating. The result turns false in the very
// Update whose MissCheck ends the ship.
bool C_Player::Update() {
  if (alive) {
    if (autoMove > 0) AutoMove();
    else Move();
    SlowSpeed();
    PolaritySwitch();
    if (!chapterCleared) Fire();
    Collide();
  }
  MissCheck();
  Animate();
  RotateBarrier();
  if (invincible > 0) invincible -= 1;
  AnimateGhosts();
  return alive;
}

// Exact comparison works because speed is only ever assigned one of the two constants.
bool C_Player::MovingSlowly() const { return speed == kSlowSpeed; }

// Of two opposite buttons the later test wins: down over up, right over left. Diagonals are not
// scaled, so at speed 5 both axes move 5.
void C_Player::Move() {
  vx = vy = 0;
  if (Held(kBtnUp)) vy = -speed;
  if (Held(kBtnDown)) vy = speed;
  if (Held(kBtnLeft)) vx = -speed;
  if (Held(kBtnRight)) vx = speed;
  x += vx;
  y += vy;
  x = std::clamp(x, kFieldLeft + 16, kFieldRight - 16);
  y = std::clamp(y, kFieldTop + 16, kFieldBottom - 16);
}

// The count drops before the later steps run, so on the glide's last frame they already see
// autoMove 0 and accept buttons.
void C_Player::AutoMove() {
  autoMove -= 1;
  vx = autoVx;
  vy = autoVy;
  x += vx;
  y += vy;
}

// Runs after Move, so a new speed first moves the ship on the next frame.
void C_Player::SlowSpeed() {
  if (slowToggle == 0) {
    speed = Held(kBtnSlow) ? kSlowSpeed : kNormalSpeed;
  } else if (PressedNow(kBtnSlow)) {
    speed = speed == kSlowSpeed ? kNormalSpeed : kSlowSpeed;
  }
}

// A switch takes 15 frames after the press. Alpha falls 17 a frame, 15 * 17 = 255, and is restored
// at the end; the barrier shrinks to nothing and grows back.
void C_Player::PolaritySwitch() {
  if (switchTimer > 0) {
    alpha -= 17;
    barrierScale = kBarrierScale[size_t(switchTimer)];
    switchTimer -= 1;
    // For the two frames with the timer at 8 and 7 the ship has no polarity; the new one counts
    // from 6.
    if (switchTimer == 8) polarity = kNoPolarity;
    if (switchTimer == 6) polarity = switchTo;
    if (switchTimer == 0) {
      polarity = switchTo;
      switchTo = kNoPolarity;
      alpha = 255;
    }
    barrierW = int(kBarrierRadius * barrierScale);
    barrierH = int(0 * barrierScale);
  } else if (PressedNow(kBtnSwitch)) {
    switchTimer = 15;
    switchTo = polarity == kWhite ? kBlack : kWhite;
    PortraitOnSwitch();
  }
}

void C_Player::Fire() {
  kaihouReq = PressedNow(kBtnKaihou) && game.kaihouGauge >= 30;
  if (switchTimer == 0) {
    // The wait stands still during a switch. A volley sets it to 3, so three frames count down and
    // the next volley leaves on the fourth.
    if (shotWait > 0) {
      shotWait -= 1;
    } else if (Held(kBtnShot) || Held(kBtnBackShot)) {
      shotDir = Held(kBtnShot) ? -90 : 90;
      FireVolley(shotDir, polarity);
      shotWait = 3;
      game.noShot = false;
    }
  }
  if (kaihouReq) {
    // Spends whole units of 30 and keeps the rest: a gauge of 75 gives 2 shots and leaves 15.
    int n = game.kaihouGauge / 30;
    game.kaihouGauge -= 30 * n;
    // Mid-switch, when there is no polarity, the shots take the coming one.
    Kaihou(polarity == kNoPolarity ? switchTo : polarity, n);
    Ripple(10, x, y, 0.2);
    PlaySe(400, kSeRelease);
    game.current.kaihouCount += n;
    game.noShot = false;
  }
}

void C_Player::Collide() {
  if (invincible == 0) {
    if (HitZako(*this, 0, 0)) hit = 1;
    if (HitBosses(*this, 0)) hit = 1;
  }
  HitArea barrier{barrierW, barrierH};
  // The touch tests stand left of the invincible check so that they still run during
  // invincibility; only the hit is dropped.
  if (BulletsTouch(*this, &barrier, false) && invincible == 0) hit = 1;
  if (LasersTouch(*this, &barrier, false) && invincible == 0) hit = 1;
  ItemsTouch();
}

void C_Player::MissCheck() {
  if (hit == 0 || invincible > 0) return;
  invincible = 150;
  hit = 0;
  if (!missFree) {
    if (game.lives != kInfiniteLives) game.lives -= 1;
    game.current.hits += 1;
  }
  // Zero lives still plays on; the hit that takes the count to -1 ends the ship.
  if (game.lives < 0) {
    PlaySe(400, kSeShipDeath);
    alive = false;
    invincible = kForever;
    for (int k = 0; k < 100; ++k) {
      double a1 = RandAngle();
      int r1 = Random(100);
      double a2 = RandAngle();
      int r2 = Random(100);
      double px = x + Cos(a2 * kDegToRad) * r2;
      double py = y + Sin(a1 * kDegToRad) * r1;
      Burst(1, 60, px, py, 400, 3, polarity);
    }
    game.outOfLives = true;  // the flow asks for the game-over scene
    return;
  }
  PlaySe(400, kSeMissVoice);
  if (!missFree && game.current.springCount > 0) {
    SpringBurst(x, y, 10);
    // Truncation makes even a small count shrink: 37 becomes 33, and 1 becomes 0.
    game.current.springCount = std::max(int(game.current.springCount * 0.9), 0);
  }
}

// Once the new polarity is set and until the switch ends, both tests hold, and the steps of +5 and
// -5 cancel.
void C_Player::RotateBarrier() {
  if (switchTo == kBlack || polarity == kWhite) barrierAngle = barrierAngle >= 360 ? 0 : barrierAngle + 5;
  if (switchTo == kWhite || polarity == kBlack) barrierAngle = barrierAngle <= 0 ? barrierAngle + 360 : barrierAngle - 5;
}

// Each of the frames 0 to 4 lasts five updates, a cycle of 25.
void C_Player::AnimateGhosts() {
  ghostWait += 1;
  if (ghostWait > 4) {
    ghostWait = 0;
    ghostFrame = ghostFrame >= 4 ? 0 : ghostFrame + 1;
  }
}

// Screen y grows downwards, so an object straight above the player gets 90.
double AngleToPlayer(const C_ObjBase& obj) { return Atan2(player.y - obj.y, player.x - obj.x) * kRadToDeg; }

}  // namespace qv
