#pragma once
// The daily challenge pages. HomeDailyChallengeUI (page 35, opened from the challenge building with
// no arguments) lists the four challenge types (DailyChallengeStrip) with their tries left; a row
// opens HomeDailyChallengePage (page 2) with [DailyChallengeType]. That page shows the type's title,
// tries and levels (DailyChallengeLevelStrip: locked until its chapter is unlocked, the first level
// not yet passed selected) and the selected level's reward; Play spends a try and starts the
// challenge run; Sweep grants the type's last won reward again for 30 diamonds and a try.
#include <vector>

#include "framework/daily_challenge_type.h"
#include "framework/event.h"
#include "framework/strip.h"
#include "framework/ui_base.h"
#include "home/daily_challenge_data.h"
#include "home/daily_challenge_system.h"
#include "home_pages/page_kit.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace home_pages {

using framework::DailyChallengeType;

// One challenge type on the entry page; it is handed only its type.
class DailyChallengeStrip : public framework::Strip<home::DailyChallengeLevelData> {
 public:
  // args = [DailyChallengeType].
  void OnInit(const home::DailyChallengeLevelData& data, const framework::StripParams& args) override;
  void SetRemainTimes(int old, int left);
  void SetMaxRemainTimes(int old, int max);
  void SelectCopies();

  DailyChallengeType Type() const { return _copiesType; }
  engine::ui::Text* RemainTimes() const { return _remainTimes; }
  engine::ui::Button* SelectButton() const { return _selectCopies; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Resolve();
  void Follow();
  void Unfollow();
  bool _resolved = false;
  bool _following = false;
  DailyChallengeType _copiesType = DailyChallengeType::Coin;
  engine::ui::Text* _remainTimes = nullptr;
  engine::ui::Button* _selectCopies = nullptr;
  ButtonBindings _bindings;
  framework::Event<int, int>::Token _timesToken = 0, _maxToken = 0;
  framework::PersistenceData<int>* _followedTimes = nullptr;
};

class HomeDailyChallengeUI : public framework::UIBase<> {
 public:
  void OnShow(const framework::UIParams& params) override;
  void Init();
  const std::vector<DailyChallengeStrip*>& Strips() const { return _copiesStrips; }

 protected:
  void Awake() override;

 private:
  void Resolve();
  bool _resolved = false;
  std::vector<DailyChallengeStrip*> _copiesStrips;
};

class HomeDailyChallengePage;

class DailyChallengeLevelStrip : public framework::Strip<home::DailyChallengeData> {
 public:
  int CurrentLevel = 0;  // row index + 1
  engine::ui::Button* SelectButton = nullptr;

  // args = [DailyChallengeState, row index (int), page (HomeDailyChallengePage*)].
  void OnInit(const home::DailyChallengeData& data, const framework::StripParams& args) override;
  void ResetState(home::DailyChallengeState state);
  void SelectLevel();

  home::DailyChallengeState State() const { return _dailyChallengeState; }
  bool LockTipShown() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Resolve();
  bool _resolved = false;
  home::DailyChallengeState _dailyChallengeState = home::DailyChallengeState::Lock;
  HomeDailyChallengePage* _dailyChallenge = nullptr;
  engine::ui::Image* _icon = nullptr;
  engine::GameObject* _lockTip = nullptr;
  engine::ui::Text* _level = nullptr;
  ButtonBindings _bindings;
};

class HomeDailyChallengePage : public framework::UIBase<home::DailyChallengeSystem> {
 public:
  static constexpr int kSweepPrice = 30;

  static HomeDailyChallengePage* Instance() { return _instance.Get(); }

  void OnShow(const framework::UIParams& params) override;
  void SwitchCopiesType(DailyChallengeType type);
  void NextCopies();
  void PreviousCopies();
  void SetDailyChallengeLevel();
  void ResetLevelStripState(int level);
  void SetRemainChallengeTime(int old, int left);
  void Play();
  void Sweep();

  DailyChallengeLevelStrip* GetFirst() const { return _levelStrips.empty() ? nullptr : _levelStrips.front(); }
  engine::ui::Button* GetEnterButton() const { return _playButton; }
  const std::vector<DailyChallengeLevelStrip*>& LevelStrips() const { return _levelStrips; }
  int CurrentTypeMaxLevel() const { return _currentTypeMaxLevel; }
  engine::ui::Text* TitleText() const { return _titleText; }
  engine::ui::Text* RemainText() const { return _remainText; }
  engine::ui::Text* RewardText() const { return _rewardText; }
  engine::ui::Button* LeftButton() const { return _leftButton; }
  engine::ui::Button* RightButton() const { return _rightButton; }
  engine::ui::Button* SweepButton() const { return _sweepButton; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Resolve();
  void Follow(DailyChallengeType type);
  void Unfollow();
  static inline engine::Ref<HomeDailyChallengePage> _instance;
  bool _resolved = false;
  int _currentTypeMaxLevel = 0;
  engine::ui::Text *_titleText = nullptr, *_remainText = nullptr, *_rewardText = nullptr;
  engine::GameObject* _rewardIcon = nullptr;
  engine::ui::Button *_playButton = nullptr, *_sweepButton = nullptr, *_leftButton = nullptr, *_rightButton = nullptr,
                     *_maskButton = nullptr;
  std::vector<DailyChallengeLevelStrip*> _levelStrips;
  std::vector<engine::GameObject*> _copiesSprites;
  ButtonBindings _bindings;
  framework::PersistenceData<int>* _followedTimes = nullptr;
  framework::Event<int, int>::Token _timesToken = 0;
};

}  // namespace home_pages
