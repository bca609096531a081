#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/game_worker_level_helper.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "battle/att_group.h"
#include "battle/battle_hero.h"
#include "battle/fight_flow.h"
#include "battle/fight_flow_model.h"
#include "battle/in_game.h"
#include "battle/in_game_static.h"
#include "battle/weapon_data.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "framework/scene_manager.h"
#include "framework/app.h"
#include "framework/scene_element_manager.h"
#include "tools/game_worker.h"
#include "tools/game_worker_behavior_tree.h"

namespace tools {
namespace {

using battle::InGameState;

// Base + bonus, kept inside the int range however often it is added.
void AddToBase(framework::WrapperAdditionData<int>& attribute, int bonus) {
  const int64_t sum = int64_t{attribute.Base()} + bonus;
  attribute.Base(static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

}  // namespace

battle::InGame* GameWorkerLevelHelper::InGame() const { return _inGame.Get(); }

void GameWorkerLevelHelper::CheckAndRegister() {
  if (!_inGame) _inGame = framework::SceneElementManager::Instance().Resolve<battle::InGame>();
  battle::InGame* game = _inGame.Get();
  if (!game || !game->IsElementInited()) return;
  // One subscription per battle element, however often the tester is started in it.
  if (_subscribed == game->GetInstanceID()) return;
  _subscribed = game->GetInstanceID();
  engine::Ref<GameWorkerLevelHelper> self = this;
  game->StateModel().OnStateChange.Add([self](InGameState previous, InGameState current) {
    if (GameWorkerLevelHelper* helper = self.Get()) helper->OnStateChange(previous, current);
  });
  if (game->CurrentState() == InGameState::Playing && game->StateModel().PreviousState() == InGameState::Standby)
    OnStateChange(InGameState::Standby, InGameState::Playing);
}

void GameWorkerLevelHelper::OnStateChange(InGameState previous, InGameState current) {
  GameWorker* worker = GameWorker::IsInited() ? GameWorker::Instance() : nullptr;
  const bool working = worker && worker->Model && worker->Model->IsWorking;
  battle::InGame* game = _inGame.Get();
  if (previous == InGameState::Standby && current == InGameState::Playing && working && game &&
      _setUp != game->GetInstanceID()) {
    _setUp = game->GetInstanceID();
    OpenAIControl();
    SetPlayerWeaponAndHp();
    HandleAdd(battle::InGameStatic::ChapterNum());
  }
  if (current == InGameState::Win) SkipLevel();
  // A run left from its defeat screen (not one revived): its shops will never come.
  if (previous == InGameState::Failed && current == InGameState::Quit && working) HandleLost();
}

void GameWorkerLevelHelper::OpenAIControl() {
  GameWorkerBehaviorTree* tree = _tree.Get();
  if (!tree) return;
  tree->gameObject()->SetActive(true);
  tree->SetContext(_inGame.Get());
}

void GameWorkerLevelHelper::SetPlayerWeaponAndHp() {
  battle::InGame* game = _inGame.Get();
  if (!game) return;
  if (battle::AttGroup* att = battle::AttGroup::IsInited() ? battle::AttGroup::Instance() : nullptr) {
    AddToBase(att->MaxHP, BonusValue);
    AddToBase(att->Damage_Prec, BonusValue);
    if (game->Player) game->Player->RecoverHP(att->MaxHP.Value());
  }
  const int weaponId = GameWorkerConfig::Instance().WorkerWeaponID;
  const battle::WeaponData* weapon = battle::WeaponDataConfig::Instance().GetConfigByID(weaponId);
  if (!weapon) {
    engine::Console::Error("GameWorker: no weapon row " + std::to_string(weaponId) + " for the tester's hero");
    return;
  }
  for (int i = 0; i < WeaponCopies; ++i) game->AddNewWeapon(*weapon, -1);
}

std::vector<GameWorkerUnit> GameWorkerLevelHelper::StepsForRun(int chapter, int waveCount) {
  const GameWorkerConfig& config = GameWorkerConfig::Instance();
  std::vector<GameWorkerUnit> steps;
  for (int wave = 2; wave <= waveCount - 1; ++wave)
    for (int index : config.PerWaveUnitIndexes) {
      if (index < 0 || index >= static_cast<int>(config.All.size())) {
        engine::Console::Error("GameWorker: the per-wave step " + std::to_string(index) + " is not in the script");
        continue;
      }
      GameWorkerUnit unit = config.All[static_cast<size_t>(index)].Clone();
      unit.Name += "_Chapter" + std::to_string(chapter) + "W" + std::to_string(wave);
      steps.push_back(std::move(unit));
    }
  for (const GameWorkerUnit& unit : config.All) steps.push_back(unit.Clone());
  return steps;
}

void GameWorkerLevelHelper::HandleAdd(int chapter) {
  engine::Console::Info("Standby start add level " + std::to_string(chapter));
  battle::InGame* game = _inGame.Get();
  const int waves = game && game->FightFlow ? static_cast<int>(game->FightFlow->Model->AllWaveList.size()) : 0;
  GameWorker* worker = GameWorker::IsInited() ? GameWorker::Instance() : nullptr;
  if (!worker || !worker->Model) return;
  std::vector<GameWorkerUnit> steps = StepsForRun(chapter, waves);
  // The run's own steps come first, then the copy of the script that plays the next run.
  _nextRunUnit = static_cast<int>(worker->Model->ProcessUnits.size() + steps.size() - GameWorkerConfig::Instance().All.size());
  worker->Model->AppendUnits(steps);
}

void GameWorkerLevelHelper::HandleLost() {
  GameWorker* worker = GameWorker::IsInited() ? GameWorker::Instance() : nullptr;
  if (!worker || !worker->Model || _nextRunUnit < 0) return;
  engine::Console::Info("GameWorker: the run is lost; on to the next run's steps");
  worker->Model->SkipTo(_nextRunUnit);
}

void GameWorkerLevelHelper::SkipLevel() {
  GameWorker* worker = GameWorker::IsInited() ? GameWorker::Instance() : nullptr;
  if (!worker) return;
  // The waits run on the tester's persistent object: they outlive the battle scene.
  engine::Ref<GameWorkerLevelHelper> self = this;
  engine::Ref<GameWorker> owner = worker;
  worker->Delay(SkipLevelDelay, [self, owner] {
    GameWorkerLevelHelper* helper = self.Get();
    if (!helper) return;
    battle::InGame* won = helper->_inGame.Get();
    helper->_inGame.Reset();
    if (GameWorkerBehaviorTree* tree = helper->_tree.Get()) {
      tree->SetContext(nullptr);
      tree->gameObject()->SetActive(false);
    }
    // Once the home is open the run goes home as its result screen does, and the tester presses
    // the home's Battle button for the next one (so a long run plays the home too); before that,
    // the next run starts at once.
    engine::Engine* engine = engine::Engine::Get();
    const bool homeOpen = engine && engine->HasScene(framework::SceneManager::HomeScene) &&
                          framework::App::Instance().Bridge().UnlockChapterNumber() > 0;
    if (won && won->CurrentState() == InGameState::Win && homeOpen)
      won->SetState(InGameState::Quit);
    else
      framework::App::Instance().EnterGame();
    if (GameWorker* w = owner.Get())
      w->Delay(RegisterDelay, [self] {
        if (GameWorkerLevelHelper* h = self.Get()) h->CheckAndRegister();
      });
  });
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS
