// The allies in a headless run (the real fight flow and in-game element over scripted sides, with
// the game's battle pools): props build towers and start mine timers, the rescue cage from the
// second wave on, the join offer, and the companion's stay counted in waves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/att_group.h"
#include "battle/fight_flow_controls.h"
#include "battle/game_map.h"
#include "battle/game_props_data.h"
#include "battle/in_game_model.h"
#include "battle/in_game_pool_manager.h"
#include "battle/in_game_shop_item.h"
#include "battle/map_range.h"
#include "battle/mines_in_stage.h"
#include "battle/special_action_data.h"
#include "engine/templates.h"
#include "enemies/deputy.h"
#include "enemies/engineering_objects.h"
#include "enemies/fight_flow_tower_control.h"
#include "enemies/in_game_allies.h"
#include "enemies/in_game_cage_controller.h"
#include "framework/object_recycler.h"
#include "support/battle_sides.h"

namespace {

using battle::InGameState;

class AlliesRunTest : public test_support::BattleRunFixture {
 protected:
  // The hook is set before any test enters the fight, because the allies side has to be added
  // while the scene parts are being built.
  void SetUp() override {
    BattleRunFixture::SetUp();
    OnBuild = [this](battle::BattleSceneParts& parts) {
      allies = enemies::AddAlliesSide(parts);
      // Mines and other pooled objects come from this manager, which LiveMines looks up through
      // its Instance.
      engine::Templates::Instantiate(nlohmann::json{
          {"name", "Pools"}, {"components", {{{"type", "InGamePoolManager"}, {"poolList", "BattlePool/BattlePools"}}}}});
    };
  }
  // Each test calls this first: entering the fight builds the scene, and picking a weapon starts
  // play. A failed ASSERT here returns from this helper only, not from the calling test.
  void Play() {
    EnterNormal();
    screens().PickWeapon(1);
    ASSERT_EQ(state(), InGameState::Playing);
  }
  void NextWave() { flow().GetController<battle::FightFlowWaveControl>()->ChangeNextWave(); }
  // This and the next three accessors dereference allies, so they are valid only once the scene
  // has been built.
  enemies::FightFlowTowerControl& towers() { return *allies->Towers(); }
  enemies::FightFlowMinesControl& mines() { return *allies->Mines(); }
  enemies::InGameCageController& cages() { return *allies->Cage(); }
  enemies::InGameDeputyModel& deputies() { return *allies->Deputies()->Model(); }
  const battle::GamePropsData& Prop(int id) { return *battle::GamePropsDataConfig::Instance().GetConfigByID(id); }
  // Counts pooled mines that are in use. The pool keeps its objects after use, so the size of its
  // list would not tell how many are laid.
  int LiveMines() {
    int n = 0;
    for (const auto& ref : battle::InGamePoolManager::Instance()->GetPool("MinesInStage")->GetObjectList())
      if (ref.Get() && !ref->IsAvailabe()) ++n;
    return n;
  }
  // Makes a build action without a prop, so a test can feed the tower controller counts that no
  // table row needs to hold.
  static battle::SpecialActionData Build(float count) {
    battle::SpecialActionData row;
    row.IntID = 1999;
    row.SpecialActionType = 13;
    row.Parameters = {count};
    row.GenerateId = 1;
    return row;
  }

  // Null until the OnBuild hook runs.
  enemies::InGameAllies* allies = nullptr;
};

constexpr int kGunTurret = 45, kMineKit = 44;

TEST_F(AlliesRunTest, AGunTurretPropBuildsATowerBehindItsMarkAndTellsThePointers) {
  Play();
  std::vector<battle::EnableUpdateBehaviour*> created;
  flow().Model->OnTowerCreate.Add([&created](battle::EnableUpdateBehaviour* t) { created.push_back(t); });
  game().RewardProps(Prop(kGunTurret));
  EXPECT_TRUE(towers().AllTower().empty()) << "the spawn mark plays first";
  // Waits on the controller's own list, since the tower appears only some frames after the reward.
  ASSERT_TRUE(StepUntil([this] { return towers().AllTower().size() == 1; }));
  ASSERT_EQ(created.size(), 1u);
  auto* tower = dynamic_cast<enemies::ShootTower*>(created[0]);
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->Data()->IntID, 1);
  const engine::Vec2 at = tower->transform()->position();
  // Clamping returns a point unchanged when it is already inside the range, so equality means the
  // tower stands within it.
  EXPECT_EQ(battle::GameMap::Current()->Range->ClampInRange(at), at) << "on the walkable map";

