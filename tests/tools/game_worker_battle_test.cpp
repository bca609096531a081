// The play-tester plays a battle to its end by its script and its behaviour tree: it picks the
// weapon and leaves every shop through on-screen buttons, the tree answers the take-phase dialogs and
// walks the hero to the monsters, and a won run goes home for the next one.
#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/att_group.h"
#include "battle/fight_flow.h"
#include "battle/fight_flow_model.h"
#include "battle/in_game_model.h"
#include "battle/in_game_static.h"
#include "battle_ui/in_game_screens.h"
#include "framework/in_game_tutorial_pos.h"
#include "framework/player_data_storage.h"
#include "engine/bt/behavior_tree.h"
#include "engine/physics/collider2d.h"
#include "engine/random.h"
#include "engine/time.h"
#include "framework/layers.h"
#include "support/battle_sides.h"
#include "tools/dev_tools.h"
#include "tools/game_worker.h"
#include "tools/game_worker_behavior_tree.h"
#include "tools/game_worker_level_helper.h"
#include "engine/ui/ui_components.h"
#include "tools_fixture.h"

namespace {

using battle::InGameState;
using tools::GameWorkerUnit;
using tools::UnitState;

// The battle's world for the test: the hero walks along its input axes, monsters come near it and a
// monster the hero reaches dies; the last wave brings a boss.
class TestBattleWorld : public engine::Component {
 public:
  test_support::BattleRunFixture* Fixture = nullptr;
  std::function<test_support::ScriptedMonster*(bool boss)> SpawnNear;
  test_support::ScriptedHero* Hero = nullptr;
  battle::InGame* Game = nullptr;
  std::vector<engine::Ref<test_support::ScriptedMonster>> Alive;
  bool BossSpawned = false;
  int Kills = 0;
  float Walked = 0;

 protected:
  void Update() override {
    if (!Game || Game->CurrentState() != InGameState::Playing) return;
    const float dt = engine::Time::deltaTime();
    if (Hero->IsMoving()) {
      Hero->At = Hero->At + Hero->Axes * (4.0f * dt);
      Walked += (Hero->Axes * (4.0f * dt)).Length();
    }
    std::erase_if(Alive, [](const auto& m) { return !m.Get() || m->Model.CurrHP.Value() <= 0; });
    for (auto& ref : Alive) {
      test_support::ScriptedMonster* m = ref.Get();
      if (m && engine::Vec2::Distance(m->transform()->position(), Hero->At) < 0.5f) {
        m->Kill();
        m->gameObject()->SetActive(false);  // back to its pool: out of the physics queries
        ++Kills;
      }
    }
    const battle::FightFlowModel& waves = *Game->FightFlow->Model;
    const bool lastWave = waves.WaveIndex == static_cast<int>(waves.AllWaveList.size()) - 1;
    if (lastWave && !BossSpawned) {
      BossSpawned = true;
      Alive.push_back(SpawnNear(true));
    } else if (Alive.size() < 2) {
      Alive.push_back(SpawnNear(false));
    }
  }
};

// The weapon pick and the shop's continue button, shown while those screens wait.
class TestButtons : public engine::Component {
 public:
  test_support::ScriptedScreens* Screens = nullptr;
  battle::InGame* Game = nullptr;
  engine::Ref<engine::GameObject> Pick, Continue;

 protected:
  void Update() override {
    const bool picking = Game->CurrentState() == InGameState::Standby && !Screens->Shown.empty() &&
                         Screens->Shown.back() == "WeaponSelected";
    const bool shop = Screens->IsWaiting() && !Screens->Shown.empty() && Screens->Shown.back() == "Shop";
    if (Pick) Pick->SetActive(picking);
    if (Continue) Continue->SetActive(shop);
  }
};

class PlayTesterBattle : public test_support::BattleRunFixture {
 protected:
  void SetUp() override {
    BattleRunFixture::SetUp();
    engine::ui::RegisterUIComponents();
    // The script: the weapon pick, an optional tip that never shows, the shop's continue button
    // (the step repeated per wave).
    auto& config = tools::GameWorkerConfig::Instance();
    config.All = {{"Pick", "TestCanvas/Pick", UnitState::Standby, true},
                  {"Tip", "TestCanvas/Tip", UnitState::Standby, false},
                  {"Continue", "TestCanvas/Continue", UnitState::Standby, true}};
    config.PerWaveUnitIndexes = {2};
    config.WorkerWeaponID = 16;
    OnBuild = [this](battle::BattleSceneParts& parts) { AddTestSides(parts); };
    engine::GameObject* debug = engine::GameObject::Create("DebugObject");
    debug->DontDestroyOnLoad();
    worker = tools::InstallPlayTester(debug->transform());
  }
  void TearDown() override {
    BattleRunFixture::TearDown();
    tools::GameWorkerConfig::FreeInstance();
  }

