/*
 * Shows one shop row and carries its purchase through to the reward. OnInit or OnInitStaticIcon
 * stores the row and picks the visible buttons from its PayType and purchase count; Buy then takes
 * the path for that PayType: a store claim, a rewarded ad, a direct grant or the shop page.
 * ShopOverAnim is the common end of the claim, ad and direct paths, where the purchase is counted,
 * the buttons are refreshed and the goods are granted. Coin-store rows change from free to diamond
 * payment along the way, which affects each later step.
 */
#include "home_pages/commodity_strip.h"

#include <nlohmann/json.hpp>

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/dialog.h"
#include "framework/ldebug.h"
#include "framework/ui_manager.h"
#include "home/mainline_task_system.h"
#include "home/red_point_node.h"
#include "home/reward_claim_handle.h"
#include "home/task_system.h"
#include "home_pages/diamond_store_dialog.h"
#include "home_pages/offer_module.h"
#include "home_ui/currency_text_helper.h"
#include "home_ui/goods_strip.h"
#include "home_ui/resource_provider.h"

namespace home_pages {

using framework::App;
using framework::UIName;
using home::PayType;
using home::StoreType;

namespace {

// The main-line task counted by every daily-store purchase.
constexpr int kDailyStoreMainlineTask = 17;

// A reference that is empty or whose component is gone is skipped, so a layout without one of the
// optional nodes still works.
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
  if (T* c = component.Get()) c->gameObject()->SetActive(active);
}

}  // namespace

void CommodityStrip::Deserialize(const nlohmann::json& data) {
  if (auto it = data.find("storeType"); it != data.end() && it->is_number_integer())
    _storeType = static_cast<StoreType>(it->get<int>());
  // Cleared first so that reading the data a second time replaces the icons and does not append to
  // them.
  _storeIcons.clear();
  if (auto it = data.find("storeIcons"); it != data.end() && it->is_array())
    for (const auto& desc : *it) _storeIcons.push_back(engine::Sprite::FromJson(desc));
}

void CommodityStrip::Awake() { Resolve(); }

// Looks the child nodes up by name, once. Awake, OnEnable and Keep all call it, so the references
// are there even when a row is assigned before the object wakes. Renaming a node in the layout
// breaks its lookup here.
void CommodityStrip::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  auto image = [self](const char* name) { return NodeComponent<engine::ui::Image>(self, name); };
  auto text = [self](const char* name) { return NodeComponent<engine::ui::Text>(self, name); };
  auto button = [self](const char* name) { return NodeComponent<engine::ui::Button>(self, name); };
  _staticIcon = image("_staticIcon");
  _frame = image("_frame");
  _icon = image("_icon");
  _number = text("_number");
  _price = text("_price");
  _shopText = text("_shopText");
  _doubleTipText = text("_doubleTipText");
  _goodsStrip = NodeComponent<home_ui::GoodsStrip>(self, "_goodsStrip");
  _freeButton = button("_freeButton");
  _ADButton = button("_ADButton");
  _buyButton = button("_buyButton");
  _shopButton = button("_shopButton");
  _alreadyBuy = Node(self, "_alreadyBuy");
  _doubleTip = Node(self, "_doubleTip");
  _redPointNode = Badge(self, "_redPointNode");
}

void CommodityStrip::OnEnable() {
  Resolve();
  // Drops earlier bindings first; a button bound twice would run Buy twice for one press.
  _bindings.Clear();
  // All four buttons lead to the same Buy, which decides by Data.PayType and the count, not by the
  // button pressed.
  for (auto* button : {_shopButton.Get(), _buyButton.Get(), _ADButton.Get(), _freeButton.Get()})
    _bindings.Bind(button, [this] { Buy(); });
}

void CommodityStrip::OnDisable() { _bindings.Clear(); }

void CommodityStrip::Keep(const home::CommodityData& data) {
  Resolve();
  Data = data;
  // Reset because the strip can be given another row, and a pointer from the previous goods must
  // not survive a failed lookup.
  _goods = nullptr;
  framework::GoodsConfig::Instance().TryGetConfigByID(data.GoodsID, _goods);
  if (!_goods) framework::LDebug::LogError("CommodityStrip", "No goods " + std::to_string(data.GoodsID));
  // Goods missing from the table still get a reward entry, made from the raw id of the row.
  _rewardData = framework::RewardData(_goods ? _goods->IntID : data.GoodsID, data.Number);
}

