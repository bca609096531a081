/*
 * Opens the level-up choice, draws the options, plays their reveal and hands the picked one back.
 * ShowIntensify stores the callback and the starting price before it activates the screen;
 * enabling it then draws the options and wires the buttons. Each draw gives every strip its option
 * or null, and a routine spins the reels, waits a fixed time and brings the strips' details back.
 * A paid, ad or ticket re-draw goes through the same DoRefreshIntensify. A tap travels from the
 * strip's button through its OnClick event to ChooseStrip, which closes the screen before it calls
 * back.
 */
#include "battle_ui/in_game_upgrade_intensify_ui.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/att_data.h"
#include "battle/att_group.h"
#include "battle/battle_bridge.h"
#include "battle/fight_flow.h"
#include "battle/in_game.h"
#include "battle/in_game_intensify_model.h"
#include "battle/in_game_model.h"
#include "battle/shop_refresh_data.h"
#include "battle/upgrade_intensify_data.h"
#include "battle_ui/battle_ui_style.h"
#include "battle_ui/hero_access.h"
#include "battle_ui/in_game_att_view_ui.h"
#include "battle_ui/in_game_props_package.h"
#include "battle_ui/in_game_tutorial_ui.h"
#include "battle_ui/screen_views.h"
#include "battle_ui/screens_bridge.h"
#include "engine/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/task_extension.h"
#include "framework/text_str_helper.h"
#include "battle_ui/screen_shortcuts.h"

