/*
 * Answers what the shop asks about one offer: its name, price, pool and whether it may still be
 * taken. The constructor sets IsWeapon together with the matching row pointer, and the getters
 * then read through whichever pointer is set. Buy() raises PurchaseTime, which the two purchase
 * checks compare with the prop's limit.
 */
#include "battle/in_game_shop_item.h"

#include <algorithm>

#include "battle/att_group.h"
#include "battle/game_props_data.h"
#include "battle/weapon_data.h"
#include "framework/math_helpers.h"
#include "framework/text_str_helper.h"

namespace battle {

InGameShopItem::InGameShopItem(const battle::WeaponData& weapon)
    : Quality(weapon.Quality), IsWeapon(true), WeaponData(&weapon) {}

InGameShopItem::InGameShopItem(const battle::GamePropsData& props)
    : Quality(props.Quality), IsWeapon(false), PropsData(&props) {}

int InGameShopItem::QualityIndex() const { return std::clamp(Quality - 1, 0, 3); }

int InGameShopItem::Id() const { return IsWeapon ? WeaponData->IntID : PropsData->IntID; }

int InGameShopItem::Price() const { return IsWeapon ? WeaponData->BasePrice : PropsData->ShopPrice; }

int InGameShopItem::GetShopPrice(int waveIndex) const {
  const AttGroup* group = AttGroup::Instance();
  return GetShopPrice(Price(), waveIndex, group ? group->ShopPrice.Value() : 0);
}

// The wave part grows with the price, and the attribute is a percentage on top. For price 20, wave
// 3 and -10: (2 + 1) x 2 + 20 = 26, then 26 x 0.9 = 23.4, charged as 23. Wave 1 adds nothing.
int InGameShopItem::GetShopPrice(int price, int waveIndex, int shopPricePrec) {
  const float p = static_cast<float>(price);
  const float wave = (p * 0.1f + 1.0f) * static_cast<float>(waveIndex - 1) + p;
  return framework::MathHelpers::RoundToInt(wave * (1.0f + static_cast<float>(shopPricePrec) * 0.01f));
}

std::string InGameShopItem::Name() const { return IsWeapon ? WeaponData->GetName() : PropsData->GetName(); }

std::string InGameShopItem::Icon() const { return IsWeapon ? WeaponData->Icon : PropsData->Icon; }

// The weapon's description already carries its markup; a prop's text gets it here.
std::string InGameShopItem::GetDes() const {
  if (IsWeapon) return WeaponData->GetDes();
  return framework::TextStrHelper::HandleSpecial(PropsData->GetEffectDes());
}

bool InGameShopItem::CanDisplayInShop() const {
  if (IsWeapon) return true;
  if (!PropsData->IsInShop) return false;
  // A negative limit means no limit, while 0 keeps the prop out.
  return PropsData->LimitGet < 0 || PurchaseTime < PropsData->LimitGet;
}

bool InGameShopItem::CanDoubleGet() const {
  if (IsWeapon || !PropsData->IsInShop) return false;
  // With a limit of 3, one purchase still allows a double take (2 < 3), two do not.
  return PropsData->LimitGet < 0 || PurchaseTime + 1 < PropsData->LimitGet;
}

void InGameShopItem::Buy() {
  ++PurchaseTime;
  IsLocked.Value(false);
}

}  // namespace battle
