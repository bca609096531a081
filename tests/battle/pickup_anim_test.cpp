// Pickups flying to a point, boxes flying to the hero, and the wave-end clearing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/in_game_anim_view.h"
#include "battle/pickups.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics2d.h"
#include "framework/audio_manager.h"
#include "support/battle_fixture.h"

namespace {

using battle::InGameAnimView;
using nlohmann::json;

// The type string serves as both the object's name and its component type, so it has to be the
// name of a pickup component. Layer 9 is the default; SetUp overrides it with 13 for SupplyStone
// alone.
json Pickup(const char* type, int layer = 9) {
  return {{"name", type}, {"layer", layer}, {"components", {{{"type", type}}, test_support::BattleFixture::TriggerCircle(0.2f)}}};
}

class PickupAnimTest : public test_support::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    MakePools({{"CoinStone", Pickup("CoinStone"), 3},
               {"BoxStone", Pickup("BoxStone"), 2},
               {"SupplyStone", Pickup("SupplyStone", 13), 2},
               {"MagnetStone", Pickup("MagnetStone"), 2}});
    framework::AudioManager::Instance();
    // Cleared last, so the history holds only the sounds a test causes itself.
    engine::Audio::Get().ClearHistory();
  }
};

TEST_F(PickupAnimTest, StonesFlyToThePointAndTheCallbackComesLater) {
  std::vector<battle::CoinStone*> coins;
  for (int i = 0; i < 2; ++i) {
    battle::CoinStone* coin = battle::InGamePoolAbstractObject::Create<battle::CoinStone>();
    coin->transform()->setPosition({static_cast<float>(i) * 3, 2});
    coins.push_back(coin);
  }
  int completed = 0;
  // The callback writes to a local by reference, so the steps below have to run past its delay
  // before the test ends.
  InGameAnimView::PlayGetAllStoneAnim<battle::CoinStone>({5, 5}, coins, [&] { ++completed; });
  ASSERT_FALSE(engine::Audio::Get().history().empty());
  EXPECT_EQ(engine::Audio::Get().history().back().clip, "AbsorbStone");
  // The coins start at (0, 2) and (3, 2), at different distances from (5, 5), yet both have
  // arrived by now.
  StepSeconds(1.05f);
  for (battle::CoinStone* coin : coins) {
    EXPECT_NEAR(coin->transform()->position().x, 5, 1e-3f);
    EXPECT_NEAR(coin->transform()->position().y, 5, 1e-3f);
  }
  EXPECT_EQ(completed, 0);
  // 1.05 + 0.5 = 1.55 s in total, just past the 1.5 s delay.
  StepSeconds(0.5f);
  EXPECT_EQ(completed, 1);
  // An empty list still sounds and calls back 1.5 s later.
  engine::Audio::Get().ClearHistory();
  InGameAnimView::PlayGetAllStoneAnim<battle::CoinStone>({0, 0}, {}, [&] { ++completed; });
  EXPECT_EQ(engine::Audio::Get().history().size(), 1u);
  // 1.4 s falls short of the delay and the next 0.2 s passes it. The count goes from 1 to 2, so
  // the first callback has not fired again.
  StepSeconds(1.4f);
  EXPECT_EQ(completed, 1);
  StepSeconds(0.2f);
  EXPECT_EQ(completed, 2);
}

TEST_F(PickupAnimTest, BoxesFlyToTheHeroAndHealingAndMagnetsClearAtTheWaveEnd) {
  MakeMap({20, 30}, {{-10, -15, 20, 30}});
  InGameAnimView* view = engine::GameObject::Create("AnimView")->AddComponent<InGameAnimView>();
  battle::BoxStone* box = battle::InGamePoolAbstractObject::Create<battle::BoxStone>();
  box->transform()->setPosition({2, 0});
  view->PlayGetAllBoxAnim({box});
  // No frame has been stepped yet: the effect goes off as the flight starts, not on arrival.
  EXPECT_FALSE(box->IsEffectOn());
  StepSeconds(1.1f);
  EXPECT_FALSE(box->gameObject()->activeSelf());  // arrived and back in its pool

  battle::SupplyStone* stone = battle::SupplyStone::Create(false);
  stone->PlaySpawnAnim({1, 1});
  auto* magnet = battle::InGamePoolAbstractObject::Create<battle::MagnetStone>();
  magnet->transform()->setPosition({-1, 1});
  // Brings the positions just set into the physics world before the clearing call, which takes no
  // list and has to find the stones itself.
  engine::Physics2D::Get().SyncTransforms();
  view->PlayClearAllNoWaveStone();
  StepSeconds(0.6f);
  EXPECT_FALSE(stone->gameObject()->activeSelf());
  EXPECT_FALSE(magnet->gameObject()->activeSelf());
}

TEST(TimelineCompletedHelper, RaisesItsEventWithItself) {
  battle::TimelineCompletedHelper helper;
  battle::TimelineCompletedHelper* seen = nullptr;
  // The pointer starts as null, so the check below fails both when the event is not raised and
  // when it passes another helper.
  helper.OnCompleted.Add([&](battle::TimelineCompletedHelper* h) { seen = h; });
  helper.PlayCompleted();
  EXPECT_EQ(seen, &helper);
}

}  // namespace