namespace battle_ui {

namespace {
// Seconds from the start of a reveal until the strips show their details. The screen waits on this
// clock and not on the reels' completion, so changing a reel's duration doesn't move it.
constexpr float kRevealSeconds = 1.6f;

}  // namespace

// ---- RollIconAnim ----

void RollIconAnim::Deserialize(const nlohmann::json& data) {
  _refs.Read(data);
  // The field's present value is the fallback of each read, so a key left out of the template
  // keeps the default set in the class.
  _runningDuration = engine::ui::ReadFloat(data, "runningDuration", _runningDuration);
  _unitHeight = engine::ui::ReadFloat(data, "unitHeight", _unitHeight);
  _runRound = engine::ui::ReadInt(data, "runRound", _runRound);
  _scaleDuration = engine::ui::ReadFloat(data, "scaleDuration", _scaleDuration);
  _originScale = engine::ui::ReadFloat(data, "originScale", _originScale);
  engine::ParseEase(engine::ui::ReadString(data, "ease", engine::EaseName(_easeType)), _easeType);
}

// The guard matters because the rectangles are appended: a second pass would add them twice. Index
// i in both lists means the same slot image.
void RollIconAnim::Bind() {
  if (_bound) return;
  _bound = true;
  _listSprite = _refs.List<engine::ui::Image>(gameObject(), "listSprite");
  for (engine::ui::Image* image : _listSprite) _listSpriteRect.push_back(image->rectTransform());
  _transformDownPoint = _refs.Get<engine::ui::RectTransform>(gameObject(), "transformDownPoint");
}

void RollIconAnim::PlayRunningAnim(int resultIndex, const std::vector<std::string>& candidates,
                                   std::function<void()> onCompleted) {
  Bind();
  // A strip can be asked to spin again while it still spins. The old scroll is stopped first so
  // that two tweens don't move the same rectangle.
  engine::tween::Kill(_transformDownPoint);
  _onCompleted = std::move(onCompleted);
  _slotIcons.clear();
  if (_listSprite.empty() || candidates.empty() || resultIndex < 0 ||
      resultIndex >= static_cast<int>(candidates.size())) {
    _running = false;
    // A spin that can't run still reports its end at once, so a caller waiting for it isn't left
    // hanging. The callback is moved to a local first, so it may start another spin that stores
    // its own callback.
    if (auto done = std::move(_onCompleted)) done();
    return;
  }
  // Slot 0 holds the result; every other slot a different one of the remaining candidates.
  std::vector<std::string> pool = candidates;
  const std::string result = candidates[static_cast<size_t>(resultIndex)];
  // Only this one entry leaves the pool. An icon listed twice among the candidates can therefore
  // still turn up in another slot.
  pool.erase(pool.begin() + resultIndex);
  _slotIcons.push_back(result);
  // Ends when the slot images or the candidates run out. Five candidates on four images give the
  // result plus three drawn icons; two candidates on four images fill two slots, and the loop
  // below hides the rest.
  while (_slotIcons.size() < _listSprite.size() && !pool.empty()) {
    const int pick = engine::Random::Range(0, static_cast<int>(pool.size()));
    _slotIcons.push_back(pool[static_cast<size_t>(pick)]);
    pool.erase(pool.begin() + pick);
  }
  gameObject()->SetActive(true);
  // The scroll must restart at 0 together with the slots, because Update judges each slot by its
  // own position plus the scroll.
  if (_transformDownPoint) _transformDownPoint->setAnchoredPosition({0, 0});
  for (size_t i = 0; i < _listSprite.size(); ++i) {
    const bool used = i < _slotIcons.size();
    _listSprite[i]->gameObject()->SetActive(used);
    if (used) SetIcon(_listSprite[i], _slotIcons[i]);
    // Slots are stacked upwards from the result: with a unit of 64.8 they sit at 0, 64.8, 129.6
    // and 194.4.
    _listSpriteRect[i]->setAnchoredPosition({0, _unitHeight * static_cast<float>(i)});
    _listSpriteRect[i]->transform()->localScale = {1, 1};
  }
  // The travel is a whole number of turns, so slot 0 ends where it began. Four slots of 64.8 over
  // 4 rounds scroll 1036.8 down; wrapping lifts slot 0 by 259.2 a turn, also 1036.8 in all, which
  // puts the result back at 0.
  _moveDownY = _unitHeight * static_cast<float>(_slotIcons.size()) * static_cast<float>(_runRound);
  _running = true;
  if (!_transformDownPoint) {
    Finish();
    return;
  }
  // Each reel draws its own extra time of up to half a second, so strips started together can stop
  // one after another.
  const float duration = _runningDuration + engine::Random::Range(0.0f, 0.5f);
  engine::tween::AnchorPosY(_transformDownPoint, -_moveDownY, duration).SetEase(_easeType).OnComplete([this] {
    Finish();
  });
}

// Makes a few slots look like an endless reel. The parent scrolls down, and a slot more than two
// units from the centre is put one unit above the slot before it. With four slots of 64.8, slot 0
// leaves once the scroll passes -129.6 and goes above slot 3, from 0 to 194.4 + 64.8 = 259.2.
void RollIconAnim::Update() {
  if (!_running || !_transformDownPoint) return;
  const size_t n = _slotIcons.size();
  if (n < 2) return;
  const float scroll = _transformDownPoint->anchoredPosition().y;
  for (size_t i = 0; i < n; ++i) {
    engine::ui::RectTransform* slot = _listSpriteRect[i];
    const float y = slot->anchoredPosition().y;
    if (std::fabs(y + scroll) <= 2 * _unitHeight) continue;
    // Slot 0 follows the last slot, which closes the ring. Going up through the indices lets a
    // slot line up with a predecessor already moved in this same frame.
    const size_t previous = i == 0 ? n - 1 : i - 1;
    slot->setAnchoredPosition({0, _listSpriteRect[previous]->anchoredPosition().y + _unitHeight});
  }
}

// Clears the neighbours away and then reports the end. After whole turns the last slot rests one
// unit below the result and slot 1 one unit above, so each moves one unit further out.
void RollIconAnim::Finish() {
  _running = false;
  const size_t n = _slotIcons.size();
  if (n >= 2) {
    engine::ui::RectTransform* last = _listSpriteRect[n - 1];
    engine::ui::RectTransform* second = _listSpriteRect[1];
    engine::tween::AnchorPosY(last, last->anchoredPosition().y - _unitHeight, _scaleDuration);
    engine::tween::AnchorPosY(second, second->anchoredPosition().y + _unitHeight, _scaleDuration);
  }
  if (n >= 1) {
    // The callback hangs on this tween, so it comes _scaleDuration after the scroll stops. The
    // slots start at scale 1; with the default target of 1 the tween changes nothing visible and
    // serves as a delay.
    engine::tween::Scale(_listSpriteRect[0]->transform(), _originScale, _scaleDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] {
          if (auto done = std::move(_onCompleted)) done();
        });
  }
}

void RollIconAnim::OnDisable() { _running = false; }

// ---- IntensifyChooseStrip ----

void IntensifyChooseStrip::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

