#include "home/activity_system.h"

#include "home/stored_list.h"

namespace home {

void ActivitySystem::Init() {
  _newHandOverTime = std::make_unique<framework::PersistenceData<int>>("ActivitySystem_NewHandOverTime", 0);
  _addUpRewardState = ReadFixedList(AddUpRewardGetStateKey, kAddUpTiers);
}

void ActivitySystem::CalculateNewHandOverTime(framework::DateTime time) {
  _newHandOverTime->Value(framework::DataFormater::ConvertDateTimeToTimeStamp(time + std::chrono::days(7)));
}

int ActivitySystem::GetAddUpRewardGetState(int index) const {
  return index >= 0 && index < static_cast<int>(_addUpRewardState.size()) ? _addUpRewardState[index] : 0;
}

void ActivitySystem::SetAddUpRewardGetState(int index, int state) {
  if (index < 0 || index >= static_cast<int>(_addUpRewardState.size())) return;
  _addUpRewardState[index] = state;
  WriteList(AddUpRewardGetStateKey, _addUpRewardState);
}

}  // namespace home
