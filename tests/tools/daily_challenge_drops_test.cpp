// The daily challenge's reward pickups in the whole game: the coin challenge's coins fall as its
// monster is hurt and are paid when the hero collects them; the other challenges drop their goods
// on kills and count each one the hero collects.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/fight_flow.h"
#include "battle/game_mode_delegate.h"
#include "battle_ui/in_game_daily_challenge_ui.h"
#include "battle/fight_flow_monster_model.h"
#include "battle/in_game_daily_challenge_model.h"
#include "battle/in_game_model.h"
#include "battle/monster.h"
#include "battle/pickups.h"
#include "combat/main_player.h"
#include "engine/audio/audio.h"
#include "engine/console.h"
#include "framework/goods_config.h"
#include "framework/app.h"
#include "game_battle_fixture.h"

namespace {

class DailyChallengeDrops : public tools_test::GameBattleFixture {
 protected:
  // The next monster the run's spawner places.
  battle::Monster* NextSpawn() {
    if (!_listening) {
      game()->FightFlow->MonsterModel->OnMonsterSpawn.Add([this](battle::Monster* m) { _spawned.push_back(m); });
      _listening = true;
    }
    StepUntil([&] { return _taken < _spawned.size(); }, 20);
    return _taken < _spawned.size() ? _spawned[_taken++] : nullptr;
  }
  // Stands the hero where the pickups lie, once they have landed, until none is left.
  template <class T>
  void CollectAll() {
    StepSeconds(0.5f);  // the pickups' jump out of the monster
    for (int i = 0; i < 20 && !Active<T>().empty(); ++i) {
      hero()->transform()->setPosition(Active<T>().front()->transform()->position());
      StepSeconds(1.2f);
    }
  }
  static int Played(const std::string& clip) {
    const auto& h = engine::Audio::Get().history();
    return static_cast<int>(std::count_if(h.begin(), h.end(), [&](const engine::AudioEvent& e) { return e.clip == clip; }));
  }

 private:
  std::vector<battle::Monster*> _spawned;
  size_t _taken = 0;
  bool _listening = false;
};

TEST_F(DailyChallengeDrops, EveryChallengeKindLoadsItsOwnMap) {
  for (int level : {1, 9, 14, 19}) {
    std::vector<std::string> errors;
    auto previous = engine::Console::SetSink([&](engine::LogLevel l, std::string_view text) {
      if (l == engine::LogLevel::Error) errors.emplace_back(text);
    });
    battle::InGame* entered = EnterDaily(level);
    engine::Console::SetSink(previous);
    ASSERT_NE(entered, nullptr) << level;
    EXPECT_EQ(errors, std::vector<std::string>{}) << level;
    framework::App::Instance().BackHome();
    StepFrames(3);
  }
}

TEST_F(DailyChallengeDrops, TheCoinChallengesCoinsFallWithTheDamageAndArePaidWhenCollected) {
  ASSERT_NE(EnterDaily(1), nullptr);  // the coin challenge: 3,000 coins, 300 pickups of 10
  StartPlaying();
  ASSERT_EQ(game()->CurrentState(), battle::InGameState::Playing);
  battle::Monster* target = NextSpawn();
  ASSERT_NE(target, nullptr);
  target->transform()->setPosition(hero()->transform()->position() + engine::Vec2{4, 0});

  target->Model.CutHp(target->Model.MaxHP / 20);  // 5 % of its health: 15 of the 300 pickups
  std::vector<battle::CoinStone*> coins = Active<battle::CoinStone>();
  ASSERT_EQ(coins.size(), 15u);
  for (battle::CoinStone* c : coins) {
    EXPECT_EQ(c->AddCoinValue, 10);
    EXPECT_LE((c->transform()->position() - target->transform()->position()).Length(), 0.31f);
  }
  // The hero's weapon goes on hurting the monster meanwhile: every coin dropped is paid once.
  EXPECT_EQ(game()->Model->CoinNum.Value(), 0);
  CollectAll<battle::CoinStone>();
  EXPECT_TRUE(Active<battle::CoinStone>().empty());
  auto* drops = game()->GetController<battle::InGameDailyCoinDropController>();
  EXPECT_EQ(game()->Model->CoinNum.Value(), 10 * (drops->TotalDropNum() - drops->DropRemainNum()));
  EXPECT_GE(game()->Model->CoinNum.Value(), 150);
}

TEST_F(DailyChallengeDrops, TheEquipmentChallengeDropsItsGoodsOnKillsAndCountsWhatIsCollected) {
  ASSERT_NE(EnterDaily(9), nullptr);  // two pieces of goods 51
  StartPlaying();
  ASSERT_EQ(game()->CurrentState(), battle::InGameState::Playing);
  for (int kills = 0; kills < 400 && Active<battle::CommonRewardStone>().size() < 2; ++kills) {
    battle::Monster* m = NextSpawn();
    ASSERT_NE(m, nullptr);
    m->transform()->setPosition(hero()->transform()->position() + engine::Vec2{5, 0});
    m->SimpleHeart(m->Model.CurrHP.Value());
  }
  std::vector<battle::CommonRewardStone*> stones = Active<battle::CommonRewardStone>();
  ASSERT_EQ(stones.size(), 2u);
  ASSERT_NE(stones[0]->Goods, nullptr);
  EXPECT_EQ(stones[0]->Goods->IntID, 51);
  EXPECT_EQ(stones[0]->AddCount, 1);

  engine::Audio::Get().ClearHistory();
  CollectAll<battle::CommonRewardStone>();
  EXPECT_TRUE(Active<battle::CommonRewardStone>().empty());
  EXPECT_EQ(game()->DailyChallengeModel->CollectionCommonReward.Count(51), 2);
  EXPECT_EQ(Played("PickUpReward"), 2);
}

}  // namespace

namespace {

class DailyChallengeLines : public tools_test::GameBattleFixture {};

TEST_F(DailyChallengeLines, TheGoodsLinesFollowTheOrderOfFirstPickup) {
  ASSERT_NE(EnterDaily(14), nullptr);  // the blueprint challenge
  StartPlaying();
  auto* screen = game()->GetView<battle_ui::InGameDailyChallengeUI>();
  ASSERT_NE(screen, nullptr);
  ASSERT_GE(screen->Lines().size(), 2u);
  auto& model = *game()->DailyChallengeModel;
  model.PickUpCommonReward(107, 1);
  model.PickUpCommonReward(5, 2);  // a lower goods id picked up later
  model.PickUpCommonReward(107, 1);
  auto line = [&](size_t i) {
    const battle_ui::RewardSimpleStrip* s = screen->Lines()[i];
    return std::pair<int, int>{s->gameObject()->activeSelf() && s->Goods() ? s->Goods()->IntID : 0, s->Count()};
  };
  EXPECT_EQ(line(0), (std::pair<int, int>{107, 2}));
  EXPECT_EQ(line(1), (std::pair<int, int>{5, 2}));
  for (size_t i = 2; i < screen->Lines().size(); ++i) EXPECT_FALSE(screen->Lines()[i]->gameObject()->activeSelf());
  // The won run lists them in the same order.
  EXPECT_EQ(game()->Strategy().GetFinishWinReward(true, *game()).RewardDatas,
            (std::vector<framework::RewardData>{{107, 2}, {5, 2}}));
}

}  // namespace
