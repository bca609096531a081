// Two runs with the same seed and the same input reach the same waves, kills and rewards.
#include <gtest/gtest.h>

#include <vector>

#include "battle/fight_flow.h"
#include "battle/fight_flow_monster_model.h"
#include "battle/in_game_daily_challenge_model.h"
#include "battle/in_game_model.h"
#include "engine/random.h"
#include "framework/app.h"
#include "support/battle_sides.h"

namespace {

using battle::InGameState;

struct Figures {
  int waves = 0;
  int kills = 0;
  int drops = 0;
  int crystals = 0;
  std::vector<int> equipment;
  bool operator==(const Figures&) const = default;
};

class SeededRun : public test_support::BattleRunFixture {
 protected:
  // Every second some monsters come and some of the alive ones die, chosen by the run's random
  // generator, and a few crystals are picked up.
  void PlaySecond(std::vector<test_support::ScriptedMonster*>& alive, float killChance) {
    for (int i = engine::Random::Range(0, 4); i > 0; --i) alive.push_back(Spawn(engine::Random::Range(1, 7)));
    for (size_t i = 0; i < alive.size();) {
      if (engine::Random::Value() < killChance) {
        alive[i]->Kill();
        alive.erase(alive.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
    game().Model->AddCrystal(engine::Random::Range(0, 5));
    StepSeconds(1);
  }

  // A daily equipment challenge by autoplay screens, until it is won; the goods drop by chance.
  Figures PlayChallenge() {
    bridge().DailyLevels[9] = {framework::DailyChallengeType::Equip, {{52, 4}}};
    AutoplayScreens = true;
    EnterDaily(9);
    Figures figures;
    // Every dropped pickup is collected at once (the drop controller counts its drops first).
    auto* drops = game().GetController<battle::InGameCommonRewardDropController>();
    flow().MonsterModel->OnMonsterDead.Add([&figures, drops, this](battle::Monster*) {
      for (; figures.drops < drops->HasDropNum(); ++figures.drops) game().DailyChallengeModel->PickUpCommonReward(52, 1);
    });
    std::vector<test_support::ScriptedMonster*> alive;
    while (state() == InGameState::Playing) PlaySecond(alive, 0.4f);
    EXPECT_EQ(state(), InGameState::Win);
    figures.waves = flow().Model->WaveIndex + 1;
    figures.kills = flow().MonsterModel->KillMonsterNum;
    figures.crystals = game().Model->CrystalNum.Value();
    figures.equipment = game().ResultModel->FinishRewardData->RewardEquipments;
    return figures;
  }

  // A normal run by autoplay screens for a while: waves change on their clock, the shop and the
  // level-ups of the take phase are answered at once.
  Figures PlayChapter(float seconds) {
    AutoplayScreens = true;
    EnterNormal();
    std::vector<test_support::ScriptedMonster*> alive;
    for (float t = 0; t < seconds; t += 1) {
      if (engine::Random::Value() < 0.1f) {
        game().Model->AddUpgradeNum(1);
        game().ChangeToTakeState();
      }
      PlaySecond(alive, 0.5f);
    }
    Figures figures;
    figures.waves = flow().Model->WaveIndex + 1;
    figures.kills = flow().MonsterModel->KillMonsterNum;
    figures.crystals = game().Model->CrystalNum.Value();
    return figures;
  }

  // The same start again: a new application object on a fresh home, with the same seed.
  void Again() {
    // Leave the battle first: its spawning would otherwise draw from the generator meanwhile.
    engine().LoadSceneImmediate("Test");
    framework::App::Instance().Dispose();
    bridge() = test_support::TestBattleBridge();
    framework::App::Configure(
        {.bridge = std::shared_ptr<framework::GameBridge>(&gameBridge(), [](framework::GameBridge*) {}),
         .seed = 42u});
  }
};

TEST_F(SeededRun, ADailyChallengeRepeatsWithItsSeed) {
  const Figures first = PlayChallenge();
  EXPECT_GT(first.kills, 20);
  EXPECT_GT(first.drops, 0);
  EXPECT_EQ(first.equipment.size(), static_cast<size_t>(first.drops));
  Again();
  EXPECT_EQ(PlayChallenge(), first);
}

TEST_F(SeededRun, AChapterRunRepeatsWithItsSeed) {
  const Figures first = PlayChapter(120);
  EXPECT_GE(first.waves, 4);
  EXPECT_GT(first.kills, 50);
  Again();
  EXPECT_EQ(PlayChapter(120), first);
}

}  // namespace
