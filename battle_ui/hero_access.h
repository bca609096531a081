#pragma once
// What the battle screens read of the hero's run data, in one place: the run level (observable),
// the progress toward the next level, the weapon slots and the equipped weapons.
#include <vector>

#include "framework/wrapper_data.h"

namespace battle {
class AttGroup;
class InGame;
struct WeaponData;
}  // namespace battle

namespace battle_ui {

// The battle scene's attribute group when one exists (never creates one).
battle::AttGroup* RunAttGroup();
// The hero's run level; 1 without a hero.
int HeroLevel(const battle::InGame& context);
// The observable run level (raises (old, new)); null without a hero.
framework::WrapperData<int>* HeroLevelValue(battle::InGame& context);
// Collected experience / experience needed for the next level, 0 to 1.
float HeroUpgradeProcess(const battle::InGame& context);

}  // namespace battle_ui