// Reached from Awake, OnEnable, SetData and PlayAnim, since the screen may fill a strip before the
// strip has been active; whichever comes first does the lookup.
void IntensifyChooseStrip::Bind() {
  if (_bound) return;
  _bound = true;
  engine::GameObject* self = gameObject();
  _animParentRect = _refs.Get<engine::ui::RectTransform>(self, "animParentRect");
  _tipsAddObj = _refs.Object(self, "tipsAddObj");
  _textName = _refs.Get<engine::ui::Text>(self, "textName");
  _icon = _refs.Get<engine::ui::Image>(self, "icon");
  _iconFrame = _refs.Get<engine::ui::Image>(self, "iconFrame");
  _textDes = _refs.Get<engine::ui::Text>(self, "textDes");
  _textOldAtt = _refs.Get<engine::ui::Text>(self, "textOldAtt");
  _textNewAtt = _refs.Get<engine::ui::Text>(self, "textNewAtt");
  _btnSelected = _refs.Get<engine::ui::Button>(self, "btnSelected");
  _rollIconAnim = _refs.Get<RollIconAnim>(self, "rollIconAnim");
}

void IntensifyChooseStrip::OnEnable() {
  Bind();
  if (_btnSelected) _listener = _btnSelected->onClick.AddListener([this] { ClickStrip(); });
}

void IntensifyChooseStrip::OnDisable() {
  if (_btnSelected) _btnSelected->onClick.RemoveListener(_listener);
  _listener = 0;
}

// Null means there is no option for this strip: it is hidden, and Data() returns null, which the
// screen checks before it animates a strip.
void IntensifyChooseStrip::SetData(const battle::UpgradeIntensifyData* data) {
  Bind();
  _data = data;
  if (!data) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  if (_textName) _textName->setText(data->GetName());
  if (_textDes) _textDes->setText(data->GetAttDes());
  SetIcon(_icon, data->Icon, data->Quality);
  SetQualityFrame(_iconFrame, data->Quality);
  // The preview: the hero's attribute copied under a cap of 9999, the option applied to the copy.
  int oldValue = 0;
  // Both numbers stay 0 when there is no attribute group or the group lacks this attribute.
  int newValue = 0;
  battle::AttGroup* group = RunAttGroup();
  const framework::WrapperAdditionData<int>* variable = group ? group->GetVariable(data->Att.AttID) : nullptr;
  if (variable) {
    framework::WrapperAdditionData<int> copy(0, 9999);
    variable->CopyTo(copy);
    if (const battle::AttData* row = battle::AttDataConfig::Instance().GetConfigByID(data->Att.AttID))
      row->DoEffect(copy, data->Att.Value);
    oldValue = variable->Value();
    newValue = copy.Value();
  }
  if (_textOldAtt) _textOldAtt->setText(std::to_string(oldValue));
  if (_textNewAtt) _textNewAtt->setText(framework::TextStrHelper::IncludeColor(std::to_string(newValue), true));
  // This hides the details just filled in; they return with DisplayAllInfo. The screen's
  // RefreshAnim calls PlayAnim on the same strip again, so a spin may be restarted while under
  // way.
  PlayAnim();
}

// Hiding the button as well keeps the option from being picked before it is revealed.
// DisplayAllInfo must name the same nodes, or one would stay hidden.
void IntensifyChooseStrip::CloseAllInfo() {
  SetShown(_btnSelected, false);
  SetShown(_textDes, false);
  SetShown(_textOldAtt, false);
  SetShown(_textNewAtt, false);
  if (_tipsAddObj) _tipsAddObj->SetActive(false);
}

void IntensifyChooseStrip::DisplayAllInfo() {
  SetShown(_btnSelected, true);
  SetShown(_textDes, true);
  SetShown(_textOldAtt, true);
  SetShown(_textNewAtt, true);
  if (_tipsAddObj) _tipsAddObj->SetActive(true);
}

void IntensifyChooseStrip::PlayAnim() {
  Bind();
  CloseAllInfo();
  if (!_data) return;
  std::vector<std::string> candidates;
  for (const battle::UpgradeIntensifyData* row : battle::UpgradeIntensifyDataConfig::Instance().RandomGet(4))
    candidates.push_back(row->Icon);
  // The strip's own icon goes in last, so the result index is the size less one: 4 after four
  // random rows, and still right if fewer come back. No callback is passed, as the screen times
  // the reveal itself.
  candidates.push_back(_data->Icon);
  if (_rollIconAnim) _rollIconAnim->PlayRunningAnim(static_cast<int>(candidates.size()) - 1, candidates, nullptr);
  if (_animParentRect) {
    _animParentRect->transform()->localScale = {0, 0};
    engine::tween::Scale(_animParentRect->transform(), 1.0f, 0.3f);
  }
}

// ---- InGameUpgradeIntensifyUI ----