  void AddTestSides(battle::BattleSceneParts& parts) {
    engine::ui::Canvas* canvas = tools_test::MakeCanvas("TestCanvas");
    engine::GameObject* pick = tools_test::MakeButton("Pick", canvas->gameObject(), {0, 300}, nullptr)->gameObject();
    engine::GameObject* next = tools_test::MakeButton("Continue", canvas->gameObject(), {0, -300}, nullptr)->gameObject();
    tools_test::MakeButton("Tip", canvas->gameObject(), {0, 0}, nullptr)->gameObject()->SetActive(false);
    pick->GetComponent<engine::ui::Button>()->onClick.AddListener([this] { screens().PickWeapon(1); });
    next->GetComponent<engine::ui::Button>()->onClick.AddListener([this] { screens().Complete(); });
    auto* buttons = canvas->gameObject()->AddComponent<TestButtons>();
    buttons->Pick = pick;
    buttons->Continue = next;
    buttons->Game = parts.Game;
    world = parts.Root->AddComponent<TestBattleWorld>();
    world->Game = parts.Game;
    world->SpawnNear = [this](bool boss) {
      const float angle = engine::Random::Range(0.0f, 6.2831853f);
      const float distance = engine::Random::Range(2.0f, 5.0f);
      test_support::ScriptedMonster* m =
          Spawn(boss ? 9 : 1, boss ? battle::MonsterType::Boss : battle::MonsterType::Normal, 10);
      m->transform()->setPosition(hero().At + engine::Vec2{std::cos(angle), std::sin(angle)} * distance);
      m->gameObject()->setLayer(framework::Layers::MONSTER);
      m->gameObject()->AddComponent<engine::CircleCollider2D>()->setRadius(0.3f);
      return m;
    };
    buttons->Screens = &screens();  // the fixture made the scripted sides just before
    world->Hero = &hero();
  }

  std::vector<std::string> StepNames() const {
    std::vector<std::string> out;
    for (const auto& unit : worker->Model->ProcessUnits) out.push_back(unit->Name);
    return out;
  }

