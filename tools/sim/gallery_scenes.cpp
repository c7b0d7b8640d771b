#include "gallery_scenes.h"

#include <cmath>
#include <memory>

#include "bosses/boss_pool.h"
#include "enemies/zako.h"
#include "enemies/zako_support.h"
#include "objects/game_math.h"
#include "objects/obj_list.h"
#include "objects/obj_routines.h"

namespace qv::sim {

namespace {

constexpr int kW = kWhite, kB = kBlack;
constexpr double kBossX = 400, kBossY = 120;
constexpr int kBossSet = kAnimPelma;  // a boss's look for the stand-in

GallerySpawn S(int kind, int polarity, double x, double y, double speed, double angle, int grace = 600,
               int param = 0, double value = 0) {
  GallerySpawn s;
  s.kind = kind;
  s.polarity = polarity;
  s.x = x;
  s.y = y;
  s.speed = speed;
  s.angle = angle;
  s.grace = grace;
  s.param = param;
  s.value = value;
  return s;
}

// A spawn of another routine (the leader a routine needs is one of its own family).
GallerySpawn Via(int routine, GallerySpawn s) {
  s.routine = routine;
  return s;
}

GalleryScene Scene(int routine, std::vector<GallerySpawn> spawns, GalleryLead lead = GalleryLead::None) {
  GalleryScene g;
  g.routine = routine;
  g.lead = lead;
  g.spawns = std::move(spawns);
  return g;
}

GalleryScene BossScene(int routine, std::vector<GallerySpawn> spawns, double turn = 0, int bossRoutine = 0) {
  GalleryScene g = Scene(routine, std::move(spawns), GalleryLead::Boss);
  g.bossTurn = turn;
  g.bossRoutine = bossRoutine;
  return g;
}

// n spawns of one kind round a centre, alternating colour.
std::vector<GallerySpawn> Ring(int n, int kind, double x, double y, double speed, int grace, int param = 0,
                               double value = 0) {
  std::vector<GallerySpawn> out;
  for (int i = 0; i < n; ++i) out.push_back(S(kind, i % 2, x, y, speed, i * 360.0 / n, grace, param, value));
  return out;
}

// Members flying to the posts of a 4 x 2 grid (spawn speed and angle are the post).
std::vector<GallerySpawn> Grid() {
  std::vector<GallerySpawn> out;
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col) out.push_back(S(kAnimOnmyou, (row + col) % 2, kBossX, kBossY, 250.0 + col * 100, 180.0 + row * 100, 9999));
  return out;
}

std::vector<GalleryScene> Build() {
  using L = GalleryLead;
  std::vector<GalleryScene> s;
  s.push_back(Scene(0, {S(kAnimYousei, kW, 400, -30, 1.5, 90, 600, 1), S(kAnimYousei, kB, 300, -30, 1.5, 90, 600, 1, 0.5),
                        S(kAnimYousei, kW, 500, -30, 1.5, 90, 600, 1)}));
  s.push_back(Scene(1, {S(kAnimKedama, kW, 250, -30, 2, 90, 600, 60), S(kAnimKedama, kB, 550, -30, 2, 90, 600, 60),
                        S(kAnimKedama, kW, 300, -70, 2, 90, 600, 60)}));
  s.push_back(Scene(2, {S(kAnimYousei, kW, 400, 300, 6, 250, 300), S(kAnimYousei, kB, 400, 300, 6, 290, 300)}));
  s.push_back(Scene(3, {S(kAnimYousei, kW, 400, 300, 2, 0, 300), S(kAnimYousei, kB, 400, 300, 2, 180, 300)}));
  s.push_back(Scene(4, {S(kAnimYousei, kW, 400, -30, 1, 90, 600, 1), S(kAnimNone, kW, 340, -30, 1, 90), S(kAnimNone, kB, 460, -30, 1, 90),
                        S(kAnimNone, kB, 370, -70, 1, 90), S(kAnimNone, kW, 430, -70, 1, 90)},
                    L::First));
  s.push_back(Scene(5, Ring(3, kAnimYousei, 400, 300, 1.5, 300)));
  s.push_back(Scene(6, {S(kAnimYousei2, kW, 400, 120, 0.5, 90, 400)}));
  s.push_back(Scene(7, Ring(5, kAnimKedama, 400, 150, 60, 600), L::Zako));
  s.push_back(Scene(8, {S(kAnimYousei2, kB, 400, -30, 1.5, 90, 360, 1, 6)}));
  s.push_back(Scene(9, {S(kAnimOnmyou, kW, 400, -30, 2, 90, 400)}));
  s.push_back(Scene(11, {S(kAnimOnmyou, kW, 250, -30, 0, 70, 400), S(kAnimOnmyou, kB, 550, -30, 0, 110, 400, 1)}));
  s.push_back(Scene(12, {S(kAnimYousei, kW, 400, 300, 0, 230, 150), S(kAnimYousei, kB, 400, 300, 0, 310, 150)}));
  GalleryScene posts = BossScene(13, {});
  for (int i = 0; i < 6; ++i) posts.spawns.push_back(S(kAnimNone, i % 2, kBossX, kBossY, 0, 90, 9999, i));
  s.push_back(posts);
  s.push_back(Scene(15, Ring(8, kAnimKedama, 400, 200, 1, 150, 2, 2)));
  s.push_back(BossScene(16, Ring(8, kAnimNone, kBossX, kBossY, 3, 9999)));
  GalleryScene falling = BossScene(17, {});
  for (int i = 0; i < 6; ++i) falling.spawns.push_back(S(kAnimNone, i % 2, kBossX, kBossY, 2.5, -150 + 24.0 * i, 9999, 12, 3));
  s.push_back(falling);
  s.push_back(BossScene(18, {S(kAnimNone, kW, 300, 100, 0, 90, 9999), S(kAnimNone, kB, 400, 60, 0, 90, 9999), S(kAnimNone, kW, 500, 100, 0, 90, 9999)}));
  s.push_back(Scene(20, {S(kAnimKedama, kW, 300, -30, 1.5, 80), S(kAnimKedama, kB, 500, -30, 1.5, 100)}));
  s.push_back(Scene(21, {S(kAnimYousei, kW, 400, 300, 5, 300, 400), S(kAnimYousei, kB, 400, 300, 5, 240, 400)}));
  s.push_back(Scene(22, {S(kAnimKedama, kW, 300, -30, 2, 90), S(kAnimKedama, kB, 500, -30, 2, 90), S(kAnimKedama, kW, 400, -70, 2, 90)}));
  s.push_back(Scene(23, {S(kAnimYousei2, kW, 400, -30, 2, 90, 400)}));
  s.push_back(Scene(24, {S(kAnimTree, kW, 300, -60, 1, 90), S(kAnimTree2, kW, 500, -100, 1, 90)}));
  s.push_back(Scene(25, {S(kAnimYousei, kW, 300, -30, 1, 90), S(kAnimYousei, kB, 500, -30, 1, 90)}));
  s.push_back(Scene(26, {S(kAnimYousei, kW, 300, -30, 2, 90, 600, 0, 30), S(kAnimYousei, kB, 500, -30, 2, 90, 600, 0, 150)}));
  s.push_back(Scene(27, {S(kAnimOnmyou, kW, 300, 120, 0, 90), S(kAnimOnmyou, kB, 500, 120, 0, 90)}));
  s.push_back(Scene(28, {S(kAnimOnmyou, kW, 300, 120, 0, 60), S(kAnimOnmyou, kB, 500, 120, 0, 120)}));
  s.push_back(Scene(29, {S(kAnimKedama, kW, 300, -30, 1, 90), S(kAnimKedama, kB, 500, -30, 1, 90)}));
  s.push_back(Scene(30, Ring(4, kAnimNone, 400, 150, 2, 600, 0, 70), L::Zako));
  s.push_back(Scene(31, {S(kAnimYousei2, kW, 400, 150, 0, 90, 600)}));
  s.push_back(Scene(32, {Via(31, S(kAnimYousei2, kB, 400, 150, 0, 90, 600))}));
  s.push_back(Scene(33, {S(kAnimYousei, kW, 300, -30, 1, 90), S(kAnimYousei, kB, 500, -30, 1, 90)}));
  s.push_back(Scene(34, {S(kAnimYousei, kW, 300, 60, 0, 90), S(kAnimYousei, kB, 500, 60, 0, 90)}));
  s.push_back(Scene(35, {S(kAnimOnmyou, kW, 300, 120, 0, 60), S(kAnimOnmyou, kB, 500, 120, 0, 120)}));
  s.push_back(BossScene(36, {S(kAnimDoll, kW, kBossX, kBossY, 325, 90, 300, 0, 0), S(kAnimDoll, kB, kBossX, kBossY, 400, 90, 300, 0, 1),
                             S(kAnimDoll, kW, kBossX, kBossY, 475, 90, 300, 0, 2)}));
  GalleryScene spell = BossScene(38, {});
  for (int i = 0; i < 6; ++i) spell.spawns.push_back(S(kAnimDoll, i % 2, kBossX, kBossY, 0, 0, 9999, i));
  s.push_back(spell);
  GalleryScene bonus = BossScene(39, {});
  for (int i = 0; i < 5; ++i) {
    double a = i * 72.0 * kDegToRad;
    bonus.spawns.push_back(S(kAnimDoll, i % 2, kBossX + 40 * qv::Cos(a), kBossY + 40 * qv::Sin(a), 0, 0, 9999, i, 1.5));
  }
  s.push_back(bonus);
  s.push_back(Scene(40, {S(kAnimOnmyou, kB, 200, -30, 1.5, 70), S(kAnimOnmyou, kW, 600, -30, 1.5, 110)}));
  s.push_back(Scene(41, {S(kAnimYousei, kW, 400, -30, 3, 90, 240), S(kAnimNone, kW, 400, -30, 0, 90, 600, 1)}, L::First));
  s.push_back(Scene(42, {S(kAnimYousei2, kW, 300, -30, 3, 90, 400, 0), S(kAnimYousei2, kB, 500, -30, 3, 90, 400, 1)}));
  s.push_back(Scene(43, {S(kAnimKedama, kW, 250, -30, 4, 90), S(kAnimKedama, kB, 550, -70, 4, 90)}));
  s.push_back(Scene(44, {S(kAnimYousei2, kW, 300, -30, 3, 90, 400, 0), S(kAnimYousei2, kB, 500, -30, 3, 90, 400, 3)}));
  s.push_back(Scene(45, {S(kAnimOnmyou, kW, 400, 60, 0, 90, 300, 1), S(kAnimNone, kB, 340, 60, 0, 90, 300), S(kAnimNone, kB, 460, 60, 0, 90, 300)},
                    L::First));
  GalleryScene qvd = Scene(46, {S(kAnimQvd, kW, 400, -30, 4, 90, 1200)});
  qvd.frames = 600;
  s.push_back(qvd);
  s.push_back(Scene(47, {S(kAnimYousei, kW, 300, 150, 2, 90, 60), S(kAnimYousei, kB, 500, 150, 2, 90, 60)}));
  s.push_back(Scene(48, {S(kAnimYousei, kW, 300, -30, 2, 90), S(kAnimYousei, kB, 500, -30, 2, 90)}));
  s.push_back(Scene(49, {S(kAnimOnmyou, kW, 400, 150, 0, 0, 300, 0, 7)}));
  s.push_back(Scene(50, {S(kAnimYousei, kW, 300, -30, 0, 90, 15, 1, 300), S(kAnimYousei, kB, 500, -30, 0, 90, 15, 0, 500)}));
  s.push_back(Scene(51, {S(kAnimOnmyou, kW, 250, 200, 0, 0, 400), S(kAnimOnmyou, kB, 550, 200, 0, 0, 400)}));
  GalleryScene fenrik = Scene(53, {S(kAnimFenrik, kB, 400, -30, 4, 90, 1200)});
  fenrik.frames = 600;
  s.push_back(fenrik);
  s.push_back(Scene(60, {S(kAnimYousei, kW, 300, 100, 0.3, 90), S(kAnimYousei, kB, 500, 100, 0.3, 90, 600, 1)}));
  GalleryScene cameo = Scene(61, {S(kAnimTobri, kW, 400, 300, 0, 90, 600, 0), S(kAnimGessa, kW, 300, 250, 0, 90, 600, 1),
                                  S(kAnimWendle, kW, 500, 250, 0, 90, 600, 2)});
  cameo.frames = 540;
  s.push_back(cameo);
  s.push_back(BossScene(62, Ring(3, kAnimOnmyou, kBossX, kBossY, 0, 9999), 0.5));
  s.push_back(BossScene(63, {S(kAnimOnmyou, kW, kBossX, kBossY, 300, 150, 600, 0, 999), S(kAnimOnmyou, kB, kBossX, kBossY, 500, 150, 600, 0, 90)}));
  s.push_back(BossScene(64, Ring(4, kAnimOnmyou, kBossX, kBossY, 0, 800), 0.5));
  s.push_back(Scene(65, {S(kAnimOnmyou, kW, 300, -30, 0, 90, 300, 150), S(kAnimOnmyou, kB, 500, -30, 0, 90, 300, 200)}));
  s.push_back(BossScene(67, {S(kAnimOrrery, kW, kBossX, kBossY, 0, 90, 9999)}));
  s.push_back(BossScene(68, {S(kAnimOnmyou, kW, kBossX, kBossY, 400, 200, 9999)}));
  s.push_back(BossScene(69, Grid()));
  s.push_back(BossScene(70, Grid()));
  s.push_back(BossScene(71, {S(kAnimOnmyou, kW, 300, 150, 0, 90, 9999), S(kAnimOnmyou, kB, 500, 150, 0, 90, 9999)}, 0, 1));
  s.push_back(Scene(72, {S(kAnimPhantom, kW, 300, -30, 0, 90, 300), S(kAnimPhantom, kB, 400, -30, 0, 90, 300), S(kAnimPhantom, kW, 500, -30, 0, 90, 300)}));
  s.push_back(Scene(73, {S(kAnimPhantom, kW, 300, -30, 1.5, 90), S(kAnimPhantom, kB, 500, -30, 1.5, 90)}));
  s.push_back(Scene(74, {S(kAnimPhantom, kW, 300, -30, 0, 90, 300), S(kAnimPhantom, kB, 400, -30, 0, 90, 300), S(kAnimPhantom, kW, 500, -30, 0, 90, 300)}));
  s.push_back(Scene(75, {S(kAnimPhantom, kW, 200, -30, 2, 999, 300), S(kAnimPhantom, kB, 600, -30, 2, 999, 300)}));
  s.push_back(Scene(76, {S(kAnimPhantom, kW, 400, -30, 300, 200, 300), S(kAnimPhantom, kB, 400, -30, 500, 200, 300)}));
  s.push_back(Scene(77, {S(kAnimPibb, kW, 400, 300, 0, 0), S(kAnimLorn, kB, 400, 300, 0, 180)}));
  s.push_back(Scene(78, {S(kAnimOnmyou, kW, 300, 100, 0, 0, 9999, 0), S(kAnimOnmyou, kB, 500, 100, 0, 0, 9999, 2)}));
  GalleryScene leaves = Scene(80, {});
  for (int i = 0; i < 5; ++i) leaves.spawns.push_back(S(kAnimSakuraLeaf, i % 2, 200 + 100.0 * i, -30, 1.5, 90));
  s.push_back(leaves);
  s.push_back(Scene(81, {S(kAnimSakuraCore, kW, 400, -30, 1.5, 90)}));
  s.push_back(Scene(82, {Via(81, S(kAnimSakuraCore, kW, 400, -30, 1.5, 90)), Via(81, S(kAnimSakuraCore, kB, 300, -30, 2, 60, 600, 0, 0.5))}));
  s.push_back(Scene(83, {S(kAnimSakuraCore, kW, 400, -30, 0, 90)}));
  s.push_back(Scene(84, {S(kAnimSakuraCore, kW, 400, 300, 1.5, 0), S(kAnimSakuraCore, kB, 400, 300, 1.5, 180)}));
  s.push_back(Scene(85, {Via(84, S(kAnimSakuraCore, kW, 400, 300, 1.5, 0))}));
  s.push_back(Scene(86, {S(kAnimSakuraCoreL, kW, 400, -30, 0, 90, 600, 0, 2)}));
  s.push_back(Scene(87, {Via(86, S(kAnimSakuraCoreL, kB, 400, -30, 0, 90, 600, 0, -2))}));
  s.push_back(BossScene(90, {S(kAnimNone, kW, kBossX, kBossY, 250, 100, 9999, 0, 60), S(kAnimNone, kB, kBossX, kBossY, 550, 100, 9999, 0, 120)},
                        0, 2));
  return s;
}

// A boss that only stands there: its followers read its routine number, its attack choice
// and its direction; it cannot be hurt or touched.
class StandInBoss final : public C_BossObj {
 public:
  explicit StandInBoss(double turn) : turn_(turn) {}
  void Routine(int) override { workReal = turn_ == 0 ? AngleToPlayer(*this) : workReal + turn_; }

