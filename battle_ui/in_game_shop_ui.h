#pragma once
// The wave shop screen.
//   InGameShopUI          four offer cards, the crystal and ad refreshes, the weapon slots panel,
//                         the weapon detail panel and the buttons to the attribute and props
//                         panels; Show(onCompleted) opens it, the continue button closes it and
//                         hands control back;
//   InGameShopStrip       one offer card: buy with crystals (or, once the crystals fall short and an
//                         ad is ready, with an ad), lock, weapon details;
//   InGameShopStripAnim   the card's reveal;
//   ShopUIHelper          the price colour rule.
// The offer rules (what is drawn, the lock pools) are the shop model's; the displayed price, the
// purchase checks and the refresh price are this screen's.
//
// Template nodes of the screen: "WeaponPanel" (InGameWeaponPanel), "fourStrips" (the four cards),
// "btnContinuePlay", "btnRefreshByCrystal", "btnRefreshByAD" (an ADButton), "btnViewAtt",
// "btnViewProps", "refreshConsumeText", "detailPanel" (InGameWeaponDetailPanel). A card: "contentRect",
// "textName", "textDes", "icon", "iconFrame", "bgImage", "btnClickBuy", "btnADBuy" (an ADButton),
// "buyPrice", "btnLock", "lockObj", "lockIcon", "unlockIcon", "btnClickIcon", and an
// InGameShopStripAnim on the card; the anim: "content", "front", "buttonPanel", "shinyAnimator".
#include <functional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/shop_refresh_price.h"
#include "battle_ui/template_refs.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "engine/tween/tween.h"
#include "battle/in_game.h"
#include "framework/element_ui.h"
#include "framework/event.h"

namespace engine {
class Animator;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine
namespace battle {
class InGame;
class InGameShopItem;
struct ShopRefreshData;
}  // namespace battle

namespace battle_ui {

class ADButton;
class InGameShopUI;
class InGameWeaponDetailPanel;
class InGameWeaponPanel;

class ShopUIHelper {
 public:
  // Red when ownPrice < price, else white.
  static engine::Color GetPriceColor(int ownPrice, int price);
};

class InGameShopStripAnim : public engine::Component {
 public:
  float _cardDisplayDuration = 0.2f;
  float _scaleDuration = 0.3f;

  // The reveal: the card pops in, turns over, and its buttons show.
  engine::Routine PlayDisplay();
  // Everything of the card hidden, the shine off.
  void Ready();

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnDisable() override { StopAllRoutines(); }

 private:
  void Bind();
  TemplateRefs _refs;
  bool _bound = false;
  engine::Animator* _shinyAnimator = nullptr;
  engine::ui::RectTransform* _content = nullptr;
  engine::GameObject* _front = nullptr;
  engine::GameObject* _buttonPanel = nullptr;
};

class InGameShopStrip : public framework::ElementSubUI<battle::InGame> {
 public:
  framework::Event<battle::InGameShopItem*> OnClickWeaponIcon;
  float _changeADClaimButtonDuration = 0.5f;

  void SetData(battle::InGameShopItem* item);
  // The price shown: the offer's price at the current wave with the hero's shop-price attribute.
  int CurrentPrice() const;
  engine::Color GetPriceColor() const;
  engine::Color GetBGColorByQuality(int quality) const;
  void RefreshPriceColor(int oldValue, int newValue);
  void ShopPriceChange(int oldValue, int newValue);

  void ClickBuy();
  void ClickADBuy(bool useAdTicket);
  bool CheckDirectBuyAndShowReason(bool checkPrice);
  void DoBuySuccess();
  void HandleWeaponBuy();
  void HandlePropsBuy();
  void ClickLock();
  void ClickIcon();
  bool CanChangeAdClaim() const;
  // Whether this run may still take an offer for an ad.
  bool AdOffersLeft() const;
  engine::Routine DelayDisplayADClaimBtn();
  void PlayADButtonAnim();

