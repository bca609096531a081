/*
 * Fills one of two purchase layouts from a shop row and takes the price when its buy button is
 * pressed. HomeShopGoodsPage::OnShow reads the layout choice and the row from its parameters, then
 * calls the chosen layout's Init with a callback to Shop. The layout keeps that callback and its
 * button, bound while the layout is enabled, runs it. Shop checks the balance, spends, closes the
 * page and only then calls the row's ShopOverAnim. The page holds the row through an engine::Ref,
 * because the row can disappear while the page is still open.
 */
#include "home_pages/home_shop_goods_page.h"

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/ldebug.h"
#include "home/chapter_system.h"
#include "home/equip_data.h"
#include "home/patrol_data.h"
#include "home_pages/commodity_strip.h"
#include "home_ui/currency_text_helper.h"
#include "home_ui/equip_strip.h"
#include "home_ui/goods_strip.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/resource_provider.h"

namespace home_pages {

using home::PayType;
using home_ui::FindNode;

namespace {

// Uses the same Data.Price that Shop later tests and charges, so the shown and the charged amount
// have one source.
std::string PriceText(const CommodityStrip& row) { return "x" + home_ui::CurrencyTextHelper::HandleCurrency(row.Data.Price); }

// Lays the node out again at once instead of waiting for the next layout pass. Both Init methods
// call it last, when the texts, the picture and the active state are in place.
void Rebuild(engine::GameObject* node) {
  if (!node) return;
  if (auto* rect = node->GetComponent<engine::ui::RectTransform>()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

// The coin or diamond picture of the price.
void SetPayIcon(engine::ui::Image* icon, PayType pay) {
  if (!icon) return;
  home_ui::ResourceProvider* res = home_ui::ResourceProvider::Instance();
  // Another pay type, or no provider, clears the sprite, so a page used again does not keep the
  // currency picture of the row before.
  icon->setSprite(!res ? nullptr : pay == PayType::Diamond ? res->diamond : pay == PayType::Coin ? res->coin : nullptr);
}

}  // namespace

// ---- GoodsShopPage ------------------------------------------------------------------------------
void GoodsShopPage::Awake() { Resolve(); }

// Awake, OnEnable and Init all call this, and whichever comes first does the lookups. The flag is
// set beforehand, so a node that is missing is not searched for again; its reference stays empty
// and the users of the fields test for that.
void GoodsShopPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _goodsName = home_ui::NodeComponent<engine::ui::Text>(self, "_goodsName");
  _patrolNumber = home_ui::NodeComponent<engine::ui::Text>(self, "_patrolNumber");
  _price = home_ui::NodeComponent<engine::ui::Text>(self, "_price");
  _goodsStrip = home_ui::NodeComponent<home_ui::GoodsStrip>(self, "_goodsStrip");
  _payIcon = home_ui::NodeComponent<engine::ui::Image>(self, "_payIcon");
  _shopButton = home_ui::NodeComponent<engine::ui::Button>(self, "_shopButton");
  _button = FindNode(self, "_button");
}

void GoodsShopPage::OnEnable() {
  Resolve();
  _bindings.Clear();
  // The handler reads _shop at the moment of the press, so Init may run before or after the
  // binding. A press before any Init does nothing.
  _bindings.Bind(_shopButton.Get(), [this] {
    if (_shop) _shop();
  });
}

void GoodsShopPage::OnDisable() { _bindings.Clear(); }

// The row must not be null: it is dereferenced unchecked, and OnShow makes the test before
// calling.
void GoodsShopPage::Init(CommodityStrip* row, std::function<void()> shop) {
  Resolve();
  _shop = std::move(shop);
  if (_price) _price->setText(PriceText(*row));
  gameObject()->SetActive(true);
  const framework::GoodsData* goods = row->Goods();
  if (_goodsName) _goodsName->setText(goods ? home_pages::GoodsName(goods->IntID) : std::string());
  if (home_ui::GoodsStrip* strip = _goodsStrip.Get()) strip->OnInit(row->RewardData(), {});
  // Patrol coins show an amount that depends on progress: with chapter 3 as the unlocked chapter,
  // the number is the GoldReward of patrol row 3, or 0 if the table has no such row. For other
  // goods the number is hidden.
  const bool patrol = goods && goods->Type == framework::GoodType::PatrolCoin;
  if (engine::ui::Text* number = _patrolNumber.Get()) {
    number->gameObject()->SetActive(patrol);
    if (patrol) {
      const int chapter = framework::App::Instance().GetSystem<home::ChapterSystem>().UnlockChapterNumber->Value();
      const home::PatrolData* patrolRow = home::PatrolDataConfig::Instance().GetConfigByID(chapter);
      number->setText(home_ui::CurrencyTextHelper::HandleCurrency(static_cast<float>(patrolRow ? patrolRow->GoldReward : 0)));
    }
  }
  SetPayIcon(_payIcon.Get(), row->Data.PayType);
  Rebuild(_button.Get());
}

// ---- EquipShopPage ------------------------------------------------------------------------------
void EquipShopPage::Awake() { Resolve(); }

void EquipShopPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _goodsName = home_ui::NodeComponent<engine::ui::Text>(self, "_goodsName");
  _price = home_ui::NodeComponent<engine::ui::Text>(self, "_price");
  // Kept as a plain node; Init looks up the EquipStrip component on it each time.
  _equipStrip = FindNode(self, "_equipStrip");
  _payIcon = home_ui::NodeComponent<engine::ui::Image>(self, "_payIcon");
  _shopButton = home_ui::NodeComponent<engine::ui::Button>(self, "_shopButton");
  _transform = FindNode(self, "_transform");
}

void EquipShopPage::OnEnable() {
  Resolve();
  _bindings.Clear();
  _bindings.Bind(_shopButton.Get(), [this] {
    if (_shop) _shop();
  });
}

void EquipShopPage::OnDisable() { _bindings.Clear(); }

// Like the goods layout's Init, this needs a row that is not null.
void EquipShopPage::Init(CommodityStrip* row, std::function<void()> shop) {
  Resolve();
  _shop = std::move(shop);
  if (_price) _price->setText(PriceText(*row));
  const framework::GoodsData* goods = row->Goods();
  if (_goodsName) _goodsName->setText(goods ? home_pages::GoodsName(goods->IntID) : std::string());
  if (engine::GameObject* strip = _equipStrip.Get()) {
    // The equipment is found by the GoodsID of the row's reward, while the name above comes from
    // the row's goods entry.
    const home::EquipData* equip = home::EquipDataConfig::Instance().GetConfigByID(row->RewardData().GoodsID);
    if (auto* view = strip->GetComponent<home_ui::EquipStrip>(); view && equip) view->OnInitAsCommodity(*equip);
  }
  // The equipment layout shows the currency too (a blank picture beside the price would say nothing).
  SetPayIcon(_payIcon.Get(), row->Data.PayType);
  gameObject()->SetActive(true);
  Rebuild(_transform.Get());
}

// ---- HomeShopGoodsPage --------------------------------------------------------------------------
void HomeShopGoodsPage::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomeShopGoodsPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _closeBtn = home_ui::NodeComponent<engine::ui::Button>(self, "_closeBtn");
  _maskButton = home_ui::NodeComponent<engine::ui::Button>(self, "_maskButton");
  _goodsNode = home_ui::NodeComponent<GoodsShopPage>(self, "_goodsNode");
  _equipNode = home_ui::NodeComponent<EquipShopPage>(self, "_equipNode");
}

void HomeShopGoodsPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  // Reset first, so that a showing without the flag uses the goods layout even if the last one was
  // for equipment.
  _isEquip = false;
  if (!params.empty())
    if (const bool* equip = std::any_cast<bool>(&params[0])) _isEquip = *equip;
  if (params.size() > 1) {
    // std::any matches the exact type only, so a Ref and a raw pointer each need a test of their
    // own. The pointer form of any_cast returns null on a mismatch instead of throwing.
    if (const auto* ref = std::any_cast<engine::Ref<CommodityStrip>>(&params[1])) {
      _commodityStrip = *ref;
    } else if (auto* const* row = std::any_cast<CommodityStrip*>(&params[1])) {
      _commodityStrip = *row;
    }
  }
  CommodityStrip* row = _commodityStrip.Get();
  if (!row) {
    framework::LDebug::LogError("HomeShopGoodsPage", "shown without a shop row");
    return;
  }
  if (_isEquip) {
    if (EquipShopPage* equip = _equipNode.Get()) equip->Init(row, [this] { Shop(); });
  } else if (GoodsShopPage* goods = _goodsNode.Get()) {
    goods->Init(row, [this] { Shop(); });
  }
}

void HomeShopGoodsPage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  _bindings.Clear();
  _bindings.Bind(_closeBtn.Get(), [this] { Close(); });
  // A press on the mask leaves the page just as the close button does, with nothing spent.
  _bindings.Bind(_maskButton.Get(), [this] { Close(); });
}

void HomeShopGoodsPage::OnDisable() {
  _bindings.Clear();
  UIBase::OnDisable();
}

void HomeShopGoodsPage::Shop() {
  // Close comes after the spending below, so a second press on a page already closed must stop
  // here or the price would be taken twice.
  if (IsClosed()) return;
  // A local copy of the reference, so the row can still be asked for after Close, whatever closing
  // does to the page's own fields.
  engine::Ref<CommodityStrip> rowRef = _commodityStrip;
  CommodityStrip* row = rowRef.Get();
  if (!row) {
    // The row went away (its page closed): nothing is spent for goods nobody would grant.
    framework::LDebug::LogError("HomeShopGoodsPage", "the shop row is gone");
    Close();
    return;
  }
  framework::AppCurrencyModel& currency = framework::App::Instance().CurrencyModel();
  const float price = row->Data.Price;
  // The cast drops a fraction while the balance test uses the full price: 9.5 is refused at a
  // balance of 9 and takes 9 from a balance of 10.
  const int cost = static_cast<int>(price);
  // A negative price would pass any balance test and reach the currency model as a negative cost.
  // Zero is accepted and goes through the normal path.
  if (!(price >= 0)) {
    framework::LDebug::LogError("HomeShopGoodsPage", "a price below 0 is refused");
    return;
  }
  // Each early return in this switch leaves the page open with nothing taken; only a completed
  // payment reaches Close.
  switch (row->Data.PayType) {
    case PayType::Diamond:
      if (price > static_cast<float>(currency.Diamond())) {
        Toast("lack_of_diamonds");
        return;
      }
      currency.ConsumeDiamond(cost, "ShopPage", "DailyShop");
      break;
    case PayType::Coin:
      if (price > static_cast<float>(currency.CoinNum())) {
        Toast("coin_have_not");
        return;
      }
      currency.ConsumeCoin(cost, "ShopPage", "DailyShop");
      break;
    default: return;
  }
  Close();
  // The row is fetched again because Close may have taken it away; the pointer read earlier is not
  // reused.
  if (CommodityStrip* still = rowRef.Get()) still->ShopOverAnim();
}

}  // namespace home_pages
