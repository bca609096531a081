#pragma once
// HomePowerTipPage (page 8): sells energy. 15 energy for diamonds, (4 - purchases left) x 100 each
// (100, 200, 300 a day), or 5 energy for a rewarded ad ("LeafShop"; at once while the Advanced
// month card runs); three of each a day, reset at midnight by LeafSystem. Either purchase closes
// the page. Opened with no arguments from the energy display, the play actions and the task page.
#include "framework/event.h"
#include "framework/ui_base.h"
#include "home/leaf_system.h"
#include "home_pages/page_kit.h"

namespace engine::ui {
class Text;
}

namespace home_pages {

class HomePowerTipPage : public framework::UIBase<home::LeafSystem> {
 public:
  static constexpr int kDiamondLeaf = 15;
  static constexpr int kAdLeaf = 5;

  void OnShow(const framework::UIParams& params) override;
  void ShowAnim() override {}

  // The price of the next diamond purchase.
  int DiamondPrice() const;
  void SetDiamondShopTime(int old, int left);
  void SetAdShopTime(int old, int left);
  void ShopLeafByDiamond();
  void ShopLeafByAD();

  engine::ui::Button* DiamondShopButton() const { return _diamondShopButton; }
  engine::ui::Button* AdShopButton() const { return _adShopButton; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  bool _resolved = false;
  engine::ui::Button* _maskButton = nullptr;
  engine::ui::Button* _diamondShopButton = nullptr;
  engine::ui::Button* _adShopButton = nullptr;
  engine::ui::Text* _diamondShop = nullptr;
  engine::ui::Text* _diamondNeedDiamond = nullptr;
  engine::ui::Text* _daShop = nullptr;
  ButtonBindings _bindings;
  framework::Event<int, int>::Token _diamondToken = 0, _adToken = 0;
};

}  // namespace home_pages
