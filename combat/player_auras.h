#pragma once
// The hero's auras and extra attacks: the round shot, the standing bonus, the tower halo, the
// poison fog, the hero's special-action control and the fire halo. The hero registers and steps
// them in their places; what each of them does comes with the hero's auras.
#include "battle/game_props_data.h"
#include "framework/element_components.h"

namespace combat {

class MainPlayer;

class PlayerRoundShootControl : public framework::ElementBehavior<MainPlayer> {
 public:
  void Step() {}
  void OnRewardProps() {}
};

class PlayerStandControl : public framework::ElementBehavior<MainPlayer> {
 public:
  // Runs whether enabled or not.
  void Step() {}
  void OnRewardProps(const battle::GamePropsData& data) { (void)data; }
  void EquipHandleType119() {}
};

class PlayerHaloControl : public framework::ElementBehavior<MainPlayer> {
 public:
  void Step() {}
};

class PlayerPoisonousFogControl : public framework::ElementBehavior<MainPlayer> {
 public:
  void Step() {}
  void InitSkill() {}
};

class PlayerSpecialActionControl : public framework::ElementBehavior<MainPlayer> {};

class PlayerFireHaloControl : public framework::ElementBehavior<MainPlayer> {
 public:
  void Open(int time, int damage, float radius) { (void)time, (void)damage, (void)radius; }
};

}  // namespace combat
