#pragma once
// The reward of a finished run, made by the game mode's strategy when the run is won or lost,
// granted at once by the win and failure states and shown by the result screens.
#include <vector>

#include "framework/reward_data.h"

namespace battle {

struct GameFinishRewardData {
  int Coin = 0;
  int Exp = 0;          // player experience
  int DrawingID = 0;    // goods id of the blueprint granted
  int DrawingNum = 0;   // none when 0 or less
  std::vector<int> RewardEquipments;              // equipment goods ids, one piece each
  std::vector<framework::RewardData> RewardDatas;  // further rewards

  bool HaveDrawing() const { return DrawingNum > 0; }
};

}  // namespace battle