  // Counts are truncated; none or less builds nothing.
  towers().HandleAttType13(Build(2.7f));
  towers().HandleAttType13(Build(0));
  towers().HandleAttType13(Build(-1));
  // Waits for the queue to empty rather than for a count, so a surplus tower would be seen too: 1
  // from the prop, 2 from 2.7, none from 0 and -1, which makes 3.
  ASSERT_TRUE(StepUntil([this] { return towers().PendingBuilds() == 0; }));
  EXPECT_EQ(towers().AllTower().size(), 3u);

  // Built objects stay over wave changes; a prop gained while the controller is off is forgotten.
  NextWave();
  EXPECT_EQ(towers().AllTower().size(), 3u);
  towers().Deactivate();
  game().RewardProps(Prop(kGunTurret));
  towers().Activate();
  // Gives a build that was wrongly kept time to show up after the controller is on again.
  StepFrames(120);
  EXPECT_EQ(towers().AllTower().size(), 3u);
}

// The shop's other tower props: each one, bought, builds one object of its engineering row and kind.
TEST_F(AlliesRunTest, EachTowerPropBoughtBuildsItsOwnKindOfTower) {
  struct Case {
    const char* tag;
    int row;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    bool (*isKind)(battle::EnableUpdateBehaviour*);
  };
  const Case cases[] = {
      {"props_frost_halo", 3, [](battle::EnableUpdateBehaviour* t) { return !!dynamic_cast<enemies::HaloTower*>(t); }},
      {"props_medical_tower", 4,
       [](battle::EnableUpdateBehaviour* t) { return !!dynamic_cast<enemies::MedicalTower*>(t); }},
      {"props_shock_tower", 5,
       [](battle::EnableUpdateBehaviour* t) { return !!dynamic_cast<enemies::CircleRangeTower*>(t); }},
      {"props_mortar_tower", 6,
       [](battle::EnableUpdateBehaviour* t) { return !!dynamic_cast<enemies::ShootTower*>(t); }},
      {"props_flame_tower", 7, [](battle::EnableUpdateBehaviour* t) { return !!dynamic_cast<enemies::ShootTower*>(t); }},
  };
  Play();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    const battle::GamePropsData* prop = nullptr;
    for (const battle::GamePropsData& row : battle::GamePropsDataConfig::Instance().All())
      if (row.NameTag == c.tag) prop = &row;
    ASSERT_NE(prop, nullptr);
    EXPECT_TRUE(battle::InGameShopItem(*prop).CanDisplayInShop());
    // A placeholder left in the text would mean that the description was not filled with the
    // prop's values.
    EXPECT_EQ(prop->GetEffectDes().find("{0}"), std::string::npos) << prop->GetEffectDes();

    // Towers of earlier cases stay in the list, so each case waits for one more than before and
    // takes the last entry as its own.
    const size_t before = towers().AllTower().size();
    game().RewardProps(*prop);  // what a purchase in the wave shop does
    ASSERT_TRUE(StepUntil([&] { return towers().AllTower().size() == before + 1; }));
    battle::EnableUpdateBehaviour* built = towers().AllTower().back().Get();
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(c.isKind(built));
    // The halo is not a BaseTower and takes the other branch. For the rest the row id matters as
    // well as the type: mortar and flame are both ShootTower and differ only by rows 6 and 7.
    if (auto* tower = dynamic_cast<battle::BaseTower*>(built)) {
      ASSERT_NE(tower->Data(), nullptr);
      EXPECT_EQ(tower->Data()->IntID, c.row);
    } else {
      auto* halo = dynamic_cast<enemies::HaloTower*>(built);
      ASSERT_NE(halo, nullptr);
      ASSERT_NE(halo->DurationData(), nullptr) << "the frost field it slows with";
      EXPECT_NE(halo->Mover(), nullptr);
    }
  }
  StepFrames(30);  // every kind steps in play without fault
  EXPECT_EQ(towers().AllTower().size(), std::size(cases));
  // An entry reads as null once its object is destroyed, so this shows that all the towers
  // survived the steps.
  for (const auto& ref : towers().AllTower()) EXPECT_NE(ref.Get(), nullptr);
}