void InGameUpgradeIntensifyUI::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameUpgradeIntensifyUI::Bind() {
  if (_bound) return;
  _bound = true;
  engine::GameObject* self = gameObject();
  _chooseStrips = _refs.List<IntensifyChooseStrip>(self, "chooseStrips");
  _btnRefresh = _refs.Get<engine::ui::Button>(self, "btnRefresh");
  _btnRefreshByAd = _refs.Get<engine::ui::Button>(self, "btnRefreshByAd");
  _btnRefreshByADTicked = _refs.Get<engine::ui::Button>(self, "btnRefreshByADTicked");
  _btnAttView = _refs.Get<engine::ui::Button>(self, "btnAttView");
  _btnPropsView = _refs.Get<engine::ui::Button>(self, "btnPropsView");
  _refreshConsumeText = _refs.Get<engine::ui::Text>(self, "refreshConsumeText");
}

// The screen's own model is made on first need and then kept, so later draws without a battle
// model go on with the same pools.
battle::InGameIntensifyModel& InGameUpgradeIntensifyUI::IntensifyModel() {
  if (Context && Context->IntensifyModel) return *Context->IntensifyModel;
  if (!_ownModel) _ownModel = std::make_unique<battle::InGameIntensifyModel>();
  return *_ownModel;
}

int InGameUpgradeIntensifyUI::CrystalNum() const { return Context && Context->Model ? Context->Model->CrystalNum.Value() : 0; }

void InGameUpgradeIntensifyUI::ShowIntensify(Completed onCompleted) {
  Bind();
  _onCompleted = std::move(onCompleted);
  // The price row asked for is one above the wave index: index 0, or no fight flow, asks for wave
  // 1.
  const int wave = Context && Context->FightFlow ? Context->FightFlow->Model->WaveIndex : 0;
  _refreshPrice.Start(battle::ShopRefreshDataConfig::Instance().GetRefreshDataByWave(wave + 1), nullptr);
  if (_refreshConsumeText) _refreshConsumeText->setText(std::to_string(_refreshPrice.CurrentPrice()));
  // Must come last: activation runs OnEnable, which draws the options, and the callback and price
  // have to be in place by then.
  Activate();
}

void InGameUpgradeIntensifyUI::OnEnable() {
  Bind();
  if (!Context) return;
  TryShowTutorial(*Context, framework::InGameTutorialPos::Upgrade, nullptr);
  DoRefreshIntensify();
  _stripTokens.clear();
  for (IntensifyChooseStrip* strip : _chooseStrips)
    _stripTokens.push_back(strip->OnClick.Add([this](const battle::UpgradeIntensifyData* d) { ChooseStrip(d); }));
  _listeners.clear();
  auto wire = [this](engine::ui::Button* b, std::function<void()> fn) {
    // A missing button still takes a place, as 0, so that the positions match the button array in
    // OnDisable.
    _listeners.push_back(b ? b->onClick.AddListener(std::move(fn)) : 0);
  };
  wire(_btnRefresh, [this] { ClickRefresh(); });
  wire(_btnRefreshByAd, [this] { ClickRefreshByAd(); });
  wire(_btnRefreshByADTicked, [this] { ClickRefreshByADTicket(); });
  wire(_btnAttView, [this] { ClickAttView(); });
  wire(_btnPropsView, [this] { ClickPropsView(); });
}

void InGameUpgradeIntensifyUI::OnDisable() {
  for (size_t i = 0; i < _stripTokens.size() && i < _chooseStrips.size(); ++i)
    _chooseStrips[i]->OnClick.Remove(_stripTokens[i]);
  _stripTokens.clear();
  // Must keep the order of the wire calls in OnEnable, since listeners are matched to buttons by
  // position.
  engine::ui::Button* buttons[5] = {_btnRefresh, _btnRefreshByAd, _btnRefreshByADTicked, _btnAttView, _btnPropsView};
  for (size_t i = 0; i < _listeners.size() && i < 5; ++i)
    if (buttons[i]) buttons[i]->onClick.RemoveListener(_listeners[i]);
  _listeners.clear();
  // Closing the screen may cut the reveal short before it clears this flag itself.
  _revealing = false;
}

void InGameUpgradeIntensifyUI::Update() {
  // Checked every frame, because both the crystals and the price can change while the screen is
  // open. Holding exactly the price counts as enough and shows white.
  if (_refreshConsumeText)
    _refreshConsumeText->setColor(CrystalNum() >= _refreshPrice.CurrentPrice() ? engine::Color{1, 1, 1, 1}
                                                                              : engine::Color{1, 0, 0, 1});
}

