// The Kaihou: n homing shots shared out over the nearest targets, fanned to the left and
// right of the player by two angle tables.
#include <array>

#include "bosses/boss_pool.h"
#include "enemies/zako.h"
#include "objects/hit_test.h"
#include "platform/gfx.h"
#include "player/player.h"
#include "player/pshot.h"

namespace qv {

namespace {

constexpr double kKaihouSpeed = 20, kKaihouScale = 0.75;
constexpr int kKaihouDamage = 10, kKaihouGrace = 60;
// A target this close to the player is struck where it is.
constexpr HitArea kCloseArea{35, 0};

// Directions by the count of shots still to go on that side (index 1..6).
constexpr std::array<double, 7> kLeft = {0, 150, 210, 160, 200, 170, 190};
constexpr std::array<double, 7> kRight = {0, 30, -30, 20, -20, 10, -10};

void ArmKaihouShot(int slot, C_ZakoObj* target) {
  if (slot < 0) return;
  C_PShotObj& shot = pshotPool.objects[size_t(slot)];
  shot.damage = kKaihouDamage;
  shot.target = ZakoRef::To(target);
  shot.grace = kKaihouGrace;
  shot.motion = PShotMotion::Homing;
  shot.drawRoutine = PShotDraw::Shot;
}

int FireFromPlayer(int polarity, double angle) {
  return CreatePShot(polarity, kImgKaihouShot, plat::kBlendAdd, player.x, player.y, angle, kKaihouSpeed, kKaihouScale);
}

// Shots per target, nearest first: each shot takes 10 (same polarity) or 20 off an estimate
// of the target's hit points; the next target comes once the estimate is spent. Shots left
// over when the list runs out go round the targets again from the nearest.
std::array<int, TargetList::kMax> ShareKaihou(const TargetList& list, int polarity, int n) {
  std::array<int, TargetList::kMax> share{};
  int k = 0, estimate = list.entries[0].target->hp;
  int shot = 0;
  for (; shot < n && k < list.count; ++shot) {
    const C_ZakoObj* t = list.entries[size_t(k)].target;
    share[size_t(k)] += 1;
    estimate -= t->polarity == polarity ? 10 : 20;
    if (estimate <= 0 && ++k < list.count) estimate = list.entries[size_t(k)].target->hp;
  }
  for (int rest = 0; shot < n; ++shot, ++rest) share[size_t(rest % list.count)] += 1;
  return share;
}

void KaihouWithoutTargets(int polarity, int n, int c) {
  int fired = 0;
  for (int i = c; i >= 1 && fired < n; --i, ++fired) ArmKaihouShot(FireFromPlayer(polarity, kLeft[size_t(i)]), nullptr);
  for (int i = c; i >= 1 && fired < n; --i, ++fired) ArmKaihouShot(FireFromPlayer(polarity, kRight[size_t(i)]), nullptr);
}

}  // namespace

void Kaihou(int polarity, int n) {
  TargetList list;
  zakoPool.CollectTargets(player, list);
  bossPool.CollectBossTargets(player, list);
  int c = (n + 1) / 2;
  if (list.count == 0) {
    KaihouWithoutTargets(polarity, n, c);
    return;
  }
  std::array<int, TargetList::kMax> share = ShareKaihou(list, polarity, n);
  int left = c, right = c;
  for (int k = 0; k < list.count; ++k) {
    C_ZakoObj* t = list.entries[size_t(k)].target;
    bool onLeft = player.x > t->x;
    for (int s = 0; s < share[size_t(k)]; ++s) {
      if (HitTest(t->x, t->y, AreaOf(*t), player.x, player.y, kCloseArea)) {
        // Invisible and still: it strikes on its next update.
        int slot = CreatePShot(polarity, kImgKaihouShot, plat::kBlendAdd, t->x, t->y, 0, kKaihouSpeed, kKaihouScale);
        if (slot >= 0) {
          C_PShotObj& shot = pshotPool.objects[size_t(slot)];
          shot.vx = shot.vy = 0;
          shot.alpha = 0;
        }
        ArmKaihouShot(slot, t);
        if (onLeft && left > 0) {
          left -= 1;
        } else {
          right -= 1;
        }
      } else if ((onLeft && left != 0) || right <= 0) {
        ArmKaihouShot(FireFromPlayer(polarity, kLeft[size_t(left)]), t);
        left -= 1;
      } else {
        ArmKaihouShot(FireFromPlayer(polarity, kRight[size_t(right)]), t);
        right -= 1;
      }
    }
  }
}

}  // namespace qv
