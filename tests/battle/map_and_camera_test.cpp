#include <gtest/gtest.h>

#include "battle/att_group.h"
#include "battle/drop_box_config.h"
#include "battle/game_camera.h"
#include "battle/game_helper.h"
#include "battle/game_map.h"
#include "battle/map_range.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "framework/scene_element_manager.h"
#include "support/battle_fixture.h"
#include "support/simple_target.h"
#include "support/temp_asset_root.h"

namespace {

using battle::GameHelper;
using battle::GameMap;
using battle::MapRange;
using engine::Rect;
using engine::Vec2;

class MapTest : public test_support::BattleFixture {
 protected:
  MapRange* Range(Vec2 size, const std::vector<Rect>& areas) {
    MakeMap(size, areas);
    return GameMap::Current()->Range;
  }
};

TEST_F(MapTest, MoveAreasAreStrictAndClampGoesToTheNearestBox) {
  MapRange* range = Range({20, 30}, {{-10, -15, 20, 10}, {2, 0, 4, 4}});
  ASSERT_EQ(range->GetAllMoveAreas().size(), 2u);
  EXPECT_EQ(range->GetAllMoveAreas()[1], (Rect{2, 0, 4, 4}));
  EXPECT_TRUE(range->IsInMoveArea({0, -10}));
  EXPECT_FALSE(range->IsInMoveArea({0, -5}));  // on the first box's top edge
  EXPECT_FALSE(range->IsInMoveArea({0, 5}));
  // On an edge: clamped onto that edge of the nearest box (the point itself).
  EXPECT_EQ(range->ClampInRange({0, -5}), (Vec2{0, -5}));
  EXPECT_EQ(range->ClampInRange({9, 3}), (Vec2{6, 3}));      // nearest centre: the small box
  EXPECT_EQ(range->ClampInRange({-12, -20}), (Vec2{-10, -15}));  // nearest centre: the big box
  EXPECT_EQ(range->ClampInRange({3, 1}), (Vec2{3, 1}));
}

TEST_F(MapTest, RandomPlacesLieAroundTheOriginInsideTheReducedBox) {
  MapRange* range = Range({20, 30}, {{10, 10, 6, 4}});  // a box far from the origin
  for (int i = 0; i < 200; ++i) {
    const Vec2 p = range->GetRandomPlace({2, 2});
    EXPECT_LE(std::abs(p.x), 2.0f);
    EXPECT_LE(std::abs(p.y), 1.0f);
  }
}

// A 20-wide map, margin 0.8, orthographic size 5, a 2:1 screen: the camera's x stays within 0.8;
// with an 18-wide map it stays at 0.
TEST_F(MapTest, CameraStaysInsideTheMap) {
  engine::DeviceProfile wide;
  wide.width = 2000;
  wide.height = 1000;
  engine::Screen::ApplyProfile(wide);
  struct Case {
    float width;
    float maxX;
  } cases[] = {{20, 0.8f}, {18, 0}};
  for (const Case& c : cases) {
    engine::GameObject* map = MakeMap({c.width, 30}, {{-5, -5, 10, 10}});
    auto* camObj = engine::GameObject::Create("Camera");
    camObj->AddComponent<engine::Camera>()->orthographicSize = 5;
    auto* follow = camObj->AddComponent<battle::FixedCameraFollow>();
    auto* hero = test_support::SimpleTarget::Spawn({0, 0});
    follow->SetTarget(hero->gameObject());
    follow->InitMapCameraData();
    for (float x : {-50.0f, -0.5f, 0.3f, 50.0f}) {
      hero->transform()->setPosition({x, 100});
      StepFrames(1);
      EXPECT_LE(std::abs(camObj->transform()->position().x), c.maxX + 1e-5f) << c.width << " " << x;
      EXPECT_FLOAT_EQ(camObj->transform()->position().y, 15 + 0.8f - 5);
    }
    hero->transform()->setPosition({0.3f, 0});
    StepFrames(1);
    EXPECT_FLOAT_EQ(camObj->transform()->position().x, c.maxX > 0 ? 0.3f : 0.0f);
    engine::GameObject::DestroyImmediate(map);
    engine::GameObject::DestroyImmediate(camObj);
    engine::GameObject::DestroyImmediate(hero->gameObject());
  }
  engine::Screen::Reset();
}

// The bands the HUD covers (100 px at the top, 50 at the bottom of a 1000 px screen, 0.01 units a
// pixel) let the camera go past the map's limit by as much, so the open part keeps to the map.
TEST_F(MapTest, TheHudsCoveredBandsWidenTheCamerasVerticalLimits) {
  engine::DeviceProfile wide;
  wide.width = 2000;
  wide.height = 1000;
  engine::Screen::ApplyProfile(wide);
  engine::GameObject* map = MakeMap({20, 30}, {{-5, -5, 10, 10}});
  auto* camObj = engine::GameObject::Create("Camera");
  camObj->AddComponent<engine::Camera>()->orthographicSize = 5;
  auto* follow = camObj->AddComponent<battle::FixedCameraFollow>();
  follow->InitMapCameraData();
  const float limit = 15 + 0.8f - 5;
  follow->SetCoveredBands(100, 50);
  EXPECT_FLOAT_EQ(follow->FollowPosition({0, 100}).y, limit + 1.0f);
  EXPECT_FLOAT_EQ(follow->FollowPosition({0, -100}).y, -(limit + 0.5f));
  EXPECT_FLOAT_EQ(follow->FollowPosition({0, 3}).y, 3);
  EXPECT_FLOAT_EQ(follow->FollowPosition({50, 0}).x, 10 + 0.8f - 5 * 2);  // the sides keep their limit
  follow->SetCoveredBands(-20, -20);  // no band
  EXPECT_FLOAT_EQ(follow->FollowPosition({0, 100}).y, limit);
  engine::GameObject::DestroyImmediate(map);
  engine::GameObject::DestroyImmediate(camObj);
  engine::Screen::Reset();
}

TEST_F(MapTest, ClosestTargetPrefersVisibleMonsters) {
  using test_support::SimpleTarget;
  SimpleTarget* a = SimpleTarget::Spawn({1, 0});
  SimpleTarget* b = SimpleTarget::Spawn({3, 0});
  SimpleTarget* c = SimpleTarget::Spawn({2, 0});
  a->visible = false;
  std::vector<battle::Monster*> all{a, b, c};
  EXPECT_EQ(GameHelper::GetClosestTarget(Vec2{0, 0}, all, true), c);
  b->visible = c->visible = false;
  EXPECT_EQ(GameHelper::GetClosestTarget(Vec2{0, 0}, all, true), a);  // none visible: the nearest of all
  EXPECT_EQ(GameHelper::GetClosestTarget(a, all, true), c);           // never itself
  EXPECT_EQ(GameHelper::GetClosestTarget(a, std::vector<battle::Monster*>{a}, true), nullptr);
  EXPECT_EQ(GameHelper::GetClosestTarget(Vec2{0, 0}, {}, true), nullptr);
  a->burnTime = 3;
  EXPECT_EQ(GameHelper::GetClosestNoBurnTarget({0, 0}, all), c);
}

TEST_F(MapTest, LuckAndBoxDropCaps) {
  test_support::TempAssetRoot assets;
  battle::DropBoxConfig::FreeInstance();
  assets.Write("config/DropBoxConfig.json", R"([{"IntID": 1, "Wave": 1, "MaxNum": 3}, {"IntID": 2, "Wave": 2, "MaxNum": 1}])");
  battle::AttGroup* att = battle::AttGroup::Instance();
  att->Luck.Base(1000);
  EXPECT_FLOAT_EQ(GameHelper::GetLuckIncreasePrec(), 0.05f);
  att->Luck.Base(100);
  EXPECT_FLOAT_EQ(GameHelper::GetLuckIncreasePrec(), 0.01f);

  att->BoxDropAddWaveNum = 1;  // two more boxes per wave
  GameHelper::ResetDropBoxNum(1);
  for (int i = 0; i < 4; ++i) {
    GameHelper::AddDropBoxNum();
    EXPECT_FALSE(GameHelper::IsFreezeDropBoxProbability()) << i;
  }
  GameHelper::AddDropBoxNum();
  EXPECT_TRUE(GameHelper::IsFreezeDropBoxProbability());
  att->BoxDropAddWaveNum = 0;
  GameHelper::ResetDropBoxNum(7);  // no row for wave 7: the last row's cap of 1
  EXPECT_FALSE(GameHelper::IsFreezeDropBoxProbability());
  GameHelper::AddDropBoxNum();
  EXPECT_TRUE(GameHelper::IsFreezeDropBoxProbability());
  battle::DropBoxConfig::FreeInstance();
}

TEST_F(MapTest, RandomInRectDrawsAroundTheCentre) {
  for (int i = 0; i < 100; ++i) {
    const Vec2 p = GameHelper::GetRandomInRect({4, 6, 2, 4});
    EXPECT_GE(p.x, 4);
    EXPECT_LE(p.x, 6);
    EXPECT_GE(p.y, 6);
    EXPECT_LE(p.y, 10);
  }
}

}  // namespace