void InGameUpgradeIntensifyUI::DoRefreshIntensify() {
  if (!Context) return;
  const battle::AttGroup* group = RunAttGroup();
  const std::vector<const battle::UpgradeIntensifyData*> options = IntensifyModel().GetRandomFourIntensify_(
      HeroLevel(*Context), group ? group->Luck.Value() : 0, battle::BattleBridge::Current().UnlockChapterNumber());
  // With fewer options than strips, the strips left over get null and hide themselves.
  for (size_t i = 0; i < _chooseStrips.size(); ++i) _chooseStrips[i]->SetData(i < options.size() ? options[i] : nullptr);
  // A reveal still waiting from the last draw would show the details too early: after a re-draw 1
  // second in, it would end 0.6 seconds into the new spin.
  if (_revealRoutine) StopRoutine(_revealRoutine);
  _revealRoutine = StartRoutine(RefreshAnim());
}

// Hides the ad and ticket buttons for the length of the reveal. The crystal button isn't touched,
// so a paid re-draw can arrive in the middle and restart this routine.
engine::Routine InGameUpgradeIntensifyUI::RefreshAnim() {
  _revealing = true;
  SetShown(_btnRefreshByAd, false);
  SetShown(_btnRefreshByADTicked, false);
  for (IntensifyChooseStrip* strip : _chooseStrips)
    if (strip->Data()) strip->PlayAnim();
  co_await framework::TaskExtension::DelaySecond(kRevealSeconds);
  for (IntensifyChooseStrip* strip : _chooseStrips)
    if (strip->Data()) strip->DisplayAllInfo();
  // Read after the wait, so a ticket spent on this very re-draw is already gone from the count.
  // One ticket or more shows the ticket button, none shows the ad button, never both.
  const bool ticket = framework::App::Instance().CurrencyModel().ADTicket.Value() >= 1;
  SetShown(_btnRefreshByADTicked, ticket);
  SetShown(_btnRefreshByAd, !ticket);
  _revealing = false;
  _revealRoutine = 0;
}

void InGameUpgradeIntensifyUI::ChooseStrip(const battle::UpgradeIntensifyData* data) {
  if (!data) return;
  // The callback is taken out and cleared before anything else, so one opening hands over one
  // option. It is called after the screen has closed, which lets it open the screen again with a
  // new callback.
  Completed done = std::move(_onCompleted);
  _onCompleted = nullptr;
  if (Context) EndTutorial(*Context, framework::InGameTutorialPos::Upgrade);
  Deactivate();
  if (done) done(*data);
}

void InGameUpgradeIntensifyUI::ClickRefresh() {
  if (!Context) return;
  int cost = 0;
  // Too few crystals end the click here with nothing spent or drawn. On success cost holds the
  // price to pay, while CurrentPrice below is already that of the next re-draw.
  if (!_refreshPrice.TryRefresh(CrystalNum(), cost)) return;
  Context->Model->ConsumeCrystal(cost);
  if (_refreshConsumeText) _refreshConsumeText->setText(std::to_string(_refreshPrice.CurrentPrice()));
  DoRefreshIntensify();
}

void InGameUpgradeIntensifyUI::ClickRefreshByAd() {
  // The ad's answer comes later, when the screen may be closed or destroyed. The reference is
  // checked then, and only a screen still open re-draws. The crystal price isn't raised by this
  // way or by a ticket.
  engine::Ref<InGameUpgradeIntensifyUI> self(this);
  ScreensBridge::Current().ShowRewardedAd("RefreshUpgrade", [self](bool success) {
    if (InGameUpgradeIntensifyUI* ui = self.Get(); success && ui && ui->isActiveAndEnabled()) ui->DoRefreshIntensify();
  });
}

void InGameUpgradeIntensifyUI::ClickRefreshByADTicket() {
  framework::AppCurrencyModel& currency = framework::App::Instance().CurrencyModel();
  // The ticket button is shown only while a ticket is held; a stale tap without one does nothing.
  if (currency.ADTicket.Value() < 1) return;
  currency.UseADTicket();
  DoRefreshIntensify();
}

void InGameUpgradeIntensifyUI::ClickAttView() { ActivateView<InGameAttViewUI>(Context); }
void InGameUpgradeIntensifyUI::ClickPropsView() { ActivateView<InGamePropsPackage>(Context); }

// Calls ChooseStrip directly and not through the strip's button, so it also works while the reveal
// hides that button. A first strip without an option does nothing.
void InGameUpgradeIntensifyUI::TestClickStrip01() {
  if (!_chooseStrips.empty()) ChooseStrip(_chooseStrips[0]->Data());
}

}  // namespace battle_ui
