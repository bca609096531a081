#pragma once
// The per-wave cap of box drops (DropBoxConfig) and the end-of-run ad chest (GameEndChestDataConfig).
#include <vector>

#include "framework/config_group.h"
#include "framework/reward_data.h"

namespace battle {

struct DropBoxData : framework::IConfig {
  int IntID = 0;
  int Wave = 0;    // the 1-based wave the row applies to
  int MaxNum = 0;  // boxes that may drop in that wave before box drops freeze
  int ID() const override { return IntID; }
  CONFIG_FIELDS(IntID, Wave, MaxNum)
};

class DropBoxConfig : public framework::ScriptableConfigGroup<DropBoxData, DropBoxConfig> {
 public:
  // Whether box drops are frozen with ownBox boxes dropped in that wave: the first row of the wave
  // (the last row when none matches) gives the cap, raised by the attribute group's free boxes.
  // An empty table freezes nothing.
  bool IsFreezeProbability(int ownBox, int wave) const;
};

struct GameEndChestData : framework::IConfig {
  int IntID = 0;  // 1: after a win, 2: after a loss
  std::vector<framework::RewardData> OneCandidates;
  std::vector<framework::RewardData> TwoCandidates;
  std::vector<framework::RewardData> ThreeCandidates;  // not read
  int ID() const override { return IntID; }
  CONFIG_FIELDS(IntID, OneCandidates, TwoCandidates, ThreeCandidates)
};

class GameEndChestDataConfig : public framework::ScriptableConfigGroup<GameEndChestData, GameEndChestDataConfig> {
 public:
  // One uniformly drawn reward of each of the first two candidate lists of row 1 (win) or 2 (loss);
  // an empty list adds nothing, a missing row gives an empty chest (logged).
  std::vector<framework::RewardData> GetChest(bool isWin) const;
};

}  // namespace battle
