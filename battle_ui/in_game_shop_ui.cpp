/*
 * Runs the battle's shop: a page draws offers from the shop model and deals them to its cards,
 * which sell them for crystals, a rewarded ad or an ad ticket. A purchase passes one shared check,
 * is paid for, and is then handed over as props, a new weapon or a merge into an owned weapon.
 * While a merge animation plays, a flag on the page blocks further purchases from its cards. Page
 * and cards subscribe to buttons and model values when enabled and drop the same tokens when
 * disabled. Leaving through the go button closes the page and hands control back through the
 * callback given to Show.
 */
#include "battle_ui/in_game_shop_ui.h"

#include <nlohmann/json.hpp>

#include "battle/att_group.h"
#include "battle/fight_flow.h"
#include "battle/game_props_data.h"
#include "battle/in_game.h"
#include "battle/in_game_model.h"
#include "battle/in_game_shop_item.h"
#include "battle/in_game_shop_model.h"
#include "battle/in_game_static.h"
#include "battle/shop_refresh_data.h"
#include "battle/weapon_data.h"
#include "battle_ui/ad_button.h"
#include "battle_ui/battle_ui_style.h"
#include "battle_ui/hero_access.h"
#include "battle_ui/in_game_att_view_ui.h"
#include "battle_ui/in_game_props_package.h"
#include "battle_ui/in_game_tutorial_ui.h"
#include "battle_ui/in_game_weapon_panel.h"
#include "battle_ui/screen_sounds.h"
#include "battle_ui/screen_texts.h"
#include "battle_ui/screen_views.h"
#include "battle_ui/screens_bridge.h"
#include "battle_ui/tip_placement.h"
#include "engine/render/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/object_rotator_breath.h"
#include "framework/player_data_storage.h"
#include "framework/task_extension.h"
#include "battle_ui/screen_shortcuts.h"

