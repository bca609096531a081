#pragma once
// ActivitySystem: the home's recurring activities.
// - The seven-day new-player sign-in: one reward list per day since the first login; the day
//   reached (NewHandSignProgress) keeps counting past 7, so unclaimed days stay claimable.
// - The seven-day daily sign-in cycle (DailySignProgress 1 to 7, then 1 again). A new cycle clears
//   the previous cycle's claimed marks, so its days can be claimed again.
// - The add-up offer: five reward steps unlocked one by one as the count of claimed offers grows.
// - The three daily gifts on the home map (bubble 3, drift bottle 4, garland 5): the day's drawn
//   candidate indices and whether each was taken today.
// - The end of the new-player period, and which offer page greets the player back home next.
//
// Stored: "ActivitySystem_NewHandOverTime" (0), "ActivitySystem_IsDailyGetBubble",
// "ActivitySystem_IsDriftBottleGetBubble", "ActivitySystem_IsGarlandGetBubble" (false),
// "ActivitySystem_NewHandSignProgress" (1), "ActivitySystem_DailySignProgress" (1),
// "ActivitySystem_BackHomePopPageID" (1); int lists "NewHandSignRewardState" (7),
// "DailySignRewardState" (7), "AddUpRewardGetState" (5), "BubbleRewardIndex",
// "DriftBottleRewardIndex", "GarlandRewardIndex".
//
// Red dots: "NewHand/Sign{i}" and "DailySign/{i}" (day index i, 0-6) while the day is reached and
// unclaimed; "AddUp/{i}" (step 0-4) while the step is claimable.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "framework/data_formater.h"
#include "framework/event.h"
#include "framework/persistence_data.h"
#include "framework/quil_system.h"

namespace home {

// The state of an add-up step (and of a growth-fund reward cell).
enum class RewardState { Lock = 0, UnLock = 1, AlreadyGot = 2 };

class ActivitySystem : public framework::QuilSystem {
 public:
  using TimeSpan = std::chrono::seconds;

  static constexpr const char* NewHandSignRewardStateKey = "NewHandSignRewardState";
  static constexpr const char* DailySignRewardStateKey = "DailySignRewardState";
  static constexpr const char* AddUpRewardGetStateKey = "AddUpRewardGetState";
  static constexpr const char* BubbleRewardIndexKey = "BubbleRewardIndex";
  static constexpr const char* DriftBottleRewardIndexKey = "DriftBottleRewardIndex";
  static constexpr const char* GarlandRewardIndexKey = "GarlandRewardIndex";
  static constexpr int kSignDays = 7;
  static constexpr int kAddUpTiers = 5;
  // The home map's daily gifts.
  static constexpr int kBubbleID = 3, kDriftBottleID = 4, kGarlandID = 5;

  void Init() override;
  void Destroy() override {}

  // The new-player period ends 7 days after `time` (the first login).
  void CalculateNewHandOverTime(framework::DateTime time);
  int NewHandOverTime() const { return _newHandOverTime->Value(); }

  // The day clock's steps: once a second, the time left in the new-player period; at local
  // midnight, the next sign-in days and a fresh day for the gifts.
  void CountDown();
  void CrossDayHandle();

  // Recomputes the sign-in and add-up red dots (the home entry).
  void SetRedPoint();

  // True when every day already reached is claimed (also with nothing reached).
  bool DetectNewHanRewardOver() const;
  bool DetectDailySignRewardOver() const;
  // Whether day `day` (1-7) is claimed; other days read false.
  bool GetNewHandSignRewardState(int day) const;
  bool GetDailySignRewardState(int day) const;
  // Marks day `day` claimed, clears its red dot and stores the list; other days are ignored.
  void SetNewHandSignRewardState(int day);
  void SetDailySignRewardState(int day);

  // Step `index` (0 to 4) as a RewardState value; another index reads 0 and is not stored.
  int GetAddUpRewardGetState(int index) const;
  // Stores the step's state and lights "AddUp/{index}" while it is UnLock.
  void SetAddUpRewardGetState(int index, int state);
  // True when all five steps are AlreadyGot.
  bool IsAddUpOver() const;

  // The day's drawn candidate indices of gift 3, 4 or 5; an empty list for any other id.
  std::vector<int> GetBubbleReward(int id) const;
  // Appends an index to the gift's list and stores it; other ids are ignored.
  void SetBubbleRewardIndex(int id, int value);
  // The gift's taken-today flag; other ids: nothing / false.
  void SignGetState(int id, bool state);
  bool GetSignState(int id) const;
  // The flag itself, for the map markers that follow it (null for other ids).
  framework::PersistenceData<bool>* SignStateData(int id) const;

  // Made by Init.
  std::unique_ptr<framework::PersistenceData<bool>> IsDailyGetBubble;
  std::unique_ptr<framework::PersistenceData<bool>> IsDriftBottleGetBubble;
  std::unique_ptr<framework::PersistenceData<bool>> IsGarlandGetBubble;
  std::unique_ptr<framework::PersistenceData<int>> NewHandSignProgress;
  std::unique_ptr<framework::PersistenceData<int>> DailySignProgress;
  std::unique_ptr<framework::PersistenceData<int>> BackHomePopPageID;

  // The time left until the new-player period ends (negative once it has ended).
  TimeSpan NewHandOverTimeRemaining() const { return _newHandOverTimeRemaining; }
  // Raises OnChangeTimeRemaining when the value differs.
  void NewHandOverTimeRemaining(TimeSpan value);
  framework::Event<TimeSpan> OnChangeTimeRemaining;

 private:
  std::vector<int>* BubbleList(int id);
  const std::vector<int>* BubbleList(int id) const;
  static const char* BubbleKey(int id);
  static bool DetectOver(const std::vector<int>& claimed, int progress);

  std::unique_ptr<framework::PersistenceData<int>> _newHandOverTime;
  std::vector<int> _newHandSignRewardState;
  std::vector<int> _dailySignRewardState;
  std::vector<int> _addUpRewardState;
  std::vector<int> _bubbleRewardIndex;
  std::vector<int> _driftBottleRewardIndex;
  std::vector<int> _garlandRewardIndex;
  TimeSpan _newHandOverTimeRemaining{0};
};

}  // namespace home
