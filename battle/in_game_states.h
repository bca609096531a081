#pragma once
// The seven state objects of the in-game element. Each acts when it begins (and, for the pause,
// when it ends); the element's state machine never steps them per frame.
//
//   Standby  count the run, the start interstitial, the strategy's standby (weapon pick or trial
//            entry), the hero's health filled
//   Playing  hero moving, fight flow working, the run counted as playing
//   Take     the take-phase queue, one screen at a time: shop, boxes, ad boxes, level-ups, the
//            rescued companion; then back to Playing
//   Pause    time scale 0 and the pause screen, until it ends
//   Win      the strategy's reward, granted at once, the win screen a second later
//   Failed   the failure reward, granted at once, the revive offer a second later
//   Quit     back home
#include "battle/game_finish_reward_data.h"
#include "battle/in_game.h"
#include "framework/sk_state_machine.h"

namespace battle {

class InGameStandbyState : public framework::SKState<InGame> {
 public:
  void begin() override;
};

class InGamePlayingState : public framework::SKState<InGame> {
 public:
  void begin() override;
};

class InGameTakeState : public framework::SKState<InGame> {
 public:
  void begin() override;
  // Serves the first entry of the queue that applies; each screen's callback comes back here.
  void HandleTakeFlow();
};

class InGamePauseState : public framework::SKState<InGame> {
 public:
  void begin() override;
  void end() override;
};

class InGameWinState : public framework::SKState<InGame> {
 public:
  void begin() override;
  // Grants the reward stored in the result model.
  static void HandleWinOrFailedStateCommon(InGame& context);
  // Coins (reason "PassLevel"), player experience, the blueprint, each equipment piece and the
  // reward list, in this order.
  static void HandleFixedReward(const GameFinishRewardData& reward);
};

class InGameFailedState : public framework::SKState<InGame> {
 public:
  void begin() override;
  // The revive screen's cancel: the failure screen.
  void ReviveCancel();
};

class InGameQuitState : public framework::SKState<InGame> {
 public:
  void begin() override;
};

}  // namespace battle
