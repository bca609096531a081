#include "home/function_open_system.h"

#include <algorithm>

#include "framework/player_data_storage.h"

namespace home {

void FunctionOpenSystem::Init() {
  _unlockFunctionOpenSystem = framework::PlayerDataStorage::GetListState(FunctionOpenSystemKey);
  isAddUpRewardOver_ = std::make_unique<framework::PersistenceData<bool>>("FunctionOpenSystem_IsAddUpRewardOver", false);
}

bool FunctionOpenSystem::DetectIsUnlockSystemByID(int id) {
  return std::find(_unlockFunctionOpenSystem.begin(), _unlockFunctionOpenSystem.end(), id) !=
         _unlockFunctionOpenSystem.end();
}

}  // namespace home