 private:
  double turn_;
};

C_ZakoObj* PlaceBoss(const GalleryScene& scene) {
  C_BossObj* boss = bossPool.Place(0, std::make_unique<StandInBoss>(scene.bossTurn));
  SetupObj(*boss, 0, kWhite, 0, 255, 1, kBossX, kBossY, 0, 0, 1.0);
  const AnimSet& set = assets.anims[kBossSet];
  boss->animSet = &set;
  boss->animCount = set.anims[0].second;
  boss->animStep = 6;
  boss->hp = 100000;
  boss->invincible = 99999;
  boss->noContact = true;
  boss->layer = 4;
  boss->routineNo = scene.bossRoutine;
  boss->moveParam = scene.bossChoice;
  ObjList_Push(boss);
  return boss;
}

C_ZakoObj* PlaceLeader(const GalleryScene& scene) {
  if (scene.lead == GalleryLead::Boss) return PlaceBoss(scene);
  if (scene.lead != GalleryLead::Zako) return nullptr;
  constexpr int kStill = 10;  // a number without a routine: it only stands there
  C_ZakoObj* e = ZakoAt(SpawnZako(0, kStill, kAnimYousei2, kWhite, 9999, 0, 400, 150, 0, 90, 0));
  if (e) e->noContact = false;
  return e;
}

}  // namespace

const std::vector<GalleryScene>& GalleryScenes() {
  static const std::vector<GalleryScene> scenes = Build();
  return scenes;
}

void StageScene(const GalleryScene& scene) {
  C_ZakoObj* leader = PlaceLeader(scene);
  for (const GallerySpawn& sp : scene.spawns) {
    int routine = sp.routine >= 0 ? sp.routine : scene.routine;
    int slot = SpawnZako(0, routine, sp.kind, sp.polarity, sp.grace, sp.param, sp.x, sp.y, sp.speed, sp.angle,
                         sp.value);
    if (scene.lead == GalleryLead::First && !leader) {
      leader = ZakoAt(slot);
      continue;
    }
    if (leader) LinkToLeader(slot, leader);
  }
}

}  // namespace qv::sim
