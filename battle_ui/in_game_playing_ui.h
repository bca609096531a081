#pragma once
// The playing view of the battle HUD and its boss bar.
//   InGamePlayingUI  seconds left in the wave, the wave label, the pause button, the boss bar and
//                    two sliding banners (wave completed, trial run);
//   InGameBossHPUI   the health bar of the boss last placed on the map.
// The view is stepped by the in-game element each frame (EnableUpdate) while it is enabled.
//
// Template (assets/ui/battle/InGamePlayingUI.json): nodes "textWaveCompleted", "rectWaveCompleted",
// "textLevelTime", "textWaveNum", "btnPause", "bossHpUI" (carrying InGameBossHPUI), "textTrailBegin",
// "rectTextTrailBegin"; the boss bar: "hpProgress" (a ProgressBarFilled) and "textRemainHP".
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "battle_ui/template_refs.h"
#include "battle/in_game.h"
#include "framework/element_ui.h"
#include "framework/event.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui
namespace framework {
class ProgressBarFilled;
}
namespace battle {
class InGame;
class Monster;
}  // namespace battle

namespace battle_ui {

class InGameBossHPUI : public framework::ElementSubUI<battle::InGame> {
 public:
  // Follows this boss: the bar jumps to its health share, the text shows its health.
  void Show(battle::Monster* boss);
  // The followed boss's current / maximum health (0 without one).
  float GetHpProgress() const;
  // The followed boss's current health in short form ("123k").
  std::string GetHpString() const;
  battle::Monster* Boss() const { return _boss; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Init() override;
  void OnDestroy() override;

 private:
  void OnBossHPChange(int oldValue, int newValue);
  void OnBossDead(battle::Monster* monster);
  void Unfollow();

  TemplateRefs _refs;
  framework::ProgressBarFilled* _hpProgress = nullptr;
  engine::ui::Text* _textRemainHP = nullptr;
  battle::Monster* _boss = nullptr;
  engine::InstanceId _bossId = 0;  // the followed boss's object, checked before its model is touched
  framework::Event<int, int>::Token _hpToken = 0;
  framework::Event<battle::Monster*>::Token _deadToken = 0;
};

class InGamePlayingUI : public framework::ElementUI<battle::InGame> {
 public:
  // Hides the boss bar, shows the wave label.
  void Refresh();
  // The per-frame step: the seconds left and the wave label.
  void EnableUpdate();
  void MonsterSpawn(battle::Monster* monster);
  void MonsterDead(battle::Monster* monster);
  // The trial-run banner slides in and out; onCompleted when it is back up.
  void PlayTrialEnter(std::function<void()> onCompleted);
  // The wave-completed banner (nothing in the battle calls it).
  void PlayWaveCompleted(std::function<void()> onCompleted);

  InGameBossHPUI* BossHpUI() const { return _bossHpUI; }
  engine::ui::Button* PauseButton() const { return _btnPause; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Bind();
  void PlayBanner(engine::ui::RectTransform* rect, std::function<void()> onCompleted);

  TemplateRefs _refs;
  bool _bound = false;
  engine::ui::Text* _textWaveCompleted = nullptr;
  engine::ui::RectTransform* _rectWaveCompleted = nullptr;
  engine::ui::Text* _textLevelTime = nullptr;
  engine::ui::Text* _textWaveNum = nullptr;
  engine::ui::Button* _btnPause = nullptr;
  InGameBossHPUI* _bossHpUI = nullptr;
  engine::ui::Text* _textTrailBegin = nullptr;
  engine::ui::RectTransform* _rectTextTrailBegin = nullptr;

  int _pauseListener = 0;
  framework::Event<battle::Monster*>::Token _spawnToken = 0;
  framework::Event<battle::Monster*>::Token _deadToken = 0;
};

}  // namespace battle_ui
