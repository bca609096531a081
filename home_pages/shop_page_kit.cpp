/*
 * Serves the shop pages with toasts, ad payment, reward grants and button bindings. PayWithAd
 * decides whether an action runs now, after an ad or not at all, and GrantWithRewardPage chooses
 * the payout path by scene. Bindings collects listeners so that a page can drop them together.
 */
#include "home_pages/shop_page_kit.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "framework/app.h"
#include "framework/floating_window.h"
#include "framework/goods_config.h"
#include "framework/localization_manager.h"
#include "framework/scene_manager.h"
#include "home/month_card_system.h"
#include "home/reward_claim_handle.h"
#include "home_ui/home_get_reward_page.h"
#include "services/ad_mudule.h"

namespace home_pages::shop {

void Toast(const std::string& text) {
  if (framework::FloatingWindow* toast = framework::FloatingWindow::Instance()) toast->Show(text);
}

void ToastTag(std::string_view tag) { Toast(framework::LocalizationManager::Instance().GetTextByTag(tag)); }

bool InHomeScene() {
  engine::Engine* engine = engine::Engine::Get();
  return engine && engine->ActiveScene() && engine->ActiveSceneName() == framework::SceneManager::HomeScene;
}

bool AdvancedCardRunning() {
  return framework::App::Instance().GetSystem<home::MonthCardSystem>().GetMonthCardCountDownTime(
             home::MonthCardType::Advanced) > 0;
}

void PayWithAd(std::string_view placement, bool checkReady, std::function<void()> action) {
  // With the card running the action runs inside this call, and neither the ready check nor the ad
  // takes place.
  if (AdvancedCardRunning()) {
    action();
    return;
  }
  if (checkReady && !services::ADMudule::IsRewardedAdReady()) {
    ToastTag("ad_not_ready");
    return;
  }
  services::ADMudule::ShowRewardedAd(placement, [action = std::move(action)](bool success) {
    // An ad that reports failure drops the action without a toast.
    if (success) action();
  });
}

void GrantWithRewardPage(const std::vector<framework::RewardData>& rewards, const std::string& source,
                         home::RewardGetType type) {
  // The page grants the rewards as it opens, so the direct claim belongs only to the other branch.
  if (InHomeScene()) {
    home_ui::HomeGetRewardPage::Open(rewards, source, type);
  } else {
    home::RewardClaimHandle::ClaimReward(rewards, type, source);
  }
}

std::string GoodsName(int goodsId) {
  const framework::GoodsData* goods = nullptr;
  if (!framework::GoodsConfig::Instance().TryGetConfigByID(goodsId, goods)) return {};
  return framework::LocalizationManager::Instance().GetTextByTag(goods->NameTag);
}

void Bindings::Bind(engine::ui::Button* button, std::function<void()> handler) {
  if (!button) return;
  // Does not look for an earlier binding: the same button bound twice runs both handlers on a
  // click until Clear.
  _bound.emplace_back(button, button->onClick.AddListener(std::move(handler)));
}

void Bindings::Clear() {
  for (auto& [button, listener] : _bound)
    if (engine::ui::Button* b = button.Get()) b->onClick.RemoveListener(listener);
  // Emptied so that a second Clear removes nothing and the next round of Bind starts from an empty
  // list.
  _bound.clear();
}

}  // namespace home_pages::shop
