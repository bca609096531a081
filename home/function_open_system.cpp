/*
 * Keeps the ids of unlocked features in memory and writes the list back on each new unlock.
 * Lookups scan that list, and the table walk uses them to pass over features already unlocked.
 * Init loads the list, so it has to run before queries and unlocks.
 */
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

void FunctionOpenSystem::UnlockFunctionSystem(SystemName name) {
  if (DetectIsUnlockSystemByName(name)) return;
  _unlockFunctionOpenSystem.push_back(static_cast<int>(name));
  // The id is already in the list here, so a handler that queries the feature sees it unlocked and
  // a nested unlock of it returns early.
  OnUnlockFunctionSystem.Invoke(name);
  framework::PlayerDataStorage::SetListState(FunctionOpenSystemKey, _unlockFunctionOpenSystem);
}

std::vector<const FunctionOpenData*> FunctionOpenSystem::DetectUnlockFunctions(int playerLevel,
                                                                              int unlockChapterNumber) {
  std::vector<const FunctionOpenData*> reached;
  for (const FunctionOpenData& row : FunctionOpenDataConfig::Instance().All()) {
    if (row.OpenPlayerLevel <= 1 && row.OpenChapter <= 1) {
      UnlockFunctionSystem(static_cast<SystemName>(row.InitID));
    } else if (playerLevel >= row.OpenPlayerLevel && unlockChapterNumber >= row.OpenChapter &&
               !DetectIsUnlockSystemByID(row.InitID)) {
      // Both thresholds count: a row needing level 5 and chapter 3 stays out at level 6 with
      // chapter 2.
      reached.push_back(&row);
    }
  }
  return reached;
}

}  // namespace home