void CommodityStrip::OnInit(const home::CommodityData& data, const framework::StripParams& params) {
  Keep(data);
  _index = 0;
  if (!params.empty()) {
    // The pointer form of any_cast yields null for another type, so a parameter that is not an int
    // leaves the index at 0 and nothing is thrown.
    if (const int* index = std::any_cast<int>(&params[0])) _index = *index;
  }
  if (home_ui::GoodsStrip* goods = _goodsStrip.Get()) goods->OnInit(_rewardData, {});
  if (_frame) _frame->setSprite(GetStoreStripFrame(Data.PayType));
  if (!IsDailyRow()) {
    SetItemState();
    return;
  }
  const int bought = Data.BuyCount();
  // The free offer may be taken twice a day, the others once.
  const bool soldOut = _index == 0 ? bought == 2 : bought >= 1;
  if (soldOut) {
    SetActive(_alreadyBuy.Get(), true);
  } else {
    SetActive(_alreadyBuy.Get(), false);
    SetItemState();
  }
}

void CommodityStrip::OnInitStaticIcon(const home::CommodityData& data) {
  Keep(data);
  if (_staticIcon) {
    SetActive(_staticIcon, true);
    if (_goods) home_ui::SetIconSprite(_staticIcon.Get(), _goods->Icon);
  }
  SetActive(_goodsStrip, false);
  if (_number) _number->setText("x" + std::to_string(Data.Number));
  if (_frame) _frame->setSprite(GetStoreStripFrame(Data.PayType));
  SetItemState();
  SetDoubleTipNode();
}

void CommodityStrip::SetDoubleTipNode() {
  // The tip shows the extra amount, not the total: a row of 100 reads "+100", and ShopOverAnim
  // then grants 200.
  SetActive(_doubleTip.Get(), Data.IsDouble());
  if (_doubleTipText) _doubleTipText->setText("+" + std::to_string(Data.Number));
}

std::shared_ptr<engine::Sprite> CommodityStrip::GetStoreStripFrame(PayType payType) const {
  const size_t index = payType == PayType::Free ? 0 : 1;
  // A list with too few icons gives a null sprite instead of an out-of-range read.
  return index < _storeIcons.size() ? _storeIcons[index] : nullptr;
}

void CommodityStrip::SetBadge(bool on) {
  if (home::RedPointNode* red = _redPointNode.Get()) red->SetActiveRedNode(on);
}

void CommodityStrip::ShowButtons(bool free, bool ad, bool buy, bool shop) {
  SetActive(_freeButton, free);
  SetActive(_ADButton, ad);
  SetActive(_buyButton, buy);
  SetActive(_shopButton, shop);
}

void CommodityStrip::ShowPrice(int goodsIcon) {
  // The inner cast drops the fraction before formatting, so a price of 4.99 is shown as 4.
  if (_price) _price->setText(home_ui::CurrencyTextHelper::HandleCurrency(static_cast<float>(static_cast<int>(Data.Price))));
  const framework::GoodsData* icon = nullptr;
  if (_icon && framework::GoodsConfig::Instance().TryGetConfigByID(goodsIcon, icon))
    home_ui::SetIconSprite(_icon.Get(), icon->Icon);
}

void CommodityStrip::SetItemState() {
  const int bought = Data.BuyCount();
  switch (Data.PayType) {
    case PayType::Free:
      // With BuyTimes 2, no claims shows the free button, one claim shows the ad button and two
      // claims show neither.
      ShowButtons(bought == 0, bought > 0 && bought < Data.BuyTimes, false, false);
      SetBadge(bought < Data.BuyTimes);
      // Comes last because, for a coin-store row past its free claims, it replaces the buttons
      // just set with the diamond price.
      SetCoinFirst();
      break;
    case PayType::Cash: ShowButtons(false, false, false, true); break;
    case PayType::Coin:
    case PayType::Diamond:
    case PayType::AD:
      // The numeric value of the pay type doubles as the goods id whose icon stands beside the
      // price.
      ShowPrice(static_cast<int>(Data.PayType));
      ShowButtons(false, false, true, false);
      break;
  }
  if (gameObject()->activeInHierarchy()) StartRoutine(RebuildLater());
}

