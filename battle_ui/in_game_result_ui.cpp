/*
 * Fills the victory and defeat screens of a finished run and handles the chest offered on them.
 * Enabling a result screen reads the run from Context, passes its rewards to the display panel,
 * wires the buttons and starts the entry animation. The chest works on its own copy of the
 * rewards, grants them on a claim and answers through a callback, after which the result screen
 * adds them to the panel's free slots. The panel only displays rewards. Nodes are looked up once,
 * on first use, so data may be set on a part before it is enabled.
 */
#include "battle_ui/in_game_result_ui.h"

#include <nlohmann/json.hpp>

#include "battle/drop_box_config.h"
#include "battle/fight_flow.h"
#include "battle/game_finish_reward_data.h"
#include "battle/in_game.h"
#include "battle/in_game_model.h"
#include "battle/in_game_state.h"
#include "battle/in_game_static.h"
#include "battle_ui/ad_button.h"
#include "battle_ui/battle_ui_style.h"
#include "battle_ui/in_game_att_view_ui.h"
#include "battle_ui/in_game_props_package.h"
#include "battle_ui/screen_jobs.h"
#include "battle_ui/screen_texts.h"
#include "battle_ui/screen_views.h"
#include "battle_ui/screens_bridge.h"
#include "engine/console.h"
#include "framework/color_extend.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/json_fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/chapter_number.h"
#include "framework/goods_config.h"
#include "framework/task_extension.h"
#include "battle_ui/screen_shortcuts.h"

