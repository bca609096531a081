/*
 * Runs two limited offers whose purchases go through OfferModule::Claim and whose goods are handed
 * out in its callback. The hero bag page is driven by a bag id, which selects the hero, the
 * countdown, the bought flag and the store row; without a countdown or a row the page closes
 * itself from Update. While subscribed, it redraws the remaining time whenever the countdown
 * changes. The equipment page shows one fixed store row and keeps neither a countdown nor a bought
 * flag.
 */
#include "home_pages/home_limited_gift_bag_page.h"

#include <any>

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/data_formater.h"
#include "framework/goods_config.h"
#include "framework/ldebug.h"
#include "framework/text_str_helper.h"
#include "home/character_data.h"
#include "home_pages/offer_hud.h"
#include "home_pages/offer_module.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/resource_provider.h"
#include "services/static_module.h"

namespace home_pages {

using framework::CharacterName;
using home_ui::FindNode;
using home_ui::FindNodeComponent;

CharacterName BagHero(int bagId) {
  switch (bagId) {
    case home::LimitedGiftSystem::kSingleArmBagID: return CharacterName::SingleArm;
    case home::LimitedGiftSystem::kMechanicalExpertBagID: return CharacterName::MechanicalExpert;
    case home::LimitedGiftSystem::kBerserkerBagID: return CharacterName::Berserker;
    // An id that belongs to none of the bags gives the enum value 0.
    default: return static_cast<CharacterName>(0);
  }
}

std::string LimitedBagTimeText(int seconds) {
  return Tr("time_remaining") + ": " + framework::DataFormater::DurationText(seconds);
}

// ---- HomeLimitedGiftBagPage ----

void HomeLimitedGiftBagPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _content = FindNode(self, "_content");
  _heroInfoNode = FindNode(self, "_heroInfoNode");
  _heroImage = FindNodeComponent<engine::ui::Image>(self, "_heroImage");
  _littleHero = FindNodeComponent<engine::ui::Image>(self, "_littleHero");
  _maskButton = FindNodeComponent<engine::ui::Button>(self, "_maskButton");
  _shopButton = FindNodeComponent<engine::ui::Button>(self, "_shopButton");
  _heroInfoButton = FindNodeComponent<engine::ui::Button>(self, "_heroInfoButton");
  _trailButton = FindNodeComponent<engine::ui::Button>(self, "_trailButton");
  _specialCloseButton = FindNodeComponent<engine::ui::Button>(self, "_specialCloseButton");
  _time = FindNodeComponent<engine::ui::Text>(self, "_time");
  _heroName = FindNodeComponent<engine::ui::Text>(self, "_heroName");
  _heroInfoName = FindNodeComponent<engine::ui::Text>(self, "_heroInfoName");
  _heroInfo = FindNodeComponent<engine::ui::Text>(self, "_heroInfo");
}

void HomeLimitedGiftBagPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  // SpecialClose shrinks and moves the page's own transform, so showing it starts again from full
  // size at the centre.
  transform()->localScale = {1, 1};
  transform()->localPosition = {0, 0};
  // An opening without parameters becomes id 0, which ends in the quiet no-offer case below.
  const int bagId = params.empty() ? 0 : std::any_cast<int>(params[0]);
  _characterName = BagHero(bagId);
  _countDownTime = System->RemainTime(bagId);
  _isShop = System->IsShop(bagId);
  // The row is looked up only when there is a countdown, so one null test on _data covers both a
  // finished offer and an unknown id.
  _data = _countDownTime ? home::StoreDataConfig::Instance().GetConfigByID(bagId) : nullptr;
  if (!_data) {
    // No bag left to offer (0), or an id of no bag: nothing to show.
    if (bagId != 0) framework::LDebug::LogError("HomeLimitedGiftBagPage", "no limited bag " + std::to_string(bagId));
    // The page is not closed in the middle of OnShow; Update sees this flag and closes it.
    _noOffer = true;
    return;
  }
  for (const framework::RewardData& reward : _data->Commodity) AddGoods(_content.Get(), reward);
  _characterData = home::CharacterDataConfig::Instance().GetCharacterData(_characterName, 1);
  if (_characterData) {
    // The hero's portrait, as the heroes page shows it.
    if (const framework::GoodsData* goods = _characterData->GetGoodsData()) {
      home_ui::SetIconSprite(_heroImage.Get(), goods->Icon);
      home_ui::SetIconSprite(_littleHero.Get(), goods->Icon);
    }
    SetText(_heroName.Get(), Tr(_characterData->NameTag));
    SetText(_heroInfoName.Get(), Tr(_characterData->NameTag));
    SetText(_heroInfo.Get(), framework::TextStrHelper::HandleSpecial(_characterData->GetTalentDes()));
  }
  // The text is drawn once by hand because the listener only runs when the value changes. The old
  // value is ignored, so 0 will do.
  SetCountDownTime(0, _countDownTime->Value());
  services::StaticModule::OpenSingleCharacterShopUI(_characterName);
}

void HomeLimitedGiftBagPage::Update() {
  engine::Component::Update();
  // The IsClosed test keeps later updates from closing the page again.
  if (_noOffer && !IsClosed()) Close();
}

