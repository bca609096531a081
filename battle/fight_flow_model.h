#pragma once
// FightFlowModel: the wave clock. The chapter's waves, the current wave and the whole seconds
// elapsed in it, with an event for every second and every wave change.
#include <string>
#include <vector>

#include "battle/chapter_data.h"
#include "engine/math.h"
#include "framework/element_components.h"
#include "framework/event.h"

namespace battle {

class EnableUpdateBehaviour;

enum class FightFlowState {
  Null = 0,
  Standby = 1,
  Working = 2,
  Intensify = 3,  // nothing requests it
  Pause = 4,
  Finish = 5,
};

std::string ToString(FightFlowState state);

class FightFlowModel : public framework::ElementModel {
 public:
  std::vector<WaveData> AllWaveList;  // the chapter's waves in table order
  int WaveIndex = 0;                  // the current wave, 0-based
  int WaveTime = 0;                   // whole seconds elapsed in the current wave
  engine::Vec2 EngineeringNearPoint;  // where towers and mines go when the hero's flag asks
  framework::Event<int> OnWaveChange;      // the new wave index
  framework::Event<int> OnWaveTimeChange;  // the new WaveTime
  framework::Event<EnableUpdateBehaviour*> OnTowerCreate;  // each tower or halo built

  // Appends the waves; WaveIndex = 0.
  void SetInitData(const std::vector<WaveData>& waveDatas);
  void TickWaveTime();
  // WaveTime = 0, WaveIndex + 1, then OnWaveChange.
  void ChangeNextWave();
  void TowerCreate(EnableUpdateBehaviour* tower) { OnTowerCreate.Invoke(tower); }
  // Adds seconds without raising OnWaveTimeChange (the debug console's skip).
  void DebugTickLevelTime(int value) { WaveTime += value; }

  // The wave at WaveIndex; an empty wave when the index is outside the list (a chapter without
  // waves), so the clock never reads past the list.
  const WaveData& CurrWaveData() const;
  bool HaveNextWave() const { return WaveIndex + 1 < static_cast<int>(AllWaveList.size()); }
  std::string WaveName() const { return std::to_string(WaveIndex + 1); }
  // The current wave's Time - WaveTime, never below 0.
  int RemainTime() const;

 private:
  WaveData _noWave;
};

}  // namespace battle
