// The 3D scenery slots (scrolling, wrapping, turning, fading, instances) and the camera with
// its linear and eased moves, fog and light.
#include <fstream>

#include "assets/registry.h"
#include "platform/files.h"
#include "platform/model.h"
#include "scenery/bg3d.h"
#include "scenery/camera.h"
#include "test_support.h"
#include "world_support.h"

namespace qv {
namespace {

class Scenery : public WorldTest {};

TEST_F(Scenery, AWrappedSlotScrollsBackToItsStartAndStaysWithinOnePeriod) {
  PlaceBG3D(kModelForest, 3, 10, 0, 50);
  C_BGObj_3D& s = *BG3DSlot(3);
  s.vel = {0, 0, -1};
  SetBG3DWrap(3, 200, 0, 200);
  for (int t = 1; t <= 400; ++t) {
    ASSERT_TRUE(s.Update());
    EXPECT_GE(s.pos[2], 50) << t;
    EXPECT_LT(s.pos[2], 250) << t;
    if (t % 200 == 0) {
      EXPECT_EQ(s.pos[2], 50) << t;
    }
  }
  EXPECT_EQ(s.pos[0], 10);  // no velocity on x, nothing moves there
  EXPECT_EQ(s.age, 400);

  // Without a wrap length the slot moves on without bound, whichever way.
  SetBG3DWrap(3, 0, 0, 0);
  for (int t = 0; t < 300; ++t) s.Update();
  EXPECT_EQ(s.pos[2], 50 - 300);
}

TEST_F(Scenery, TurnsAndFadesStopAtTheirLimits) {
  PlaceBG3D(kModelForest, 0, 0, 0, 0);
  C_BGObj_3D& s = *BG3DSlot(0);
  SetBG3DRotation(0, 90, 0, -45);
  EXPECT_FLOAT_EQ(s.rot[0], 3.1415927f / 2);
  EXPECT_FLOAT_EQ(s.rot[2], -3.1415927f / 4);
  s.rotVel = {0, 0.5f, 0};
  s.opacityVel = -0.3f;
  for (int t = 0; t < 5; ++t) s.Update();
  EXPECT_FLOAT_EQ(s.rot[1], 2.5f);
  EXPECT_EQ(s.opacity, 0);
  EXPECT_EQ(s.opacityVel, 0);  // the fade is over
  s.opacityVel = 0.6f;
  s.Update();
  s.Update();
  EXPECT_EQ(s.opacity, 1);
  EXPECT_EQ(s.opacityVel, 0);
}

TEST_F(Scenery, SlotsOutsideThePoolAreIgnoredAndAnEmptiedSlotLeavesTheList) {
  PlaceBG3D(kModelForest, 50, 0, 0, 0);
  PlaceBG3D(kModelForest, -1, 0, 0, 0);
  SetBG3DPosition(50, 1, 1, 1);
  SetBG3DColour(-1, 1, 0, 0, 1);
  EXPECT_EQ(ObjList_Count(), 0);
  EXPECT_EQ(BG3DSlot(50), nullptr);
  PlaceBG3D(kModelForest, 49, 0, 0, 0);
  EXPECT_EQ(ObjList_Count(), 1);
  BG3DSlot(49)->Init();
  ObjList_Update();
  EXPECT_EQ(ObjList_Count(), 0);
}

// A model of one triangle, loaded through the data lookup from a folder of the test's own.
class SceneryInstances : public Scenery {
 protected:
  TempDir dir;
  void SetUp() override {
    Scenery::SetUp();
    std::filesystem::create_directories(dir.path + "/data/model");
    std::ofstream(dir.path + "/data/model/one.mqo") << "Metasequoia Document\nFormat Text Ver 1.0\n"
                                                       "Object \"t\" {\n\tvertex 3 {\n\t\t0 0 0\n\t\t1 0 0\n"
                                                       "\t\t0 1 0\n\t}\n\tface 1 {\n\t\t3 V(0 1 2)\n\t}\n}\nEof\n";
    plat::SetDataRoots({dir.path + "/data"});
    assets.models[kModelCloudPipe] = plat::LoadModel("data\\model\\one.mqo");
    ASSERT_GE(assets.models[kModelCloudPipe], 0);
  }
  void TearDown() override {
    ResetWorld();
    plat::ReleaseAllModels();
    assets.models = kNoModels;
    plat::SetDataRoots({});
  }
};

TEST_F(SceneryInstances, PlacingAgainReplacesTheInstanceAndAReloadRebuildsLiveSlots) {
  PlaceBG3D(kModelCloudPipe, 4, 1, 2, 3);
  plat::InstanceHandle first = BG3DSlot(4)->modelHandle;
  ASSERT_TRUE(plat::InstanceValid(first));
  PlaceBG3D(kModelCloudPipe, 5, 0, 0, 0);
  plat::InstanceHandle other = BG3DSlot(5)->modelHandle;
  PlaceBG3D(kModelCloudPipe, 4, 1, 2, 3);
  EXPECT_EQ(ObjList_Count(), 2);  // the old entry of slot 4 stands for nothing any more
  EXPECT_TRUE(plat::InstanceValid(BG3DSlot(4)->modelHandle));
  EXPECT_TRUE(plat::InstanceValid(other));

  // A window mode change drops every model and instance; the live slots get new ones.
  BG3DSlot(5)->Init();
  plat::ReleaseAllModels();
  assets.models[kModelCloudPipe] = plat::LoadModel("data\\model\\one.mqo");
  ReloadBG3D();
  EXPECT_TRUE(plat::InstanceValid(BG3DSlot(4)->modelHandle));
  EXPECT_EQ(BG3DSlot(5)->modelHandle, -1);  // emptied: nothing to rebuild
  ObjList_Clear();
  EXPECT_FALSE(plat::InstanceValid(BG3DSlot(4)->modelHandle));
  EXPECT_FALSE(bg3dPool.objects[4].alive);
}

class Camera : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ResetCamera();
  }
};

