#include "gallery_scenes.h"

#include <cmath>
#include <memory>

#include "bosses/boss_pool.h"
#include "enemies/zako.h"
#include "enemies/zako_support.h"
#include "objects/game_math.h"
#include "objects/obj_list.h"
#include "objects/obj_routines.h"
#include "player/player.h"

namespace qv::sim {

namespace {

// Ring, Grid and the loops in Build pass i % 2 or the like as the colour instead, so they rely on
// the two colours being 0 and 1.
constexpr int kW = kWhite, kB = kBlack;
// PlaceBoss and the spawn lists share this point, so followers listed at it start exactly on the
// boss.
constexpr double kBossX = 400, kBossY = 120;
constexpr int kBossSet = kAnimPelma;  // a boss's look for the stand-in

// The numbers go on to SpawnZako as they are, and what speed, angle, param and value mean is up to
// the routine: Grid, for one, gives a post in speed and angle. The routine field is not set here;
// StageScene reads a negative one as the scene's own routine.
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
  // StageScene then spawns this routine in place of the scene's, so the routine the cell is
  // labelled with appears only if the spawned one brings it into play.
  s.routine = routine;
  return s;
}

// The run length stays at the struct's default; a scene that needs another sets frames itself
// before it is pushed, as the mid-boss scenes do.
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
  // All n start on the same point and differ in angle and colour. With n = 5 the angles are 0, 72,
  // 144, 216 and 288 and the colours 0, 1, 0, 1, 0, so for an odd n the first and last, which are
  // neighbours, share a colour.
  std::vector<GallerySpawn> out;
  for (int i = 0; i < n; ++i) out.push_back(S(kind, i % 2, x, y, speed, i * 360.0 / n, grace, param, value));
  return out;
}

// Members flying to the posts of a 4 x 2 grid (spawn speed and angle are the post).
std::vector<GallerySpawn> Grid() {
  // The posts are x 250, 350, 450 and 550 at y 180 and 280, while each member starts on the boss.
  // Taking the colour from row + col gives a chequerboard, so neighbours along a row or column
  // differ.
  std::vector<GallerySpawn> out;
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col)
      out.push_back(S(kAnimOnmyou, (row + col) % 2, kBossX, kBossY, 250.0 + col * 100, 180.0 + row * 100, kForever));
  return out;
}

