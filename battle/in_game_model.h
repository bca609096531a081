#pragma once
// The counters of one run and the finished run's reward record. Nothing here is stored: a new
// battle starts from the initial values, and coins reach the stored currencies only through the
// finished run's reward.
#include <optional>

#include "battle/game_finish_reward_data.h"
#include "framework/element_components.h"
#include "framework/event.h"
#include "framework/wrapper_data.h"

namespace battle {

class ShopNPC;
class GameADBuild;
struct AuxiliaryCombatData;

class InGameModel : public framework::ElementModel {
 public:
  framework::Event<ShopNPC*> OnShopNPCCreate;      // the shop trader was placed on the map
  framework::Event<GameADBuild*> OnAdBuildCreate;  // an ad building was placed
  framework::WrapperData<int> UpgradeNum{0};   // level-ups whose choice is still to be made
  framework::WrapperData<int> OwnBoxNum{0};    // picked boxes still to be opened
  framework::WrapperData<int> OwnADBoxNum{0};  // picked ad boxes still to be opened
  framework::WrapperData<int> CrystalNum{0};   // the run's crystals
  framework::WrapperData<int> CoinNum{0};      // coins picked up in this run
  bool NeedOpenShop = false;                   // the next take phase opens the wave shop
  bool NeedHelpDeputy = false;                 // the next take phase offers the rescued companion
  const AuxiliaryCombatData* HelpDeputyData = nullptr;

  // CrystalNum += crystal, then the new total goes to the daily achievement InGameCoin3000 (19).
  void AddCrystal(int crystal);
  // CrystalNum = max(0, CrystalNum - value).
  void ConsumeCrystal(int value);
  void PickUpCoin(int value) { CoinNum.Value(CoinNum.Value() + value); }
  void AddBoxNum(int num) { OwnBoxNum.Value(OwnBoxNum.Value() + num); }
  void ConsumeBox() { Consume(OwnBoxNum); }
  void AddADBoxNum(int num) { OwnADBoxNum.Value(OwnADBoxNum.Value() + num); }
  void ConsumeADBoxNum() { Consume(OwnADBoxNum); }
  void AddUpgradeNum(int num) { UpgradeNum.Value(UpgradeNum.Value() + num); }
  void ConsumeUpgradeNum() { Consume(UpgradeNum); }
  void SetHelpDeputy(const AuxiliaryCombatData* data) {
    HelpDeputyData = data;
    NeedHelpDeputy = true;
  }

  static constexpr int InGameCoin3000 = 19;  // the daily achievement of the run's crystals

 private:
  static void Consume(framework::WrapperData<int>& counter) {
    counter.Value(counter.Value() > 0 ? counter.Value() - 1 : 0);
  }
};

class InGameResultModel : public framework::ElementModel {
 public:
  // None until the run is won or lost.
  std::optional<GameFinishRewardData> FinishRewardData;

  void SetGameFinishReward(const GameFinishRewardData& data) { FinishRewardData = data; }
};

}  // namespace battle
