// The coin bar: a rise flies up to 20 coins to the bar and the number counts up once they have
// landed; a fall jumps; overlapping flights each land and return their own coins.
#include <gtest/gtest.h>

#include <string>

#include "engine/templates.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/pool_manager.h"
#include "home_ui/coin_fly_anim.h"
#include "home_ui/home_scene.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/number_displayer.h"
#include "support/home_page_fixture.h"

namespace {

using framework::App;
using home_ui::CoinDisplayBar;
using home_ui::CoinFlyAnim;

// Exercises the coin bar and its flight player on the shared home page fixture. A test changes the
// currency model, which the bar follows, or calls the player directly, then steps simulated time
// and reads the bar's text, the active coins and the mask. SetUp builds the fly layer first and
// the bar second, and the tests reach the player through CoinFlyAnim::Instance(). Coins(),
// Flying() and MaskUp() read live state on each call, so they can be repeated after every step.
class CoinFly : public test_support::HomePageFixture {
 protected:
  void SetUp() override {
    HomePageFixture::SetUp();
    home_ui::RegisterHomeComponents();
    layer = engine::Templates::Instantiate(std::string("Home/CoinFlyLayer"));
    ASSERT_NE(layer, nullptr);
    engine::GameObject* o = engine::Templates::Instantiate(std::string("ui/widgets/CoinDisplayBar"));
    ASSERT_NE(o, nullptr);
    bar = o->GetComponent<CoinDisplayBar>();
    text = home_ui::FindNode(o, "Number")->GetComponent<engine::ui::Text>();
  }
  int Coins() { return App::Instance().CurrencyModel().CoinNum(); }
  // Adds one for each active child of the icon parent, so an inactive coin still parented there
  // does not count as flying.
  int Flying() {
    int n = 0;
    for (engine::Transform* c : CoinFlyAnim::Instance()->IconParent()->transform()->children())
      n += c->gameObject()->activeSelf();
    return n;
  }
  bool MaskUp() { return CoinFlyAnim::Instance()->Mask()->activeSelf(); }

