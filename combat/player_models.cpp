/*
 * Reads and changes the hero's stored control mode, health and level. The control mode has no copy
 * here: each read and write goes to the store under one key, and a real change then raises the
 * event. Health is kept in range by the cut and recover methods, whose upper limit comes from the
 * attribute group.
 */
#include "combat/player_models.h"

#include <algorithm>

#include "battle/att_group.h"
#include "framework/character_grow_data.h"
#include "framework/persistence_data.h"
#include "framework/storage.h"

namespace combat {
namespace {

std::string InputTypeFullKey() {
  return framework::persistence_detail::FullKey(framework::PersistenceTypeTag<int32_t>::kTag,
                                                PlayerInputModel::kInputTypeKey);
}

}  // namespace

std::string ToString(PlayerState state) {
  switch (state) {
    case PlayerState::Null: return "Null";
    case PlayerState::Standby: return "Standby";
    case PlayerState::Moving: return "Moving";
    case PlayerState::Stop: return "Stop";
  }
  return std::to_string(static_cast<int>(state));
}

InputMode PlayerInputModel::GetInputMode() const {
  return static_cast<InputMode>(framework::Storage::Instance().GetInt(InputTypeFullKey(), 0));
}

void PlayerInputModel::SetInputMode(InputMode mode) {
  if (mode == GetInputMode()) return;
  framework::Storage::Instance().SetInt(InputTypeFullKey(), static_cast<int>(mode));
  OnInputModeChange.Invoke(mode);
}

void PlayerInputModel::SwitchMode() {
  // Direct goes to Joystick; a stored value that is no mode goes to Direct.
  SetInputMode(GetInputMode() == InputMode::Direct ? InputMode::Joystick : InputMode::Direct);
}

PlayerDataModel::PlayerDataModel() {
  UpgradeXp = static_cast<float>(framework::CharacterUpgradeConfig::Instance().GetUpgradeNeedXp(1));
}

int PlayerDataModel::MaxHP() {
  const battle::AttGroup* att = battle::AttGroup::Instance();
  return att ? att->MaxHP.Value() : 0;
}

// A negative value counts as 0, so a cut can't heal. 30 health cut by 50 ends at 0.
void PlayerDataModel::CutHp(int value) { CurrentHp.Value(std::max(0, CurrentHp.Value() - std::max(0, value))); }

void PlayerDataModel::RecoverHP(int value) { CurrentHp.Value(std::min(MaxHP(), CurrentHp.Value() + value)); }

void PlayerDataModel::LevelUP() {
  // Pays the old need before it is replaced below: 130 experience against a need of 100 leaves 30.
  CollectionXP = std::max(0.0f, CollectionXP - UpgradeXp);
  Level.Value(Level.Value() + 1);
  // Must follow the raise, as it looks up the need of the new level.
  UpgradeXp = static_cast<float>(framework::CharacterUpgradeConfig::Instance().GetUpgradeNeedXp(Level.Value()));
}

}  // namespace combat