TEST_F(Camera, ResetGivesTheStartingProjectionFogAndLight) {
  camera.fogOn = false;
  camera.camMode = 1;
  ResetCamera();
  EXPECT_EQ(camera.nearPlane, 100);
  EXPECT_EQ(camera.farPlane, 2500);
  EXPECT_TRUE(camera.fogOn);
  EXPECT_EQ(camera.fogStart, 1000);
  EXPECT_EQ(camera.fogEnd, 1500);
  EXPECT_EQ(camera.camMode, 0);
  EXPECT_EQ(camera.camAngles.easeStart, 5);
  EXPECT_EQ(camera.camAngles.easeEnd, 5);
  EXPECT_EQ(camera.lightRange, 0);
}

TEST_F(Camera, EasedTurnsTakeNPlusOneTicksAndEndOnTheGoal) {
  for (bool sine : {false, true}) {
    ResetCamera();
    if (sine) TurnCameraSine(150, -60, 30, 0);
    else TurnCamera(150, 6, 4, -60, 30, 0);
    EXPECT_EQ(camera.camMode, 1);
    EXPECT_EQ(camera.angleMode, sine ? 2 : 3);
    UpdateCamera();
    EXPECT_EQ(camera.camAngles.x, 0) << sine;  // the first tick stands at the start
    for (int t = 2; t <= 150; ++t) UpdateCamera();
    EXPECT_NE(camera.camAngles.x, -60) << sine;
    UpdateCamera();  // the 151st
    EXPECT_EQ(camera.camAngles.x, -60) << sine;
    EXPECT_EQ(camera.camAngles.y, 30) << sine;
    for (int t = 0; t < 10; ++t) UpdateCamera();
    EXPECT_EQ(camera.camAngles.x, -60) << sine;
  }
}

TEST_F(Camera, AConstantTurnWrapsPast360ButNotBelowZero) {
  SetCameraAngles(350, 10, -10, 5, 0, -5, 4);
  UpdateCamera();
  UpdateCamera();
  EXPECT_EQ(camera.camAngles.x, 0);  // 360 wraps to 0
  EXPECT_EQ(camera.camAngles.z, -20);
  UpdateCamera();
  UpdateCamera();
  UpdateCamera();  // past its four steps it stands
  EXPECT_EQ(camera.camAngles.x, 10);
  EXPECT_EQ(camera.camAngles.y, 10);
  EXPECT_EQ(camera.camAngles.z, -30);
}

TEST_F(Camera, LinearMovesFogAndLightFadesArriveAfterTheirTicks) {
  SetCameraPos(0, 100, -100);
  SetCameraTarget(0, 0, 0);
  MoveCameraPos(0, 200, -300, 4);
  MoveCameraTarget(40, 0, 0, 2);
  FadeFog(100, 50, 0, 5);
  FadeLightAtten(0.5f, 0, 1, 2);
  for (int t = 0; t < 10; ++t) UpdateCamera();
  EXPECT_EQ(camera.camPos.y, 200);
  EXPECT_EQ(camera.camPos.z, -300);
  EXPECT_EQ(camera.camTarget.x, 40);
  EXPECT_EQ(camera.fogColour.x, 100);
  EXPECT_EQ(camera.fogColour.y, 50);
  EXPECT_FLOAT_EQ(camera.lightAtten.x, 0.5f);
  EXPECT_EQ(camera.lightAtten.z, 1);

  // The target and up vectors only move in the look-at mode; a move of no ticks is a jump.
  SetCameraAngles(0, 0, 0, 0, 0, 0, 0);
  MoveCameraTarget(0, 0, 0, 2);
  UpdateCamera();
  EXPECT_EQ(camera.camTarget.x, 40);
  MoveCameraUp(1, 0, 0, 0);
  EXPECT_EQ(camera.camUp.x, 1);
  EXPECT_EQ(camera.camUp.framesLeft, 0);
}

}  // namespace
}  // namespace qv
