#pragma once
// The hero's models, made fresh with every hero:
//   PlayerInputModel      the input axes and the control mode (a stored setting)
//   PlayerDataModel       health, level and experience of the run
//   PlayerModel           pickup, dodge and trader events; invincibility and continuous effects
//   PlayerWeaponKillModel kills per weapon id
#include <map>
#include <string>
#include <vector>

#include "framework/element_components.h"
#include "framework/event.h"
#include "framework/wrapper_data.h"

namespace combat {

enum class PlayerState { Null = 0, Standby = 1, Moving = 2, Stop = 3 };
std::string ToString(PlayerState state);

enum class InputMode { Joystick = 0, Direct = 1 };

class PlayerInputModel : public framework::ElementModel {
 public:
  // The stored control mode's key (the remote configuration writes it too).
  static constexpr const char* kInputTypeKey = "RemoteControlSystem_InputType";
  static constexpr float kDeadZone = 0.1f;

  framework::Event<InputMode> OnInputModeChange;
  float XAxis = 0;
  float YAxis = 0;

  // The stored value, read from the store each time (0 on a fresh install: the joystick); may be a
  // value that is no mode at all.
  InputMode GetInputMode() const;
  // Stores a different value and raises OnInputModeChange; an equal value does nothing.
  void SetInputMode(InputMode mode);
  void SwitchMode();
  // |XAxis| > 0.1 or |YAxis| > 0.1.
  bool HaveInputDirection() const { return XAxis > kDeadZone || XAxis < -kDeadZone || YAxis > kDeadZone || YAxis < -kDeadZone; }
  void ClearInput() { XAxis = YAxis = 0; }
};

class PlayerDataModel : public framework::ElementModel {
 public:
  PlayerDataModel();

  framework::WrapperData<int> CurrentHp{0};
  framework::WrapperData<int> Level{1};
  float CollectionXP = 0;
  float UpgradeXp = 0;  // need of the current level
  int AllWeaponAddCatapult = 0;

  // The MaxHP attribute's value (0 without an attribute group).
  static int MaxHP();
  bool IsHPFULL() const { return CurrentHp.Value() == MaxHP(); }
  float UpgradeProcess() const { return UpgradeXp > 0 ? CollectionXP / UpgradeXp : 0; }

  void CutHp(int value);
  void ResetHPFull() { CurrentHp.Value(MaxHP()); }
  void RecoverHP(int value);
  // One level; the surplus is kept (never below 0).
  void LevelUP();
  void SetAllWeaponAddCatapult(int value) { AllWeaponAddCatapult = value; }
  void AddXp(float value) { CollectionXP += value; }
  bool NeedUpgrade() const { return CollectionXP > UpgradeXp; }
};

class PlayerModel : public framework::ElementModel {
 public:
  framework::Event<int, int> OnPickCommonReward;  // (goods id, count)
  framework::Event<int> OnPickCoin;
  framework::Event<> OnPickBoxStone;
  framework::Event<> OnPickADBoxStone;
  framework::Event<> OnDodgeHappen;
  framework::Event<> OnTriggerShopNPC;

  bool IsInDamageInvincible = false;
  bool IsInContinueDamage = false;
  float ContinueDamagePercentage = 0;
  bool IsInContinueAddPowerDamage = false;
  int SecondAdd = 0;

  void SetInContinueAddPowerDamage(int second) {
    IsInContinueAddPowerDamage = true;
    SecondAdd = second;
  }
};

class PlayerWeaponKillModel {
 public:
  std::map<int, int> WeaponIdToKillNum;
  void AddKill(int id) { ++WeaponIdToKillNum[id]; }
  void ClearKill(int id) { WeaponIdToKillNum[id] = 0; }
};

}  // namespace combat
