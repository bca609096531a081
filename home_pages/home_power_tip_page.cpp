/*
 * Sells energy against two daily counters kept by the leaf system, one for diamonds and one for
 * ads. OnShow paints both offers, and subscriptions keep the counts and price current while the
 * page is enabled. Each purchase checks its counter, lowers it, adds the energy, marks the daily
 * task and closes the page. The ad way finishes in a callback that does not touch the page object.
 */
#include "home_pages/home_power_tip_page.h"

#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/app_model.h"
#include "framework/ui_manager.h"
#include "home/achievement_system.h"
#include "home/task_system.h"

namespace home_pages {

using framework::App;

void HomePowerTipPage::Awake() {
  UIBase::Awake();
  Resolve();
}

void HomePowerTipPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _maskButton = NodeComponent<engine::ui::Button>(self, "_maskButton");
  _diamondShopButton = NodeComponent<engine::ui::Button>(self, "_diamondShopButton");
  _adShopButton = NodeComponent<engine::ui::Button>(self, "_adShopButton");
  _diamondShop = NodeComponent<engine::ui::Text>(self, "_diamondShop");
  _diamondNeedDiamond = NodeComponent<engine::ui::Text>(self, "_diamondNeedDiamond");
  _daShop = NodeComponent<engine::ui::Text>(self, "_daShop");
}

void HomePowerTipPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  // An offer with no purchases left is hidden, not greyed.
  SetActive(_diamondShopButton, System->DiamondShopTimes->Value() > 0);
  SetActive(_adShopButton, System->ADShopTimes->Value() > 0);
  SetDiamondShopTime(0, System->DiamondShopTimes->Value());
  SetAdShopTime(0, System->ADShopTimes->Value());
}

void HomePowerTipPage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  _bindings.Bind(_maskButton, [this] { Close(); });
  _bindings.Bind(_diamondShopButton, [this] { ShopLeafByDiamond(); });
  _bindings.Bind(_adShopButton, [this] { ShopLeafByAD(); });
  // The tokens are kept because OnDisable must remove these handlers, which capture this.
  if (System) {
    _diamondToken = System->DiamondShopTimes->OnValueChange.Add([this](int o, int n) { SetDiamondShopTime(o, n); });
    _adToken = System->ADShopTimes->OnValueChange.Add([this](int o, int n) { SetAdShopTime(o, n); });
  }
}

void HomePowerTipPage::OnDisable() {
  _bindings.Clear();
  if (System) {
    System->DiamondShopTimes->OnValueChange.Remove(_diamondToken);
    System->ADShopTimes->OnValueChange.Remove(_adToken);
  }
  UIBase::OnDisable();
}

// The price rises as the counter falls: 3 left gives (4 - 3) x 100 = 100, and 1 left gives 300. At
// 0 the formula yields 400, but ShopLeafByDiamond refuses before using it.
int HomePowerTipPage::DiamondPrice() const { return (4 - System->DiamondShopTimes->Value()) * 100; }

void HomePowerTipPage::SetDiamondShopTime(int, int left) {
  SetText(_diamondShop, Format("{0} : {1}", {Tr("times"), left}));
  // The price is worked out from the system's counter, not from the argument, so the counter must
  // already hold the new value when this runs.
  SetText(_diamondNeedDiamond, Format("x{0}", {DiamondPrice()}));
}

void HomePowerTipPage::SetAdShopTime(int, int left) { SetText(_daShop, Format("{0} : {1}", {Tr("times"), left})); }

void HomePowerTipPage::ShopLeafByDiamond() {
  // IsClosed stops a further tap on a page that is already closing from buying again.
  if (IsClosed() || System->DiamondShopTimes->Value() <= 0) return;
  // Read before the counter drops; afterwards DiamondPrice would return the next, higher price.
  const int price = DiamondPrice();
  framework::AppCurrencyModel& currency = App::Instance().CurrencyModel();
  if (currency.Diamond() < price) {
    Toast("lack_of_diamonds");
    return;
  }
  currency.ConsumeDiamond(price, "ManualPage", "BuyManual");
  System->DiamondShopTimes->Value(System->DiamondShopTimes->Value() - 1);
  System->AddLeaf(kDiamondLeaf);
  App::Instance().GetSystem<home::TaskSystem>().SetDailyTaskLabel(home::TaskName::LeafRewardTasks);
  Close();
}

void HomePowerTipPage::ShopLeafByAD() {
  if (IsClosed() || System->ADShopTimes->Value() <= 0) return;
  // The ad may answer after the page is gone: the grant works on the systems only.
  WithRewardedAd("LeafShop", [] {
    // Fetched afresh, since the page's own System may no longer be reachable.
    auto& leaf = App::Instance().GetSystem<home::LeafSystem>();
    if (leaf.ADShopTimes->Value() <= 0) return;  // a second answer after the day's last purchase
    App::Instance().GetSystem<home::TaskSystem>().SetDailyTaskLabel(home::TaskName::LeafRewardTasks);
    App::Instance().GetSystem<home::AchievementSystem>().ExecuteAchievement(home::AchievementName::NumberOfShopLeaf,
                                                                             1, true);
    leaf.ADShopTimes->Value(leaf.ADShopTimes->Value() - 1);
    leaf.AddLeaf(kAdLeaf);
    // Closed by name through the manager, because the callback holds no pointer to the page.
    if (framework::UIManager* pages = framework::UIManager::Instance())
      pages->ClosePopPage(framework::UIName::HomePowerTipPage);
  });
}

}  // namespace home_pages
