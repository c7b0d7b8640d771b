// The object core: pools and their rotating search, the object list's passes, the shared
// routines, the easing curve and the world hash.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <vector>

#include "objects/ease.h"
#include "objects/obj_list.h"
#include "objects/obj_routines.h"
#include "persist/random.h"
#include "player/pshot.h"
#include "shots/bullet.h"
#include "world/world_hash.h"
#include "world_support.h"

namespace qv {
namespace {

// An object that records its updates and draws and can run a callback in its update.
struct Probe final : C_ObjBase {
  int updates = 0;
  std::vector<int>* drawLog = nullptr;
  int drawId = 0;
  std::function<void()> onUpdate;
  bool Update() override {
    updates += 1;
    if (onUpdate) onUpdate();
    // This is read after the callback, so a callback that clears alive ends the object in that
    // same pass; a false result makes the list drop the entry.
    return alive;
  }
  void Draw() override {
    if (drawLog) drawLog->push_back(drawId);
  }
};

// Init comes before alive, so a probe that has already lived can be started again as a reused pool
// slot would be. Probe does not override Init, so its own counters, log and callback survive the
// restart.
Probe& Live(Probe& p) {
  p.Init();
  p.alive = true;
  return p;
}

using ObjectPool = WorldTest;

TEST_F(ObjectPool, FullPoolAndTheWrappingSearch) {
  FillPool(bulletPool);
  EXPECT_EQ(bulletPool.FindFree(), -1);
  EXPECT_EQ(FireBullet({.kind = kImgBulletS, .x = 400, .y = 300, .angle = 90, .speed = 2, .polarity = kWhite,
                        .grace = 30, .fadeIn = 15}), -1) << "a full pool fires nothing";

  bulletPool.objects[7].alive = false;
  bulletPool.cursor = 1500;
  EXPECT_EQ(bulletPool.FindFree(), 7) << "the search wraps round to the freed slot";
  EXPECT_EQ(bulletPool.cursor, 8);

  bulletPool.objects[900].alive = false;
  bulletPool.cursor = 8;
  EXPECT_EQ(bulletPool.FindFree(), 900) << "slot 7 is behind the cursor";

  bulletPool.objects[0].alive = false;
  bulletPool.cursor = C_Bullet::capacity - 1;
  EXPECT_EQ(bulletPool.FindFree(), 0) << "from the last slot the search wraps to 0";
}

TEST_F(ObjectPool, SlotsAreHandedOutInRotation) {
  int a = FireBullet({.kind = kImgBulletS, .x = 400, .y = 300, .angle = 90, .speed = 2, .polarity = kWhite, .grace = 30,
                      .fadeIn = 15});
  int b = FireBullet({.kind = kImgBulletS, .x = 400, .y = 300, .angle = 90, .speed = 2, .polarity = kWhite, .grace = 30,
                      .fadeIn = 15});
  bulletPool.objects[size_t(a)].alive = false;
  int c = FireBullet({.kind = kImgBulletS, .x = 400, .y = 300, .angle = 90, .speed = 2, .polarity = kWhite, .grace = 30,
                      .fadeIn = 15});
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 2) << "a slot freed just now waits until the cursor comes round";
}

// The search by bitmap and the walk over used slots against the plain walk over every
// slot, through every way a flag is written: set and cleared directly, reset, copied from another object, and whole pools
// copied both ways; the pool's size is no multiple of the bitmap's word.
TEST(PoolBitmap, FindsTheSlotsOfThePlainWalkInTheSameRotation) {
  struct Slot {
    LiveFlag alive;
  };
  constexpr int kSlots = 150;
  using Pool = C_MasterBase<Slot, kSlots>;
  auto plainFindFree = [](const Pool& pool, int& cursor) {
    for (int k = 0; k < kSlots; ++k) {
      int i = (cursor + k) % kSlots;
      if (!pool.objects[size_t(i)].alive) {
        cursor = i + 1 == kSlots ? 0 : i + 1;
        return i;
      }
    }
    return -1;
  };
  Pool pool;
  int cursor = 0;
  uint32_t r = 12345;
  auto next = [&r](uint32_t n) {
    r = r * 1103515245u + 12345u;
    return (r >> 8) % n;
  };
  for (int step = 0; step < 20000; ++step) {
    size_t a = next(kSlots), b = next(kSlots);
    switch (next(10)) {
      case 0:
      case 5: pool.objects[a].alive = false; break;
      case 1: pool.objects[a] = pool.objects[b]; break;
      case 2: pool.objects[a] = Slot{}; break;
      case 3: {
        Pool copy = pool;  // a snapshot taken and put back
        copy.objects[a].alive = !copy.objects[a].alive;
        EXPECT_NE(bool(copy.objects[a].alive), bool(pool.objects[a].alive)) << "the copy has slots of its own";
        pool = copy;
        break;
      }
      case 4: pool.cursor = cursor = int(a); break;
      default: {  // 6..9
        std::vector<const Slot*> used, walked;
        pool.ForEachUsed([&](const Slot& slot) { used.push_back(&slot); });
        for (const Slot& slot : pool.objects)
          if (slot.alive) walked.push_back(&slot);
        ASSERT_EQ(used, walked) << "step " << step;
        int want = plainFindFree(pool, cursor);
        ASSERT_EQ(pool.FindFree(), want) << "step " << step;
        ASSERT_EQ(pool.cursor, cursor) << "step " << step;
        if (want >= 0) pool.objects[size_t(want)].alive = true;
      }
    }
  }
}

using ObjectList = WorldTest;

TEST_F(ObjectList, ObjectsAppendedDuringAPassAreUpdatedInIt) {
  Probe early, late, child1, child2;
  Live(early).onUpdate = [&] {
    // This lengthens the list while it is being walked, so the pass has to go by the current
    // length: early, late grows to early, late, child1, child2.
    if (early.updates == 1) ObjList_Push(&Live(child1));
  };
  Live(late).onUpdate = [&] {
    if (late.updates == 1) ObjList_Push(&Live(child2));
  };
  ObjList_Push(&early);
  ObjList_Push(&late);
  ObjList_Update();
  EXPECT_EQ(child1.updates, 1) << "made by an object earlier in the list";
  EXPECT_EQ(child2.updates, 1) << "made by the last object: appended behind it";
  EXPECT_EQ(ObjList_Count(), 4);
}

TEST_F(ObjectList, FinishedObjectsLeaveAndTheRestKeepTheirOrder) {
  std::vector<int> order;
  Probe p[4];
  for (int i = 0; i < 4; ++i) {
    Live(p[i]).drawLog = &order;
    p[i].drawId = i;
    ObjList_Push(&p[i]);
  }
  // Two neighbours finish together, which would expose a removal that skips the entry after a
  // removed one. They still get one Update, whose false result takes them out.
  p[1].alive = false;
  p[2].alive = false;
  ObjList_Update();
  ASSERT_EQ(ObjList_Count(), 2);
  ObjList_Draw();
  EXPECT_EQ(order, (std::vector<int>{0, 3}));
  ObjList_Update();
  EXPECT_EQ(p[1].updates, 1) << "a removed entry is not updated again";
}

// A slot killed by another object and reused before its old entry is reached: the list
// then has two entries for one object, and only the newer one may stand for it.
TEST_F(ObjectList, AReusedSlotIsNeverUpdatedOrDrawnTwice) {
  std::vector<int> drawn;
  Probe killer, slot, tail;
  Live(killer).onUpdate = [&] {
    if (killer.updates != 1) return;
    slot.alive = false;  // killed from outside: its entry is still ahead of the walk
    Live(slot);          // and reused by a creation in the same pass
    slot.drawLog = &drawn;
    // The list now reads killer, slot, tail, slot. The walk must pass over the second entry and
    // run the fourth, which leaves killer, tail, slot: three entries.
    ObjList_Push(&slot);
  };
  Live(slot);
  Live(tail);
  ObjList_Push(&killer);
  ObjList_Push(&slot);
  ObjList_Push(&tail);

  ObjList_Update();
  EXPECT_EQ(slot.updates, 1) << "the old entry is dropped unseen; the new one runs once";
  ObjList_Update();
  EXPECT_EQ(slot.updates, 2);
  EXPECT_EQ(ObjList_Count(), 3);
  ObjList_Draw();
  EXPECT_EQ(drawn.size(), 1u);

  // Listing an object again while its first entry is live has the same effect.
  ObjList_Push(&tail);
  int before = tail.updates;
  ObjList_Update();
  EXPECT_EQ(tail.updates, before + 1);
}

TEST_F(ObjectList, DrawsByLayerThenInCreationOrder) {
  std::vector<int> order;
  Probe p[5];
  // Two probes share layer 9 to show the order within a layer, and 14 and -1 lie just outside
  // either end of the drawn range.
  const int layers[5] = {9, 3, 9, 14, -1};
  for (int i = 0; i < 5; ++i) {
    Live(p[i]).layer = layers[i];
    p[i].drawLog = &order;
    p[i].drawId = i;
    ObjList_Push(&p[i]);
  }
  ObjList_Update();
  ObjList_Draw();
  EXPECT_EQ(order, (std::vector<int>{1, 0, 2})) << "layers outside 0..13 are updated but never drawn";
  EXPECT_EQ(p[3].updates, 1);
}

TEST_F(ObjectList, ClearInitialisesEveryEntryAndFreesTheSlots) {
  int s = CreatePShot(kWhite, 1, 1, 400, 300, -90, 30, 1.0);
  int b = FireBullet({.kind = kImgBulletS, .x = 400, .y = 300, .angle = 90, .speed = 2, .polarity = kBlack, .grace = 30,
                      .fadeIn = 15});
  ObjList_Clear();
  EXPECT_EQ(ObjList_Count(), 0);
  EXPECT_FALSE(pshotPool.IsUsed(s));
  EXPECT_FALSE(bulletPool.IsUsed(b));
  EXPECT_EQ(bulletPool.objects[size_t(b)].polarity, kNoPolarity);
}

using ObjectRoutines = WorldTest;

TEST_F(ObjectRoutines, SetupObjPlacesTheObject) {
  C_PShotObj s;
  SetupObj(s, 2, kBlack, 7, 200, 2, 300, 400, 90, 20, 0.75);
  EXPECT_TRUE(s.alive);
  EXPECT_EQ(s.index, 7);
  // In floating point the cosine of 90 degrees is a tiny number and not exactly 0, so the expected
  // value is computed instead of being written as 0.
  EXPECT_DOUBLE_EQ(s.vx, std::cos(90 * kDegToRad) * 20);
  EXPECT_DOUBLE_EQ(s.vy, std::sin(90 * kDegToRad) * 20);
  EXPECT_EQ(s.colour, kBlack);
  EXPECT_EQ(s.bright, 255);
  EXPECT_EQ(s.hitW, 12) << "trunc(16 x 0.75)";
  EXPECT_EQ(s.hitH, 0);
}

TEST_F(ObjectRoutines, OffFieldMarginIsTheHitWidthTimesK) {
  C_BulletObj b;
  b.hitW = 7;
  struct Case {
    double x, y;
    bool off;
  };
  // The margin is 7 x 2 = 14, so the field edges behind these numbers are x 190 and 610, y 20 and
  // 580. A bullet exactly on the widened edge still counts as on the field; a tenth beyond it is
  // off.
  const Case cases[] = {{176, 300, false}, {175.9, 300, true}, {624, 300, false}, {624.1, 300, true},
                        {400, 6, false},   {400, 5.9, true},   {400, 594, false}, {400, 594.1, true}};
  for (const Case& c : cases) {
    b.x = c.x;
    b.y = c.y;
    EXPECT_EQ(IsOffField(b, 2), c.off) << c.x << ", " << c.y;
  }
}

TEST_F(ObjectRoutines, RandRealRangeAndDegenerateCase) {
  SeedRandom(5);
  EXPECT_EQ(RandReal(1, 1), 0) << "not 1: nothing is drawn unless a < b";
  EXPECT_EQ(RandReal(2, 1), 0);
  for (int i = 0; i < 200; ++i) {
    double r = RandReal(-1.5, 2.5);
    EXPECT_GE(r, -1.5);
    EXPECT_LE(r, 2.5);
    EXPECT_NEAR(r * 100, std::round(r * 100), 1e-9) << "steps of 0.01";
  }
}

TEST_F(ObjectRoutines, AnimateHoldsEachFrameStepPlusOneTicks) {
  C_BulletObj b;
  b.animCount = 3;
  b.animStep = 1;
  std::vector<int> frames;
  std::vector<bool> wraps;
  for (int i = 0; i < 6; ++i) {
    wraps.push_back(b.Animate());
    frames.push_back(b.animFrame);
  }
  // The frame is noted after each call. The second call already moves on to 1, then frames 1 and 2
  // stand for two calls, and the sixth call returns to 0 and is the one that reports the wrap.
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 1, 2, 2, 0}));
  EXPECT_EQ(wraps, (std::vector<bool>{false, false, false, false, false, true}));
  b.animCount = 0;
  EXPECT_FALSE(b.Animate());
}

