/*
 * Runs the dialogs for opened boxes: the flight animation, the choice over a found prop and the
 * offer of an ad box. A caller hands ShowSelected an item and a callback; the dialog fills its
 * view, waits for a click or an ad's answer, clears its item and then calls back. The prop dialog
 * grants the prop or the crystals itself, whereas the ad box dialog just reports success and the
 * item, leaving the grant to its caller. Both drop their state before the callback, because that
 * callback may show the next box on the same view.
 */
#include "battle_ui/in_game_choose_box_ui.h"

#include <nlohmann/json.hpp>

#include "battle/fight_flow.h"
#include "battle/game_props_data.h"
#include "battle/in_game.h"
#include "battle/in_game_model.h"
#include "battle/in_game_shop_item.h"
#include "battle/in_game_static.h"
#include "battle/weapon_data.h"
#include "battle_ui/ad_button.h"
#include "battle_ui/battle_ui_style.h"
#include "battle_ui/hero_access.h"
#include "battle_ui/in_game_tutorial_ui.h"
#include "battle_ui/screen_jobs.h"
#include "battle_ui/screen_sounds.h"
#include "battle_ui/screens_bridge.h"
#include "engine/render/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/count_down_hide.h"
#include "framework/task_extension.h"
#include "framework/text_str_helper.h"
#include "battle_ui/screen_shortcuts.h"

