#pragma once
// FunctionOpenSystem: the registry of unlocked home features (SystemName values), stored as the
// int list "FunctionOpenSystemKey". Static; the application object initialises it once, after its
// 22 systems. Systems ask it before their timed work; the home entry unlocks features as the
// player's level and unlocked chapter reach the feature table's thresholds.
#include <memory>
#include <vector>

#include "framework/event.h"
#include "framework/persistence_data.h"
#include "home/function_open_data.h"
#include "home/system_name.h"

namespace home {

class FunctionOpenSystem {
 public:
  static constexpr const char* FunctionOpenSystemKey = "FunctionOpenSystemKey";

  // Raised once per newly unlocked feature.
  static inline framework::Event<SystemName> OnUnlockFunctionSystem;

  // Reads the unlocked list and makes IsAddUpRewardOver.
  static void Init();
  static bool DetectIsUnlockSystemByName(SystemName name) { return DetectIsUnlockSystemByID(static_cast<int>(name)); }
  static bool DetectIsUnlockSystemByID(int id);
  // Appends the feature, raises OnUnlockFunctionSystem and stores the list; an unlocked feature:
  // nothing (no event, nothing written).
  static void UnlockFunctionSystem(SystemName name);
  // The home entry's walk over the feature table in table order: a row whose OpenPlayerLevel and
  // OpenChapter are both 1 or less is unlocked at once; the other rows that are reached (the level
  // and the unlocked chapter at least their thresholds) and still locked are returned, for the
  // unlock tip page that unlocks each one as it opens.
  static std::vector<const FunctionOpenData*> DetectUnlockFunctions(int playerLevel, int unlockChapterNumber);
  // "FunctionOpenSystem_IsAddUpRewardOver": every accumulated-purchase reward claimed. Made by Init.
  static framework::PersistenceData<bool>* IsAddUpRewardOver() { return isAddUpRewardOver_.get(); }

 private:
  static inline std::vector<int> _unlockFunctionOpenSystem;
  static inline std::unique_ptr<framework::PersistenceData<bool>> isAddUpRewardOver_;
};

}  // namespace home
