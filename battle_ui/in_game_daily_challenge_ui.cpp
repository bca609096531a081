/*
 * Drives two battle screens, the reward lines of a daily challenge and the offer of a rescued
 * companion. Reward totals arrive through the model's OnCommonRewardChange event, which is
 * listened to between OnEnable and OnDisable, and are spread over a fixed set of template lines.
 * The companion offer starts in ShowSelected, which stores the callback, builds the portrait and
 * activates the screen; a claim or a decline then ends in Complete, which closes the screen and
 * hands over the answer. Template nodes are looked up once, by whichever entry point runs first.
 */
#include "battle_ui/in_game_daily_challenge_ui.h"

#include <nlohmann/json.hpp>

#include "battle/auxiliary_combat_data.h"
#include "battle/in_game.h"
#include "battle/in_game_daily_challenge_model.h"
#include "battle_ui/ad_button.h"
#include "battle_ui/battle_ui_style.h"
#include "battle_ui/screen_jobs.h"
#include "battle_ui/screen_texts.h"
#include "battle_ui/screens_bridge.h"
#include "engine/render/sprite.h"
#include "engine/resources.h"
#include "engine/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/character_name.h"
#include "framework/goods_config.h"
#include "framework/runa_extension.h"
#include "framework/transform_extension.h"