namespace battle_ui {

namespace {

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

void SetShown(engine::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

// Owning exactly the price counts as affordable: 30 crystals against a price of 30 give white, 29
// give red.
engine::Color ShopUIHelper::GetPriceColor(int ownPrice, int price) { return ownPrice < price ? kRed : kWhite; }

// ---- InGameShopStripAnim ----

void InGameShopStripAnim::Deserialize(const nlohmann::json& data) {
  _refs.Read(data);
  _cardDisplayDuration = engine::ui::ReadFloat(data, "cardDisplayDuration", _cardDisplayDuration);
  _scaleDuration = engine::ui::ReadFloat(data, "scaleDuration", _scaleDuration);
}

void InGameShopStripAnim::Bind() {
  if (_bound) return;
  _bound = true;
  _shinyAnimator = _refs.Find<engine::Animator>(gameObject(), "shinyAnimator");
  _content = _refs.Get<engine::ui::RectTransform>(gameObject(), "content");
  _front = _refs.Object(gameObject(), "front");
  _buttonPanel = _refs.Object(gameObject(), "buttonPanel");
}

// Puts the card in its state before the deal: face, buttons and content hidden, shine off.
// PlayDisplay starts here, so a card dealt again after a refresh plays from the same state as a
// new one.
void InGameShopStripAnim::Ready() {
  Bind();
  if (_shinyAnimator) _shinyAnimator->setEnabled(false);
  if (_content) _content->gameObject()->SetActive(false);
  SetShown(_front, false);
  SetShown(_buttonPanel, false);
}

// Deals the card in two steps: it settles from 1.3 to normal size, then turns over by squashing
// its width to 0 and widening again. The routine ends only when the turn is over, so a caller
// awaiting it can start follow-up effects on a finished card.
engine::Routine InGameShopStripAnim::PlayDisplay() {
  Ready();
  if (_content) {
    _content->gameObject()->SetActive(true);
    engine::Transform* t = _content->transform();
    t->localScale = {1.3f, 1.3f};
    engine::tween::Scale(t, 1.0f, _cardDisplayDuration);
    co_await engine::WaitForSeconds(_cardDisplayDuration);
    engine::Sequence s = engine::tween::NewSequence(_content->gameObject());
    // Only the width goes to 0 while the height grows to 1.3, so the card looks edge-on at the
    // moment the callback below swaps in its face.
    s.Append(engine::tween::Scale(t, engine::Vec2{0, 1.3f}, _scaleDuration));
    // The buy buttons come with the card's face, so they are gone only while the card turns.
    s.AppendCallback([this] {
      SetShown(_front, true);
      SetShown(_buttonPanel, true);
    });
    s.Append(engine::tween::Scale(t, engine::Vec2{1.3f, 1.3f}, _scaleDuration));
    s.Append(engine::tween::Scale(t, 1.0f, 0.1f));
    // The wait outlasts the tweens by 0.1 s: with a _scaleDuration of 0.2 the sequence takes 0.2 +
    // 0.2 + 0.1 = 0.5 s and the wait is 0.6 s.
    co_await engine::WaitForSeconds(_scaleDuration * 2 + 0.2f);
  }
  // Without a content object the animation above is skipped, and these lines are then what shows
  // the face and the buttons.
  SetShown(_front, true);
  SetShown(_buttonPanel, true);
  if (_shinyAnimator) _shinyAnimator->setEnabled(true);
}

// ---- InGameShopStrip ----

void InGameShopStrip::Deserialize(const nlohmann::json& data) {
  _refs.Read(data);
  _changeADClaimButtonDuration = engine::ui::ReadFloat(data, "changeADClaimButtonDuration", _changeADClaimButtonDuration);
}

// Looks the template references up once. Both OnEnable and SetData call it, so the card can be
// filled before it has been enabled.
void InGameShopStrip::Bind() {
  if (_bound) return;
  _bound = true;
  engine::GameObject* self = gameObject();
  _contentRect = _refs.Get<engine::ui::RectTransform>(self, "contentRect");
  _textName = _refs.Get<engine::ui::Text>(self, "textName");
  _textDes = _refs.Get<engine::ui::Text>(self, "textDes");
  _icon = _refs.Get<engine::ui::Image>(self, "icon");
  _iconFrame = _refs.Get<engine::ui::Image>(self, "iconFrame");
  _bgImage = _refs.Get<engine::ui::Image>(self, "bgImage");
  _btnClickBuy = _refs.Get<engine::ui::Button>(self, "btnClickBuy");
  _btnADBuy = _refs.Get<ADButton>(self, "btnADBuy");
  _buyPrice = _refs.Get<engine::ui::Text>(self, "buyPrice");
  _btnLock = _refs.Get<engine::ui::Button>(self, "btnLock");
  _lockObj = _refs.Object(self, "lockObj");
  _lockIcon = _refs.Object(self, "lockIcon");
  _unlockIcon = _refs.Object(self, "unlockIcon");
  _btnClickIcon = _refs.Get<engine::ui::Button>(self, "btnClickIcon");
  _anim = self->GetComponent<InGameShopStripAnim>();
}

// Without a context or model the player counts as having no crystals, so any positive price shows
// as too high.
int InGameShopStrip::CrystalNum() const { return _context && _context->Model ? _context->Model->CrystalNum.Value() : 0; }

// Keeps a token for each subscription, which OnDisable needs to remove it again. The crystal
// subscription is made only if _context is set by the time the card is enabled.
void InGameShopStrip::OnEnable() {
  Bind();
  if (_btnClickBuy) _buyListener = _btnClickBuy->onClick.AddListener([this] { ClickBuy(); });
  if (_btnADBuy) _adToken = _btnADBuy->OnClickButton.Add([this](bool ticket) { ClickADBuy(ticket); });
  if (_btnLock) _lockListener = _btnLock->onClick.AddListener([this] { ClickLock(); });
  if (_btnClickIcon) _iconListener = _btnClickIcon->onClick.AddListener([this] { ClickIcon(); });
  if (_context && _context->Model)
    _crystalToken = _context->Model->CrystalNum.OnValueChange.Add([this](int o, int n) { RefreshPriceColor(o, n); });
  if (battle::AttGroup* group = RunAttGroup())
    _shopPriceToken = group->ShopPrice.OnValueChange.Add([this](int o, int n) { ShopPriceChange(o, n); });
}

void InGameShopStrip::OnDisable() {
  if (_btnClickBuy) _btnClickBuy->onClick.RemoveListener(_buyListener);
  if (_btnADBuy) _btnADBuy->OnClickButton.Remove(_adToken);
  if (_btnLock) _btnLock->onClick.RemoveListener(_lockListener);
  if (_btnClickIcon) _btnClickIcon->onClick.RemoveListener(_iconListener);
  if (_context && _context->Model) _context->Model->CrystalNum.OnValueChange.Remove(_crystalToken);
  // The attribute group may already be gone when the scene ends.
  if (battle::AttGroup* group = RunAttGroup(); group && !battle::AttGroup::IsQuiting())
    group->ShopPrice.OnValueChange.Remove(_shopPriceToken);
  // The tokens are cleared so that none from this round is used again after the next OnEnable.
  // Stopping the routines also ends a deal or an ad button delay still waiting on this card.
  _buyListener = _lockListener = _iconListener = 0;
  _adToken = _crystalToken = _shopPriceToken = 0;
  StopAllRoutines();
}

// Works the price out anew at each call from the item's base price, the wave and the run's
// ShopPrice attribute. The label, its colour, the affordability check and the charge all go
// through here, so they follow one formula. An empty card costs 0.
int InGameShopStrip::CurrentPrice() const {
  if (!_shopItem) return 0;
  const battle::AttGroup* group = RunAttGroup();
  return battle::InGameShopItem::GetShopPrice(_shopItem->Price(), WaveIndexOf(_context),
                                              group ? group->ShopPrice.Value() : 0);
}

engine::Color InGameShopStrip::GetPriceColor() const { return ShopUIHelper::GetPriceColor(CrystalNum(), CurrentPrice()); }

engine::Color InGameShopStrip::GetBGColorByQuality(int quality) const {
  return BattleUIStyle::Instance().QualityBgColor(quality);
}

// The hidden content is the only mark of a sale; no separate flag is kept. A card left without an
// offer therefore reads as sold too.
bool InGameShopStrip::IsSold() const { return _contentRect && !_contentRect->gameObject()->activeSelf(); }

// Refills the card and undoes whatever the previous offer left behind: hidden content, a
// swapped-in ad button, a squashed buy button. A null item leaves the card empty.
void InGameShopStrip::SetData(battle::InGameShopItem* item) {
  Bind();
  _shopItem = item;
  if (!item) {
    // The model ran out of offers for this slot: the card stays empty.
    if (_contentRect) _contentRect->gameObject()->SetActive(false);
    return;
  }
  if (_textName) _textName->setText(item->Name());
  if (_textDes) _textDes->setText(item->GetDes());
  SetIcon(_icon, item->Icon(), item->Quality);
  SetQualityFrame(_iconFrame, item->Quality);
  if (_bgImage) _bgImage->setColor(GetBGColorByQuality(item->Quality));
  // _shopItem is already the new item here, which CurrentPrice and GetPriceColor depend on.
  if (_buyPrice) {
    _buyPrice->setText(std::to_string(CurrentPrice()));
    _buyPrice->setColor(GetPriceColor());
  }
  if (_contentRect) _contentRect->gameObject()->SetActive(true);
  // A button swap still running for the previous offer would go on scaling the buttons after the
  // reset below, so it is killed first.
  _sequence.Kill();
  if (_btnADBuy) _btnADBuy->gameObject()->SetActive(false);
  if (_btnClickBuy) _btnClickBuy->transform()->localScale = {1, 1};
  ShowLock();
  SetMerging(false);
  if (isActiveAndEnabled()) {
    // The lambda captures nothing and takes the card as a parameter: parameters are copied into
    // the coroutine's frame, while captures would live in the temporary lambda, which is gone by
    // the time the routine resumes. The ad button's delay starts only after the deal has finished.
    StartRoutine([](InGameShopStrip* self) -> engine::Routine {
      if (self->_anim) co_await self->_anim->PlayDisplay();
      co_await self->DelayDisplayADClaimBtn();
    }(this));
  }
}

InGameShopUI* InGameShopStrip::Shop() const { return _context ? FindView<InGameShopUI>(_context) : nullptr; }

// The flag lives on the page, not on the card, so a merge begun from one card blocks purchases on
// the others as well.
void InGameShopStrip::SetMerging(bool merging) const {
  if (InGameShopUI* shop = Shop()) shop->SetMergingWeapon(merging);
}

void InGameShopStrip::ShowLock() {
  const bool locked = _shopItem && _shopItem->IsLocked.Value();
  SetShown(_lockObj, locked);
  SetShown(_lockIcon, locked);
  SetShown(_unlockIcon, !locked);
}

// Runs on each change of the crystal count. Spending on one card can put another out of reach, so
// besides the colour the wait for the ad button is started again.
void InGameShopStrip::RefreshPriceColor(int, int) {
  if (_buyPrice) _buyPrice->setColor(GetPriceColor());
  if (isActiveAndEnabled()) StartRoutine(DelayDisplayADClaimBtn());
}

void InGameShopStrip::ShopPriceChange(int, int) {
  if (_buyPrice) _buyPrice->setText(std::to_string(CurrentPrice()));
}

// Gate for both ways of buying; the ad route passes checkPrice false and so skips the crystal
// test. A missing item or a running merge refuses silently, the other refusals show a toast. It
// changes no purchase state, so it can run before any payment.
bool InGameShopStrip::CheckDirectBuyAndShowReason(bool checkPrice) {
  if (!_shopItem || !_context) return false;
  if (const InGameShopUI* shop = Shop(); shop && shop->IsMergingWeapon()) return false;
  if (checkPrice && CrystalNum() < CurrentPrice()) {
    ShowToastTag("ingame_not_enough_crystal");
    return false;
  }
  // Full weapon slots do not rule a weapon out: it can still be bought if it merges with one
  // already owned.
  if (_shopItem->IsWeapon && _shopItem->WeaponData && IsWeaponFull(*_context)) {
    int index = -1;
    if (!CanMergeInOwn(*_context, *_shopItem->WeaponData, index)) {
      ShowToastTag("ingame_not_slot");
      return false;
    }
  }
  return true;
}

void InGameShopStrip::ClickBuy() {
  if (!CheckDirectBuyAndShowReason(true)) return;
  _context->Model->ConsumeCrystal(CurrentPrice());
  DoBuySuccess();
}

// Buys without crystals. A ticket settles the purchase at once, while an ad settles it later in
// the callback. Both count towards the same limit on ad purchases.
void InGameShopStrip::ClickADBuy(bool useAdTicket) {
  if (!CheckDirectBuyAndShowReason(false)) return;
  if (!AdOffersLeft()) {
    ShowToastTag("ingame_not_enough_crystal");
    return;
  }
  if (useAdTicket) {
    framework::App::Instance().CurrencyModel().UseADTicket();
    ++_context->ShopModel->AdPurchases;
    DoBuySuccess();
    return;
  }
  // The ad ends at some later time, so the callback holds the card through a Ref and looks it up
  // again. The raw item pointer is only compared with the card's current offer, never
  // dereferenced.
  engine::Ref<InGameShopStrip> self(this);
  battle::InGameShopItem* item = _shopItem;
  ScreensBridge::Current().ShowRewardedAd("WaveShopBuy", [self, item](bool success) {
    InGameShopStrip* strip = self.Get();
    // The card may have been refilled while the ad played: only its offer of then is bought.
    if (!success || !strip || strip->_shopItem != item || strip->IsSold() || !strip->_context) return;
    // Counted only once the ad has succeeded, so an ad broken off uses up none of the run's
    // allowance.
    ++strip->_context->ShopModel->AdPurchases;
    strip->DoBuySuccess();
  });
}

void InGameShopStrip::DoBuySuccess() {
  if (!_shopItem) return;
  if (_shopItem->IsWeapon)
    HandleWeaponBuy();
  else
    HandlePropsBuy();
}

void InGameShopStrip::HandlePropsBuy() {
  battle::InGameShopItem* item = _shopItem;
  if (_contentRect) _contentRect->gameObject()->SetActive(false);
  _context->ShopModel->RemoveDisplayItems(item);
  if (item->PropsData) RewardProps(*_context, *item->PropsData);
  item->Buy();
}

// With a free slot the weapon is added as a new one; with full slots it must merge into an owned
// weapon. If neither is possible it returns before the card or the model is touched.
void InGameShopStrip::HandleWeaponBuy() {
  battle::InGameShopItem* item = _shopItem;
  if (!item->WeaponData) return;
  const battle::WeaponData& weapon = *item->WeaponData;
  if (!IsWeaponFull(*_context)) {
    if (_contentRect) _contentRect->gameObject()->SetActive(false);
    _context->ShopModel->RemoveDisplayItems(item);
    _context->AddNewWeapon(weapon, -1);
    item->Buy();
    return;
  }
  int index = -1;
  if (!CanMergeInOwn(*_context, weapon, index) || index < 0) return;
  if (_contentRect) _contentRect->gameObject()->SetActive(false);
  _context->ShopModel->RemoveDisplayItems(item);
  InGameShopUI* shop = Shop();
  SetMerging(true);
  battle::InGame* context = _context;
  engine::Ref<InGameShopUI> page(shop);
  // The merge may run after this method has returned. It therefore does without the card and holds
  // the page through a Ref, but it keeps a reference to the weapon data, which has to outlive the
  // animation.
  auto merge = [context, &weapon, page] {
    UseNewWeaponMerge(*context, weapon);
    if (InGameShopUI* p = page.Get()) p->SetMergingWeapon(false);
  };
  // The panel plays the merge from the tapped card's icon towards the slot at index and receives
  // the merge as its callback. Without a shop, panel or icon button the merge happens at once,
  // which also clears the flag set above.
  if (shop && shop->WeaponPanel && _btnClickIcon)
    shop->WeaponPanel->PlayShopMergeAnim(weapon, _btnClickIcon->transform()->position(), index, merge);
  else
    merge();
  item->Buy();
}

void InGameShopStrip::ClickLock() {
  if (!_shopItem) return;
  _shopItem->IsLocked.Value(!_shopItem->IsLocked.Value());
  if (_shopItem->IsLocked.Value()) ScreenSounds::PlayLockShopItem();
  ShowLock();
}

// Only weapons have a detail tip; taps on props icons are ignored. The page listens to this event
// and opens the tip.
void InGameShopStrip::ClickIcon() {
  if (_shopItem && _shopItem->IsWeapon) OnClickWeaponIcon.Invoke(_shopItem);
}

// A negative cap means no limit. With a cap of 3, the offers end once AdPurchases reaches 3; a cap
// of 0 allows none.
bool InGameShopStrip::AdOffersLeft() const {
  const int cap = ScreensBridge::Current().AdOffersPerRun();
  return cap < 0 || (_context && _context->ShopModel && _context->ShopModel->AdPurchases < cap);
}

// The ad button is offered only for an unsold item the player can't afford, with allowance left
// and an ad ready. Requiring the button to be hidden keeps the swap from playing twice.
bool InGameShopStrip::CanChangeAdClaim() const {
  return _shopItem && CrystalNum() < CurrentPrice() && AdOffersLeft() && ScreensBridge::Current().IsRewardedAdReady() && _contentRect &&
         _contentRect->gameObject()->activeSelf() && _btnADBuy && !_btnADBuy->gameObject()->activeSelf();
}

// The conditions are tested again after the 2 s, since crystals, the sale or the ad may have
// changed meanwhile. Several waits can overlap: the first to finish shows the ad button, and the
// next then finds it active and does nothing.
engine::Routine InGameShopStrip::DelayDisplayADClaimBtn() {
  if (!CanChangeAdClaim()) co_return;
  co_await engine::WaitForSeconds(2.0f);
  if (CanChangeAdClaim()) PlayADButtonAnim();
}

// Swaps the buttons by folding the buy button's height to 0 and then unfolding the ad button from
// 0.
void InGameShopStrip::PlayADButtonAnim() {
  if (!_btnADBuy || !_btnClickBuy) return;
  _btnADBuy->gameObject()->SetActive(true);
  auto* breath = _btnADBuy->gameObject()->GetComponent<framework::ObjectScaleBreath>();
  // The breathing effect stays off while the sequence drives the same button's scale, and is
  // switched on again at the end.
  if (breath) breath->setEnabled(false);
  engine::Transform* buy = _btnClickBuy->transform();
  engine::Transform* ad = _btnADBuy->transform();
  buy->localScale = {1, 1};
  ad->localScale = {ad->localScale.x, 0};
  _sequence = engine::tween::NewSequence(gameObject());
  _sequence.Append(engine::tween::Scale(buy, engine::Vec2{buy->localScale.x, 0}, _changeADClaimButtonDuration));
  // The buy button's width was reset to 1 above and is read while the sequence is being built, so
  // the ad button ends at full size.
  _sequence.Append(engine::tween::Scale(ad, engine::Vec2{buy->localScale.x, 1}, _changeADClaimButtonDuration));
  engine::Ref<framework::ObjectScaleBreath> breathRef(breath);
  _sequence.OnComplete([breathRef] {
    if (auto* b = breathRef.Get()) b->setEnabled(true);
  });
}

// ---- InGameShopUI ----

void InGameShopUI::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameShopUI::Bind() {
  if (_bound) return;
  _bound = true;
  engine::GameObject* self = gameObject();
  WeaponPanel = _refs.Get<InGameWeaponPanel>(self, "WeaponPanel");
  _fourStrips = _refs.List<InGameShopStrip>(self, "fourStrips");
  _btnContinuePlay = _refs.Get<engine::ui::Button>(self, "btnContinuePlay");
  _btnRefreshByCrystal = _refs.Get<engine::ui::Button>(self, "btnRefreshByCrystal");
  _btnRefreshByAD = _refs.Get<ADButton>(self, "btnRefreshByAD");
  _btnViewAtt = _refs.Get<engine::ui::Button>(self, "btnViewAtt");
  _btnViewProps = _refs.Get<engine::ui::Button>(self, "btnViewProps");
  _refreshConsumeText = _refs.Get<engine::ui::Text>(self, "refreshConsumeText");
  _detailPanel = _refs.Get<InGameWeaponDetailPanel>(self, "detailPanel");
}

int InGameShopUI::CrystalNum() const { return Context && Context->Model ? Context->Model->CrystalNum.Value() : 0; }

// The callback is stored before the page is activated, so it is in place before any button can be
// pressed. ClickGo runs it.
void InGameShopUI::Show(std::function<void()> onCompleted) {
  _onCompleted = std::move(onCompleted);
  Activate();
}

void InGameShopUI::OnEnable() {
  Bind();
  if (!Context) return;
  HandleTutorial();
  Refresh();
  if (_btnContinuePlay) _goListener = _btnContinuePlay->onClick.AddListener([this] { ClickGo(); });
  if (_btnRefreshByCrystal)
    _refreshListener = _btnRefreshByCrystal->onClick.AddListener([this] { ClickRefreshByCrystal(); });
  if (_btnRefreshByAD) _adToken = _btnRefreshByAD->OnClickButton.Add([this](bool ticket) { ClickRefreshByAD(ticket); });
  if (_btnViewAtt) _attListener = _btnViewAtt->onClick.AddListener([this] { ClickViewAtt(); });
  if (_btnViewProps) _propsListener = _btnViewProps->onClick.AddListener([this] { ClickViewProps(); });
  // Token i belongs to card i of _fourStrips, and OnDisable pairs them up by that index.
  _iconTokens.clear();
  for (InGameShopStrip* strip : _fourStrips)
    _iconTokens.push_back(strip->OnClickWeaponIcon.Add([this](battle::InGameShopItem* item) { ClickWeaponIcon(item); }));
  // Buying or merging weapons while the shop is open can create a new pair, so the merge hint is
  // tried again at each weapon change.
  _mergeHintToken = SubscribeWeaponChange(*Context, [this] { TryShowMergeHint(); });
}

void InGameShopUI::OnDisable() {
  if (_btnContinuePlay) _btnContinuePlay->onClick.RemoveListener(_goListener);
  if (_btnRefreshByCrystal) _btnRefreshByCrystal->onClick.RemoveListener(_refreshListener);
  if (_btnRefreshByAD) _btnRefreshByAD->OnClickButton.Remove(_adToken);
  if (_btnViewAtt) _btnViewAtt->onClick.RemoveListener(_attListener);
  if (_btnViewProps) _btnViewProps->onClick.RemoveListener(_propsListener);
  // If OnEnable returned early for lack of a context, the token list is empty and nothing is
  // removed here.
  for (size_t i = 0; i < _iconTokens.size() && i < _fourStrips.size(); ++i)
    _fourStrips[i]->OnClickWeaponIcon.Remove(_iconTokens[i]);
  _iconTokens.clear();
  if (Context) {
    UnsubscribeWeaponChange(*Context, _mergeHintToken);
    // The shop's hints end with it: none stays up over the battle.
    for (auto pos : {framework::InGameTutorialPos::ShopPurchase, framework::InGameTutorialPos::WeaponMerge,
                     framework::InGameTutorialPos::RefreshShop, framework::InGameTutorialPos::ViewProps,
                     framework::InGameTutorialPos::ViewAtt})
      EndTutorial(*Context, pos);
  }
  _mergeHintToken = 0;
  _goListener = _refreshListener = _attListener = _propsListener = 0;
  _adToken = 0;
}

// Offers the hints in a fixed order. IsPlayingTutorial is read again before each later one because
// the call before may have started a hint, and two should not overlap. Finishing the purchase hint
// tries the merge hint, provided the page is still open.
void InGameShopUI::HandleTutorial() {
  battle::InGame& context = *Context;
  engine::Ref<InGameShopUI> self(this);
  TryShowTutorial(context, framework::InGameTutorialPos::ShopPurchase, [self] {
    if (InGameShopUI* shop = self.Get(); shop && shop->isActiveAndEnabled()) shop->TryShowMergeHint();
  });
  TryShowMergeHint();
  if (!battle::InGameStatic::IsPlayingTutorial) TryShowTutorial(context, framework::InGameTutorialPos::RefreshShop, nullptr);
  if (!battle::InGameStatic::IsPlayingTutorial) TryShowTutorial(context, framework::InGameTutorialPos::ViewProps, nullptr);
  if (!battle::InGameStatic::IsPlayingTutorial) TryShowTutorial(context, framework::InGameTutorialPos::ViewAtt, nullptr);
}

// Returns the lower slot of the first mergeable pair, or -1. With weapon ids 7, 4, 7 in slots 0 to
// 2 the result is 0. Null entries are skipped, and a weapon with no higher quality to become
// doesn't count.
int InGameShopUI::MergeableSlot() const {
  if (!Context) return -1;
  // The panel merges two equal weapons of quality 3 or less into the next quality.
  const std::vector<const battle::WeaponData*> equipped = EquippedWeapons(*Context);
  for (size_t i = 0; i < equipped.size(); ++i) {
    const battle::WeaponData* a = equipped[i];
    if (!a || a->Quality > 3 || !battle::WeaponDataConfig::Instance().GetHighQualityWeapon(*a)) continue;
    for (size_t j = i + 1; j < equipped.size(); ++j)
      if (equipped[j] && equipped[j]->IntID == a->IntID) return static_cast<int>(i);
  }
  return -1;
}

void InGameShopUI::TryShowMergeHint() {
  // The merge hint follows the purchase hint, and only once two equal weapons can be merged.
  if (!Context || battle::InGameStatic::IsPlayingTutorial) return;
  if (!framework::PlayerDataStorage::GetHasPlayedInGameTutorial(framework::InGameTutorialPos::ShopPurchase)) return;
  const int slot = MergeableSlot();
  if (slot < 0) return;
  // The configured button path is redirected to the slot found: everything from the last "Slot" on
  // is replaced, so a path ending in "Slot0/Icon" becomes one ending in "Slot2" for slot 2. A path
  // without "Slot" is used as it is.
  std::string path;
  if (const InGameTutorialData* row = InGameTutorialConfig::Instance().GetConfigByPos(framework::InGameTutorialPos::WeaponMerge)) {
    path = row->ButtonPath;
    const size_t at = path.rfind("Slot");
    if (at != std::string::npos) path = path.substr(0, at) + "Slot" + std::to_string(slot);
  }
  TryShowTutorial(*Context, framework::InGameTutorialPos::WeaponMerge, nullptr, path);
}

// Sets up the offers for a newly opened shop. The locks are cleared after the draw, which still
// sees them, and before SetData makes each card show its lock state.
void InGameShopUI::Refresh() {
  battle::InGameShopModel& shop = *Context->ShopModel;
  const int wave = WaveIndexOf(Context);
  shop.RefreshDisplayItems(HeroLevel(*Context), wave, battle::InGameStatic::ChapterNum(),
                           battle::InGameStatic::IsPlayingTutorial);
  shop.ClearLock();
  // With fewer offers than cards the remaining cards get null: three offers on four cards leave
  // the last one empty.
  for (size_t i = 0; i < _fourStrips.size(); ++i)
    _fourStrips[i]->SetData(i < shop.DisplayItems.size() ? shop.DisplayItems[i] : nullptr);
  // The refresh price starts over at each opening, from the row for the current wave.
  _refreshPrice.Start(battle::ShopRefreshDataConfig::Instance().GetRefreshDataByWave(wave), &shop);
  WriteRefreshPrice();
}

void InGameShopUI::WriteRefreshPrice() {
  if (!_refreshConsumeText) return;
  // The price as the buy buttons show theirs: the crystals it costs.
  _refreshConsumeText->setText(std::to_string(GetCurrentFreshPrice()));
  _refreshConsumeText->setColor(ShopUIHelper::GetPriceColor(CrystalNum(), GetCurrentFreshPrice()));
}

int InGameShopUI::GetCurrentFreshPrice() const { return _refreshPrice.DisplayPrice(); }

// The page has no subscription to the crystal count, unlike its cards, so the refresh price is
// recoloured every frame.
void InGameShopUI::Update() {
  if (_refreshConsumeText) _refreshConsumeText->setColor(ShopUIHelper::GetPriceColor(CrystalNum(), GetCurrentFreshPrice()));
}

// TryRefresh decides whether the crystals suffice and reports the cost to charge. The label is
// rewritten after the charge, so it shows the price of the next refresh in the colour for the
// crystals left.
void InGameShopUI::ClickRefreshByCrystal() {
  if (!Context) return;
  int cost = 0;
  if (!_refreshPrice.TryRefresh(CrystalNum(), cost)) return;
  Context->Model->ConsumeCrystal(cost);
  WriteRefreshPrice();
  DoRefreshShopGoods();
}

// A refresh by ad or ticket bypasses _refreshPrice, leaving the crystal price as it was, and isn't
// counted in AdPurchases. After an ad the offers are redrawn only if the page is still open.
void InGameShopUI::ClickRefreshByAD(bool useAdTicket) {
  if (useAdTicket) {
    framework::App::Instance().CurrencyModel().UseADTicket();
    DoRefreshShopGoods();
    return;
  }
  engine::Ref<InGameShopUI> self(this);
  ScreensBridge::Current().ShowRewardedAd("RefreshProps", [self](bool success) {
    if (InGameShopUI* shop = self.Get(); success && shop && shop->isActiveAndEnabled()) shop->DoRefreshShopGoods();
  });
}

// Redraws the offers within the same visit. Unlike Refresh it neither clears the locks nor
// restarts the refresh price.
void InGameShopUI::DoRefreshShopGoods() {
  if (!Context) return;
  battle::InGameShopModel& shop = *Context->ShopModel;
  shop.RefreshDisplayItems(HeroLevel(*Context), WaveIndexOf(Context), battle::InGameStatic::ChapterNum(),
                           battle::InGameStatic::IsPlayingTutorial);
  for (size_t i = 0; i < _fourStrips.size(); ++i)
    _fourStrips[i]->SetData(i < shop.DisplayItems.size() ? shop.DisplayItems[i] : nullptr);
}

// Finds the card that shows the item to get its icon's screen area. If no card matches, the tip is
// shown without an area to avoid.
void InGameShopUI::ClickWeaponIcon(battle::InGameShopItem* item) {
  if (!_detailPanel || !item || !item->WeaponData) return;
  // The tip leaves the tapped card's picture clear.
  std::optional<engine::Rect> tapped;
  for (InGameShopStrip* strip : _fourStrips)
    if (strip->Item() == item && strip->IconButton()) tapped = ScreenRectOf(strip->IconButton()->gameObject());
  _detailPanel->ShowSimple(*item->WeaponData, tapped);
}

void InGameShopUI::ClickViewProps() { ActivateView<InGamePropsPackage>(Context); }
void InGameShopUI::ClickViewAtt() { ActivateView<InGameAttViewUI>(Context); }

// The page is closed before the run flow continues. The callback is moved into a local first, so
// it may call Show again and store a new one without replacing the function that is running.
void InGameShopUI::ClickGo() {
  Deactivate();
  if (auto done = std::move(_onCompleted)) done();
}

}  // namespace battle_ui