  engine::GameObject* layer = nullptr;
  CoinDisplayBar* bar = nullptr;
  engine::ui::Text* text = nullptr;
};

TEST_F(CoinFly, ARiseFliesUpToTwentyCoinsAndCountsUpAfterTheyLand) {
  EXPECT_EQ(text->text(), std::to_string(Coins()));
  // The pairs are the rise and the coins expected: 1 and 7 give one coin per unit, 500 is capped
  // at 20.
  const std::pair<int, int> rises[] = {{1, 1}, {7, 7}, {500, 20}};
  for (const auto& [rise, coins] : rises) {
    const int before = Coins();
    App::Instance().CurrencyModel().AddCoin(rise, "test");
    EXPECT_EQ(Flying(), coins) << rise;
    EXPECT_TRUE(MaskUp());
    StepSeconds(1.2f);
    EXPECT_EQ(text->text(), std::to_string(before)) << "counted before the coins landed";
    // By now 1.9 s have passed since the rise, beyond the roughly 1.73 s a flight of 20 coins
    // needs.
    StepSeconds(0.7f);
    EXPECT_EQ(Flying(), 0);
    EXPECT_FALSE(MaskUp());
    // Lets the count-up finish, so the next rise starts from a settled number with no coins in the
    // air.
    StepSeconds(4);
    EXPECT_EQ(text->text(), std::to_string(Coins()));
  }
}

TEST_F(CoinFly, ATwentyCoinFlightEndsAfterItsBurstWaitsAndFlight) {
  CoinFlyAnim* anim = CoinFlyAnim::Instance();
  int landed = 0;
  anim->Play(20, {100, 100}, {900, 1800}, [&] { ++landed; });
  // 0.1 s, 20 waits of at least one frame each, then 1.3 s.
  const float expected = 0.1f + 20 * (1.0f / 60) + 1.3f;
  // Twenty frames at 1/60 s are about 0.33 s, so the flight should end near 1.73 s. The two checks
  // bracket that moment at about 1.63 s and 1.83 s.
  StepSeconds(expected - 0.1f);
  EXPECT_EQ(landed, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(landed, 1);
  // Every coin is back in its pool, none taken back early by its own timer.
  EXPECT_EQ(Flying(), 0);
  EXPECT_EQ(framework::PoolManager::Instance()->GetRootTransform(CoinFlyAnim::CoinFlyObjID)->childCount(), 20);
}

TEST_F(CoinFly, AFallJumpsAndABarWithoutAUnitCountsAtOnce) {
  App::Instance().CurrencyModel().AddCoin(100, "test");
  // The rise has to land and be counted first. Otherwise its own coins would still be active and
  // the zero after the fall would prove nothing.
  StepSeconds(4);
  App::Instance().CurrencyModel().ConsumeCoin(60, "test", "test");
  EXPECT_EQ(Flying(), 0);
  EXPECT_EQ(text->text(), std::to_string(Coins()));

  // With no second part the bar has nothing to fly, so the rise of 2 starts the count in the same
  // call, before any time is stepped.
  bar->SetParts(bar->Displayer(), nullptr);
  const int before = Coins();
  App::Instance().CurrencyModel().AddCoin(2, "test");
  EXPECT_EQ(Flying(), 0);
  EXPECT_TRUE(bar->Displayer()->IsCounting());
  StepSeconds(1);
  EXPECT_EQ(text->text(), std::to_string(before + 2));
}

TEST_F(CoinFly, OverlappingFlightsEachLandAndReturnTheirOwnCoins) {
  CoinFlyAnim* anim = CoinFlyAnim::Instance();
  int first = 0, second = 0;
  anim->Play(10, {100, 100}, {900, 1800}, [&] { ++first; });
  StepSeconds(0.5f);
  anim->Play(10, {100, 100}, {900, 1800}, [&] { ++second; });
  EXPECT_EQ(Flying(), 20);
  // A flight of 10 takes about 0.1 + 10/60 + 1.3 = 1.57 s. The first is now 1.8 s old and has
  // landed, the second only 1.3 s old.
  StepSeconds(1.3f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(Flying(), 10);  // the second flight's coins fly on
  // The mask belongs to all flights together: the first landing must not lower it while another is
  // running.
  EXPECT_TRUE(MaskUp());
  StepSeconds(0.6f);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(Flying(), 0);
  EXPECT_FALSE(MaskUp());
}

TEST_F(CoinFly, AStoppedPlayerStillReportsAndCountsAfresh) {
  CoinFlyAnim* anim = CoinFlyAnim::Instance();
  int landed = 0;
  anim->Play(5, {100, 100}, {900, 1800}, [&] { ++landed; });
  EXPECT_TRUE(MaskUp());
  anim->setEnabled(false);  // the running flight is stopped and never lands
  EXPECT_FALSE(MaskUp());
  // Disabling resets the running count, so the stopped flight cannot hold the mask up for later
  // ones.
  EXPECT_EQ(anim->FlightsRunning(), 0);
  anim->Play(3, {100, 100}, {900, 1800}, [&] { ++landed; });
  EXPECT_EQ(landed, 1);  // a switched-off player lands at once
  anim->setEnabled(true);
  StepSeconds(3);
  EXPECT_EQ(Flying(), 0);  // the stopped flight's coins went back by their own timers
}

TEST_F(CoinFly, ASingleIconFliesWithItsNumberAndCoinIsNoSingleIcon) {
  CoinFlyAnim* anim = CoinFlyAnim::Instance();
  int landed = 0;
  anim->SingleIconFly(35, {500, 1500}, home_ui::AnimIconType::GoldBrick, [&] { ++landed; });
  engine::GameObject* icon = home_ui::FindNode(anim->IconParent()->gameObject(), "FlyIconGoldBrick");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(home_ui::FindNode(icon, "Value")->GetComponent<engine::ui::Text>()->text(), "35");
  EXPECT_TRUE(MaskUp());
  StepSeconds(1.3f);
  EXPECT_EQ(landed, 1);
  EXPECT_FALSE(MaskUp());
  // Coin has no single-icon target, so the lookup throws. SingleIconFly with the same type lets no
  // exception out and never calls its callback, which is why landed stays at 1.
  EXPECT_THROW(anim->GetTargetIconAndPos(home_ui::AnimIconType::Coin), std::out_of_range);
  anim->SingleIconFly(1, {0, 0}, home_ui::AnimIconType::Coin, [&] { ++landed; });
  StepSeconds(1.3f);
  EXPECT_EQ(landed, 1);
}

}  // namespace
