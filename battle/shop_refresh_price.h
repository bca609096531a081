#pragma once
// ShopRefreshPrice: the refresh price of one visit to the wave shop or of one level-up choice.
// A visit starts at its wave row's StartPrice; each paid refresh adds Accumulate. In the shop the
// free refreshes of the model (type-112 special actions) are used first: while one is left the
// shown price is 0, and using it does not raise the price.
//
//   price.Start(ShopRefreshDataConfig::Instance().GetRefreshDataByWave(wave), &shopModel);
//   int cost = 0;
//   if (price.TryRefresh(crystals, cost)) { model.ConsumeCrystal(cost); shop.RefreshDisplayItems(...); }
namespace battle {

class InGameShopModel;
struct ShopRefreshData;

class ShopRefreshPrice {
 public:
  // A new visit at the row's prices; shop gives the free refreshes (null for the level-up screen,
  // which has none).
  void Start(const ShopRefreshData& row, InGameShopModel* shop);
  // The price shown: 0 while a free refresh is left.
  int DisplayPrice() const;
  // The paid price of the next refresh, free refreshes aside.
  int CurrentPrice() const { return _price; }
  // False when `crystals` is below the shown price. Otherwise `cost` is the crystals to take (0 for
  // a free refresh, which is used up), the price grows when the refresh was paid, and true.
  bool TryRefresh(int crystals, int& cost);

 private:
  bool HasFreeRefresh() const;

  int _price = 0;
  int _accumulate = 0;
  InGameShopModel* _shop = nullptr;
};

}  // namespace battle
