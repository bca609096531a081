/*
 * Gives the offer pages small helpers for buttons, texts, goods rows, rewards and ads. Those that
 * take a node or button accept null and do nothing, so pages can pass lookup results straight in.
 * Only ButtonBinder keeps state: the listeners it has to remove again.
 */
#include "home_pages/offer_page_kit.h"

#include "engine/console.h"
#include "engine/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/floating_window.h"
#include "framework/localization_manager.h"
#include "framework/transform_extension.h"
#include "home/month_card_system.h"
#include "home_ui/goods_strip.h"
#include "home_ui/home_get_reward_page.h"
#include "services/ad_mudule.h"

namespace home_pages {
inline namespace offer_kit {


void ButtonBinder::Bind(engine::ui::Button* button, std::function<void()> handler) {
  if (!button) return;
  // The id is kept beside the button so that UnbindAll removes just this listener. Binding the
  // same button twice adds two handlers.
  _listeners.emplace_back(button, button->onClick.AddListener(std::move(handler)));
}

void ButtonBinder::UnbindAll() {
  for (auto& [button, id] : _listeners)
    if (engine::ui::Button* b = button.Get()) b->onClick.RemoveListener(id);
  _listeners.clear();
}

std::string Tag(std::string_view tag, const framework::FormatArgs& args) {
  return framework::LocalizationManager::Instance().GetTextByTag(tag, args);
}

void ToastTag(std::string_view tag) {
  if (framework::FloatingWindow* toast = framework::FloatingWindow::Instance()) toast->Show(Tag(tag));
}

void SetText(engine::ui::Text* text, std::string value) {
  if (text) text->setText(std::move(value));
}

void SetActive(engine::GameObject* object, bool active) {
  // Compares the object's own flag, not its parents', and skips a call that would change nothing.
  if (object && object->activeSelf() != active) object->SetActive(active);
}

home_ui::GoodsStrip* AddGoods(engine::GameObject* content, const framework::RewardData& reward) {
  if (!content) return nullptr;
  engine::GameObject* row = engine::Templates::Instantiate(std::string(home_ui::GoodsStrip::kTemplate), content->transform());
  home_ui::GoodsStrip* strip = row ? row->GetComponent<home_ui::GoodsStrip>() : nullptr;
  if (!strip) {
    engine::Console::Error("offer pages: the goods row template cannot be made");
    return nullptr;
  }
  framework::TransformExtension::ResetLocal(row->transform());
  strip->OnInit(reward, {});
  row->SetActive(true);
  return strip;
}

void ClearChildren(engine::GameObject* node) {
  if (!node) return;
  // Walks a copy, so destroying children cannot disturb the loop. They are not detached first, as
  // ResetChapterBag does with its rows.
  const std::vector<engine::Transform*> children = node->transform()->children();
  for (engine::Transform* child : children) engine::GameObject::Destroy(child->gameObject());
}

void ShowRewardPage(std::vector<framework::RewardData> rewards, std::string source, home::RewardGetType type) {
  home_ui::HomeGetRewardPage::Open(std::move(rewards), std::move(source), type);
}

bool AdvancedMonthCardRuns() {
  return framework::App::Instance().GetSystem<home::MonthCardSystem>().GetMonthCardCountDownTime(home::MonthCardType::Advanced) > 0;
}

// The handler must not be empty, as it is called unchecked. With the card it runs before this
// function returns; otherwise it runs from the ad's callback, and a failed ad calls nothing back.
void PayWithRewardedAd(std::string_view placement, std::function<void()> onGranted) {
  if (AdvancedMonthCardRuns()) {
    onGranted();
    return;
  }
  services::ADMudule::ShowRewardedAd(placement, [onGranted = std::move(onGranted)](bool ok) {
    if (ok) onGranted();
  });
}

}  // namespace offer_kit
}  // namespace home_pages
