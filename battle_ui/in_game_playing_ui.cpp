/*
 * Feeds the battle HUD from events and from a per-frame step. While enabled, InGamePlayingUI
 * listens to the monster model: a boss spawning opens the boss bar and hands it the monster, and a
 * boss dying closes it. The bar then follows that monster's health through its own subscriptions,
 * while EnableUpdate polls the time and the wave name. Subscriptions are held as tokens, which
 * must be given back to the same event that issued them. The two banners share one slide routine
 * that reports its end through a callback.
 */
#include "battle_ui/in_game_playing_ui.h"

#include <nlohmann/json.hpp>

#include "battle/auxiliary_combat_data.h"
#include "battle/fight_flow.h"
#include "battle/in_game.h"
#include "battle/monster.h"
#include "battle/monster_data.h"
#include "battle_ui/screens_bridge.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/localization_manager.h"
#include "framework/progress_bar_filled.h"
#include "framework/text_str_helper.h"
#include "battle_ui/screen_shortcuts.h"

namespace battle_ui {

namespace {

// Anchored heights between which PlayBanner slides a banner: down from 1322 to 536, then back up.
constexpr float kBannerParkedY = 1322;  // above the screen
constexpr float kBannerShownY = 536;

// False for a null monster or one without data, so event handlers can pass their argument straight
// in.
bool IsBoss(const battle::Monster* monster) {
  return monster && monster->Data && monster->Data->Type == battle::MonsterType::Boss;
}

}  // namespace

// ---- InGameBossHPUI ----

void InGameBossHPUI::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

void InGameBossHPUI::Init() {
  _hpProgress = _refs.Get<framework::ProgressBarFilled>(gameObject(), "hpProgress");
  _textRemainHP = _refs.Get<engine::ui::Text>(gameObject(), "textRemainHP");
}

// Unfollow has to run while _boss and the tokens still belong to the previous boss; once they are
// overwritten, its handlers could no longer be removed. A null boss leaves the bar as it was.
void InGameBossHPUI::Show(battle::Monster* boss) {
  if (!boss) return;
  Unfollow();
  _boss = boss;
  _bossId = boss->GetInstanceID();
  // Reset gives the starting share for a new boss, while later changes go through UpdateProgress.
  if (_hpProgress) _hpProgress->Reset(GetHpProgress());
  if (_textRemainHP) _textRemainHP->setText(GetHpString());
  _hpToken = boss->Model.CurrHP.OnValueChange.Add([this](int o, int n) { OnBossHPChange(o, n); });
  _deadToken = boss->Model.OnDead.Add([this](battle::Monster* m) { OnBossDead(m); });
}

// Both values are cast before dividing, as integer division would turn 250 of 1000 into 0 instead
// of 0.25. A maximum of 0 yields 0 rather than a division by zero.
float InGameBossHPUI::GetHpProgress() const {
  if (!_boss || _boss->Model.MaxHP == 0) return 0;
  return static_cast<float>(_boss->Model.CurrHP.Value()) / static_cast<float>(_boss->Model.MaxHP);
}

std::string InGameBossHPUI::GetHpString() const {
  return framework::TextStrHelper::ToShortNum(_boss ? _boss->Model.CurrHP.Value() : 0);
}

// Ignores the event's values and reads the model again, so CurrHP must already hold the new value
// when the event fires.
void InGameBossHPUI::OnBossHPChange(int, int) {
  if (_textRemainHP) _textRemainHP->setText(GetHpString());
  if (_hpProgress) _hpProgress->UpdateProgress(GetHpProgress());
}

void InGameBossHPUI::OnBossDead(battle::Monster*) {
  // The followed boss's handlers go, whatever monster the event carries.
  Unfollow();
  gameObject()->SetActive(false);
}

void InGameBossHPUI::Unfollow() {
  // The stored id is looked up before _boss is dereferenced, because the monster's object may be
  // gone by now and the raw pointer cannot tell.
  if (_boss && engine::Object::Find(_bossId)) {
    _boss->Model.CurrHP.OnValueChange.Remove(_hpToken);
    _boss->Model.OnDead.Remove(_deadToken);
  }
  _hpToken = 0;
  _deadToken = 0;
}

void InGameBossHPUI::OnDestroy() { Unfollow(); }

// ---- InGamePlayingUI ----

void InGamePlayingUI::Deserialize(const nlohmann::json& data) { _refs.Read(data); }

// Reached from several entry points, since a banner can be requested before OnInit or OnEnable has
// run; the flag makes the lookups happen once.
void InGamePlayingUI::Bind() {
  if (_bound) return;
  _bound = true;
  engine::GameObject* self = gameObject();
  _textWaveCompleted = _refs.Get<engine::ui::Text>(self, "textWaveCompleted");
  _rectWaveCompleted = _refs.Get<engine::ui::RectTransform>(self, "rectWaveCompleted");
  _textLevelTime = _refs.Get<engine::ui::Text>(self, "textLevelTime");
  _textWaveNum = _refs.Get<engine::ui::Text>(self, "textWaveNum");
  _btnPause = _refs.Get<engine::ui::Button>(self, "btnPause");
  _bossHpUI = _refs.Get<InGameBossHPUI>(self, "bossHpUI");
  _textTrailBegin = _refs.Get<engine::ui::Text>(self, "textTrailBegin");
  _rectTextTrailBegin = _refs.Get<engine::ui::RectTransform>(self, "rectTextTrailBegin");
}

void InGamePlayingUI::OnInit() { Bind(); }

void InGamePlayingUI::OnEnable() {
  Bind();
  // Runs before the Context test, so the boss bar starts hidden even without a battle.
  Refresh();
  if (!Context) return;  // not yet bound to the battle: the screens activate it once it is
  if (_btnPause) _pauseListener = _btnPause->onClick.AddListener([this] { Context->Pause(); });
  if (battle::FightFlow* flow = Context->FightFlow) {
    _spawnToken = flow->MonsterModel->OnMonsterSpawn.Add([this](battle::Monster* m) { MonsterSpawn(m); });
    _deadToken = flow->MonsterModel->OnMonsterDead.Add([this](battle::Monster* m) { MonsterDead(m); });
  }
}

// Mirrors OnEnable. Without the removals, enabling the view again would add second handlers, and
// one click would call Pause twice.
void InGamePlayingUI::OnDisable() {
  if (_btnPause) _btnPause->onClick.RemoveListener(_pauseListener);
  _pauseListener = 0;
  // The whole chain is tested again because OnEnable may have returned early, with no battle to
  // subscribe to.
  if (Context && Context->FightFlow && Context->FightFlow->MonsterModel) {
    Context->FightFlow->MonsterModel->OnMonsterSpawn.Remove(_spawnToken);
    Context->FightFlow->MonsterModel->OnMonsterDead.Remove(_deadToken);
  }
  _spawnToken = 0;
  _deadToken = 0;
}

void InGamePlayingUI::Refresh() {
  SetShown(_bossHpUI, false);
  SetShown(_textWaveNum, true);
}

void InGamePlayingUI::EnableUpdate() {
  if (!isActiveAndEnabled() || !Context || !Context->FightFlow) return;
  const battle::FightFlowModel& model = *Context->FightFlow->Model;
  if (_textLevelTime) _textLevelTime->setText(std::to_string(model.RemainTime()));
  if (_textWaveNum)
    _textWaveNum->setText(framework::LocalizationManager::Instance().GetTextByTag("wave_x", {model.WaveName()}));
}

void InGamePlayingUI::MonsterSpawn(battle::Monster* monster) {
  if (!IsBoss(monster) || !_bossHpUI) return;
  // The bar is activated before Show, which skips widgets that its Init has not yet resolved.
  _bossHpUI->gameObject()->SetActive(true);
  _bossHpUI->Show(monster);
}

void InGamePlayingUI::MonsterDead(battle::Monster* monster) {
  if (IsBoss(monster)) SetShown(_bossHpUI, false);
}

void InGamePlayingUI::PlayTrialEnter(std::function<void()> onCompleted) {
  Bind();
  SetShown(_textTrailBegin, true);
  if (_textTrailBegin) {
    const framework::CharacterName hero = framework::App::Instance().LevelModel().TrialPlayCharacter;
    const battle::AuxiliaryCombatData* row =
        battle::AuxiliaryCombatDataConfig::Instance().GetDataByCharacterName(hero, battle::AuxiliaryType::Trail);
    // Without a data row for this hero the name is looked up at level 1.
    const std::string name = ScreensBridge::Current().HeroName(hero, row ? row->PlayerLevel : 1);
    _textTrailBegin->setText(framework::LocalizationManager::Instance().GetTextByTag("x_demo_starts", {name}));
  }
  PlayBanner(_rectTextTrailBegin, std::move(onCompleted));
}

void InGamePlayingUI::PlayWaveCompleted(std::function<void()> onCompleted) {
  Bind();
  SetShown(_textWaveCompleted, true);
  SetShown(_bossHpUI, false);
  PlayBanner(_rectWaveCompleted, std::move(onCompleted));
}

// Parks the banner first, so a replay starts from the top wherever an earlier slide left it. The
// slide takes three steps of 0.5 each, down, hold and up, 1.5 in all; x is kept from the template.
void InGamePlayingUI::PlayBanner(engine::ui::RectTransform* rect, std::function<void()> onCompleted) {
  if (!rect) {
    // With no banner to move the callback still runs, at once, so a caller waiting on it is not
    // left hanging.
    if (onCompleted) onCompleted();
    return;
  }
  engine::Vec2 pos = rect->anchoredPosition();
  rect->setAnchoredPosition({pos.x, kBannerParkedY});
  engine::Sequence s = engine::tween::NewSequence(rect->gameObject());
  s.Append(engine::tween::AnchorPosY(rect, kBannerShownY, 0.5f).SetEase(engine::Ease::OutCubic));
  s.AppendInterval(0.5f);
  s.Append(engine::tween::AnchorPosY(rect, kBannerParkedY, 0.5f).SetEase(engine::Ease::InCubic));
  s.OnComplete([onCompleted = std::move(onCompleted)] {
    if (onCompleted) onCompleted();
  });
}

}  // namespace battle_ui
