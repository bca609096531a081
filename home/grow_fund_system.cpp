/*
 * Keeps one list of taken steps per reward track and writes a track back whenever a step is
 * marked. Reading and marking both find the list by label through one lookup and check the index
 * against its length. Before Init the lists are empty, so queries answer false and marks are
 * ignored.
 */
#include "home/grow_fund_system.h"

#include "home/function_open_system.h"
#include "home/stored_list.h"

namespace home {

void GrowFundSystem::Init() {
  IsBuyFirstGrowFund = std::make_unique<framework::PersistenceData<bool>>("GrowFundSystem_IsBuyFirstGrowFund", false);
  IsBuySecondGrowFund = std::make_unique<framework::PersistenceData<bool>>("GrowFundSystem_IsBuySecondGrowFund", false);
  _freeGotState = ReadFixedList(FreeGotStateKey, kSteps);
  _firstGotState = ReadFixedList(FirstGotStateKey, kSteps);
  _secondGotState = ReadFixedList(SecondGotStateKey, kSteps);
}

// Must pair labels the same way as Track, or one track would be stored under another's key.
const char* GrowFundSystem::TrackKey(int label) {
  switch (label) {
    case 0: return FreeGotStateKey;
    case 1: return FirstGotStateKey;
    case 2: return SecondGotStateKey;
    default: return nullptr;
  }
}

std::vector<int>* GrowFundSystem::Track(int label) {
  switch (label) {
    case 0: return &_freeGotState;
    case 1: return &_firstGotState;
    case 2: return &_secondGotState;
    default: return nullptr;
  }
}

bool GrowFundSystem::GetGrowFundRewardState(int label, int index) const {
  // The cast lets this const query reuse the non-const lookup; the list is only read.
  const std::vector<int>* track = const_cast<GrowFundSystem*>(this)->Track(label);
  return track && index >= 0 && index < static_cast<int>(track->size()) && (*track)[index] == 1;
}

void GrowFundSystem::SetGrowFundRewardState(int label, int index) {
  if (!FunctionOpenSystem::DetectIsUnlockSystemByName(SystemName::GrowFundSystem)) return;
  std::vector<int>* track = Track(label);
  if (!track || index < 0 || index >= static_cast<int>(track->size())) return;
  (*track)[index] = 1;
  WriteList(TrackKey(label), *track);
}

}  // namespace home
