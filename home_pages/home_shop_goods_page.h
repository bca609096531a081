#pragma once
// HomeShopGoodsPage (page 11): the confirmation of a coin or diamond purchase from a shop row. It
// shows the goods and the price in one of two layouts (goods or equipment); its buy button tests
// the balance, takes the price, closes the page and hands back to the row, whose ShopOverAnim counts
// the buy and grants the goods.
//
//   UIManager::Instance()->Show(UIName::HomeShopGoodsPage, {isEquip, engine::Ref<CommodityStrip>(row)});
//
// Template: the page's nodes "_closeBtn", "_maskButton", "_goodsNode" (GoodsShopPage), "_equipNode"
// (EquipShopPage), both layouts hidden. GoodsShopPage nodes: "_goodsName", "_patrolNumber",
// "_price" (texts), "_goodsStrip" (GoodsStrip), "_payIcon" (image), "_shopButton", "_button".
// EquipShopPage nodes: "_goodsName", "_price" (texts), "_equipStrip", "_payIcon", "_shopButton",
// "_transform".
#include <functional>

#include "engine/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home_ui/goods_strip.h"
#include "framework/ui_base.h"
#include "home_pages/page_kit.h"


namespace home_pages {

class CommodityStrip;

// What both layouts share: the goods name, the price with its coin or diamond picture, and the buy
// button, which runs the purchase the page hands over.
class ShopGoodsLayout : public engine::Component {
 public:
  engine::ui::Text* Price() { return _price.Get(); }
  engine::ui::Text* GoodsName() { return _goodsName.Get(); }
  engine::ui::Button* ShopButton() { return _shopButton.Get(); }

 protected:
  void Awake() override { Resolve(); }
  void OnEnable() override;
  void OnDisable() override { _bindings.Clear(); }
  void Resolve();
  // A layout's parts of its own, found once with the shared ones.
  virtual void ResolveOwnParts() = 0;
  // Keeps the purchase and shows the row's goods name, price and currency.
  void ShowRow(CommodityStrip* row, std::function<void()> shop);

 private:
  bool _resolved = false;
  std::function<void()> _shop;
  engine::Ref<engine::ui::Text> _goodsName, _price;
  engine::Ref<engine::ui::Image> _payIcon;
  engine::Ref<engine::ui::Button> _shopButton;
  ButtonBindings _bindings;
};

// The goods layout.
class GoodsShopPage : public ShopGoodsLayout {
 public:
  void Init(CommodityStrip* row, std::function<void()> shop);
  engine::ui::Text* PatrolNumber() { return _patrolNumber.Get(); }

 protected:
  void ResolveOwnParts() override;

 private:
  engine::Ref<engine::ui::Text> _patrolNumber;
  engine::Ref<home_ui::GoodsStrip> _goodsStrip;
  engine::Ref<engine::GameObject> _button;
};

// The equipment layout.
class EquipShopPage : public ShopGoodsLayout {
 public:
  void Init(CommodityStrip* row, std::function<void()> shop);

 protected:
  void ResolveOwnParts() override;

 private:
  engine::Ref<engine::GameObject> _equipStrip;
  engine::Ref<engine::GameObject> _transform;
};

class HomeShopGoodsPage : public framework::UIBase<> {
 public:
  void OnShow(const framework::UIParams& params) override;
  // The buy button of either layout.
  void Shop();

  bool IsEquip() const { return _isEquip; }
  CommodityStrip* Row() const { return _commodityStrip.Get(); }
  GoodsShopPage* GoodsNode() const { return _goodsNode.Get(); }
  EquipShopPage* EquipNode() const { return _equipNode.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  bool _resolved = false;
  bool _isEquip = false;
  engine::Ref<CommodityStrip> _commodityStrip;
  engine::Ref<engine::ui::Button> _closeBtn, _maskButton;
  engine::Ref<GoodsShopPage> _goodsNode;
  engine::Ref<EquipShopPage> _equipNode;
  ButtonBindings _bindings;
};

}  // namespace home_pages