TEST(Ease, EndsAndSelectors) {
  for (int s = 0; s <= 10; ++s) {
    for (int e = 0; e <= 10; ++e) {
      EXPECT_NEAR(Ease(s, 0, 60, e), 0, 1e-12) << s << "," << e;
      EXPECT_NEAR(Ease(s, 60, 60, e), 1, 1e-12) << s << "," << e;
      EXPECT_NEAR(Ease(s, 90, 60, e), 1, 1e-12) << "elapsed beyond total is clamped";
    }
  }
  for (double t : {0.1, 0.25, 0.5, 0.8}) {
    EXPECT_NEAR(Ease(5, t * 100, 100, 5), t, 2e-7) << "(5, 5) is linear (single-precision thirds)";
    EXPECT_NEAR(Ease(8, t * 100, 100, 2), 1 - std::pow(1 - t, 7), 1e-12) << "the default: fast start, soft stop";
    // The selector is not the exponent: 7 stands for a power of 5 here and 8 for a power of 7
    // above, while EaseOut below takes the exponent itself. At t = 0.5 this gives 0.03125.
    EXPECT_NEAR(Ease(1, t * 100, 100, 7), std::pow(t, 5), 1e-12) << "0..4 with 6..10 gives t^n";
    EXPECT_NEAR(EaseOut(9, t), 1 - std::pow(1 - t, 9), 1e-12);
  }
}

