#pragma once
// The fight flow's controllers of the hero's engineering objects.
//
//   FightFlowTowerControl  builds towers and halos for every prop gained whose effects carry a
//                          special action of type 13 (Parameters[0] objects of row GenerateId), keeps
//                          them and steps each enabled one once a frame, in every fight-flow state
//   FightFlowMinesControl  starts a looping timer for every prop gained with a type-10 action (period
//                          Parameters[0] whole seconds); each time it runs out one mine is laid
//   (the laid mines are battle::MinesInStage, battle/mines_in_stage.h)
//
// Objects and timers last until the battle scene ends. Each build and each mine waits for its own
// blue spawn mark; a controller disabled meanwhile builds or lays nothing.
#include <memory>
#include <vector>

#include "battle/base_tower.h"
#include "battle/engineering_obj_data.h"
#include "battle/fight_flow.h"
#include "battle/mines_in_stage.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "framework/element_components.h"
#include "framework/event.h"
#include "framework/simple_time_manager.h"

namespace battle {
struct GamePropsData;
struct SpecialActionData;
}  // namespace battle

namespace enemies {

class FightFlowTowerControl : public framework::ElementBehavior<battle::FightFlow> {
 public:
  static constexpr int SpecialActionType = 13;

  // Steps every enabled object by index, the count read again each time (nothing while disabled).
  void EnableUpdate();
  void OnGetProps(const battle::GamePropsData& propsData);
  void GamePlayingHandleProps(const battle::GamePropsData& data);
  // Parameters[0] (truncated) objects of row GenerateId; none for a count of 0 or less.
  void HandleAttType13(const battle::SpecialActionData& specialAction);
  void GenerateOne(int engineeringId);
  void DoSpawnTower(const battle::EngineeringObjData& data);
  // Destroys every object built and empties the list.
  void ClearAll();
  // Not called by the wave change: objects last until the scene ends. Kept for a flow that rebuilds
  // them each wave: the equipped weapons' and the active items' type-13 actions, then ClearAll.
  void OnWaveStart();
  void OnWaveEnd() { ClearAll(); }

  const std::vector<engine::Ref<battle::EnableUpdateBehaviour>>& AllTower() const { return _allTower; }
  // Builds waiting for their spawn mark.
  int PendingBuilds() const { return _pending; }

 protected:
  void HandleSub() override { Subscribe(); }
  void OnEnable() override { Subscribe(); }
  void OnDisable() override;

 private:
  void Subscribe();
  static engine::Routine SpawnSequence(engine::Ref<FightFlowTowerControl> self, const battle::EngineeringObjData* data,
                                       engine::Vec2 pos);

  std::vector<engine::Ref<battle::EnableUpdateBehaviour>> _allTower;
  framework::Event<const battle::GamePropsData&>::Token _token = 0;
  int _pending = 0;
};

class FightFlowMinesControl : public framework::ElementBehavior<battle::FightFlow> {
 public:
  static constexpr int SpecialActionType = 10;

  void OnGetProps(const battle::GamePropsData& propsData);
  void HandlePropsOwnMines(const battle::GamePropsData& data);
  void HandleAttType10(const battle::SpecialActionData& specialAction);
  // A looping timer of `duration` seconds laying a mine of the row each time it runs out.
  void StartMinesTime(int duration, int engineeringId);
  void RandomGenerateOne(int engineeringId);
  engine::Vec2 GetRandomPlace() const;
  void DoSpawnMines(int engineeringId, engine::Vec2 pos);
  // A mine from its pool at pos; null without the pool.
  battle::MinesInStage* CreateMines(int engineeringId, engine::Vec2 pos);
  // Not called by the wave change (see FightFlowTowerControl::OnWaveStart).
  void OnWaveStart();
  void OnWaveEnd();

  const std::vector<std::shared_ptr<framework::SimpleLoopTimeItem>>& TimerList() const { return _timerList; }

 protected:
  void OnInit() override { _timerList.clear(); }
  void HandleSub() override { Subscribe(); }
  void OnEnable() override { Subscribe(); }
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  static engine::Routine SpawnSequence(engine::Ref<FightFlowMinesControl> self, int engineeringId, engine::Vec2 pos);

  std::vector<std::shared_ptr<framework::SimpleLoopTimeItem>> _timerList;
  framework::Event<const battle::GamePropsData&>::Token _token = 0;
};

}  // namespace enemies
