#pragma once
// RewardClaimHandle: the one place where a reward becomes the player's property. A reward (goods id
// and count) is looked up in the goods table and granted by the row's kind to the system or
// currency that owns it; coin and diamond gains are reported to analytics first.
//
//   RewardClaimHandle::ClaimReward({1, 500}, RewardGetType::System, "PassLevel");   // 500 coins
//   RewardClaimHandle::ClaimReward(rewards, RewardGetType::AD, "Treasure");          // in list order
//
// A goods id without a row, a kind that is not granted (GameExp, the celebration and daily-task
// activity kinds, unknown numbers) and a patrol-coin reward without a patrol row for the next
// chapter throw std::out_of_range; the kind's text is "{goods id}==={kind name}" ("7===GameExp").
// In the list form the entries before the failing one stay granted, the later ones are not.
// Main thread only; the handle keeps no state.
#include <stdexcept>
#include <string_view>
#include <vector>

#include "framework/reward_data.h"
#include "home/reward_get_type.h"

namespace home {

// The error of a reward that cannot be granted.
class RewardOutOfRange : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class RewardClaimHandle {
 public:
  // `pos` is the source label ("Patrol", "Treasure", "PassLevel", ...): the coin source and the
  // analytics item id.
  static void ClaimReward(const framework::RewardData& reward, RewardGetType get, std::string_view pos);
  static void ClaimReward(const std::vector<framework::RewardData>& rewards, RewardGetType get, std::string_view pos);
  // The same for the game's pages and flows, where a reward comes from data: one that cannot be
  // granted (a goods row missing from the tables) is logged with its source instead of thrown, and
  // false is returned; the flow paying it goes on.
  static bool ClaimRewardOrReport(const framework::RewardData& reward, RewardGetType get, std::string_view pos);
  static bool ClaimRewardOrReport(const std::vector<framework::RewardData>& rewards, RewardGetType get,
                                  std::string_view pos);

  // Report a coin / diamond spend to analytics ("Coin" / "Gem"); balances are not touched.
  static void ConsumeCoin(double consumeCoinAmount, std::string_view itemType, std::string_view itemName);
  static void ConsumeGem(double consumeCoinAmount, std::string_view itemType, std::string_view itemName);
};

}  // namespace home
