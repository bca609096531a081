// Off-screen pointers: made for bosses (not for other monsters) and towers, shown only while the target is out
// of the battle camera's view, placed on the border toward it, hidden for good when it is gone.
#include <gtest/gtest.h>

#include "battle/base_tower.h"
#include "battle/battle_scene.h"
#include "battle/fight_flow.h"
#include "battle/game_camera.h"
#include "battle_ui/in_game_pos_tips_ui.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

using battle_ui::InGamePosTipsUI;
using battle_ui::ScreenTipsStrip;

class PosTipsTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    SkipTutorials();
    auto build = OnBuild;
    OnBuild = [build](battle::BattleSceneParts& parts) {
      // A battle camera at the origin showing 10 world units of height.
      auto* camera = parts.Camera->gameObject()->AddComponent<engine::Camera>();
      camera->orthographicSize = 5;
      if (build) build(parts);
    };
    EnterAndPick();
    tips = View<InGamePosTipsUI>();
  }
  engine::Vec2 Anchored(ScreenTipsStrip* strip) {
    return strip->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition();
  }
  InGamePosTipsUI* tips = nullptr;
};

TEST_F(PosTipsTest, OnlyBossesGetAPointerAndItShowsOnlyWhileOffScreen) {
  Spawn(1, battle::MonsterType::Normal);
  EXPECT_TRUE(tips->Strips().empty());
  test_support::ScriptedMonster* boss = Spawn(1, battle::MonsterType::Boss, 500);
  ASSERT_EQ(tips->Strips().size(), 1u);
  ScreenTipsStrip* strip = tips->Strips()[0];
  EXPECT_EQ(strip->Type(), ScreenTipsStrip::PosType::Boss);
  boss->transform()->setPosition({0, 0});
  StepFrames(1);
  EXPECT_FALSE(strip->Content()->activeSelf());
  // Far to the right: the pointer sits on the right edge, at the height of the ray.
  boss->transform()->setPosition({100, 0});
  StepFrames(1);
  ASSERT_TRUE(strip->Content()->activeSelf());
  const engine::Vec2 right = Anchored(strip);
  EXPECT_NEAR(right.x, 540, 0.01f) << "the border of the 1080-wide rectangle";
  EXPECT_NEAR(right.y, 0, 2) << "a hair below: the layer's centre stands a little above the camera's";
  // The arrow points back to the centre, the template's distance (interface world units) off the pointer's centre.
  engine::Transform* arrow = strip->transform()->Find("contentObj/rectArrow");
  ASSERT_NE(arrow, nullptr);
  const engine::Vec2 off = arrow->position() - strip->transform()->position();
  EXPECT_NEAR(off.x, -strip->_arrowMove, 0.5f);
  EXPECT_NEAR(off.y, 0, 0.5f);
  // Straight above: on the top edge, moved down by the top offset; straight below: the bottom edge.
  boss->transform()->setPosition({0, 100});
  StepFrames(1);
  const engine::Vec2 top = Anchored(strip);
  EXPECT_NEAR(top.x, 0, 1);
  boss->transform()->setPosition({0, -100});
  StepFrames(1);
  const engine::Vec2 bottom = Anchored(strip);
  EXPECT_NEAR(bottom.x, 0, 1);
  EXPECT_NEAR(bottom.y, -960, 0.01f) << "H = 960 at the reference scale";
  EXPECT_LT(strip->_posTopOffset, -66) << "the template lowers the top edge under the HUD's top band";
  EXPECT_NEAR(top.y, 960 + strip->_posTopOffset, 0.01f);
  // Up and to the right, steep enough to leave through the side above the lowered top edge: the
  // pointer slides down the right side to that edge's line, clear of the HUD's corner.
  boss->transform()->setPosition({100, 170});
  StepFrames(1);
  const engine::Vec2 corner = Anchored(strip);
  EXPECT_NEAR(corner.x, 540, 0.01f);
  EXPECT_NEAR(corner.y, 960 + strip->_posTopOffset, 0.01f);
  // A shallower ray up the side keeps its own height.
  boss->transform()->setPosition({100, 20});
  StepFrames(1);
  EXPECT_NEAR(Anchored(strip).x, 540, 0.01f);
  EXPECT_LT(Anchored(strip).y, 960 + strip->_posTopOffset);
  // The boss back in its pool: the pointer hides for good.
  boss->gameObject()->SetActive(false);
  StepFrames(1);
  EXPECT_FALSE(strip->gameObject()->activeSelf());
}

TEST_F(PosTipsTest, EveryTowerBuiltGetsATowerPointer) {
  engine::GameObject* object = engine::GameObject::Create("Tower");
  auto* tower = object->AddComponent<battle::BaseTower>();
  object->transform()->setPosition({0, 60});
  flow().Model->TowerCreate(tower);
  ASSERT_EQ(tips->Strips().size(), 1u);
  ScreenTipsStrip* strip = tips->Strips()[0];
  EXPECT_EQ(strip->Type(), ScreenTipsStrip::PosType::Tower);
  StepFrames(1);
  EXPECT_TRUE(strip->Content()->activeSelf()) << "the tower is off screen";
  EXPECT_NEAR(Anchored(strip).x, 0, 1);
  object->transform()->setPosition({0, 0});
  StepFrames(1);
  EXPECT_FALSE(strip->Content()->activeSelf());
}

TEST_F(PosTipsTest, ShopAndAdBuildingPointersShowTheDistanceFromTheHero) {
  engine::GameObject* keeper = engine::GameObject::Create("Keeper");
  keeper->transform()->setPosition({3.46f, 0});
  ScreenTipsStrip* strip = tips->CreateStrip(keeper->transform(), ScreenTipsStrip::PosType::Shop);
  ASSERT_NE(strip, nullptr);
  strip->UpdateDistance();
  EXPECT_EQ(strip->DistanceText()->text(), "35m");
}

}  // namespace
}  // namespace screens_test