std::vector<GalleryScene> Build() {
  using L = GalleryLead;
  // The order here is the order of the cells on the sheets. The random seed comes from the routine
  // number and not from the position, so moving an entry does not change its run.
  std::vector<GalleryScene> s;
  // The field is 420 by 560 round (400, 300), so its top is at y 20 and a spawn at y -30 starts
  // out of sight above it. Angles are in degrees and y grows downwards, which makes 90 straight
  // down.
  s.push_back(Scene(kMoveDrift,
                    {S(kAnimYousei, kW, 400, -30, 1.5, 90, 600, 1), S(kAnimYousei, kB, 300, -30, 1.5, 90, 600, 1, 0.5),
                     S(kAnimYousei, kW, 500, -30, 1.5, 90, 600, 1)}));
  s.push_back(Scene(kMoveCurveAcross,
                    {S(kAnimKedama, kW, 250, -30, 2, 90, 600, 60), S(kAnimKedama, kB, 550, -30, 2, 90, 600, 60),
                     S(kAnimKedama, kW, 300, -70, 2, 90, 600, 60)}));
  s.push_back(
      Scene(kMoveClosingOrbit, {S(kAnimYousei, kW, 400, 300, 6, 250, 300), S(kAnimYousei, kB, 400, 300, 6, 290, 300)}));
  s.push_back(
      Scene(kMoveGrowingOrbit, {S(kAnimYousei, kW, 400, 300, 2, 0, 300), S(kAnimYousei, kB, 400, 300, 2, 180, 300)}));
  // With L::First the first spawn leads and the other four are linked to it, so it has to stay at
  // the head of the list.
  s.push_back(
      Scene(kMoveFormation,
            {S(kAnimYousei, kW, 400, -30, 1, 90, 600, 1), S(kAnimNone, kW, 340, -30, 1, 90),
             S(kAnimNone, kB, 460, -30, 1, 90), S(kAnimNone, kB, 370, -70, 1, 90), S(kAnimNone, kW, 430, -70, 1, 90)},
            L::First));
  s.push_back(Scene(kMoveFadeInCircle, Ring(3, kAnimYousei, 400, 300, 1.5, 300)));
  s.push_back(Scene(kMoveSpiralSpawner, {S(kAnimYousei2, kW, 400, 120, 0.5, 90, 400)}));
  // L::Zako puts a plain enemy at (400, 150), the same centre this ring is given, so the five
  // start on their leader.
  s.push_back(Scene(kMoveCircleHost, Ring(5, kAnimKedama, 400, 150, 60, 600), L::Zako));
  s.push_back(Scene(kMoveBeamGatherer, {S(kAnimYousei2, kB, 400, -30, 1.5, 90, 360, 1, 6)}));
  s.push_back(Scene(kMoveRingOrb, {S(kAnimOnmyou, kW, 400, -30, 2, 90, 400)}));
  s.push_back(Scene(kMoveConvergeFans,
                    {S(kAnimOnmyou, kW, 250, -30, 0, 70, 400), S(kAnimOnmyou, kB, 550, -30, 0, 110, 400, 1)}));
  s.push_back(
      Scene(kMoveCrossCentre, {S(kAnimYousei, kW, 400, 300, 0, 230, 150), S(kAnimYousei, kB, 400, 300, 0, 310, 150)}));
  // The list starts empty and the loop fills it: six emitters on the boss that differ only in
  // colour and in param, 0 to 5.
  GalleryScene posts = BossScene(kMoveEmitterPost, {});
  for (int i = 0; i < 6; ++i) posts.spawns.push_back(S(kAnimNone, i % 2, kBossX, kBossY, 0, 90, kForever, i));
  s.push_back(posts);
  s.push_back(Scene(kMoveSpiralOut, Ring(8, kAnimKedama, 400, 200, 1, 150, 2, 2)));
  s.push_back(BossScene(kMoveEmitterFlight, Ring(8, kAnimNone, kBossX, kBossY, 3, kForever)));
  // The angles run from -150 to -30 in steps of 24, a fan of six centred on -90, straight up.
  GalleryScene falling = BossScene(kMoveEmitterFall, {});
  for (int i = 0; i < 6; ++i)
    falling.spawns.push_back(S(kAnimNone, i % 2, kBossX, kBossY, 2.5, -150 + 24.0 * i, kForever, 12, 3));
  s.push_back(falling);
  // These three start at points of their own and not on the boss, but they are linked to it all
  // the same.
  s.push_back(BossScene(kMoveEmitterMine,
                        {S(kAnimNone, kW, 300, 100, 0, 90, kForever), S(kAnimNone, kB, 400, 60, 0, 90, kForever),
                         S(kAnimNone, kW, 500, 100, 0, 90, kForever)}));
  s.push_back(Scene(kMoveDriftAimed, {S(kAnimKedama, kW, 300, -30, 1.5, 80), S(kAnimKedama, kB, 500, -30, 1.5, 100)}));
  s.push_back(
      Scene(kMoveLaserEllipse, {S(kAnimYousei, kW, 400, 300, 5, 300, 400), S(kAnimYousei, kB, 400, 300, 5, 240, 400)}));
  s.push_back(Scene(kMoveSwerveOut, {S(kAnimKedama, kW, 300, -30, 2, 90), S(kAnimKedama, kB, 500, -30, 2, 90),
                                     S(kAnimKedama, kW, 400, -70, 2, 90)}));
  s.push_back(Scene(kMoveChargeLaserFans, {S(kAnimYousei2, kW, 400, -30, 2, 90, 400)}));
  s.push_back(Scene(kMoveScenery, {S(kAnimTree, kW, 300, -60, 1, 90), S(kAnimTree2, kW, 500, -100, 1, 90)}));
  s.push_back(Scene(kMoveRiceCrosses, {S(kAnimYousei, kW, 300, -30, 1, 90), S(kAnimYousei, kB, 500, -30, 1, 90)}));
  s.push_back(Scene(kMoveTurnAndDrift, {S(kAnimYousei, kW, 300, -30, 2, 90, 600, 0, 30),
                                        S(kAnimYousei, kB, 500, -30, 2, 90, 600, 0, 150)}));
  s.push_back(Scene(kMoveAimedTurret, {S(kAnimOnmyou, kW, 300, 120, 0, 90), S(kAnimOnmyou, kB, 500, 120, 0, 90)}));
  s.push_back(Scene(kMoveForwardTurret, {S(kAnimOnmyou, kW, 300, 120, 0, 60), S(kAnimOnmyou, kB, 500, 120, 0, 120)}));
  s.push_back(Scene(kMoveDriftRice, {S(kAnimKedama, kW, 300, -30, 1, 90), S(kAnimKedama, kB, 500, -30, 1, 90)}));
  s.push_back(Scene(kMoveShield, Ring(4, kAnimNone, 400, 150, 2, 600, 0, 70), L::Zako));
  s.push_back(Scene(kMoveBeamMidBoss, {S(kAnimYousei2, kW, 400, 150, 0, 90, 600)}));
  // Only the mid-boss is listed here, through Via, as the shield is the scene's routine and not
  // the one spawned.
  s.push_back(Scene(kMoveBeamMidBossShield, {Via(kMoveBeamMidBoss, S(kAnimYousei2, kB, 400, 150, 0, 90, 600))}));
  s.push_back(Scene(kMoveSideRice, {S(kAnimYousei, kW, 300, -30, 1, 90), S(kAnimYousei, kB, 500, -30, 1, 90)}));
  s.push_back(Scene(kMoveLunges, {S(kAnimYousei, kW, 300, 60, 0, 90), S(kAnimYousei, kB, 500, 60, 0, 90)}));
  s.push_back(Scene(kMoveFanTurret, {S(kAnimOnmyou, kW, 300, 120, 0, 60), S(kAnimOnmyou, kB, 500, 120, 0, 120)}));
  s.push_back(BossScene(kMoveDollCycle, {S(kAnimDoll, kW, kBossX, kBossY, 325, 90, 300, 0, 0),
                                         S(kAnimDoll, kB, kBossX, kBossY, 400, 90, 300, 0, 1),
                                         S(kAnimDoll, kW, kBossX, kBossY, 475, 90, 300, 0, 2)}));
  // Position, speed and angle are the same for all six dolls, so param, 0 to 5, is what tells them
  // apart.
  GalleryScene spell = BossScene(kMoveDollEllipse, {});
  for (int i = 0; i < 6; ++i) spell.spawns.push_back(S(kAnimDoll, i % 2, kBossX, kBossY, 0, 0, kForever, i));
  s.push_back(spell);
  // Five dolls stand on a circle of radius 40 round the boss, 72 degrees apart: the first at (440,
  // 120), the second at about (412, 158). The angle is turned into radians before it goes to Cos
  // and Sin.
  GalleryScene bonus = BossScene(kMoveDollSpiralAway, {});
  for (int i = 0; i < 5; ++i) {
    double a = i * 72.0 * kDegToRad;
    bonus.spawns.push_back(
        S(kAnimDoll, i % 2, kBossX + 40 * qv::Cos(a), kBossY + 40 * qv::Sin(a), 0, 0, kForever, i, 1.5));
  }
  s.push_back(bonus);
  s.push_back(Scene(kMoveEraser, {S(kAnimOnmyou, kB, 200, -30, 1.5, 70), S(kAnimOnmyou, kW, 600, -30, 1.5, 110)}));
  // The first spawn is the leader; the second, with no picture of its own and param 1, is linked
  // to it.
  s.push_back(Scene(kMoveWatchAndDash,
                    {S(kAnimYousei, kW, 400, -30, 3, 90, 240), S(kAnimNone, kW, 400, -30, 0, 90, 600, 1)}, L::First));
  s.push_back(Scene(kMoveSweepingFans,
                    {S(kAnimYousei2, kW, 300, -30, 3, 90, 400, 0), S(kAnimYousei2, kB, 500, -30, 3, 90, 400, 1)}));
  s.push_back(Scene(kMoveLevelRush, {S(kAnimKedama, kW, 250, -30, 4, 90), S(kAnimKedama, kB, 550, -70, 4, 90)}));
  s.push_back(Scene(kMoveProgrammeTurret,
                    {S(kAnimYousei2, kW, 300, -30, 3, 90, 400, 0), S(kAnimYousei2, kB, 500, -30, 3, 90, 400, 3)}));
  // The middle spawn comes first in the list because it has to be the leader; the ones 60 to its
  // left and right follow it.
  s.push_back(Scene(kMoveSinkingColumn,
                    {S(kAnimOnmyou, kW, 400, 60, 0, 90, 300, 1), S(kAnimNone, kB, 340, 60, 0, 90, 300),
                     S(kAnimNone, kB, 460, 60, 0, 90, 300)},
                    L::First));
  GalleryScene qvd = Scene(kMoveMidBossQvd, {S(kAnimQvd, kW, 400, -30, 4, 90, 1200)});
  // The survey ticks a scene for exactly this many frames, so a busier moment after frame 600
  // would not be found.
  qvd.frames = 600;
  s.push_back(qvd);
  s.push_back(
      Scene(kMoveFlashDive, {S(kAnimYousei, kW, 300, 150, 2, 90, 60), S(kAnimYousei, kB, 500, 150, 2, 90, 60)}));
  s.push_back(Scene(kMoveAcceleratingFall, {S(kAnimYousei, kW, 300, -30, 2, 90), S(kAnimYousei, kB, 500, -30, 2, 90)}));
  s.push_back(Scene(kMoveTurningRings, {S(kAnimOnmyou, kW, 400, 150, 0, 0, 300, 0, 7)}));
  s.push_back(Scene(kMoveDropAndRain, {S(kAnimYousei, kW, 300, -30, 0, 90, 15, 1, 300),
                                       S(kAnimYousei, kB, 500, -30, 0, 90, 15, 0, 500)}));
  s.push_back(
      Scene(kMoveSprayTurret, {S(kAnimOnmyou, kW, 250, 200, 0, 0, 400), S(kAnimOnmyou, kB, 550, 200, 0, 0, 400)}));
  GalleryScene fenrik = Scene(kMoveMidBossFenrik, {S(kAnimFenrik, kB, 400, -30, 4, 90, 1200)});
  fenrik.frames = 600;
  s.push_back(fenrik);
  s.push_back(
      Scene(kMoveGrowAndDrop, {S(kAnimYousei, kW, 300, 100, 0.3, 90), S(kAnimYousei, kB, 500, 100, 0.3, 90, 600, 1)}));
  GalleryScene cameo = Scene(kMoveBillboardCameo,
                             {S(kAnimTobri, kW, 400, 300, 0, 90, 600, 0), S(kAnimGessa, kW, 300, 250, 0, 90, 600, 1),
                              S(kAnimWendle, kW, 500, 250, 0, 90, 600, 2)});
  // Should a run fire nothing, the frame shown is the one nearest a third of its length among
  // those with the most enemies in view, here around frame 180.
  cameo.frames = 540;
  s.push_back(cameo);
  // The 0.5 is the boss's turn, so its direction moves steadily round and does not follow the
  // player: 60 updates take it 30 further.
  s.push_back(BossScene(kMoveStarSatellite, Ring(3, kAnimOnmyou, kBossX, kBossY, 0, kForever), 0.5));
  s.push_back(BossScene(kMoveBeamRider, {S(kAnimOnmyou, kW, kBossX, kBossY, 300, 150, 600, 0, 999),
                                         S(kAnimOnmyou, kB, kBossX, kBossY, 500, 150, 600, 0, 90)}));
  s.push_back(BossScene(kMoveBeamSatellite, Ring(4, kAnimOnmyou, kBossX, kBossY, 0, 800), 0.5));
  s.push_back(Scene(kMoveDipAndLaser,
                    {S(kAnimOnmyou, kW, 300, -30, 0, 90, 300, 150), S(kAnimOnmyou, kB, 500, -30, 0, 90, 300, 200)}));
  s.push_back(BossScene(kMoveStarSpinner, {S(kAnimOrrery, kW, kBossX, kBossY, 0, 90, kForever)}));
  s.push_back(BossScene(kMoveFormationMaker, {S(kAnimOnmyou, kW, kBossX, kBossY, 400, 200, kForever)}));
  s.push_back(BossScene(kMoveFormationFuse, Grid()));
  s.push_back(BossScene(kMoveFormationSwell, Grid()));
  // The last two arguments are the turn and the boss's routine number: the boss faces the player
  // and its followers read 1.
  s.push_back(BossScene(kMoveBounceRings,
                        {S(kAnimOnmyou, kW, 300, 150, 0, 90, kForever), S(kAnimOnmyou, kB, 500, 150, 0, 90, kForever)},
                        0, 1));
  s.push_back(
      Scene(kMovePhantomCharge, {S(kAnimPhantom, kW, 300, -30, 0, 90, 300), S(kAnimPhantom, kB, 400, -30, 0, 90, 300),
                                 S(kAnimPhantom, kW, 500, -30, 0, 90, 300)}));
  s.push_back(
      Scene(kMoveBurstDropper, {S(kAnimPhantom, kW, 300, -30, 1.5, 90), S(kAnimPhantom, kB, 500, -30, 1.5, 90)}));
  s.push_back(
      Scene(kMovePhantomRows, {S(kAnimPhantom, kW, 300, -30, 0, 90, 300), S(kAnimPhantom, kB, 400, -30, 0, 90, 300),
                               S(kAnimPhantom, kW, 500, -30, 0, 90, 300)}));
  s.push_back(Scene(kMoveAccelDropper,
                    {S(kAnimPhantom, kW, 200, -30, 2, 999, 300), S(kAnimPhantom, kB, 600, -30, 2, 999, 300)}));
  s.push_back(Scene(kMovePhantomRings,
                    {S(kAnimPhantom, kW, 400, -30, 300, 200, 300), S(kAnimPhantom, kB, 400, -30, 500, 200, 300)}));
  s.push_back(Scene(kMoveBreathingOrbit, {S(kAnimPibb, kW, 400, 300, 0, 0), S(kAnimLorn, kB, 400, 300, 0, 180)}));
  s.push_back(Scene(kMoveTurningStream, {S(kAnimOnmyou, kW, 300, 100, 0, 0, kForever, 0),
                                         S(kAnimOnmyou, kB, 500, 100, 0, 0, kForever, 2)}));
  // Five leaves start 100 apart, from x 200 to 600, with alternating colours.
  GalleryScene leaves = Scene(kMoveFallingLeaf, {});
  for (int i = 0; i < 5; ++i) leaves.spawns.push_back(S(kAnimSakuraLeaf, i % 2, 200 + 100.0 * i, -30, 1.5, 90));
  s.push_back(leaves);
  s.push_back(Scene(kMoveLeafCore, {S(kAnimSakuraCore, kW, 400, -30, 1.5, 90)}));
  // Both spawns are cores, since the leaf is the routine on show; the second core differs in
  // colour, speed, angle and value, so the cell shows two variants.
  s.push_back(Scene(kMoveLeaf, {Via(kMoveLeafCore, S(kAnimSakuraCore, kW, 400, -30, 1.5, 90)),
                                Via(kMoveLeafCore, S(kAnimSakuraCore, kB, 300, -30, 2, 60, 600, 0, 0.5))}));
  s.push_back(Scene(kMoveDashingCore, {S(kAnimSakuraCore, kW, 400, -30, 0, 90)}));
  s.push_back(
      Scene(kMoveSpiralCore, {S(kAnimSakuraCore, kW, 400, 300, 1.5, 0), S(kAnimSakuraCore, kB, 400, 300, 1.5, 180)}));
  s.push_back(Scene(kMoveSpiralCoreLeaf, {Via(kMoveSpiralCore, S(kAnimSakuraCore, kW, 400, 300, 1.5, 0))}));
  s.push_back(Scene(kMoveRisingCore, {S(kAnimSakuraCoreL, kW, 400, -30, 0, 90, 600, 0, 2)}));
  s.push_back(Scene(kMoveRisingCoreLeaf, {Via(kMoveRisingCore, S(kAnimSakuraCoreL, kB, 400, -30, 0, 90, 600, 0, -2))}));
  // Here the boss's routine number is 2, with its turn again 0.
  s.push_back(BossScene(kMoveSweepBeamEmitter,
                        {S(kAnimNone, kW, kBossX, kBossY, 250, 100, kForever, 0, 60),
                         S(kAnimNone, kB, kBossX, kBossY, 550, 100, kForever, 0, 120)},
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
  // Added to the direction on each Routine call. Exactly 0 is a switch and not a standstill: it
  // selects aiming at the player, so a boss with a fixed direction cannot be asked for this way.
  double turn_;
};

C_ZakoObj* PlaceBoss(const GalleryScene& scene) {
  // The pool takes ownership and the pointer kept here is only borrowed, good for setting the boss
  // up and linking followers to it. Being a boss it sits in its own pool, so it does not count
  // among the enemies the survey reports.
  C_BossObj* boss = bossPool.Place(0, std::make_unique<StandInBoss>(scene.bossTurn));
  SetupObj(*boss, 0, kWhite, 0, 255, 1, kBossX, kBossY, 0, 0, 1.0);
  const AnimSet& set = assets.anims[kBossSet];
  // Only the address is kept, so the loaded assets must outlast the boss. The count below comes
  // from the set's first animation, so the set must have at least one.
  boss->animSet = &set;
  boss->animCount = set.anims[0].second;
  boss->animStep = 6;
  boss->hp = 100000;
  boss->invincible = kInvincibleForGood;
  boss->noContact = true;
  boss->layer = kLayerBosses;
  // These two are what the followers can read from their boss: the scene's routine number and its
  // attack choice.
  boss->routineNo = scene.bossRoutine;
  boss->moveParam = scene.bossChoice;
  // Pushed once it is fully set up, because the object list is what updates and draws it. It goes
  // in before its followers, which are spawned after this returns.
  ObjList_Push(boss);
  return boss;
}

C_ZakoObj* PlaceLeader(const GalleryScene& scene) {
  if (scene.lead == GalleryLead::Boss) return PlaceBoss(scene);
  if (scene.lead != GalleryLead::Zako) return nullptr;
  C_ZakoObj* e = ZakoAt(SpawnZako(0, {.routine = kMoveNone, .kind = kAnimYousei2, .polarity = kWhite, .grace = kForever,
                                      .x = 400, .y = 150, .angle = 90}));
  if (e) e->noContact = false;
  return e;
}

}  // namespace

// The table is made on the first call and lives until the program ends, so references to its
// scenes stay valid across runs.
const std::vector<GalleryScene>& GalleryScenes() {
  static const std::vector<GalleryScene> scenes = Build();
  return scenes;
}

void StageScene(const GalleryScene& scene) {
  C_ZakoObj* leader = PlaceLeader(scene);
  for (const GallerySpawn& sp : scene.spawns) {
    int routine = sp.routine >= 0 ? sp.routine : scene.routine;
    int slot = SpawnZako(0, {.routine = routine, .kind = sp.kind, .polarity = sp.polarity, .grace = sp.grace,
                             .moveParam = sp.param, .x = sp.x, .y = sp.y, .speed = sp.speed, .angle = sp.angle,
                             .moveValue = sp.value});
    if (scene.lead == GalleryLead::First && !leader) {
      leader = ZakoAt(slot);
      continue;
    }
    if (leader) LinkToLeader(slot, leader);
  }
}

}  // namespace qv::sim
