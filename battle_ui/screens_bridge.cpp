/*
 * Answers the battle screens when no bridge to the other layers is at hand. Current hands out the
 * application's bridge if it has one and otherwise one shared fallback object; the methods here
 * are what that fallback does, using the tables and stores within its reach.
 */
#include "battle_ui/screens_bridge.h"

#include "battle/weapon_data.h"
#include "framework/app.h"
#include "framework/game_bridge.h"
#include "framework/good_type.h"
#include "framework/goods_config.h"
#include "framework/player_data_storage.h"

namespace battle_ui {

ScreensBridge& ScreensBridge::Current() {
  // Looked up again on every call, so a bridge that appears after the fallback was used still
  // takes over.
  if (framework::App::HasInstance()) {
    if (ScreensBridge* bridge = framework::App::Instance().Bridge().Screens()) return *bridge;
  }
  static ScreensBridge withoutOtherLayers;  // holds no state: every answer is a constant
  return withoutOtherLayers;
}

void ScreensBridge::ClaimReward(const std::vector<framework::RewardData>& rewards, RewardGetType type,
                                std::string_view reason) {
  (void)type, (void)reason;
  framework::AppCurrencyModel& currency = framework::App::Instance().CurrencyModel();
  for (const framework::RewardData& reward : rewards) {
    const framework::GoodsData* goods = framework::GoodsConfig::Instance().GetConfigByID(reward.GoodsID);
    // A reward whose id has no goods row is passed over, and goods other than coins and diamonds
    // add nothing here.
    if (!goods) continue;
    if (goods->Type == framework::GoodType::Coin) currency.AddCoin(reward.Count, reason);
    if (goods->Type == framework::GoodType::Diamond) currency.AddDiamond(reward.Count);
  }
}

ScreensBridge::PickHero ScreensBridge::SelectedHero() {
  // Hero keeps the struct's default, Normal, and TalentDes stays empty.
  PickHero hero;
  hero.Name = HeroName(hero.Hero, 1);
  hero.DefaultWeapons = {1};
  // The shop's opening weapons of the first quality, up to four.
  for (const battle::WeaponData* row : battle::WeaponDataConfig::Instance().GetDatasByChapterNum(0)) {
    // Ids keep the order of the rows; with six rows of quality 1 the first four are taken.
    if (row->Quality != 1) continue;
    hero.OpenWeapon.push_back(row->IntID);
    if (hero.OpenWeapon.size() == 4) break;
  }
  return hero;
}

std::string ScreensBridge::HeroName(framework::CharacterName hero, int level) {
  (void)level;
  // The enum's own name, neither localized nor dependent on the level.
  return framework::ToString(hero);
}

bool ScreensBridge::VibrationIsOpen() { return framework::PlayerDataStorage::GetVibrationOpen(); }

void ScreensBridge::SetVibrationOpen(bool isOpen) { framework::PlayerDataStorage::SetVibrationOpen(isOpen); }

}  // namespace battle_ui