engine::Routine CommodityStrip::RebuildLater() {
  for (int i = 0; i < 5; ++i) co_await engine::NextFrame();
  // The button is looked up after the five frames have passed, since it may have been destroyed in
  // the meantime.
  if (engine::ui::Button* buy = _buyButton.Get())
    if (auto* rect = buy->gameObject()->GetComponent<engine::ui::RectTransform>())
      engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void CommodityStrip::SetCoinFirst() {
  // Rows of other stores never change their payment, so calling this for them does nothing.
  if (_storeType != StoreType::Coin) return;
  const int bought = Data.BuyCount();
  SetBadge(bought < Data.BuyTimes);
  // From the second claim on, the strip's own Data is switched to Diamond. Buy then opens the shop
  // page, and ShopOverAnim takes the paid branch; storing a row again through Keep brings its
  // original PayType back.
  if (bought > 1) {
    // After its free claims of the day the row sells for its diamond price.
    Data.PayType = PayType::Diamond;
    ShowPrice(static_cast<int>(PayType::Diamond));
    SetActive(_buyButton, true);
    SetActive(_ADButton, false);
    SetActive(_freeButton, false);
  }
}

void CommodityStrip::Buy() {
  switch (Data.PayType) {
    case PayType::Cash:
      // Claimed directly through the game's store; granted only when the store took the claim.
      OfferModule::Claim(Data.StoreID, [ref = engine::Ref<CommodityStrip>(this)](bool ok) {
        if (!ok) return;
        if (CommodityStrip* self = ref.Get()) self->ShopOverAnim();
      });
      return;
    case PayType::AD:
    case PayType::Free:
      // A free row with BuyTimes 2 gives its first claim directly, asks for an ad on the second
      // and does nothing from the third. BuyTimes 0 passes the check below at any count.
      if (Data.PayType == PayType::AD || Data.BuyCount() == 1) {
        WithRewardedAd("DailyShop", [ref = engine::Ref<CommodityStrip>(this)] {
          if (CommodityStrip* self = ref.Get()) self->ShopOverAnim();
        });
      } else if (Data.BuyCount() < Data.BuyTimes || Data.BuyTimes == 0) {
        ShopOverAnim();
      }
      return;
    case PayType::Coin:
    case PayType::Diamond: ShopHandle(); return;
  }
}

void CommodityStrip::ShopHandle() {
  // Nothing is counted or granted at this point; the page receives a reference to this strip and
  // whether the goods are equipment.
  const bool isEquip = _goods && _goods->Type == framework::GoodType::Equip;
  if (framework::UIManager* pages = framework::UIManager::Instance())
    pages->Show(UIName::HomeShopGoodsPage, {isEquip, engine::Ref<CommodityStrip>(this)});
}

void CommodityStrip::ShopOverAnim() {
  // Working on a copy keeps the doubling below out of _rewardData, which would otherwise grow with
  // each purchase.
  framework::RewardData reward = _rewardData;
  // Runs before the switch because it may change Data.PayType, and the switch has to see the
  // changed value.
  SetCoinFirst();
  switch (Data.PayType) {
    case PayType::Cash: {
      // IsDouble is asked before AddBuyCount, so the bonus is judged by the state before this
      // purchase; the tip is refreshed afterwards.
      if (Data.IsDouble()) reward = framework::RewardData(reward.GoodsID, reward.Count * 2);
      Data.AddBuyCount();
      // The reward page is used in the home scene only; elsewhere the goods are claimed directly,
      // with a toast as feedback, and an open diamond store dialog is closed.
      if (InHomeScene()) {
        GrantWithRewardPage({reward}, "ShopCash", home::RewardGetType::Buy);
      } else {
        home::RewardClaimHandle::ClaimRewardOrReport(std::vector<framework::RewardData>{reward}, home::RewardGetType::Buy,
                                             "ShopCash");
        ToastText("purchase succeeds!");
        DiamondStoreDialog::CloseIfOpen();
      }
      SetDoubleTipNode();
      break;
    }
    case PayType::Coin:
    case PayType::Diamond:
    case PayType::AD:
      Data.AddBuyCount();
      // Only daily rows count towards the two tasks and are marked as bought with their buttons
      // hidden; other rows stay on sale.
      if (IsDailyRow()) {
        App::Instance().GetSystem<home::MainlineTaskSystem>().DoTask(kDailyStoreMainlineTask, 1, true);
        SetActive(_alreadyBuy.Get(), Data.BuyCount() > 0);
        ShowButtons(false, false, false, false);
        App::Instance().GetSystem<home::TaskSystem>().SetDailyTaskLabel(home::TaskName::DailyStoreShopTasks);
      }
      GrantWithRewardPage({reward}, "Shop", home::RewardGetType::System);
      break;
    case PayType::Free: {
      if (IsDailyRow()) App::Instance().GetSystem<home::MainlineTaskSystem>().DoTask(kDailyStoreMainlineTask, 1, true);
      // Counted before the nodes are set, so they show the state after this claim. With BuyTimes
      // 2, the first claim brings up the ad button and keeps the badge; the second turns both off
      // and shows the sold-out mark.
      Data.AddBuyCount();
      const int bought = Data.BuyCount();
      SetActive(_alreadyBuy.Get(), bought >= Data.BuyTimes);
      SetActive(_ADButton, bought >= 1 && bought <= Data.BuyTimes - 1);
      SetActive(_freeButton, bought == 0);
      SetBadge(bought < Data.BuyTimes);
      if (_storeType == StoreType::Coin && bought > 1) {
        // A coin row is not sold out after its free claims: it goes on for its diamond price.
        SetActive(_alreadyBuy.Get(), false);
        // The call before the switch still saw the old count, so it is repeated now that the
        // second claim is counted.
        SetCoinFirst();
      }
      GrantWithRewardPage({reward}, "ShopFree", home::RewardGetType::System);
      break;
    }
  }
}

}  // namespace home_pages
