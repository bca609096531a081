#pragma once
// FunctionOpenSystem: the registry of unlocked home features (SystemName values), stored as the
// int list "FunctionOpenSystemKey". Static; the application object initialises it once, after its
// 22 systems.
#include <memory>
#include <vector>

#include "framework/persistence_data.h"

namespace home {

class FunctionOpenSystem {
 public:
  static constexpr const char* FunctionOpenSystemKey = "FunctionOpenSystemKey";

  // Reads the unlocked list and makes IsAddUpRewardOver.
  static void Init();
  static bool DetectIsUnlockSystemByID(int id);
  // "FunctionOpenSystem_IsAddUpRewardOver": every accumulated-purchase reward claimed. Made by Init.
  static framework::PersistenceData<bool>* IsAddUpRewardOver() { return isAddUpRewardOver_.get(); }

 private:
  static inline std::vector<int> _unlockFunctionOpenSystem;
  static inline std::unique_ptr<framework::PersistenceData<bool>> isAddUpRewardOver_;
};

}  // namespace home
