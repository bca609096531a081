#pragma once
// InGameShopItem: one offer of the wave shop, made once per weapon row and prop row when the run
// starts and reused for the whole run. An offer is always in exactly one place: a shop slot or the
// pool of its quality (a prop drawn for a box leaves the pools for good).
#include <string>

#include "framework/wrapper_data.h"

namespace battle {

struct GamePropsData;
struct WeaponData;

class InGameShopItem {
 public:
  explicit InGameShopItem(const battle::WeaponData& weapon);
  explicit InGameShopItem(const battle::GamePropsData& props);
  InGameShopItem(const InGameShopItem&) = delete;
  InGameShopItem& operator=(const InGameShopItem&) = delete;

  int Quality = 1;         // 1 to 4, the row's quality
  bool IsWeapon = false;
  framework::WrapperData<bool> IsLocked{false};
  const battle::WeaponData* WeaponData = nullptr;    // the weapon row; null for a prop (rows outlive the run)
  const battle::GamePropsData* PropsData = nullptr;  // the prop row; null for a weapon
  int PurchaseTime = 0;                      // how often the offer was bought in this run

  // The pool of the offer: Quality - 1, kept inside 0 to 3 so a malformed row never indexes past
  // the pools.
  int QualityIndex() const;
  // The row's id (weapon or prop).
  int Id() const;
  // The weapon's BasePrice or the prop's ShopPrice; the shop screen scales it by wave and attribute.
  int Price() const;
  // The crystals a shop row charges in a wave: ((p x 0.1 + 1) x (waveIndex - 1) + p) x
  // (1 + ShopPrice %), p = Price(), rounded; with the hero's ShopPrice attribute.
  int GetShopPrice(int waveIndex) const;
  static int GetShopPrice(int price, int waveIndex, int shopPricePrec);
  std::string Name() const;
  std::string Icon() const;
  std::string GetDes() const;

  // A weapon always; a prop when it is in the shop and its purchase limit allows one more.
  bool CanDisplayInShop() const;
  // A prop in the shop whose limit allows two more (the box screen's doubled take).
  bool CanDoubleGet() const;
  // One more purchase; the lock is released.
  void Buy();
};

}  // namespace battle
