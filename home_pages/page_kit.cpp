/*
 * Gives the home pages helpers for texts, buttons, badges and goods rows, plus the paths that pay
 * out rewards. A missing node or component mostly makes a helper return without acting, so pages
 * can call them on partial templates. A reward goes through WithRewardedAd, which runs its
 * callback at once or after an ad, or straight to GrantWithRewardPage, which picks the reward page
 * or the claim handle by the active scene. Goods rows come from one template and are reused where
 * a slot already holds one.
 */
#include "home_pages/page_kit.h"

#include <any>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "home_ui/home_get_reward_page.h"
#include "framework/floating_window.h"
#include "framework/goods_config.h"
#include "framework/localization_manager.h"
#include "framework/scene_manager.h"
#include "framework/transform_extension.h"
#include "framework/ui_manager.h"
#include "home/month_card_system.h"
#include "home/red_point_node.h"
#include "home/reward_claim_handle.h"
#include "home_ui/goods_strip.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/resource_provider.h"
#include "services/ad_mudule.h"

namespace home_pages {

std::string Tr(std::string_view tag, const framework::FormatArgs& args) {
  return framework::LocalizationManager::Instance().GetTextByTag(tag, args);
}

std::string Format(std::string_view format, const framework::FormatArgs& args) {
  // A format that CompositeFormat rejects is shown as it stands, so the label reads like "{0}/{1}"
  // instead of going blank.
  return framework::CompositeFormat(format, args).value_or(std::string(format));
}

void Toast(std::string_view tag, const framework::FormatArgs& args) { ToastText(Tr(tag, args)); }

void ToastText(const std::string& text) {
  if (framework::FloatingWindow* toast = framework::FloatingWindow::Instance()) toast->Show(text);
}

bool InHomeScene() {
  engine::Engine* engine = engine::Engine::Get();
  return engine && engine->ActiveScene() && engine->ActiveSceneName() == framework::SceneManager::HomeScene;
}

std::string GoodsName(int goodsId) {
  const framework::GoodsData* goods = nullptr;
  if (!framework::GoodsConfig::Instance().TryGetConfigByID(goodsId, goods)) return {};
  return Tr(goods->NameTag);
}

engine::GameObject* Node(engine::GameObject* root, std::string_view name) { return home_ui::FindNode(root, name); }

home::RedPointNode* Badge(engine::GameObject* root, std::string_view name) {
  engine::GameObject* node = Node(root, name);
  if (!node) return nullptr;
  home::RedPointNode* badge = node->GetComponent<home::RedPointNode>();
  // The tip is set only when the badge is added here; a badge that came with the template keeps
  // its own.
  if (!badge) {
    badge = node->AddComponent<home::RedPointNode>();
    badge->SetRedTip(Node(node, "_redTip"));
  }
  return badge;
}

void SetText(engine::ui::Text* text, const std::string& value) {
  if (text) text->setText(value);
}

void SetActive(engine::GameObject* object, bool active) {
  // Compares the object's own flag, not its state in the hierarchy, so an object under a hidden
  // parent still gets the right flag for when the parent is shown.
  if (object && object->activeSelf() != active) object->SetActive(active);
}

namespace {

// The colour a greyed button had, kept on the button until it is restored.
class OriginalLook : public engine::Component {
 public:
  engine::Color Color;
};

}  // namespace

void SetGrey(engine::ui::Button* button, bool grey) {
  if (!button) return;
  // Set before the image is looked up, so a button without an image is still locked.
  button->setInteractable(!grey);
  auto* image = button->gameObject()->GetComponent<engine::ui::Image>();
  if (!image) return;
  OriginalLook* look = button->gameObject()->GetComponent<OriginalLook>();
  // The colour is captured on the first call, grey or not, so that call must come while the image
  // still has its own colour. A colour given to the image later is overwritten by the next call.
  if (!look) {
    look = button->gameObject()->AddComponent<OriginalLook>();
    look->Color = image->color();
  }
  if (!grey) {
    image->setColor(look->Color);
    return;
  }
  const engine::Color g = home_ui::ResourceProvider::Instance()->GrayMat;
  const engine::Color c = look->Color;
  // Multiplies from the stored colour, not the current one, so greying twice does not darken
  // twice: red 0.8 with a grey of 0.5 gives 0.4 each time. Alpha stays as it was.
  image->setColor({c.r * g.r, c.g * g.g, c.b * g.b, c.a});
}

home_ui::GoodsStrip* NewGoodsRow(engine::Transform* parent) {
  engine::GameObject* row = engine::Templates::Instantiate(std::string(home_ui::GoodsStrip::kTemplate), parent);
  if (!row) return nullptr;
  row->transform()->localPosition = {};
  return row->GetComponent<home_ui::GoodsStrip>();
}

home_ui::GoodsStrip* GoodsRowIn(engine::GameObject* slot) {
  if (!slot) return nullptr;
  // The search includes inactive rows, so a hidden row is reused instead of a second one being
  // stacked on it.
  if (auto* row = slot->GetComponentInChildren<home_ui::GoodsStrip>(true)) return row;
  return NewGoodsRow(slot->transform());
}

home_ui::GoodsStrip* AddGoods(engine::GameObject* content, const framework::RewardData& reward) {
  if (!content) return nullptr;
  home_ui::GoodsStrip* strip = NewGoodsRow(content->transform());
  if (!strip) {
    engine::Console::Error("home pages: the goods row template cannot be made");
    return nullptr;
  }
  framework::TransformExtension::ResetLocal(strip->gameObject()->transform());
  strip->OnInit(reward, {});
  // Shown after OnInit, so a row whose template is inactive appears already filled.
  strip->gameObject()->SetActive(true);
  return strip;
}

void ShowGoodsIn(engine::GameObject* cell, const framework::RewardData& reward) {
  if (!cell) return;
  if (home_ui::GoodsStrip* goods = cell->GetComponentInChildren<home_ui::GoodsStrip>(true)) {
    goods->OnInit(reward, {});
  } else {
    AddGoods(cell, reward);
  }
}

void ClearChildren(engine::GameObject* node) {
  if (!node) return;
  // Iterates over a copy, so the loop does not depend on what Destroy does to the node's own child
  // list.
  const std::vector<engine::Transform*> children = node->transform()->children();
  for (engine::Transform* child : children) engine::GameObject::Destroy(child->gameObject());
}

// Queued behind a reward page already open: the claim has been made, so its page must come.
void ShowRewardPage(std::vector<framework::RewardData> rewards, std::string_view source, home::RewardGetType type) {
  home_ui::HomeGetRewardPage::Open(std::move(rewards), std::string(source), type);
}

void GrantWithRewardPage(const std::vector<framework::RewardData>& rewards, std::string_view source,
                         home::RewardGetType type) {
  // Only one branch may pay: the page grants the list itself, so claiming beside it would grant
  // twice.
  if (InHomeScene()) {
    ShowRewardPage(rewards, source, type);
  } else {
    home::RewardClaimHandle::ClaimRewardOrReport(rewards, type, source);
  }
}

// The stored count-down is whole seconds: the card runs while it is above 0.
bool AdvancedCardRunning() {
  return framework::App::Instance().GetSystem<home::MonthCardSystem>().GetMonthCardCountDownTime(
             home::MonthCardType::Advanced) > 0;
}

void WithRewardedAd(std::string_view placement, std::function<void()> grant, bool checkReady) {
  // The card is tested first, so checkReady has no effect while it runs and grant is called before
  // this function returns.
  if (AdvancedCardRunning()) {
    grant();
    return;
  }
  if (checkReady && !services::ADMudule::IsRewardedAdReady()) {
    Toast("ad_not_ready");
    return;
  }
  // The callback owns grant and may run after this call has returned, so whatever grant captures
  // must still exist then.
  services::ADMudule::ShowRewardedAd(placement, [grant = std::move(grant)](bool success) {
    if (success) grant();
  });
}

void SlideInFromBelow(framework::UIBase<>& page) {
  engine::Transform* panel = page.BackGround();
  if (!panel) return;
  // The start position must be set before the tween is made, so that it rises from there. The ease
  // overshoots 0 a little before settling.
  panel->localPosition = {0, -1800};
  engine::tween::LocalMoveY(panel, 0, 0.5f).SetEase(engine::Ease::OutBack);
}

}  // namespace home_pages