namespace battle_ui {

namespace {
}  // namespace

// ---- InGameRewardSpecialStrip ----

void InGameRewardSpecialStrip::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

// The flag is raised before the lookups, so they run once and a node that came back null is not
// searched for again. SetData calls this itself and does not depend on an earlier call.
void InGameRewardSpecialStrip::Bind() {
  if (_bound) return;
  _bound = true;
  _coinObj = _refs.Object(gameObject(), "coinObj");
  _expObj = _refs.Object(gameObject(), "expObj");
  _inLimitTimeObj = _refs.FindObject(gameObject(), "inLimitTimeObj");
  _textNum = _refs.Get<engine::ui::Text>(gameObject(), "textNum");
}

void InGameRewardSpecialStrip::SetData(int num, bool isCoin) {
  Bind();
  if (_inLimitTimeObj) _inLimitTimeObj->SetActive(false);
  if (_coinObj) _coinObj->SetActive(isCoin);
  if (_expObj) _expObj->SetActive(!isCoin);
  if (_textNum) _textNum->setText(CountText(num));
}

// ---- InGameRewardGoodsStrip ----

void InGameRewardGoodsStrip::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameRewardGoodsStrip::Bind() {
  if (_bound) return;
  _bound = true;
  _image = _refs.Get<engine::ui::Image>(gameObject(), "image");
  _frameBg = _refs.Get<engine::ui::Image>(gameObject(), "frameBg");
  _textNum = _refs.Get<engine::ui::Text>(gameObject(), "textNum");
}

void InGameRewardGoodsStrip::SetData(const framework::RewardData& reward) {
  Bind();
  // Stored before the config lookup, so an id without a config entry still occupies the slot:
  // HasData answers true, the count is written and the frame falls back to quality 1.
  _data = reward;
  const framework::GoodsData* goods = framework::GoodsConfig::Instance().GetConfigByID(reward.GoodsID);
  if (goods) SetIcon(_image, goods->Icon, static_cast<int>(goods->Quality));
  if (_textNum) _textNum->setText(CountText(reward.Count));
  SetQualityFrame(_frameBg, goods ? static_cast<int>(goods->Quality) : 1);
}

// ---- InGameRewardDisplayPanel ----

void InGameRewardDisplayPanel::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameRewardDisplayPanel::Bind() {
  if (_bound) return;
  _bound = true;
  _coinObject = _refs.Get<InGameRewardSpecialStrip>(gameObject(), "coinObject");
  _expObject = _refs.Get<InGameRewardSpecialStrip>(gameObject(), "expObject");
  _goodsStrip = _refs.List<InGameRewardGoodsStrip>(gameObject(), "goodsStrip");
}

void InGameRewardDisplayPanel::Show(const battle::GameFinishRewardData& data) {
  Bind();
  if (_coinObject) {
    _coinObject->gameObject()->SetActive(data.Coin > 0);
    _coinObject->SetData(data.Coin, true);
  }
  if (_expObject) {
    _expObject->gameObject()->SetActive(data.Exp > 0);
    _expObject->SetData(data.Exp, false);
  }
  // Old entries are forgotten first, because AddDisplayReward tells free slots from used ones by
  // HasData; a leftover would block its slot.
  for (InGameRewardGoodsStrip* slot : _goodsStrip) slot->Clear();
  size_t i = 0;
  // Slots fill in list order and i ends as the number used; rewards past the last slot are left
  // out of the display. With six slots, one drawing, two equipments and one listed reward, i ends
  // at 4 and slots 4 and 5 are hidden.
  auto fill = [&](const framework::RewardData& reward) {
    if (i >= _goodsStrip.size()) return;
    _goodsStrip[i++]->SetData(reward);
  };
  if (data.DrawingNum >= 1) fill({data.DrawingID, data.DrawingNum});
  for (int equipment : data.RewardEquipments) fill({equipment, 1});
  for (const framework::RewardData& reward : data.RewardDatas) fill(reward);
  for (size_t k = i; k < _goodsStrip.size(); ++k) _goodsStrip[k]->gameObject()->SetActive(false);
}

// Uses the slots that hold nothing and switches them on, since Show hid the ones it left over.
// With two free slots and three rewards the third is not displayed, though the chest has granted
// it.
void InGameRewardDisplayPanel::AddDisplayReward(const std::vector<framework::RewardData>& rewards) {
  Bind();
  size_t next = 0;
  for (InGameRewardGoodsStrip* slot : _goodsStrip) {
    if (next >= rewards.size()) break;
    if (slot->HasData()) continue;
    slot->SetData(rewards[next++]);
    slot->gameObject()->SetActive(true);
  }
}

// ---- InGameEndADChestUI ----

void InGameEndADChestUI::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameEndADChestUI::Bind() {
  if (_bound) return;
  _bound = true;
  _strips = _refs.List<InGameRewardGoodsStrip>(gameObject(), "strips");
  _btnClaim = _refs.Get<ADButton>(gameObject(), "btnClaim");
  _btnLose = _refs.Get<engine::ui::Button>(gameObject(), "btnLose");
}

void InGameEndADChestUI::Show(const std::vector<framework::RewardData>& datas, bool isWin,
                              std::function<void(bool)> onCompleted) {
  Bind();
  // The whole list is kept and later granted whole, while the rows show only as many entries as
  // there are strips. The ad path needs a non-empty onCompleted, since ClickClaim takes an empty
  // one for a closed offer.
  _datas = datas;
  _isWin = isWin;
  _onCompleted = std::move(onCompleted);
  for (size_t i = 0; i < _strips.size(); ++i) {
    const bool used = i < _datas.size();
    _strips[i]->gameObject()->SetActive(used);
    if (used) _strips[i]->SetData(_datas[i]);
  }
  // The chest can be turned down from the start: a player without an ad is never held there.
  SetShown(_btnLose, true);
  Activate();
}

void InGameEndADChestUI::OnEnable() {
  Bind();
  KillJob(_loseJob);
  SetShown(_btnLose, true);
  // The tokens are kept so that OnDisable can remove these two listeners; without that, a reopened
  // chest would react twice to one press.
  if (_btnClaim) _claimToken = _btnClaim->OnClickButton.Add([this](bool ticket) { ClickClaim(ticket); });
  if (_btnLose) _loseListener = _btnLose->onClick.AddListener([this] { ClickLose(); });
}

void InGameEndADChestUI::OnDisable() {
  KillJob(_loseJob);
  if (_btnClaim) _btnClaim->OnClickButton.Remove(_claimToken);
  if (_btnLose) _btnLose->onClick.RemoveListener(_loseListener);
  _claimToken = 0;
  _loseListener = 0;
}

void InGameEndADChestUI::ClickClaim(bool useAdTicket) {
  if (useAdTicket) {
    framework::App::Instance().CurrencyModel().UseADTicket();
    ScreensBridge::Current().ClaimReward(_datas, RewardGetType::System, "GameEndADChest");
    Claimed();
    return;
  }
  // The ad answers later and may outlast this chest, so the callback asks a Ref for the object. An
  // ended offer is known by its empty _onCompleted, which both Claimed and ClickLose leave behind.
  engine::Ref<InGameEndADChestUI> self(this);
  ScreensBridge::Current().ShowRewardedAd(_isWin ? "GameWinChest" : "GameLoseChest", [self](bool success) {
    InGameEndADChestUI* ui = self.Get();
    // One grant per showing: an answer after the chest was closed grants nothing.
    if (!success || !ui || !ui->_onCompleted) return;
    ScreensBridge::Current().ClaimReward(ui->_datas, RewardGetType::AD, "GameEndADChest");
    ShowToastTag("ingame_claim_success");
    ui->Claimed();
  });
}

// The callback is moved out and the member then set to null, because a moved-from std::function
// has unspecified content and ClickClaim tests it. Closing comes before the call, so the receiver
// may open the chest again with a new callback.
void InGameEndADChestUI::Claimed() {
  auto done = std::move(_onCompleted);
  _onCompleted = nullptr;
  Deactivate();
  if (done) done(true);
}

// Keeps the order of Claimed but grants nothing and reports false, so the result screen holds on
// to its rewards and can offer the chest again.
void InGameEndADChestUI::ClickLose() {
  auto done = std::move(_onCompleted);
  _onCompleted = nullptr;
  Deactivate();
  if (done) done(false);
}

// ---- InGameResultEnterAnim ----

void InGameResultEnterAnim::Deserialize(const nlohmann::json& data) {
  _refs.Read(data);
  _titleMoveDuration = engine::ui::ReadFloat(data, "titleMoveDuration", _titleMoveDuration);
  _weaponPanelMoveDuration = engine::ui::ReadFloat(data, "weaponPanelMoveDuration", _weaponPanelMoveDuration);
  _buttonLRDuration = engine::ui::ReadFloat(data, "buttonLRDuration", _buttonLRDuration);
}

void InGameResultEnterAnim::Bind() {
  if (_bound) return;
  _bound = true;
  engine::GameObject* self = gameObject();
  _mask = _refs.Find<engine::ui::Image>(self, "mask");
  _winParticle = _refs.FindObject(self, "winParticle");
  _title = _refs.Find<engine::ui::RectTransform>(self, "title");
  _weaponPanel = _refs.Find<engine::ui::RectTransform>(self, "weaponPanel");
  _awardPanel = _refs.Find<engine::ui::RectTransform>(self, "awardPanel");
  _buttonLeft = _refs.Find<engine::ui::RectTransform>(self, "buttonLeft");
  _buttonRight = _refs.Find<engine::ui::RectTransform>(self, "buttonRight");
  _buttonOk = _refs.Find<engine::ui::RectTransform>(self, "buttonOk");
  _chestPanel = _refs.Find<engine::ui::RectTransform>(self, "chestPanel");
}

// Sets the starting picture before the first tween: particle off, moving parts hidden, mask
// transparent but with its colour kept, so that Play has only the alpha to fade.
void InGameResultEnterAnim::Ready() {
  Bind();
  if (_winParticle) _winParticle->SetActive(false);
  for (engine::ui::RectTransform* rt : {_title, _weaponPanel, _awardPanel, _buttonLeft, _buttonRight, _buttonOk, _chestPanel})
    SetShown(rt, false);
  if (_mask) _mask->setColor(framework::ColorExtend::Alpha0(_mask->color()));
}

void InGameResultEnterAnim::PlayEnterAnim() {
  Bind();
  if (isActiveAndEnabled()) StartRoutine(Play());
}

engine::Routine InGameResultEnterAnim::Play() {
  using framework::TaskExtension;
  namespace tw = engine::tween;
  Ready();
  if (_mask) {
    tw::Fade(_mask, 0.7f, 0.5f).SetUnscaledTime();
    co_await TaskExtension::DelaySecond(0.5f);
  }
  if (_isWin) {
    if (_winParticle) _winParticle->SetActive(true);
    co_await TaskExtension::DelaySecond(0.5f);
  }
  if (_title) {
    // Read before the title is moved to its anchor point, since that write would lose the layout
    // position the second tween returns to.
    const engine::Vec2 home = _title->anchoredPosition();
    _title->transform()->localScale = {0, 0};
    _title->setAnchoredPosition({0, 0});
    _title->gameObject()->SetActive(true);
    tw::Scale(_title->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack).SetUnscaledTime();
    co_await TaskExtension::DelaySecond(0.5f);
    tw::AnchorPos(_title, home, _titleMoveDuration).SetUnscaledTime();
    // Only half the move is waited for, so the panels set off while the title still travels: at
    // the defaults 0.5 s of its 1 s remain, the length of the panels' slide.
    co_await TaskExtension::DelaySecond(_titleMoveDuration * 0.5f);
  }
  for (engine::ui::RectTransform* panel : {_weaponPanel, _awardPanel}) {
    if (!panel) continue;
    const engine::Vec2 home = panel->anchoredPosition();
    panel->gameObject()->SetActive(true);
    panel->setAnchoredPosition({1080, home.y});
    tw::AnchorPos(panel, home, _weaponPanelMoveDuration).SetUnscaledTime();
  }
  co_await TaskExtension::DelaySecond(_weaponPanelMoveDuration);
  // Victory buttons travel from 650 to 452, 198 units, defeat buttons 148 in the same time. The
  // end x is fixed here and replaces the template's; only y is kept.
  const float start = _isWin ? 650.0f : 600.0f;
  if (_buttonLeft) {
    _buttonLeft->gameObject()->SetActive(true);
    _buttonLeft->setAnchoredPosition({-start, _buttonLeft->anchoredPosition().y});
    tw::AnchorPosX(_buttonLeft, -452, _buttonLRDuration).SetUnscaledTime();
  }
  if (_buttonRight) {
    _buttonRight->gameObject()->SetActive(true);
    _buttonRight->setAnchoredPosition({start, _buttonRight->anchoredPosition().y});
    tw::AnchorPosX(_buttonRight, 452, _buttonLRDuration).SetUnscaledTime();
  }
  co_await TaskExtension::DelaySecond(_buttonLRDuration);
  if (_chestPanel) {
    _chestPanel->gameObject()->SetActive(true);
    _chestPanel->transform()->localScale = {0, 0};
    tw::Scale(_chestPanel->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack).SetUnscaledTime();
    co_await TaskExtension::DelaySecond(0.5f);
  }
  if (_buttonOk) {
    // The fade works on a CanvasGroup, added when the template has none. Nothing is awaited
    // between activation and zeroing alpha, so the button does not flash at full opacity.
    auto* group = _buttonOk->gameObject()->GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = _buttonOk->gameObject()->AddComponent<engine::ui::CanvasGroup>();
    _buttonOk->gameObject()->SetActive(true);
    group->alpha = 0;
    tw::Fade(group, 1.0f, 1.0f).SetUnscaledTime();
  }
}

// ---- InGameResultUI ----

void InGameResultUI::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameResultUI::Bind() {
  if (_bound) return;
  _bound = true;
  engine::GameObject* self = gameObject();
  _textChapterNum = _refs.Get<engine::ui::Text>(self, "textChapterNum");
  _textKillMonster = _refs.Get<engine::ui::Text>(self, "textKillMonster");
  _btnOK = _refs.Get<engine::ui::Button>(self, "btnOK");
  _btnBackHome = _isWin ? nullptr : _refs.Get<engine::ui::Button>(self, "btnBackHome");
  _btnPropsView = _refs.Get<engine::ui::Button>(self, "btnPropsView");
  _btnAttView = _refs.Get<engine::ui::Button>(self, "btnAttView");
  _btnPeekChest = _refs.Get<engine::ui::Button>(self, "btnPeekChest");
  _displayPanel = _refs.Get<InGameRewardDisplayPanel>(self, "displayPanel");
  _endChestPanel = _refs.Object(self, "endChestPanel");
}

void InGameResultUI::OnEnable() {
  Bind();
  // Without a Context nothing is filled or wired, and OnDisable then walks empty lists. Refresh
  // dereferences Context unchecked, so another caller must make sure of it first.
  if (!Context) return;
  Refresh();
  if (_endChestPanel) _endChestPanel->SetActive(ScreensBridge::Current().IsRewardedAdReady());
  _listeners.clear();
  _wired.clear();
  // Button and listener are pushed as a pair and a null button is skipped for both, so _wired[i]
  // belongs to _listeners[i], as OnDisable relies on. The victory screen's back-home button is
  // such a null.
  auto wire = [this](engine::ui::Button* b, std::function<void()> fn) {
    if (!b) return;
    _wired.push_back(b);
    _listeners.push_back(b->onClick.AddListener(std::move(fn)));
  };
  wire(_btnOK, [this] { ClickOk(); });
  wire(_btnBackHome, [this] { ClickOk(); });
  wire(_btnPropsView, [this] { ClickViewProps(); });
  wire(_btnAttView, [this] { ClickViewAtt(); });
  wire(_btnPeekChest, [this] { ClickPeekChest(); });
  if (auto* anim = gameObject()->GetComponent<InGameResultEnterAnim>()) anim->PlayEnterAnim();
}

void InGameResultUI::OnDisable() {
  for (size_t i = 0; i < _wired.size(); ++i) _wired[i]->onClick.RemoveListener(_listeners[i]);
  _wired.clear();
  _listeners.clear();
}

void InGameResultUI::Refresh() {
  if (_textChapterNum) {
    // The chapter as the chapter list numbers it; the lead-in battle shows no chapter line.
    const std::string title = framework::ChapterNumber::Title(framework::ChapterNumber::OfTableID(battle::InGameStatic::ChapterNum()));
    _textChapterNum->setText(title);
    _textChapterNum->gameObject()->SetActive(framework::App::Instance().LevelModel().GameMode == framework::GameMode::Normal &&
                                             !title.empty());
  }
  // Fetched anew on each refresh, so the list emptied by a claim is filled again when the screen
  // is next enabled.
  _chestRewardDatas = battle::GameEndChestDataConfig::Instance().GetChest(_isWin);
  if (_textKillMonster && Context->FightFlow)
    _textKillMonster->setText(std::to_string(Context->FightFlow->MonsterModel->KillMonsterNum));
  if (_displayPanel) _displayPanel->Show(Context->ResultModel && Context->ResultModel->FinishRewardData
                                             ? *Context->ResultModel->FinishRewardData
                                             : battle::GameFinishRewardData{});
}

void InGameResultUI::ClickOk() {
  if (Context) Context->SetState(battle::InGameState::Quit);
}

void InGameResultUI::ClickViewAtt() { ActivateView<InGameAttViewUI>(Context); }
void InGameResultUI::ClickViewProps() { ActivateView<InGamePropsPackage>(Context); }

void InGameResultUI::ClickPeekChest() {
  InGameEndADChestUI* chest = FindView<InGameEndADChestUI>(Context);
  if (!chest) return;
  engine::Ref<InGameResultUI> self(this);
  chest->Show(_chestRewardDatas, _isWin, [self](bool claimed) {
    if (InGameResultUI* ui = self.Get()) ui->PeekChestResult(claimed);
  });
}

// A refusal changes nothing and the offer stays open. After a claim the rewards must reach the
// panel before the list is cleared.
void InGameResultUI::PeekChestResult(bool isClaimed) {
  if (!isClaimed) return;
  if (_isWin) engine::Console::Info("Peek");
  if (_endChestPanel) _endChestPanel->SetActive(false);
  if (_displayPanel) _displayPanel->AddDisplayReward(_chestRewardDatas);
  _chestRewardDatas.clear();
}

}  // namespace battle_ui
