#pragma once
// The run's props and weapons:
//   InGamePropsModel    the props owned in the run with their counts, in the order first obtained
//   InGameWeaponModel   the equipped weapons in slot order (the list the equipped-weapon provider
//                       shares) and the questions the shop, the ad box and the timers ask of it
//   InGameWeaponControl merging a weapon into the next quality
// Equipping and giving go through the in-game element (InGame::AddNewWeapon, DropWeapon,
// RewardProps), which also tells the hero and the special actions; these models only keep the lists.
#include <vector>

#include "battle/equip_weapon_provider.h"
#include "framework/element_components.h"
#include "framework/event.h"
#include "framework/wrapper_data.h"

namespace battle {

class InGame;
struct GamePropsData;
struct WeaponData;

struct GamePropsItem {
  explicit GamePropsItem(const GamePropsData* data) : Data(data) {}
  const GamePropsData* Data;
  framework::WrapperData<int> OwnNum{0};
};

class InGamePropsModel : public framework::ElementModel {
 public:
  framework::Event<const GamePropsData&> OnGetProps;
  std::vector<std::unique_ptr<GamePropsItem>> OwnItems;

  // One more of the prop (a new item the first time), then OnGetProps.
  void GetProps(const GamePropsData& data);
  GamePropsItem* GetOwnItem(int id) const;
};

class InGameWeaponModel : public framework::ElementModel {
 public:
  using WeaponList = EquipWeaponProvider::WeaponList;

  framework::Event<const WeaponList&> OnEquipWeaponChange;
  WeaponList EquipWeapons;

  // addIndex -1 appends, any other index inserts there (clamped into the list, logged when outside).
  void AddEquipWeapon(const WeaponData* weapon, int addIndex);
  // An index outside the list is logged and changes nothing.
  void RemoveEquipWeapon(int index);
  int RemainWeaponSlotNum() const;
  bool IsWeaponFull() const;
  // Weapons whose attack mode is Wave or Stab.
  int GetEquipMeleeWeaponNum() const;
  // Every weapon of quality 3 or more (true without weapons).
  bool IsAllWeaponIsMaxQuality() const;
  // The row equipped most often (the first to reach the count in slot order); null without weapons.
  const WeaponData* GetMaxNumOfWeapon() const;
  // The first weapon of the lowest quality; null without weapons.
  const WeaponData* GetLowestQualityWeapon() const;
};

class InGameWeaponControl : public framework::ElementBehavior<InGame> {
 public:
  // Whether a next quality of newWeapon exists and one is equipped (targetIndex: the first slot).
  bool CanMergeInOwn(const WeaponData& newWeapon, int& targetIndex) const;
  // Merges a bought or won weapon into the equipped one of the same id, which keeps its slot.
  void UseNewWeaponMerge(const WeaponData& newWeapon);
  // Merges two equipped weapons dragged onto each other (the shop lets only equal ids of quality 3
  // or less do it); indexes outside the slots, or a weapon at the top of its chain, change nothing.
  void TryMergeWeapon(int indexForm, int indexTo);

 private:
  InGameWeaponModel* Weapons() const;
};

}  // namespace battle
