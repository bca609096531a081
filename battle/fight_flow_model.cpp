/*
 * Keeps the wave index and the seconds in it, and changes them before raising the matching event,
 * so a listener that asks for the current wave or the time left gets the new values.
 */
#include "battle/fight_flow_model.h"

namespace battle {

std::string ToString(FightFlowState state) {
  switch (state) {
    case FightFlowState::Null: return "Null";
    case FightFlowState::Standby: return "Standby";
    case FightFlowState::Working: return "Working";
    case FightFlowState::Intensify: return "Intensify";
    case FightFlowState::Pause: return "Pause";
    case FightFlowState::Finish: return "Finish";
  }
  // Reached for a value outside the enum, which comes out as its number.
  return std::to_string(static_cast<int>(state));
}

void FightFlowModel::SetInitData(const std::vector<WaveData>& waveDatas) {
  // A second call lengthens the list rather than replacing it, and leaves WaveTime as it is.
  AllWaveList.insert(AllWaveList.end(), waveDatas.begin(), waveDatas.end());
  WaveIndex = 0;
}

void FightFlowModel::TickWaveTime() {
  ++WaveTime;
  OnWaveTimeChange.Invoke(WaveTime);
}

void FightFlowModel::ChangeNextWave() {
  WaveTime = 0;
  ++WaveIndex;
  OnWaveChange.Invoke(WaveIndex);
}

const WaveData& FightFlowModel::CurrWaveData() const {
  // ChangeNextWave has no upper bound: after the last of 3 waves the index is 3 and the empty wave
  // is returned.
  if (WaveIndex < 0 || WaveIndex >= static_cast<int>(AllWaveList.size())) return _noWave;
  return AllWaveList[static_cast<size_t>(WaveIndex)];
}

int FightFlowModel::RemainTime() const {
  const int remain = CurrWaveData().Time - WaveTime;
  return remain > 0 ? remain : 0;
}

}  // namespace battle
