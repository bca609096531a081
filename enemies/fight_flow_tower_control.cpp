/*
 * Turns the special actions of props gained in a fight into objects on the map: one controller
 * builds towers and halos, the other lays mines from looping timers. Both listen to the same
 * OnGetProps event, filter the effects by id and action type, choose a place and start a
 * SpawnSequence job. That job waits for a spawn mark, so it holds its controller by reference and
 * checks it again after the wait. Built towers go into a list that EnableUpdate steps, while for
 * mines only the timers are kept, as the mines themselves belong to a pool.
 */
#include "enemies/fight_flow_tower_control.h"

#include <algorithm>

#include "battle/att_group.h"
#include "battle/game_helper.h"
#include "battle/game_props_data.h"
#include "battle/in_game.h"
#include "battle/in_game_weapon_model.h"
#include "battle/special_action_data.h"
#include "battle/spawn_mark.h"
#include "battle/weapon_data.h"
#include "engine/console.h"
#include "enemies/engineering_objects.h"
#include "framework/job.h"

namespace enemies {

namespace {

// Null as soon as one link of the chain is missing, so callers need a single check.
battle::InGamePropsModel* PropsModelOf(battle::FightFlow* flow) {
  return flow && flow->InGame ? flow->InGame->PropsModel.get() : nullptr;
}

// Plays a blue spawn mark at pos (nothing to wait for without the mark's pool).
engine::Routine PlayMark(engine::Vec2 pos) {
  if (battle::SpawnMark* mark = battle::SpawnMark::Create(battle::SpawnMark::Color::Blue)) {
    // The mark may be destroyed during the wait, so it is freed through the reference and not
    // through the raw pointer.
    engine::Ref<battle::SpawnMark> ref(mark);
    co_await mark->ShowSpawn(pos);
    if (battle::SpawnMark* m = ref.Get()) m->Free();
  }
}

}  // namespace

// ---- FightFlowTowerControl ----

void FightFlowTowerControl::Subscribe() {
  // Reached from both HandleSub and OnEnable. The token test stops the second call from adding a
  // second handler, which would build everything twice for each prop. If the props model is not
  // there yet, the token stays 0 and a later call can try again.
  if (_token != 0 || !enabled() || !Context) return;
  if (battle::InGamePropsModel* props = PropsModelOf(Context))
    _token = props->OnGetProps.Add([this](const battle::GamePropsData& data) { OnGetProps(data); });
}

void FightFlowTowerControl::OnDisable() {
  if (_token != 0)
    if (battle::InGamePropsModel* props = PropsModelOf(Context)) props->OnGetProps.Remove(_token);
  // Cleared even when the model is already gone, otherwise the next OnEnable would take the
  // controller for subscribed and do nothing.
  _token = 0;
}

void FightFlowTowerControl::EnableUpdate() {
  if (!enabled()) return;
  // An index survives the list growing during a step, where an iterator would be invalidated.
  // Destroyed objects leave an empty reference, which is skipped but stays in the list.
  for (size_t i = 0; i < _allTower.size(); ++i)
    if (battle::EnableUpdateBehaviour* tower = _allTower[i].Get()) tower->ApplyEnableUpdate();
}

void FightFlowTowerControl::OnGetProps(const battle::GamePropsData& propsData) { GamePlayingHandleProps(propsData); }

void FightFlowTowerControl::GamePlayingHandleProps(const battle::GamePropsData& data) {
  battle::AttGroup* group = battle::AttGroup::Instance();
  if (!group) return;
  for (const framework::AttEffectData& effect : data.EffectDatas) {
    if (effect.AttID < battle::SpecialActionData::MinId) continue;
    battle::SpecialActionItem* item = nullptr;
    // The action has to be present in the running AttGroup, not merely in the table. Both a failed
    // lookup and a null item are passed over, because item->Data is read next.
    if (!group->ActionGroup.TryGetItem(effect.AttID, item) || !item) continue;
    if (item->Data->SpecialActionType == SpecialActionType) HandleAttType13(*item->Data);
  }
}

void FightFlowTowerControl::HandleAttType13(const battle::SpecialActionData& specialAction) {
  const int n = static_cast<int>(specialAction.Param(0));
  // Each pass chooses its own position and plays its own mark.
  for (int i = 0; i < n; ++i) GenerateOne(specialAction.GenerateId);
}

void FightFlowTowerControl::GenerateOne(int engineeringId) {
  if (const battle::EngineeringObjData* row = battle::EngineeringObjConfig::Instance().GetConfigByID(engineeringId))
    DoSpawnTower(*row);
}

// The position is fixed before the wait, so the mark and the object appear at the same spot even
// if the hero has moved on. The row crosses the wait as a pointer, so it must be a lasting table
// row and not a temporary.
void FightFlowTowerControl::DoSpawnTower(const battle::EngineeringObjData& data) {
  if (!Context) return;
  std::unique_ptr<EngineeringDelegate> strategy = EngineeringDelegateFactory::Create(data.Type);
  const engine::Vec2 pos = strategy->GetSpawnPosition(*Context);
  // Raised before the job is made, so the routine's decrement cannot come first even when there is
  // no mark to wait for.
  ++_pending;
  framework::Job::MakeImmediately(SpawnSequence(engine::Ref<FightFlowTowerControl>(this), &data, pos), this);
}

// A free routine holding the controller by reference: a controller gone meanwhile builds nothing.
engine::Routine FightFlowTowerControl::SpawnSequence(engine::Ref<FightFlowTowerControl> self,
                                                     const battle::EngineeringObjData* data, engine::Vec2 pos) {
  co_await PlayMark(pos);
  FightFlowTowerControl* control = self.Get();
  if (!control) co_return;
  // Lowered before the checks below, so a build that is given up or fails does not stay counted as
  // pending.
  --control->_pending;
  if (!control->isActiveAndEnabled() || !control->Context) co_return;
  // The strategy is made afresh from the row's type; nothing but the row and the position is
  // carried over the wait.
  std::unique_ptr<EngineeringDelegate> strategy = EngineeringDelegateFactory::Create(data->Type);
  battle::EnableUpdateBehaviour* built = strategy->Create(*data, pos, *control->Context);
  if (!built) co_return;
  if (control->Context->Model) control->Context->Model->TowerCreate(built);
  control->_allTower.emplace_back(built);
}

// Reaches only the objects already listed. A build still waiting for its mark is not cancelled and
// joins the list later.
void FightFlowTowerControl::ClearAll() {
  for (const auto& ref : _allTower)
    if (battle::EnableUpdateBehaviour* tower = ref.Get()) engine::GameObject::Destroy(tower->gameObject());
  _allTower.clear();
}

void FightFlowTowerControl::OnWaveStart() {
  battle::AttGroup* group = battle::AttGroup::Instance();
  if (!group || !Context || !Context->InGame || !Context->InGame->WeaponModel) return;
  for (const battle::WeaponData* weapon : Context->InGame->WeaponModel->EquipWeapons) {
    if (!weapon) continue;
    for (const framework::AttEffectData& effect : weapon->SpecialEffect) {
      if (effect.AttID <= battle::SpecialActionData::MinId) continue;
      const battle::SpecialActionData* row = battle::SpecialActionConfig::Instance().GetConfigByID(effect.AttID);
      if (row && row->SpecialActionType == SpecialActionType) HandleAttType13(*row);
    }
  }
  // Active items repeat by their stack: an EffectNum of 2 with Parameters[0] of 3 builds 2 * 3 = 6
  // objects. Weapon effects above count once each.
  for (battle::SpecialActionItem* item : group->ActionGroup.GetActiveTypeItems(SpecialActionType))
    for (int i = 0; i < item->EffectNum; ++i) HandleAttType13(*item->Data);
}

// ---- FightFlowMinesControl ----

void FightFlowMinesControl::Subscribe() {
  if (_token != 0 || !enabled() || !Context) return;
  if (battle::InGamePropsModel* props = PropsModelOf(Context))
    _token = props->OnGetProps.Add([this](const battle::GamePropsData& data) { OnGetProps(data); });
}

// Only the subscription ends here; running timers go on. A mine that comes due is dropped in
// SpawnSequence if the controller is still disabled once the mark has played.
void FightFlowMinesControl::OnDisable() {
  if (_token != 0)
    if (battle::InGamePropsModel* props = PropsModelOf(Context)) props->OnGetProps.Remove(_token);
  _token = 0;
}

void FightFlowMinesControl::OnDestroy() {
  // The timers live in the scene's ticker: none may call back into a controller that is gone.
  for (const auto& timer : _timerList) {
    // The callback captures this, so it is removed before the timer is destroyed; a timer still
    // held elsewhere then has nothing left to call.
    timer->OnExpire.Clear();
    timer->Destroy();
  }
  _timerList.clear();
}

void FightFlowMinesControl::OnGetProps(const battle::GamePropsData& propsData) { HandlePropsOwnMines(propsData); }

void FightFlowMinesControl::HandlePropsOwnMines(const battle::GamePropsData& data) {
  for (const framework::AttEffectData& effect : data.EffectDatas) {
    if (effect.AttID <= battle::SpecialActionData::MinId) continue;
    // Read straight from the table, so unlike the tower path this needs no AttGroup instance.
    const battle::SpecialActionData* row = battle::SpecialActionConfig::Instance().GetConfigByID(effect.AttID);
    if (row && row->SpecialActionType == SpecialActionType) HandleAttType10(*row);
  }
}

void FightFlowMinesControl::HandleAttType10(const battle::SpecialActionData& specialAction) {
  // The period is truncated to whole seconds: 5.8 becomes 5.
  StartMinesTime(static_cast<int>(specialAction.Param(0)), specialAction.GenerateId);
}

// Each call adds an independent timer, so gaining the same prop twice lays mines on two timers.
// The row id is stored in the timer and comes back as the callback's argument.
void FightFlowMinesControl::StartMinesTime(int duration, int engineeringId) {
  std::shared_ptr<framework::SimpleLoopTimeItem> timer = framework::SimpleLoopTimeItem::Create(duration, engineeringId);
  timer->OnExpire.Add([this](int id) { RandomGenerateOne(id); });
  _timerList.push_back(std::move(timer));
}

void FightFlowMinesControl::RandomGenerateOne(int engineeringId) { DoSpawnMines(engineeringId, GetRandomPlace()); }

// Chosen anew for each mine, near the model's point or near the zero point when there is no model.
engine::Vec2 FightFlowMinesControl::GetRandomPlace() const {
  return battle::GameHelper::GetEngineerObjSpawnPoint(Context && Context->Model ? Context->Model->EngineeringNearPoint
                                                                                : engine::Vec2{});
}

void FightFlowMinesControl::DoSpawnMines(int engineeringId, engine::Vec2 pos) {
  framework::Job::MakeImmediately(SpawnSequence(engine::Ref<FightFlowMinesControl>(this), engineeringId, pos), this);
}

engine::Routine FightFlowMinesControl::SpawnSequence(engine::Ref<FightFlowMinesControl> self, int engineeringId,
                                                     engine::Vec2 pos) {
  co_await PlayMark(pos);
  FightFlowMinesControl* control = self.Get();
  // The context is not checked here, unlike for towers, because the place is already known and
  // CreateMines does not use it.
  if (!control || !control->isActiveAndEnabled()) co_return;
  control->CreateMines(engineeringId, pos);
}

battle::MinesInStage* FightFlowMinesControl::CreateMines(int engineeringId, engine::Vec2 pos) {
  auto* mine = battle::InGamePoolAbstractObject::Create<battle::MinesInStage>();
  if (!mine) return nullptr;
  mine->transform()->setPosition(pos);
  mine->SetData(engineeringId);
  return mine;
}

void FightFlowMinesControl::OnWaveStart() {
  if (!Context || !Context->InGame) return;
  if (battle::InGameWeaponModel* weapons = Context->InGame->WeaponModel.get()) {
    for (const battle::WeaponData* weapon : weapons->EquipWeapons) {
      if (!weapon) continue;
      for (const framework::AttEffectData& effect : weapon->SpecialEffect) {
        if (effect.AttID <= battle::SpecialActionData::MinId) continue;
        const battle::SpecialActionData* row = battle::SpecialActionConfig::Instance().GetConfigByID(effect.AttID);
        if (!row || row->SpecialActionType != SpecialActionType) continue;
        HandleAttType10(*row);
        // A weapon's action lays its first mine at once besides starting the timer. Owned props,
        // handled below, only start theirs, so their first mine comes after a full period.
        RandomGenerateOne(row->GenerateId);
      }
    }
  }
  if (battle::InGamePropsModel* props = Context->InGame->PropsModel.get())
    for (const auto& item : props->OwnItems)
      if (item && item->Data) HandlePropsOwnMines(*item->Data);
}

// Dropping the timers keeps a following OnWaveStart from stacking a second set on top of the
// first. The mines are freed through their pool id because the controller keeps no list of them.
void FightFlowMinesControl::OnWaveEnd() {
  for (const auto& timer : _timerList) timer->Destroy();
  _timerList.clear();
  if (battle::InGamePoolManager* pools = battle::InGamePoolManager::Instance())
    pools->FreeAllOfID(battle::InGamePoolAbstractObject::GetID<battle::MinesInStage>());
}

}  // namespace enemies
