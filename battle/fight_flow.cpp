#include "battle/fight_flow.h"

#include "battle/battle_allies.h"
#include "battle/battle_bridge.h"
#include "battle/fight_flow_controls.h"
#include "battle/game_mode_delegate.h"
#include "battle/in_game.h"
#include "battle/in_game_static.h"
#include "engine/physics/rigidbody2d.h"
#include "framework/job_utils.h"
#include "framework/ldebug.h"

namespace battle {

namespace {

template <class C>
void AddController(FightFlow& element) {
  C* controller = element.gameObject()->GetComponent<C>();
  if (!controller) controller = element.gameObject()->AddComponent<C>();
  element.Controllers().Add(controller);
}

class FightFlowStandbyState : public framework::SKState<FightFlow> {
 public:
  void begin() override { _context->GetController<FightFlowTimeControl>()->setEnabled(false); }
};

class FightFlowWorkingState : public framework::SKState<FightFlow> {
 public:
  void begin() override {
    FightFlow& flow = *_context;
    // Only the run's start begins the first wave: after a take phase or a revive the same wave
    // goes on with its clock where it stopped.
    if (flow.StateModel().PreviousState() == FightFlowState::Standby) {
      flow.GetController<FightFlowWaveControl>()->StartFirstWave();
    }
    BattleBridge::Current().ResetDamageMeter();
    flow.GetController<FightFlowTimeControl>()->setEnabled(true);
  }
};

// Intensify, Pause and Finish stop the clock and freeze the monsters.
class FightFlowHaltState : public framework::SKState<FightFlow> {
 public:
  void begin() override {
    _context->GetController<FightFlowTimeControl>()->setEnabled(false);
    _context->FreezeAllMonster();
  }
};
class FightFlowIntensifyState : public FightFlowHaltState {};
class FightFlowPauseState : public FightFlowHaltState {};
class FightFlowFinishState : public FightFlowHaltState {};

const ChapterData* ChapterOfTheRun() {
  if (const ChapterData* chapter = GameModeDelegateFactory::Current()->GetChapterData()) return chapter;
  // A run whose chapter row is missing plays the first normal chapter rather than an empty map.
  framework::LDebug::LogError("FightFlow", "The run's chapter row is missing; playing the first chapter");
  return ChapterDataConfig::Instance().GetByPosition(0);
}

}  // namespace

void FightFlow::DeclareInjections(framework::ElementInjections& inject) {
  GenericSceneElement::DeclareInjections(inject);
  inject.Element(InGame);
}

void FightFlow::OnInit(const std::any&) {
  Model = Models().AddNew<FightFlowModel>();
  MonsterModel = Models().AddNew<FightFlowMonsterModel>();

  if (const ChapterData* chapter = ChapterOfTheRun()) InGameStatic::SetChapter(*chapter);
  const ChapterData& chapter = InGameStatic::ChapterData();
  if (chapter.Waves.empty()) {
    framework::LDebug::LogWarning("FightFlow", "Chapter " + std::to_string(chapter.IntID) + " has no waves");
  }
  Model->SetInitData(chapter.Waves);

  AddController<FightFlowTimeControl>(*this);
  AddController<FightFlowPlayerIntensifyControl>(*this);
  AddController<FightFlowEventControl>(*this);
  AddController<FightFlowADBoxControl>(*this);
  AddController<FightFlowWaveControl>(*this);

  AddState(std::make_unique<FightFlowStandbyState>(), FightFlowState::Standby);
  AddState(std::make_unique<FightFlowWorkingState>(), FightFlowState::Working);
  AddState(std::make_unique<FightFlowIntensifyState>(), FightFlowState::Intensify);
  AddState(std::make_unique<FightFlowPauseState>(), FightFlowState::Pause);
  AddState(std::make_unique<FightFlowFinishState>(), FightFlowState::Finish);
  AddStateTransition<FightFlowStandbyState, FightFlowWorkingState>();
  AddStateTransition<FightFlowWorkingState, FightFlowIntensifyState>();
  AddStateTransition<FightFlowIntensifyState, FightFlowWorkingState>();
  AddStateTransition<FightFlowWorkingState, FightFlowPauseState>();
  AddStateTransition<FightFlowPauseState, FightFlowWorkingState>();
  AddStateTransition<FightFlowWorkingState, FightFlowFinishState>();
  AddStateTransition<FightFlowFinishState, FightFlowWorkingState>();
}

void FightFlow::Update() {
  if (!IsElementInited()) return;
  GetController<FightFlowTimeControl>()->Step();
  if (InGame && InGame->Allies) InGame->Allies->UpdateTowers();
  if (CurrentState() != FightFlowState::Working) return;
  // By index, the count read again each time: a monster that dies leaves the list at once.
  for (size_t i = 0; i < MonsterModel->AliveMonsters.size(); ++i) MonsterModel->AliveMonsters[i]->EnableUpdate();
}

void FightFlow::FreezeAllMonster() {
  for (Monster* monster : MonsterModel->AliveMonsters) {
    if (auto* body = monster->GetComponent<engine::Rigidbody2D>()) body->setVelocity({});
  }
}

void FightFlow::ClearAllMonster() {
  const std::vector<Monster*> monsters = MonsterModel->AliveMonsters;
  for (Monster* monster : monsters) monster->ClearDead();
  MonsterModel->ClearMonster();
}

}  // namespace battle