void HomeLimitedGiftBagPage::OnEnable() {
  UIBase::OnEnable();
  Resolve();
  _buttons.Bind(_specialCloseButton.Get(), [this] { SpecialClose(); });
  _buttons.Bind(_maskButton.Get(), [this] { SpecialClose(); });
  _buttons.Bind(_shopButton.Get(), [this] { Shop(); });
  _buttons.Bind(_heroInfoButton.Get(), [this] { OpenHeroInfo(); });
  _buttons.Bind(_trailButton.Get(), [this] { HeroTrail(); });
  // This needs the countdown that OnShow stores, and the token test prevents a second subscription
  // while one is active.
  if (_countDownTime && !_countDownToken)
    _countDownToken = _countDownTime->OnValueChange.Add([this](int old, int value) { SetCountDownTime(old, value); });
}

void HomeLimitedGiftBagPage::OnDisable() {
  _buttons.Clear();
  // The countdown is left alone once the App no longer exists.
  if (_countDownTime && framework::App::HasInstance()) _countDownTime->OnValueChange.Remove(_countDownToken);
  // Clearing the token lets the next OnEnable subscribe again.
  _countDownToken = 0;
  UIBase::OnDisable();
}

void HomeLimitedGiftBagPage::SetCountDownTime(int, int value) { SetText(_time.Get(), LimitedBagTimeText(value)); }

void HomeLimitedGiftBagPage::SpecialClose() {
  // The flag is raised at the first press, so more presses during the half-second animation do not
  // start new tweens.
  if (_leaving || IsClosed()) return;
  _leaving = true;
  engine::Transform* target = HudHeroBagTransform();
  // The move and the shrink run together for the same time, so the page appears to fly into the
  // HUD button. Without a target it shrinks where it stands.
  if (target) engine::tween::Move(transform(), target->position(), 0.5f);
  engine::Ref<HomeLimitedGiftBagPage> self(this);
  // Closing waits for the scale tween, and the Ref covers a page that is destroyed before the
  // tween ends.
  engine::tween::Scale(transform(), 0.0f, 0.5f).OnComplete([self] {
    if (HomeLimitedGiftBagPage* page = self.Get()) page->Close();
  });
}

void HomeLimitedGiftBagPage::OpenHeroInfo() {
  _isOpenHeroInfo = !_isOpenHeroInfo;
  SetActive(_heroInfoNode.Get(), _isOpenHeroInfo);
}

void HomeLimitedGiftBagPage::HeroTrail() {
  if (!_data) return;
  services::StaticModule::ClickTrailButton(_characterName);
  // The row's InitID is stored before the trial starts, so it is already set when EnterTrialPlay
  // runs.
  System->RialHeroID->Value(_data->InitID);
  framework::App::Instance().EnterTrialPlay(_characterName);
}

void HomeLimitedGiftBagPage::Shop() {
  // A true flag means the bag is already bought, so no new claim is started.
  if (!_data || !_isShop || _isShop->Value()) return;
  engine::Ref<HomeLimitedGiftBagPage> self(this);
  OfferModule::Claim(_data->StoreID, [self](bool ok) {
    HomeLimitedGiftBagPage* page = self.Get();
    // The flag is tested again because it may have changed while the claim was running; a second
    // successful result then hands out nothing.
    if (!ok || !page || page->_isShop->Value()) return;
    ShowRewardPage(page->_data->Commodity, "Push bag", home::RewardGetType::Buy);
    // Both values are written before the HUD refresh, so the refresh runs with the bag marked as
    // bought and its time at 0.
    page->_isShop->Value(true);
    page->_countDownTime->Value(0);
    RefreshHudButtons();
    page->Close();
  });
}

// ---- HomeLimitedEquipBagPage ----

void HomeLimitedEquipBagPage::Resolve() {
  if (_resolved) return;
  _resolved = true;
  _content = FindNode(gameObject(), "_content");
  _maskButton = FindNodeComponent<engine::ui::Button>(gameObject(), "_maskButton");
  _shopButton = FindNodeComponent<engine::ui::Button>(gameObject(), "_shopButton");
}

void HomeLimitedEquipBagPage::OnShow(const framework::UIParams& params) {
  UIBase::OnShow(params);
  Resolve();
  _data = home::StoreDataConfig::Instance().GetConfigByID(kStoreRow);
  // If the row is not found the page stays open without goods, and Shop returns at once.
  if (_data)
    for (const framework::RewardData& reward : _data->Commodity) AddGoods(_content.Get(), reward);
}

// Unlike the hero page, this one attaches its buttons in the bind and unbind pair instead of on
// enable and disable.
void HomeLimitedEquipBagPage::OnBind() {
  UIBase::OnBind();
  Resolve();
  _buttons.Bind(_shopButton.Get(), [this] { Shop(); });
  _buttons.Bind(_maskButton.Get(), [this] { Close(); });
}

void HomeLimitedEquipBagPage::OnUnbind() {
  UIBase::OnUnbind();
  _buttons.Clear();
}

void HomeLimitedEquipBagPage::Shop() {
  if (!_data) return;
  engine::Ref<HomeLimitedEquipBagPage> self(this);
  OfferModule::Claim(_data->StoreID, [self](bool ok) {
    HomeLimitedEquipBagPage* page = self.Get();
    // Close follows the reward page, so this test also stops a second result from showing the
    // rewards again.
    if (!ok || !page || page->IsClosed()) return;
    ShowRewardPage(page->_data->Commodity, "Limited Equip Gag", home::RewardGetType::Buy);
    page->Close();
  });
}

}  // namespace home_pages