TEST_F(AlliesRunTest, AMineKitLaysAMineEachTimeItsTimerRunsOutAndTwoKitsLayTwiceAsOften) {
  Play();
  game().RewardProps(Prop(kMineKit));
  ASSERT_EQ(mines().TimerList().size(), 1u);
  EXPECT_EQ(mines().TimerList()[0]->MaxTime, 8);
  // Half a second short of the 8 second timer, so no mine may lie yet.
  StepSeconds(7.5f);
  EXPECT_EQ(LiveMines(), 0);
  ASSERT_TRUE(StepUntil([this] { return LiveMines() == 1; }, 3));
  game().RewardProps(Prop(kMineKit));
  EXPECT_EQ(mines().TimerList().size(), 2u);
  // Each kit keeps a timer of its own. If the first mine shows at 8.5 s, the first timer runs out
  // again at 16 s and the second kit's at 16.5 s, so both new mines fall within the 10 seconds
  // allowed.
  ASSERT_TRUE(StepUntil([this] { return LiveMines() == 3; }, 10));
  auto* mine = battle::InGamePoolManager::Instance()->GetPool("MinesInStage")->GetObjectList()[0]->gameObject()
                   ->GetComponent<battle::MinesInStage>();
  EXPECT_EQ(mine->EngineeringId, 2);
}