namespace battle_ui {

// ---- RewardSimpleStrip ----

void RewardSimpleStrip::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void RewardSimpleStrip::Bind() {
  if (_bound) return;
  _bound = true;
  _icon = _refs.Get<engine::ui::Image>(gameObject(), "icon");
  _plusNum = _refs.Get<engine::ui::Text>(gameObject(), "plusNum");
}

// Both fields are set before Refresh, which draws from them alone. The config entry is kept as a
// pointer and is not owned by the line.
void RewardSimpleStrip::SetData(int goodsID, int count) {
  _plusCount = count;
  _data = framework::GoodsConfig::Instance().GetConfigByID(goodsID);
  Refresh();
}

// Binds here, so a line can be filled without any enable hook of its own. Without a config entry
// the icon is left as it was, while the count is still written.
void RewardSimpleStrip::Refresh() {
  Bind();
  if (_data) SetIcon(_icon, _data->Icon);
  if (_plusNum) _plusNum->setText(CountText(_plusCount));
}

// ---- InGameDailyChallengeUI ----

void InGameDailyChallengeUI::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameDailyChallengeUI::Bind() {
  if (_bound) return;
  _bound = true;
  _commonRewardObj = _refs.Object(gameObject(), "commonRewardObj");
  _commonRewardStrips = _refs.List<RewardSimpleStrip>(gameObject(), "commonRewardStrips");
}

// Binds first because it may run before the screen is enabled. Coin challenges hide the whole
// reward panel.
void InGameDailyChallengeUI::Init(framework::DailyChallengeType type) {
  Bind();
  if (_commonRewardObj) _commonRewardObj->SetActive(type != framework::DailyChallengeType::Coin);
}

// Lines start hidden on each enable, so template placeholders never show; OnCommonRewardChange
// turns on those it fills. Without a model nothing is subscribed.
void InGameDailyChallengeUI::OnEnable() {
  Bind();
  Refresh();
  if (Context && Context->DailyChallengeModel)
    _token = Context->DailyChallengeModel->OnCommonRewardChange.Add(
        [this](const battle::CommonRewardCounts& rewards) { OnCommonRewardChange(rewards); });
}

void InGameDailyChallengeUI::OnDisable() {
  if (Context && Context->DailyChallengeModel) Context->DailyChallengeModel->OnCommonRewardChange.Remove(_token);
  _token = 0;
}

void InGameDailyChallengeUI::Refresh() {
  for (RewardSimpleStrip* line : _commonRewardStrips) line->gameObject()->SetActive(false);
}

void InGameDailyChallengeUI::OnCommonRewardChange(const battle::CommonRewardCounts& rewards) {
  size_t i = 0;
  for (const auto& [goods, count] : rewards) {
    if (i >= _commonRewardStrips.size()) break;  // more kinds than lines: the first ones show
    _commonRewardStrips[i]->gameObject()->SetActive(true);
    _commonRewardStrips[i]->SetData(goods, count);
    ++i;
  }
  // Carries on from the same index, hiding lines left over from a longer earlier list. When the
  // loop above stopped for lack of lines, nothing remains to do.
  for (; i < _commonRewardStrips.size(); ++i) _commonRewardStrips[i]->gameObject()->SetActive(false);
}

// ---- InGameCallCharacterHelpUI ----

void InGameCallCharacterHelpUI::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameCallCharacterHelpUI::Bind() {
  if (_bound) return;
  _bound = true;
  engine::GameObject* self = gameObject();
  _characterSpawnPoint = _refs.Object(self, "characterSpawnPoint");
  _textTitle = _refs.Get<engine::ui::Text>(self, "textTitle");
  _textDes = _refs.Get<engine::ui::Text>(self, "textDes");
  _btnAdClaim = _refs.Get<ADButton>(self, "btnAdClaim");
  _btnLoseIt = _refs.Get<engine::ui::Button>(self, "btnLoseIt");
}

// Hides the decline button on each enable, because an earlier showing may have left it visible.
// ShowSelected starts the delay that brings it back.
void InGameCallCharacterHelpUI::OnEnable() {
  Bind();
  if (_btnLoseIt) _btnLoseIt->gameObject()->SetActive(false);
  if (_btnAdClaim) _claimToken = _btnAdClaim->OnClickButton.Add([this](bool ticket) { ClickAdClaim(ticket); });
  if (_btnLoseIt) _loseListener = _btnLoseIt->onClick.AddListener([this] { ClickLoseIt(); });
}

// The reveal job goes first, so it cannot switch the decline button on after the screen has
// closed. The portrait belongs to one showing and is destroyed with it.
void InGameCallCharacterHelpUI::OnDisable() {
  KillJob(_revealJob);
  if (_btnAdClaim) _btnAdClaim->OnClickButton.Remove(_claimToken);
  if (_btnLoseIt) _btnLoseIt->onClick.RemoveListener(_loseListener);
  _claimToken = 0;
  _loseListener = 0;
  if (engine::GameObject* body = _characterObj.Get()) engine::GameObject::Destroy(body);
  _characterObj.Reset();
}

void InGameCallCharacterHelpUI::ShowSelected(const battle::AuxiliaryCombatData& data,
                                             std::function<void(bool)> onCompleted) {
  Bind();
  _onCompleted = std::move(onCompleted);
  _character = data.Character;
  // The robot has fixed texts; any other character gets its name as the title and its name and
  // wave number in the description.
  if (_character == framework::CharacterName::Robot) {
    if (_textTitle) _textTitle->setText(Tr("find_robot"));
    if (_textDes) _textDes->setText(Tr("find_robot_tips"));
  } else {
    const std::string name = ScreensBridge::Current().HeroName(_character, 1);
    if (_textTitle) _textTitle->setText(name);
    if (_textDes) _textDes->setText(Tr("help_hero_x", {name, data.WaveNum}));
  }
  // Clears the portrait of an earlier call made while the screen was still open, so two portraits
  // never share the spawn point.
  if (engine::GameObject* old = _characterObj.Get()) engine::GameObject::Destroy(old);
  _characterObj.Reset();
  if (_characterSpawnPoint) {
    // The hero's portrait: its picture on a disc in its colour. (The hero's battle model is drawn
    // in the world, not on a screen, so it would leave the frame empty here.)
    engine::GameObject* body = engine::GameObject::Create("Character", _characterSpawnPoint->transform());
    auto* rt = body->AddComponent<engine::ui::RectTransform>();
    rt->setSizeDelta({260, 260});
    auto* disc = body->AddComponent<engine::ui::Image>();
    disc->setSprite(engine::Sprite::FromJson(nlohmann::json{{"shape", "circle"}, {"pixelsPerUnit", 192}}));
    const engine::Color color = BattleUIStyle::Instance().HeroColor(static_cast<int>(_character));
    // The disc takes the hero's colour at 45 percent, so the picture tinted with the full colour
    // stands out on it: a channel of 0.8 becomes 0.36. Alpha stays 1.
    disc->setColor({color.r * 0.45f, color.g * 0.45f, color.b * 0.45f, 1});
    disc->raycastTarget = false;
    // Without an icon for this hero the plain disc remains as the portrait.
    if (auto icon = engine::Sprite::FromIcon("Heroes/" + framework::ToString(_character))) {
      engine::GameObject* picture = engine::GameObject::Create("Picture", body->transform());
      auto* prt = picture->AddComponent<engine::ui::RectTransform>();
      prt->setSizeDelta({190, 190});
      auto* image = picture->AddComponent<engine::ui::Image>();
      image->setSprite(icon);
      image->setColor(color);
      image->preserveAspect = true;
      image->raycastTarget = false;
    }
    framework::TransformExtension::ResetLocal(body->transform());
    // Must follow the creation of the picture, so that the child gets the layer too.
    framework::RunaExtension::SetLayerIncludeChild(body, 5, -1, -1);
    _characterObj = body;
  }
  // Activate comes before the delay because OnEnable hides the decline button. Killing the old job
  // makes a repeated call wait the full two seconds again.
  Activate();
  KillJob(_revealJob);
  _revealJob = DelayFor(this, 2.0f, [this] {
    if (_btnLoseIt) _btnLoseIt->gameObject()->SetActive(true);
  });
}

// A ticket is spent and completes the claim at once. Otherwise the answer waits for the ad, and a
// failed ad leaves the offer open.
void InGameCallCharacterHelpUI::ClickAdClaim(bool useAdTicket) {
  if (useAdTicket) {
    framework::App::Instance().CurrencyModel().UseADTicket();
    Complete(true);
    return;
  }
  engine::Ref<InGameCallCharacterHelpUI> self(this);
  ScreensBridge::Current().ShowRewardedAd("ClaimCallCharacter", [self](bool success) {
    // The screen may be gone or the offer already declined when the ad reports back. An empty
    // _onCompleted means the answer was given, so a late success is dropped.
    if (InGameCallCharacterHelpUI* ui = self.Get(); success && ui && ui->_onCompleted) ui->Complete(true);
  });
}

void InGameCallCharacterHelpUI::ClickLoseIt() { Complete(false); }

// The callback is moved to a local and the field cleared before it runs, so each offer is answered
// once and the callback may call ShowSelected again without its new callback being wiped.
void InGameCallCharacterHelpUI::Complete(bool claimed) {
  auto done = std::move(_onCompleted);
  _onCompleted = nullptr;
  // Closed before the answer, which may lead straight to the next screen of the take phase.
  Deactivate();
  if (done) done(claimed);
}

}  // namespace battle_ui
