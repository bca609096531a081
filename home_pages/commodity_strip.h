#pragma once
// CommodityStrip: the shop row of one offer: the goods with their amount, the price and the buy
// buttons. Every button runs Buy, which pays by the offer's PayType: a free claim, a rewarded ad
// ("DailyShop"), the confirmation page for coins and diamonds (HomeShopGoodsPage), or a real-money
// claim through OfferModule. Every paid path ends in ShopOverAnim: the buy is counted, the row
// updated and the goods granted (through the reward page at home).
//
// Two forms: OnInit(data, {index}) fills the full row (daily and revive-coin rows); OnInitStaticIcon
// (data) the static-icon form (diamond and coin rows).
//
// Template nodes, found by name below the row: "_staticIcon", "_frame", "_icon" (images),
// "_number", "_price", "_shopText", "_doubleTipText" (texts), "_goodsStrip" (GoodsStrip),
// "_freeButton", "_ADButton", "_buyButton", "_shopButton" (buttons), "_alreadyBuy", "_doubleTip"
// (objects), "_redPointNode" (RedPointNode). Component fields: "storeType" (StoreType value),
// "storeIcons" (two frame sprite descriptions: free, paid).
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home_ui/goods_strip.h"
#include "home/red_point_node.h"
#include "engine/routine.h"
#include "framework/goods_config.h"
#include "framework/strip.h"
#include "home/commodity_data.h"
#include "home_pages/page_kit.h"


namespace home_pages {

class CommodityStrip : public framework::Strip<home::CommodityData> {
 public:
  // The goods row of the offer (null before set-up or for an unknown goods id).
  const framework::GoodsData* Goods() const { return _goods; }
  // What a buy grants: the goods and the offer's amount.
  const framework::RewardData& RewardData() const { return _rewardData; }
  home::StoreType GetStoreType() const { return _storeType; }
  void SetStoreType(home::StoreType type) { _storeType = type; }

  void OnInit(const home::CommodityData& data, const framework::StripParams& params) override;
  void OnInitStaticIcon(const home::CommodityData& data);

  void Buy();
  void ShopHandle();
  void ShopOverAnim();

  void SetItemState();
  void SetCoinFirst();
  void SetDoubleTipNode();
  std::shared_ptr<engine::Sprite> GetStoreStripFrame(home::PayType payType) const;

  engine::ui::Button* FreeButton() { return _freeButton.Get(); }
  engine::ui::Button* ADButton() { return _ADButton.Get(); }
  engine::ui::Button* BuyButton() { return _buyButton.Get(); }
  engine::ui::Button* ShopButton() { return _shopButton.Get(); }
  engine::GameObject* AlreadyBuy() { return _alreadyBuy.Get(); }
  engine::GameObject* DoubleTip() { return _doubleTip.Get(); }
  engine::ui::Text* Price() { return _price.Get(); }
  engine::ui::Image* Icon() { return _icon.Get(); }
  home::RedPointNode* RedPoint() { return _redPointNode.Get(); }
  home_ui::GoodsStrip* GoodsStripView() { return _goodsStrip.Get(); }
  bool IsDailyRow() const { return _storeType == home::StoreType::Daily; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  void Keep(const home::CommodityData& data);
  void ShowPrice(int goodsIcon);
  void SetBadge(bool on);
  void ShowButtons(bool free, bool ad, bool buy, bool shop);
  engine::Routine RebuildLater();

  bool _resolved = false;
  home::StoreType _storeType = home::StoreType::Daily;
  const framework::GoodsData* _goods = nullptr;
  framework::RewardData _rewardData;
  int _index = 0;
  std::vector<std::shared_ptr<engine::Sprite>> _storeIcons;
  engine::Ref<engine::ui::Image> _staticIcon, _frame, _icon;
  engine::Ref<engine::ui::Text> _number, _price, _shopText, _doubleTipText;
  engine::Ref<home_ui::GoodsStrip> _goodsStrip;
  engine::Ref<engine::ui::Button> _freeButton, _ADButton, _buyButton, _shopButton;
  engine::Ref<engine::GameObject> _alreadyBuy, _doubleTip;
  engine::Ref<home::RedPointNode> _redPointNode;
  ButtonBindings _bindings;
};

}  // namespace home_pages
