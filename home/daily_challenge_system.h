#pragma once
// DailyChallengeSystem: the four daily challenges (coin, equipment, blueprint and energy-core runs).
// It keeps the attempts left per type (reset to MaxChallengeTimes at local midnight), the levels
// passed per type, the type and level chosen on the challenge page, the chapter row the next
// challenge run plays, and the last reward won per type (which a sweep grants again).
//
// Stored: "DailyChallengeSystem_ChallengeTimes" (2; the VIP month card adds 1), the attempts left
// "DailyChallengeSystem_CoinChallengeTimes", "..._EquipChallengeTimes", "..._BlueprintChallengeTimes"
// (Paper), "..._CoreChallengeTimes" (2 each), the int list "DailyChallengeLevelState" (4 levels
// passed) and one JSON RewardData per type under "DailyChallengeSystem_{name}{value}" ("..._Coin1").
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "framework/daily_challenge_type.h"
#include "framework/persistence_data.h"
#include "framework/quil_system.h"
#include "framework/reward_data.h"
#include "framework/wrapper_data.h"

namespace home {

class DailyChallengeSystem : public framework::QuilSystem {
 public:
  using DailyChallengeType = framework::DailyChallengeType;
  static constexpr const char* DailyChallengeLevelState = "DailyChallengeLevelState";
  static constexpr int kTypeCount = 4;

  void Init() override;
  void Destroy() override {}

  // Made by Init.
  std::unique_ptr<framework::PersistenceData<int>> MaxChallengeTimes;
  std::unique_ptr<framework::PersistenceData<int>> CoinChallengeTimes;
  std::unique_ptr<framework::PersistenceData<int>> EquipChallengeTimes;
  std::unique_ptr<framework::PersistenceData<int>> PaperChallengeTimes;
  std::unique_ptr<framework::PersistenceData<int>> CoreChallengeTimes;

  framework::WrapperData<int> EnterChapterID{1};  // the challenge chapter row the next run plays
  DailyChallengeType CurrentSelectChallengeType = static_cast<DailyChallengeType>(0);  // 0 until chosen
  int DailyChallengeLevel = 0;  // the level chosen on the page

  // The attempts left of the type (Equip, Paper, Core; any other value gives the coin attempts).
  int GetTimesByType(DailyChallengeType type) const { return TimesOf(type).Value(); }
  // The stored counter behind GetTimesByType, to lower it or follow its change event.
  framework::PersistenceData<int>& TimesOf(DailyChallengeType type) const;
  // EnterChapterID by the selected type: Coin 1, Equip 9, Paper 14, Core 19; other values leave it.
  void TempleSetEnterLevelID();
  // The levels passed of the selected type; 0 (logged) for a type outside 1 to 4.
  int GetDailyChallengeLevelByType() const;
  // A won challenge run: the selected type's levels passed + 1, stored. A bad type is logged.
  void PassDailyChallenge();
  // The won reward becomes the selected type's last reward (stored).
  void RecordReward(const framework::RewardData& data);
  // The selected type's last reward, or none before its first win.
  std::optional<framework::RewardData> GetLastReward() const;
  // Local midnight: every type's attempts back to MaxChallengeTimes.
  void CrossDayHandle();

  static std::string LastRewardKey(DailyChallengeType type);

 private:
  static bool ValidType(DailyChallengeType type);
  std::vector<int> _dailyChallengeLevel;
};

}  // namespace home