TEST_F(AlliesRunTest, TheCageComesAtTheSecondWaveAndItsCaptiveJoinsForItsWaves) {
  Play();
  EXPECT_EQ(cages().Cage(), nullptr) << "no cage in the first wave";
  NextWave();
  enemies::CageTarget* cage = cages().Cage();
  ASSERT_NE(cage, nullptr);
  EXPECT_FALSE(cage->gameObject()->activeSelf()) << "hidden while its mark plays";
  ASSERT_TRUE(StepUntil([cage] { return cage->gameObject()->activeSelf(); }));
  const engine::Vec2 at = cage->transform()->position();
  const battle::MapRange* range = battle::GameMap::Current()->Range;
  EXPECT_EQ(range->ClampInRange(at), at);
  // Clamping can only be seen as a shorter distance here, so anything under 5 passes, while a cage
  // further out fails.
  EXPECT_TRUE(std::abs(at.Length() - 5) < 0.01f || at.Length() < 5) << "5 from the origin unless clamped";
  // Held by reference, so the later check on HelpDeputyData compares addresses: the offer must
  // show this very record and not an equal one.
  const battle::AuxiliaryCombatData& captive = cages().HelpData();
  EXPECT_EQ(captive.Type, battle::AuxiliaryType::AI);
  EXPECT_GE(captive.WaveNum, 2);
  EXPECT_LE(captive.WaveNum, 4);
  // The cage is still unbroken, so the new wave must keep it instead of placing a second.
  NextWave();
  EXPECT_EQ(cages().Cage(), cage) << "one cage at a time";

  cage->Heart(60, false);
  EXPECT_TRUE(cage->IsBroken());
  // Health stops at zero, however large the hit.
  EXPECT_EQ(cage->CurrentHp(), 0);
  cage->Heart(10, false);
  EXPECT_EQ(cage->CurrentHp(), 0) << "a broken cage takes no more hits";
  EXPECT_EQ(state(), InGameState::Playing) << "the break animation plays first";
  ASSERT_TRUE(StepUntil([this] { return state() == InGameState::Take; }, 2));
  ASSERT_FALSE(screens().Shown.empty());
  EXPECT_EQ(screens().Shown.back(), "CallCharacterHelp");
  EXPECT_EQ(game().Model->HelpDeputyData, &captive);

  const int stay = captive.WaveNum;
  ASSERT_TRUE(screens().AnswerCompanion(true));
  EXPECT_EQ(state(), InGameState::Playing);
  ASSERT_EQ(deputies().Deputies.size(), 1u);
  enemies::Deputy* deputy = deputies().Deputies[0];
  EXPECT_EQ(deputy->Model->RemainWaveNum.Value(), stay);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // next line fixes the length: exactly 36 more characters follow the prefix.
  EXPECT_EQ(deputy->ID.rfind("Deputy_" + std::to_string(captive.IntID) + "_", 0), 0u);
  EXPECT_EQ(deputy->ID.size(), std::string("Deputy_" + std::to_string(captive.IntID) + "_").size() + 36);
  // The cage is looked up after one more frame, which lets its removal take effect.
  StepFrames(1);
  EXPECT_EQ(cages().Cage(), nullptr);

  // Made during wave k with a stay of w, it leaves at the start of wave k + w.
  for (int i = 1; i < stay; ++i) {
    NextWave();
    StepSeconds(1);
    ASSERT_EQ(deputies().Deputies.size(), 1u) << i;
  }
  NextWave();
  // Checked before any step, because a second later the companion has gone from the list.
  EXPECT_TRUE(deputy->IsLeaving);
  StepSeconds(1);
  EXPECT_TRUE(deputies().Deputies.empty());
}

TEST_F(AlliesRunTest, DecliningEndsTheCageAndTheNextWaveBringsANewOne) {
  Play();
  NextWave();
  // The null test comes first, since there may be no cage to ask while waiting.
  ASSERT_TRUE(StepUntil([this] { return cages().Cage() && cages().Cage()->gameObject()->activeSelf(); }));
  enemies::CageTarget* first = cages().Cage();
  first->Heart(50, true);
  ASSERT_TRUE(StepUntil([this] { return state() == InGameState::Take; }, 2));
  ASSERT_TRUE(screens().AnswerCompanion(false));
  EXPECT_TRUE(deputies().Deputies.empty());
  EXPECT_EQ(cages().Cage(), nullptr);
  NextWave();
  EXPECT_NE(cages().Cage(), nullptr);
}

TEST_F(AlliesRunTest, NoCompanionIsMadeOutsidePlayAndTheCountersAreStored) {
  Play();
  const int entered = cages().EnterChapterNum();
  EXPECT_GE(entered, 1);
  // The fight is still in play here, so the null result below comes from the switch alone.
  allies->SetDeputyEnabled(false);
  EXPECT_EQ(allies->Deputies()->DoCreateDeputy(9, {1, 1}), nullptr);
  allies->SetDeputyEnabled(true);
  enemies::Deputy* made = allies->Deputies()->DoCreateDeputy(9, {1, 1});
  ASSERT_NE(made, nullptr);
  // The stay is read from the table row, so a change of that row does not break the test.
  EXPECT_EQ(made->Model->RemainWaveNum.Value(), battle::AuxiliaryCombatDataConfig::Instance().GetConfigByID(9)->WaveNum);
  allies->ClearAllDeputy();
  EXPECT_TRUE(deputies().Deputies.empty());

  // The counter is stored and may start above zero, so the test checks the increase and not a
  // fixed value.
  const int dead = cages().ChapterDeadTime();
  cages().PlusDeadTime();
  EXPECT_EQ(cages().ChapterDeadTime(), dead + 1);
}

}  // namespace
