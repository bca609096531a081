#include "battle/fight_flow.h"

#include "battle/battle_allies.h"
#include "battle/battle_bridge.h"
#include "battle/fight_flow_ad_model.h"
#include "battle/fight_flow_ad_props_action_handler.h"
#include "battle/fight_flow_controls.h"
#include "battle/fight_flow_monster_spawner.h"
#include "battle/monster_data.h"
#include "battle/monster_pool.h"
#include "battle/game_mode_delegate.h"
#include "battle/in_game.h"
#include "battle/in_game_static.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/prefetch.h"
#include "framework/job.h"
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

// The controllers that the states switch: the wave clock and the two spawning controllers.
void SetSpawning(FightFlow& flow, bool on) {
  flow.GetController<FightFlowMonsterGenerator>()->setEnabled(on);
  flow.GetController<FightFlowTimeControl>()->setEnabled(on);
  flow.GetController<FightFlowMonsterSpawner>()->setEnabled(on);
}

class FightFlowStandbyState : public framework::SKState<FightFlow> {
 public:
  void begin() override { SetSpawning(*_context, false); }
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
    flow.GetController<FightFlowMonsterSpawner>()->setEnabled(true);
    // The generator starts a second later, if the fight is still working then (this very stretch
    // of Working: a take phase and back within the second does not count).
    const uint64_t stretch = ++_stretch;
    engine::Ref<FightFlow> ref(&flow);
    framework::JobUtils::Delay(1.0f, [ref, stretch, this] {
      FightFlow* f = ref.Get();
      if (!f || f->CurrentState() != FightFlowState::Working || stretch != _stretch) return;
      f->GetController<FightFlowMonsterGenerator>()->setEnabled(true);
    });
  }
  void end() override { ++_stretch; }

 private:
  uint64_t _stretch = 0;
};

// Intensify, Pause and Finish stop the clock and freeze the monsters.
class FightFlowHaltState : public framework::SKState<FightFlow> {
 public:
  void begin() override {
    SetSpawning(*_context, false);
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
  PipelineModel = Models().AddNew<FightFlowMonsterPipelineModel>();
  MonsterModel = Models().AddNew<FightFlowMonsterModel>();
  ADModel = Models().AddNew<FightFlowADModel>();

  if (const ChapterData* chapter = ChapterOfTheRun()) InGameStatic::SetChapter(*chapter);
  const ChapterData& chapter = InGameStatic::ChapterData();
  if (chapter.Waves.empty()) {
    framework::LDebug::LogWarning("FightFlow", "Chapter " + std::to_string(chapter.IntID) + " has no waves");
  }
  Model->SetInitData(chapter.Waves);

  // The run's monsters: one pool per monster row of the chapter.
  std::vector<MonsterPoolField> fields;
  for (const MonsterData* row : MonsterDataConfig::Instance().GetDataByChapter(InGameStatic::MonsterChapterID()))
    fields.push_back({row->IntID, framework::ObjectTemplate::FromPath(row->TemplatePath()), row});
  if (MonsterPool* pool = MonsterPool::Instance()) pool->Init(std::move(fields), &MonsterModel->AliveMonsters);
  framework::LDebug::Log("Init monster pool.");

  AddController<FightFlowMonsterSpawner>(*this);
  AddController<FightFlowTimeControl>(*this);
  AddController<FightFlowMonsterGenerator>(*this);
  AddController<FightFlowPlayerIntensifyControl>(*this);
  AddController<FightFlowEventControl>(*this);
  AddController<FightFlowADBoxControl>(*this);
  AddController<FightFlowADPropsActionHandler>(*this);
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
  GetController<FightFlowMonsterGenerator>()->Step();
  if (auto* spawner = GetController<FightFlowMonsterSpawner>(); spawner->enabled()) spawner->UpdateSpawnSquare();
  if (InGame && InGame->Allies) InGame->Allies->UpdateTowers();
  if (CurrentState() != FightFlowState::Working) return;
  // By index, the count read again each time: a monster that dies leaves the list at once.
  const auto& alive = MonsterModel->AliveMonsters;
  for (size_t i = 0; i < alive.size(); ++i) {
    // Each monster and its parts lie apart on the heap: the monster's first line, then (once it
    // has come) its other lines, then the parts those point to.
    if (i + 8 < alive.size()) engine::Prefetch(alive[i + 8]);
    if (i + 4 < alive.size()) alive[i + 4]->PrefetchStepLines();
    if (i + 2 < alive.size()) alive[i + 2]->PrefetchStep();
    alive[i]->EnableUpdate();
  }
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
