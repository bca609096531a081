#pragma once
// CharacterItem: the saved state of one hero: level, talent level (kept, never changed), fragments
// and name, under "CharacterItem{name}_Level" (1), "CharacterItem{name}_TalentLevel" (1),
// "CharacterItem{name}_Fragment" (0) and "CharacterItem{name}_Name" (the member name), {name} the
// hero's CharacterName member name ("CharacterItemRanger_Level"). Two items of one hero read the
// same stored values but do not see each other's assignments.
#include <memory>
#include <string>
#include <vector>

#include "framework/att_effect_data.h"
#include "framework/character_name.h"
#include "framework/persistence_data.h"
#include "home/character_base_data.h"
#include "home/character_data.h"

namespace home {

class CharacterItem {
 public:
  explicit CharacterItem(framework::CharacterName hero);
  CharacterItem(const CharacterItem&) = delete;
  CharacterItem& operator=(const CharacterItem&) = delete;

  framework::PersistenceData<int> Level;
  framework::PersistenceData<int> TalentLevel;
  framework::PersistenceData<int> Fragment;
  framework::PersistenceData<std::string> Name;
  const CharacterData* Data = nullptr;          // the row at the current level; null past the last level
  const CharacterBaseData* BaseData = nullptr;  // null for a hero without a base row
  bool IsUnlock = false;
  framework::CharacterName CharacterName;

  // A locked hero with enough fragments to merge lights "Character/{name}" (never cleared here).
  void SetUnlockRedPoint();
  // An unlocked hero lights GetRedTipPath() when it can pay its next level (an empty cost list is
  // always paid), else clears it; at its last level it shows none.
  void SetUpgradeRedPoint();
  // "Character/Upgrade/" + Name.
  std::string GetRedTipPath() const;
  // One level more (stored), the new level's row, and the upgrade dot refreshed. Spends nothing.
  void UpgradeLevel();
  // Fragments minus the merge price (no floor).
  void MergeHero();
  // The prop ids of every level from 1 to Level, in order (the battle grants their rows).
  std::vector<int> GetAllProps() const;
  // The talents of the hero's levels 1 to level, in level order.
  static std::vector<framework::AttEffectData> GetAllTalent(int level, framework::CharacterName hero);
  // The localized talent texts of levels 1 to Level that carry one, each level above 1 preceded by
  // a line break.
  std::string GetAllTalentDes() const;
};

}  // namespace home