namespace battle_ui {

namespace {

}  // namespace

// ---- InGameBoxFlyAnim ----

void InGameBoxFlyAnim::Deserialize(const nlohmann::json& data) {
  _refs.Read(data);
  // The present value is passed as the fallback, so a number left out of the template keeps the
  // default from the class.
  _flyBoxForm = engine::ui::ReadVec2(data, "flyBoxForm", _flyBoxForm);
  _flyBoxTo = engine::ui::ReadVec2(data, "flyBoxTo", _flyBoxTo);
  _flyDuration = engine::ui::ReadFloat(data, "flyDuration", _flyDuration);
  _flyToScale = engine::ui::ReadFloat(data, "flyToScale", _flyToScale);
  _flyToScaleOutBack = engine::ui::ReadFloat(data, "flyToScaleOutBack", _flyToScaleOutBack);
  _flyToScaleDuration = engine::ui::ReadFloat(data, "flyToScaleDuration", _flyToScaleDuration);
}

void InGameBoxFlyAnim::Bind() {
  if (_bound) return;
  _bound = true;
  _rectFlyBox = _refs.Get<engine::ui::RectTransform>(gameObject(), "rectFlyBox");
  _bigBox = _refs.Object(gameObject(), "bigBox");
  _animatorBigBox = _refs.Find<engine::Animator>(gameObject(), "animatorBigBox");
}

// Activates the object first, since a routine needs an active component. The callback is copied
// into the routine, not moved, so it is still usable here when the start fails.
void InGameBoxFlyAnim::PlayFly(std::function<void()> onCompleted) {
  Bind();
  gameObject()->SetActive(true);
  if (!isActiveAndEnabled() || !StartRoutine(Fly(onCompleted))) {
    // The dialog is not on screen: nothing to animate, the opening goes on.
    if (onCompleted) onCompleted();
  }
}

// Three timed steps: the small box flies in, it swells, then the big box opens for 1 s. With the
// default numbers that is 0.5 + 0.15 + 1 = 1.65 s until onCompleted. The callback is taken by
// value so that the routine owns it across its waits.
engine::Routine InGameBoxFlyAnim::Fly(std::function<void()> onCompleted) {
  if (_rectFlyBox) {
    _rectFlyBox->gameObject()->SetActive(true);
    // An earlier flight left the box enlarged at its target, so scale and position start over.
    _rectFlyBox->transform()->localScale = {1, 1};
    _rectFlyBox->setAnchoredPosition(_flyBoxForm);
    // Unscaled time keeps the tween moving while the game's time scale is 0.
    engine::tween::AnchorPos(_rectFlyBox, _flyBoxTo, _flyDuration).SetEase(engine::Ease::InCirc).SetUnscaledTime();
  }
  if (_bigBox) _bigBox->SetActive(false);
  co_await framework::TaskExtension::DelaySecond(_flyDuration);
  if (_rectFlyBox) {
    engine::Sequence s = engine::tween::NewSequence(_rectFlyBox->gameObject());
    // Overshoots and settles, each in half the duration: by default the scale goes to 2 + 0.5 =
    // 2.5 in 0.075 s and back to 2 in another 0.075 s.
    s.Append(engine::tween::Scale(_rectFlyBox->transform(), _flyToScale + _flyToScaleOutBack, _flyToScaleDuration * 0.5f));
    s.Append(engine::tween::Scale(_rectFlyBox->transform(), _flyToScale, _flyToScaleDuration * 0.5f));
    s.SetUnscaledTime();
  }
  co_await framework::TaskExtension::DelaySecond(_flyToScaleDuration);
  if (_rectFlyBox) _rectFlyBox->gameObject()->SetActive(false);
  // The trigger is set after the big box is active again, so that its animator can play it.
  if (_bigBox) _bigBox->SetActive(true);
  if (_animatorBigBox) _animatorBigBox->SetTrigger("TriggerOpen");
  ScreenSounds::PlayOpenBox();
  co_await framework::TaskExtension::DelaySecond(1.0f);
  if (_bigBox) _bigBox->SetActive(false);
  if (onCompleted) onCompleted();
}

// ---- InGameChooseBoxUI ----

void InGameChooseBoxUI::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameChooseBoxUI::Bind() {
  if (_bound) return;
  _bound = true;
  engine::GameObject* self = gameObject();
  _contextObj = _refs.Object(self, "contextObj");
  _textName = _refs.Get<engine::ui::Text>(self, "textName");
  _textTypeStr = _refs.Get<engine::ui::Text>(self, "textTypeStr");
  _icon = _refs.Get<engine::ui::Image>(self, "icon");
  _iconFrame = _refs.Get<engine::ui::Image>(self, "iconFrame");
  _textDes = _refs.Get<engine::ui::Text>(self, "textDes");
  _btnRecycle = _refs.Get<engine::ui::Button>(self, "btnRecycle");
  _recyclePrice = _refs.Get<engine::ui::Text>(self, "recyclePrice");
  _btnTake = _refs.Get<engine::ui::Button>(self, "btnTake");
  _btnADDouble = _refs.Get<ADButton>(self, "btnADDouble");
  _countDownHide = _refs.Find<framework::CountDownHide>(self, "countDownHide");
  _flyAnim = _refs.Get<InGameBoxFlyAnim>(self, "boxFlyAnim");
}

void InGameChooseBoxUI::OnEnable() {
  Bind();
  // The content stays visible when an item is already on offer, so disabling and enabling the
  // dialog in the middle of a choice does not blank it.
  if (_contextObj && !_shopItem) _contextObj->SetActive(false);
  if (_btnTake) _takeListener = _btnTake->onClick.AddListener([this] { ClickTake(); });
  if (_btnRecycle) _recycleListener = _btnRecycle->onClick.AddListener([this] { ClickRecycle(); });
  if (_btnADDouble) _adToken = _btnADDouble->OnClickButton.Add([this](bool ticket) { ClickADDouble(ticket); });
}

void InGameChooseBoxUI::OnDisable() {
  if (_btnTake) _btnTake->onClick.RemoveListener(_takeListener);
  if (_btnRecycle) _btnRecycle->onClick.RemoveListener(_recycleListener);
  if (_btnADDouble) _btnADDouble->OnClickButton.Remove(_adToken);
  _takeListener = _recycleListener = 0;
  _adToken = 0;
}

// The price depends on the current wave. An item without props data, such as a weapon, is worth 0.
int InGameChooseBoxUI::RecyclePrice() const {
  return _shopItem && _shopItem->PropsData ? _shopItem->PropsData->GetRecyclePrice(WaveIndexOf(Context)) : 0;
}

void InGameChooseBoxUI::ShowSelected(battle::InGameShopItem* item, std::function<void()> onCompleted) {
  // May be called before the dialog was ever enabled, so the nodes are bound here too.
  Bind();
  _onCompleted = std::move(onCompleted);
  if (_contextObj) _contextObj->SetActive(true);
  SetData(item);
  if (Context) TryShowTutorial(*Context, framework::InGameTutorialPos::FindItem, nullptr);
  // Doubling is offered outside the tutorial, with a rewarded ad ready and an item that allows it.
  // Ad readiness is sampled once here; the button does not follow later changes.
  const bool canDouble = !battle::InGameStatic::IsPlayingTutorial && ScreensBridge::Current().IsRewardedAdReady() &&
                         item && item->CanDoubleGet();
  SetShown(_btnADDouble, canDouble);
}

void InGameChooseBoxUI::SetData(battle::InGameShopItem* item) {
  if (_countDownHide) {
    _countDownHide->gameObject()->SetActive(true);
    // ClickADDouble switches this component off, so a new offer has to switch it on again.
    _countDownHide->setEnabled(true);
  }
  _shopItem = item;
  // A null item still replaces the stored one, which makes the click handlers return early; the
  // texts keep their last content.
  if (!item) return;
  if (_textName) _textName->setText(item->Name());
  std::string des;
  std::string type;
  // Weapon data is tried first, then props data; an item with neither shows an empty description
  // and type.
  if (item->IsWeapon && item->WeaponData) {
    des = item->WeaponData->GetDes();
    type = item->WeaponData->GetBoundString();
  } else if (item->PropsData) {
    des = item->PropsData->GetEffectDes();
    type = item->PropsData->Kind;
  }
  if (_textDes) _textDes->setText(framework::TextStrHelper::HandleSpecial(des));
  if (_textTypeStr) _textTypeStr->setText(type);
  SetIcon(_icon, item->Icon(), item->Quality);
  SetQualityFrame(_iconFrame, item->Quality);
  if (_recyclePrice) _recyclePrice->setText(std::to_string(RecyclePrice()));
}

void InGameChooseBoxUI::ClickTake() {
  if (!_shopItem || !Context) return;
  // An item without props data grants nothing here, but the choice still ends and the caller goes
  // on.
  if (_shopItem->PropsData) RewardProps(*Context, *_shopItem->PropsData);
  Finish();
}

void InGameChooseBoxUI::ClickRecycle() {
  if (!_shopItem || !Context) return;
  // Read once, while _shopItem is still set, so the crystals credited and the amount the props
  // react to are the same number.
  const int crystals = RecyclePrice();
  Context->Model->AddCrystal(crystals);
  OnPropsRecycled(*Context, crystals);
  Finish();
}

void InGameChooseBoxUI::ClickADDouble(bool useAdTicket) {
  if (!_shopItem) return;
  // The countdown is stopped for the time the player spends on the ad.
  if (_countDownHide) _countDownHide->setEnabled(false);
  if (useAdTicket) {
    framework::App::Instance().CurrencyModel().UseADTicket();
    TakeDouble();
    return;
  }
  // The ad answers later, when the dialog may be gone, so the callback holds a reference it can
  // test rather than a bare this. A failed ad changes nothing, and the prop can still be taken or
  // recycled.
  engine::Ref<InGameChooseBoxUI> self(this);
  battle::InGameShopItem* item = _shopItem;
  ScreensBridge::Current().ShowRewardedAd("ClimeBoxDouble", [self, item](bool success) {
    InGameChooseBoxUI* ui = self.Get();
    // Only the offer still shown is doubled; an answer after another choice changes nothing.
    if (success && ui && ui->_shopItem == item) ui->TakeDouble();
  });
}

void InGameChooseBoxUI::TakeDouble() {
  if (!_shopItem || !Context) return;
  if (_shopItem->PropsData) {
    // Doubling is two separate grants, as RewardProps gives one prop per call.
    RewardProps(*Context, *_shopItem->PropsData);
    RewardProps(*Context, *_shopItem->PropsData);
  }
  Finish();
}

// Common end of take, recycle and double, called after the reward has been applied. With _shopItem
// cleared, a second click on any of the buttons returns early, so one offer cannot pay twice.
void InGameChooseBoxUI::Finish() {
  if (Context) EndTutorial(*Context, framework::InGameTutorialPos::FindItem);
  _shopItem = nullptr;
  if (_contextObj) _contextObj->SetActive(false);
  // The callback is moved to a local before it runs. It may call ShowSelected for the next box,
  // which stores a new _onCompleted while this one is still executing.
  if (auto done = std::move(_onCompleted)) done();
}

// ---- WeaponLevelUPPanel ----

void WeaponLevelUPPanel::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void WeaponLevelUPPanel::Bind() {
  if (_bound) return;
  _bound = true;
  _leftFrame = _refs.Get<engine::ui::Image>(gameObject(), "leftFrame");
  _leftIcon = _refs.Get<engine::ui::Image>(gameObject(), "leftIcon");
  _rightFrame = _refs.Get<engine::ui::Image>(gameObject(), "rightFrame");
  _rightIcon = _refs.Get<engine::ui::Image>(gameObject(), "rightIcon");
}

void WeaponLevelUPPanel::SetData(const battle::WeaponData& left, const battle::WeaponData& right) {
  // This panel has no enable hook of its own, so the first SetData does the binding.
  Bind();
  SetQualityFrame(_leftFrame, left.Quality);
  SetIcon(_leftIcon, left.Icon, left.Quality);
  SetQualityFrame(_rightFrame, right.Quality);
  SetIcon(_rightIcon, right.Icon, right.Quality);
}

// ---- InGameOpenADBoxUI ----

void InGameOpenADBoxUI::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameOpenADBoxUI::Bind() {
  if (_bound) return;
  _bound = true;
  engine::GameObject* self = gameObject();
  _textTitle = _refs.Get<engine::ui::Text>(self, "textTitle");
  _textDes = _refs.Get<engine::ui::Text>(self, "textDes");
  _weaponFrame = _refs.Get<engine::ui::Image>(self, "weaponFrame");
  _otherObj = _refs.Object(self, "otherObj");
  _weaponLevelUpPanel = _refs.Get<WeaponLevelUPPanel>(self, "weaponLevelUpPanel");
  _itemIcon = _refs.Get<engine::ui::Image>(self, "itemIcon");
  _contextObj = _refs.Object(self, "contextObj");
  _btnAdClaim = _refs.Get<ADButton>(self, "btnAdClaim");
  _btnLoseIt = _refs.Get<engine::ui::Button>(self, "btnLoseIt");
}

engine::GameObject* InGameOpenADBoxUI::LevelUpPanel() const {
  return _weaponLevelUpPanel ? _weaponLevelUpPanel->gameObject() : nullptr;
}

void InGameOpenADBoxUI::OnEnable() {
  Bind();
  // Each enable starts with content and decline button hidden. ShowSelected must therefore come
  // after the view is enabled, or the content it turned on would be hidden again.
  if (_contextObj) _contextObj->SetActive(false);
  SetShown(_btnLoseIt, false);
  if (_btnAdClaim) _claimToken = _btnAdClaim->OnClickButton.Add([this](bool ticket) { ClickAdClaim(ticket); });
  if (_btnLoseIt) _loseListener = _btnLoseIt->onClick.AddListener([this] { ClickLoseIt(); });
}

void InGameOpenADBoxUI::OnDisable() {
  // A reveal still waiting must not show the decline button on a closed view, or early on the next
  // offer.
  KillJob(_revealJob);
  if (_btnAdClaim) _btnAdClaim->OnClickButton.Remove(_claimToken);
  if (_btnLoseIt) _btnLoseIt->onClick.RemoveListener(_loseListener);
  _claimToken = 0;
  _loseListener = 0;
}

// With full slots a new weapon has no slot to go to, so the reward is presented as a level-up.
// Without an item or a context the answer is false.
bool InGameOpenADBoxUI::IsWeaponLevelUp(const battle::InGameShopItem* item) const {
  return item && Context && IsWeaponFull(*Context) && item->IsWeapon;
}

void InGameOpenADBoxUI::ShowSelected(battle::InGameShopItem* item, Completed onCompleted) {
  Bind();
  _onCompleted = std::move(onCompleted);
  _item = item;
  const bool levelUp = IsWeaponLevelUp(item);
  // Null when the weapon has no higher quality; the dialog then falls back to the ordinary reward
  // layout even though the slots are full.
  const battle::WeaponData* next =
      levelUp && item->WeaponData ? battle::WeaponDataConfig::Instance().GetHighQualityWeapon(*item->WeaponData) : nullptr;
  if (levelUp && next) {
    if (_weaponLevelUpPanel) {
      _weaponLevelUpPanel->gameObject()->SetActive(true);
      _weaponLevelUpPanel->SetData(*item->WeaponData, *next);
    }
    if (_otherObj) _otherObj->SetActive(false);
  } else {
    if (_weaponLevelUpPanel) _weaponLevelUpPanel->gameObject()->SetActive(false);
    if (_otherObj) _otherObj->SetActive(true);
  }
  RefreshItem(levelUp && next);
  if (_contextObj) _contextObj->SetActive(true);
  // Restarts the wait for this offer. If a second item came 1.5 s after the first, the old job
  // would otherwise fire 0.5 s into the new offer.
  KillJob(_revealJob);
  _revealJob = DelayFor(this, 2.0f, [this] { SetShown(_btnLoseIt, true); });
}

// A level-up changes the description to that of the next quality; title, icon and frame stay those
// of the item itself. The frame is shown for weapons only.
void InGameOpenADBoxUI::RefreshItem(bool levelUp) {
  if (!_item) return;
  if (_weaponFrame) {
    _weaponFrame->gameObject()->SetActive(_item->IsWeapon);
    if (_item->IsWeapon) SetQualityFrame(_weaponFrame, _item->Quality);
  }
  if (_textTitle) _textTitle->setText(_item->Name());
  std::string des = _item->GetDes();
  if (levelUp && _item->WeaponData)
    if (const battle::WeaponData* next = battle::WeaponDataConfig::Instance().GetHighQualityWeapon(*_item->WeaponData))
      des = next->GetDes();
  if (_textDes) _textDes->setText(des);
  SetIcon(_itemIcon, _item->Icon());
}

void InGameOpenADBoxUI::ClickAdClaim(bool useAdTicket) {
  if (useAdTicket) {
    framework::App::Instance().CurrencyModel().UseADTicket();
    // A ticket needs no ad, so the claim completes at once.
    Complete(true);
    return;
  }
  engine::Ref<InGameOpenADBoxUI> self(this);
  battle::InGameShopItem* item = _item;
  ScreensBridge::Current().ShowRewardedAd("OpenADBox", [self, item](bool success) {
    InGameOpenADBoxUI* ui = self.Get();
    // Complete clears both _onCompleted and _item, so a late answer after a decline finds no
    // callback and is ignored. The item test also rejects an answer that belongs to an earlier
    // offer.
    if (success && ui && ui->_onCompleted && ui->_item == item) ui->Complete(true);
  });
}

void InGameOpenADBoxUI::ClickLoseIt() { Complete(false); }

// Takes callback and item into locals and clears the members first, so that closing and the next
// ShowSelected cannot disturb this answer. A decline passes false and a null item. A repeated call
// finds no callback and reports nothing.
void InGameOpenADBoxUI::Complete(bool success) {
  Completed done = std::move(_onCompleted);
  _onCompleted = nullptr;
  battle::InGameShopItem* item = success ? _item : nullptr;
  _item = nullptr;
  // Closed before the answer: the take phase may open the next ad box on this same view at once.
  Deactivate();
  if (done) done(success, item);
}

}  // namespace battle_ui