// The curve keeps its last answer per degree: asked in any order, again and again, with
// points that differ only in the last bit or the sign of zero, each answer has the bits it
// had when first worked out.
TEST(Ease, KeptAnswersHaveTheBitsOfTheirFirstWorking) {
  struct Point {
    double p1, p2;
    int n;
    double t;
  };
  std::vector<Point> points;
  for (int n : {3, 5, 7, 9, 11})
    for (double t : {0.0, -0.0, 0.3, std::nextafter(0.3, 1.0), 0.75, 1.0}) points.push_back({1, 1, n, t});
  points.push_back({0.0, 1, 7, 0.5});
  points.push_back({-0.0, 1, 7, 0.5});
  points.push_back({double(0.333333f), double(0.6666667f), 3, 0.5});
  std::vector<uint64_t> first;
  for (const Point& p : points) {
    EaseBezier(0.5, 0.5, p.n, 0.125);  // another point of the degree first: worked out afresh
    first.push_back(std::bit_cast<uint64_t>(EaseBezier(p.p1, p.p2, p.n, p.t)));
  }
  uint32_t r = 7;
  for (int k = 0; k < 2000; ++k) {
    r = r * 1103515245u + 12345u;
    size_t i = (r >> 8) % points.size();
    const Point& p = points[i];
    ASSERT_EQ(std::bit_cast<uint64_t>(EaseBezier(p.p1, p.p2, p.n, p.t)), first[i]) << "point " << i;
  }
}

using WorldHashing = WorldTest;

TEST_F(WorldHashing, FollowsStateAndListOrder) {
  uint64_t empty = WorldHash();
  FireBullet({.kind = kImgBulletS, .x = 400, .y = 300, .angle = 90, .speed = 2, .polarity = kWhite, .grace = 30,
              .fadeIn = 15});
  FireBullet({.kind = kImgBulletM, .x = 300, .y = 300, .angle = 90, .speed = 2, .polarity = kBlack, .grace = 30,
              .fadeIn = 15});
  uint64_t two = WorldHash();
  EXPECT_NE(two, empty);
  EXPECT_EQ(WorldHash(), two) << "reading changes nothing";
  bulletPool.objects[1].x += 1e-9;
  EXPECT_NE(WorldHash(), two) << "every bit of a position counts";
  bulletPool.objects[1].x -= 1e-9;
  EXPECT_EQ(WorldHash(), two);
  std::swap(ObjList.entries[0], ObjList.entries[1]);
  EXPECT_NE(WorldHash(), two) << "the update order is part of the world";
  std::swap(ObjList.entries[0], ObjList.entries[1]);
  game.kaihouGauge += 3;
  EXPECT_NE(WorldHash(), two);
}

}  // namespace
}  // namespace qv