  battle::InGameShopItem* Item() const { return _shopItem; }
  bool IsSold() const;
  engine::ui::Button* BuyButton() const { return _btnClickBuy; }
  ADButton* ADBuyButton() const { return _btnADBuy; }
  engine::ui::Button* LockButton() const { return _btnLock; }
  engine::ui::Button* IconButton() const { return _btnClickIcon; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Init() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  void ShowLock();
  int CrystalNum() const;

  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::RectTransform* _contentRect = nullptr;
  engine::ui::Text* _textName = nullptr;
  engine::ui::Text* _textDes = nullptr;
  engine::ui::Image* _icon = nullptr;
  engine::ui::Image* _iconFrame = nullptr;
  engine::ui::Image* _bgImage = nullptr;
  engine::ui::Button* _btnClickBuy = nullptr;
  ADButton* _btnADBuy = nullptr;
  engine::ui::Text* _buyPrice = nullptr;
  engine::ui::Button* _btnLock = nullptr;
  engine::GameObject* _lockObj = nullptr;
  engine::GameObject* _lockIcon = nullptr;
  engine::GameObject* _unlockIcon = nullptr;
  engine::ui::Button* _btnClickIcon = nullptr;
  InGameShopStripAnim* _anim = nullptr;
  battle::InGameShopItem* _shopItem = nullptr;
  engine::Sequence _sequence;

  // The shop page of this card's battle, which holds the cards' shared merging flag.
  InGameShopUI* Shop() const;
  void SetMerging(bool merging) const;

  int _buyListener = 0, _lockListener = 0, _iconListener = 0;
  framework::Event<bool>::Token _adToken = 0;
  framework::Event<int, int>::Token _crystalToken = 0, _shopPriceToken = 0;
};

class InGameShopUI : public framework::ElementUI<battle::InGame> {
 public:
  InGameWeaponPanel* WeaponPanel = nullptr;

  // Keeps the callback and opens the screen.
  void Show(std::function<void()> onCompleted);
  void HandleTutorial();
  // The first slot of two equal weapons the panel can merge, or -1.
  int MergeableSlot() const;
  // Asks for the merge hint when its turn has come and a merge is possible.
  void TryShowMergeHint();
  void Refresh();
  // 0 while free refreshes are left, else the paid price.
  int GetCurrentFreshPrice() const;
  void ClickRefreshByCrystal();
  void ClickRefreshByAD(bool useAdTicket);
  void DoRefreshShopGoods();
  void ClickWeaponIcon(battle::InGameShopItem* item);
  void ClickViewProps();
  void ClickViewAtt();
  void ClickGo();

  const std::vector<InGameShopStrip*>& Strips() const { return _fourStrips; }
  // Shared by the page's cards: a bought weapon is flying into an equipped one, and no card sells
  // until it has landed.
  bool IsMergingWeapon() const { return _isMergingWeapon; }
  void SetMergingWeapon(bool merging) { _isMergingWeapon = merging; }
  engine::ui::Button* ContinueButton() const { return _btnContinuePlay; }
  engine::ui::Button* RefreshButton() const { return _btnRefreshByCrystal; }
  ADButton* RefreshADButton() const { return _btnRefreshByAD; }
  engine::ui::Text* RefreshConsumeText() const { return _refreshConsumeText; }
  InGameWeaponDetailPanel* DetailPanel() const { return _detailPanel; }
  engine::ui::Button* ViewAttButton() const { return _btnViewAtt; }
  engine::ui::Button* ViewPropsButton() const { return _btnViewProps; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override { Bind(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Bind();
  void WriteRefreshPrice();
  int CrystalNum() const;

  TemplateRefs _refs;
  bool _bound = false;
  std::vector<InGameShopStrip*> _fourStrips;
  engine::ui::Button* _btnContinuePlay = nullptr;
  engine::ui::Button* _btnRefreshByCrystal = nullptr;
  ADButton* _btnRefreshByAD = nullptr;
  engine::ui::Button* _btnViewAtt = nullptr;
  engine::ui::Button* _btnViewProps = nullptr;
  engine::ui::Text* _refreshConsumeText = nullptr;
  InGameWeaponDetailPanel* _detailPanel = nullptr;
  battle::ShopRefreshPrice _refreshPrice;
  std::function<void()> _onCompleted;
  bool _isMergingWeapon = false;

  int _goListener = 0, _refreshListener = 0, _attListener = 0, _propsListener = 0;
  framework::Event<bool>::Token _adToken = 0;
  std::vector<framework::Event<battle::InGameShopItem*>::Token> _iconTokens;
  uint64_t _mergeHintToken = 0;
};

}  // namespace battle_ui