  tools::GameWorker* worker = nullptr;
  TestBattleWorld* world = nullptr;
};

TEST_F(PlayTesterBattle, PlaysARunToItsWinAndGoesHomeForTheNext) {
  tools_test::ConsoleCapture console;
  EnterNormal(1);
  ASSERT_EQ(state(), InGameState::Standby);
  const int waves = static_cast<int>(flow().Model->AllWaveList.size());
  ASSERT_GE(waves, 3);
  worker->StartWork();

  // The tester picks the weapon: the run plays with the tester's set-up.
  ASSERT_TRUE(StepUntil([this] { return state() == InGameState::Playing; }, 5));
  battle::AttGroup& att = *battle::AttGroup::Instance();
  EXPECT_GE(att.MaxHP.Base(), tools::GameWorkerLevelHelper::BonusValue);
  EXPECT_GE(att.Damage_Prec.Base(), tools::GameWorkerLevelHelper::BonusValue);
  EXPECT_EQ(std::count(hero().Weapons.begin(), hero().Weapons.end(), 16), 5);
  const int chapter = battle::InGameStatic::ChapterNum();
  EXPECT_TRUE(console.Contains(engine::LogLevel::Info, "Standby start add level " + std::to_string(chapter)));

  // The steps of the run: one continue per middle wave, then the whole script again.
  std::vector<std::string> expected = {"Pick", "Tip", "Continue"};
  for (int w = 2; w <= waves - 1; ++w)
    expected.push_back("Continue_Chapter" + std::to_string(chapter) + "W" + std::to_string(w));
  for (const char* name : {"Pick", "Tip", "Continue"}) expected.push_back(name);
  EXPECT_EQ(StepNames(), expected);
  engine::GameObject* treeObject = worker->_helper->_tree->gameObject();
  ASSERT_NE(treeObject, nullptr);
  EXPECT_TRUE(treeObject->activeSelf());

  // A level-up in the middle of the run: the tree takes the first choice.
  ASSERT_TRUE(StepUntil([this] { return flow().Model->WaveIndex >= 1 && state() == InGameState::Playing; }, 60));
  game().Model->AddUpgradeNum(1);
  game().ChangeToTakeState();
  ASSERT_TRUE(StepUntil([this] { return state() == InGameState::Playing; }, 2));
  EXPECT_NE(std::find(screens().Shown.begin(), screens().Shown.end(), "Intensify"), screens().Shown.end());

  // The hero walks to the monsters by itself and the boss of the last wave falls.
  ASSERT_TRUE(StepUntil([this] { return state() == InGameState::Win; }, 600))
      << "wave " << flow().Model->WaveIndex << " state " << static_cast<int>(state()) << " kills " << world->Kills
      << " boss " << world->BossSpawned << " alive " << world->Alive.size() << " walked " << world->Walked
      << " hero " << hero().At.x << "," << hero().At.y << " axes " << hero().Axes.x << " moving " << hero().IsMoving();
  EXPECT_FALSE(hero().TouchInputActive);
  EXPECT_GT(world->Kills, waves);
  EXPECT_GT(world->Walked, 10);
  EXPECT_EQ(std::count(screens().Shown.begin(), screens().Shown.end(), "Shop"), waves - 1);
  // Every continue of the run was pressed; the tip never showed and was dropped.
  for (size_t i = 0; i < expected.size() - 3; ++i) {
    const UnitState s = worker->Model->ProcessUnits[i]->State;
    EXPECT_EQ(s, expected[i] == "Tip" ? UnitState::Remove : UnitState::Pass) << expected[i];
  }
  EXPECT_EQ(worker->Model->ActiveNessUnit()->Name, "Pick");

  // Six seconds after the win the run leaves for the home, as its result screen would (the home is
  // open once a chapter is), where the tester presses Battle for the next run.
  ASSERT_TRUE(StepUntil([this] { return engine().ActiveSceneName() == "Home"; }, 10));
  EXPECT_FALSE(treeObject->activeSelf());
}


// The shipped script on the real battle screens: the weapon pick, the shops and a level-up.
class PlayTesterOnTheScreens : public test_support::BattleRunFixture {
 protected:
  void SetUp() override {
    BattleRunFixture::SetUp();
    for (int pos = 0; pos <= 9; ++pos)
      framework::PlayerDataStorage::SetHasPlayedInGameTutorial(static_cast<framework::InGameTutorialPos>(pos));
    OnBuild = [](battle::BattleSceneParts& parts) {
      if (auto* scripted = parts.Root->GetComponent<test_support::ScriptedScreens>()) engine::Component::Destroy(scripted);
      battle_ui::AddBattleScreens(parts);
    };
    engine::GameObject* debug = engine::GameObject::Create("DebugObject");
    debug->DontDestroyOnLoad();
    worker = tools::InstallPlayTester(debug->transform());
  }
  void TearDown() override {
    BattleRunFixture::TearDown();
    tools::GameWorkerConfig::FreeInstance();
  }
  tools::GameWorker* worker = nullptr;
  tools_test::ConsoleCapture console;  // the scene's monsters have no templates here
};

TEST_F(PlayTesterOnTheScreens, TheShippedScriptPicksTheWeaponLeavesTheShopsAndTheTreeTakesTheLevelUp) {
  EnterNormal(1);
  worker->StartWork();
  ASSERT_TRUE(StepUntil([this] { return state() == InGameState::Playing; }, 10)) << worker->Model->ActiveNessUnit()->Name;
  EXPECT_EQ(worker->Model->ProcessUnits[0]->State, UnitState::Pass);
  EXPECT_EQ(worker->Model->ProcessUnits[1]->State, UnitState::Pass);

  ASSERT_TRUE(StepUntil([this] { return flow().Model->WaveIndex >= 2 && state() == InGameState::Playing; }, 120))
      << "wave " << flow().Model->WaveIndex << " awaiting " << worker->Model->ActiveNessUnit()->Name;
  EXPECT_EQ(worker->Model->ProcessUnits[2]->State, UnitState::Pass);

  game().Model->AddUpgradeNum(1);
  game().ChangeToTakeState();
  ASSERT_TRUE(StepUntil([this] { return state() == InGameState::Playing; }, 3));
}

}  // namespace

#endif  // GAME_DEV_TOOLS
