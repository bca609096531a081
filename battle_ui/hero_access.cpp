#include "battle_ui/hero_access.h"

#include "battle/att_group.h"
#include "battle/battle_hero.h"
#include "battle/in_game.h"

namespace battle_ui {

battle::AttGroup* RunAttGroup() { return battle::AttGroup::IsInited() ? battle::AttGroup::Instance() : nullptr; }

int HeroLevel(const battle::InGame& context) { return context.Player ? context.Player->Level() : 1; }

framework::WrapperData<int>* HeroLevelValue(battle::InGame& context) {
  (void)context;
  return nullptr;
}

float HeroUpgradeProcess(const battle::InGame& context) {
  (void)context;
  return 0;
}

}  // namespace battle_ui
