// "world": the player, three stationary targets to shoot and an emitter firing White and
// Black patterns and lasers at the player: aimed spreads, rings that stop and re-aim,
// closing fans, homing and curving lasers and a beam. Driven by --input.
#include "sandbox.h"

#include <array>

#include "app/menu_system.h"
#include "effects/effects.h"
#include "enemies/zako.h"
#include "enemies/zako_ref.h"
#include "input/key_config.h"
#include "objects/obj_list.h"
#include "objects/obj_routines.h"
#include "platform/gfx.h"
#include "player/player.h"
#include "shots/bullet.h"
#include "shots/laser.h"
#include "shots/patterns.h"
#include "shots/timelines.h"
#include "stage/chapters/chapters.h"
#include "stage/game_flow.h"
#include "stage/scene_changes.h"
#include "world/stage_state.h"
#include "world/world.h"

namespace qv::sim {

namespace {

struct TargetSpec {
  int kind, polarity;
  double x, y;
};
// A small fairy (10 hit points), an orb (30) and a large fairy (120).
constexpr std::array<TargetSpec, 3> kTargets = {{{4, kWhite, 270, 170}, {9, kBlack, 400, 220}, {5, kWhite, 530, 170}}};
constexpr int kRespawnFrames = 180;
constexpr double kEmitterX = 400, kEmitterY = 80;

// A dusk-coloured ground on layer 0 where the stage's background would be, so that additive
// pictures (the barrier, the ghosts, the Kaihou) show as they do over a real background.
class Ground final : public C_ObjProcess {
 public:
  bool Update() override { return true; }
  void Draw() override {
    plat::SetBlend(plat::kBlendAlpha, 255);
    plat::DrawBox(kFieldLeft, kFieldTop, kFieldRight, kFieldBottom, plat::Rgb(48, 52, 84), true);
  }
  void Init() override {}
};
Ground ground;

struct WorldField {
  std::array<ZakoRef, 3> targets{};
  std::array<int, 3> deadSince{};
  int emitterSlot = -1;
};
WorldField field;

void SpawnTarget(size_t i) {
  const TargetSpec& t = kTargets[i];
  int slot = SpawnZako(0, {.routine = kMoveDrift, .kind = t.kind, .polarity = t.polarity, .grace = kForever, .x = t.x,
                           .y = t.y, .angle = 90});
  if (slot < 0) return;
  C_ZakoObj& e = zakoPool.objects[size_t(slot)];
  e.noContact = false;
  field.targets[i] = ZakoRef::To(&e);
}

bool TargetAlive(size_t i) {
  const C_ZakoObj* e = field.targets[i].Get();
  return e && e->alive;
}

// The ring timeline: the bullets stop at age 20, then set off again aimed at the player.
constexpr int kRingTimeline = 1;
void BuildTimelines() {
  TimelineReset(kRingTimeline);
  TimelineAddSpeed(kRingTimeline, 20, 0);
  TimelineAddAngle(kRingTimeline, 60, kAimAtPlayer);
  TimelineAddSpeed(kRingTimeline, 60, 3.0);
}

// Aimed three-way streams, switching colour every second, under an eight-second cycle: a
// charge glow and a ring that stops and re-aims; homing and curving lasers; a beam with a
// warning line along the player's direction; a fan closing into lines.
void RunEmitter(int frame) {
  C_ZakoObj& emitter = zakoPool.objects[size_t(field.emitterSlot)];
  int colour = (frame / 60) % 2;
  double aim = AngleToPlayer(emitter);
  if (frame % 8 == 0) FireSpread({.kind = kImgBulletS, .x = emitter.x, .y = emitter.y, .count = 3, .angle = aim,
                                  .spread = 12, .speed = 3.0, .polarity = colour, .grace = 30, .fadeIn = 15});
  int cycle = frame % 480;
  if (cycle == 120) Charge(60, emitter.Position(), 2, true, kBlack);
  if (cycle == 180) {
    FireRingTimed(kRingTimeline, {.kind = kImgBulletM, .x = emitter.x, .y = emitter.y, .count = 12, .angle = aim,
                                  .speed = 2.0, .polarity = kWhite, .grace = 30});
    FireRingTimed(kRingTimeline, {.kind = kImgBulletM, .x = emitter.x, .y = emitter.y, .count = 12, .angle = aim + 15,
                                  .speed = 2.0, .polarity = kBlack, .grace = 30});
  }
  if (cycle == 240 || cycle == 270) {
    ShootLaser({.polarity = colour, .x = emitter.x - 60, .y = emitter.y, .angle = 150, .speed = 4.0, .homing = 60});
    ShootLaser({.polarity = colour, .x = emitter.x + 60, .y = emitter.y, .angle = 30, .speed = 4.0, .homing = 60});
  }
  if (cycle == 300) {
    LaserAddAngVel(ShootLaserCurved(emitter.x, emitter.y, 60, 5.0, kWhite, false), 0, -0.6);
    LaserAddAngVel(ShootLaserCurved(emitter.x, emitter.y, 120, 5.0, kBlack, false), 0, 0.6);
  }
  if (cycle == 330) {
    int beam = AttachBeam(aim, 1.5, kBlack, 150, emitter.Position());
    SetLaserWarmup(beam, 60, true);
    SetLaserOwner(beam, &emitter.alive);
  }
  if (cycle == 420) FireConverge({.kind = kImgRice, .x = emitter.x, .y = emitter.y, .count = 7, .angle = aim,
                                  .spread = 12, .speed = 3.0, .polarity = kWhite});
}

void WorldScript(StageState& s) {
  for (size_t i = 0; i < kTargets.size(); ++i) {
    if (TargetAlive(i)) {
      field.deadSince[i] = s.stageFrame;
    } else if (s.stageFrame - field.deadSince[i] >= kRespawnFrames) {
      SpawnTarget(i);
    }
  }
  RunEmitter(s.stageFrame);
}

}  // namespace

void StartSandbox(const std::string& name) {
  if (!IsSandboxName(name)) return;
  ResetWorld();
  field = WorldField{};
  ToDummy();
  game.InGame = true;
  game.chapter = 0;
  game.lives = kInfiniteLives;  // a test field: hits count but never end it
  game.seedBase = 12345;
  player.Init();
  player.slowToggle = KeyConfig.slowType;
  ObjList_Push(&ground);
  ObjList_Push(&player);
  field.emitterSlot = SpawnZako(0, {.routine = kMoveDrift, .kind = kAnimNone, .polarity = kBlack, .grace = kForever,
                                    .x = kEmitterX, .y = kEmitterY, .angle = 90});
  for (size_t i = 0; i < kTargets.size(); ++i) SpawnTarget(i);
  BuildTimelines();
  stageScripts[0] = WorldScript;
}

}  // namespace qv::sim
