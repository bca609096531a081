/*
 * Keeps the stored progress of the four daily challenges: attempts left, levels passed and last
 * reward. The level and reward methods work on CurrentSelectChallengeType, so it has to be set
 * before a run is entered, passed or swept. Init must run first, because the counters are null and
 * the level list is empty until then. PassDailyChallenge and RecordReward do not touch the
 * attempts; callers lower those through TimesOf.
 */
#include "home/daily_challenge_system.h"

#include <nlohmann/json.hpp>

#include "framework/ldebug.h"
#include "framework/player_data_storage.h"
#include "framework/storage.h"
#include "home/stored_list.h"

namespace home {

using framework::PersistenceData;

void DailyChallengeSystem::Init() {
  MaxChallengeTimes = std::make_unique<PersistenceData<int>>("DailyChallengeSystem_ChallengeTimes", 2);
  CoinChallengeTimes = std::make_unique<PersistenceData<int>>("DailyChallengeSystem_CoinChallengeTimes", 2);
  EquipChallengeTimes = std::make_unique<PersistenceData<int>>("DailyChallengeSystem_EquipChallengeTimes", 2);
  // The key says Blueprint where the member says Paper; under another key the counts already saved
  // would not be found.
  PaperChallengeTimes = std::make_unique<PersistenceData<int>>("DailyChallengeSystem_BlueprintChallengeTimes", 2);
  CoreChallengeTimes = std::make_unique<PersistenceData<int>>("DailyChallengeSystem_CoreChallengeTimes", 2);
  // Slot = type value - 1, so Coin (1) uses slot 0.
  _dailyChallengeLevel = ReadFixedList(DailyChallengeLevelState, kTypeCount);
  EnterChapterID.ResetValue(1);
}

bool DailyChallengeSystem::ValidType(DailyChallengeType type) {
  const int value = static_cast<int>(type);
  // Guards the list index: the unchosen type 0 would otherwise become index -1.
  return value >= 1 && value <= kTypeCount;
}

PersistenceData<int>& DailyChallengeSystem::TimesOf(DailyChallengeType type) const {
  switch (type) {
    case DailyChallengeType::Equip: return *EquipChallengeTimes;
    case DailyChallengeType::Paper: return *PaperChallengeTimes;
    case DailyChallengeType::Core: return *CoreChallengeTimes;
    default: return *CoinChallengeTimes;
  }
}

void DailyChallengeSystem::TempleSetEnterLevelID() {
  // With no type chosen the earlier id stays, so call this after the selection and before the run
  // reads EnterChapterID.
  switch (CurrentSelectChallengeType) {
    case DailyChallengeType::Coin: EnterChapterID.Value(1); break;
    case DailyChallengeType::Equip: EnterChapterID.Value(9); break;
    case DailyChallengeType::Paper: EnterChapterID.Value(14); break;
    case DailyChallengeType::Core: EnterChapterID.Value(19); break;
  }
}

int DailyChallengeSystem::GetDailyChallengeLevelByType() const {
  if (!ValidType(CurrentSelectChallengeType)) {
    framework::LDebug::LogError("DailyChallengeSystem", "CurrentSelectChallengeType out of range: " +
                                                            std::to_string(static_cast<int>(CurrentSelectChallengeType)));
    // The same 0 also means that no level of a valid type has been passed.
    return 0;
  }
  return _dailyChallengeLevel[static_cast<int>(CurrentSelectChallengeType) - 1];
}

void DailyChallengeSystem::PassDailyChallenge() {
  if (!ValidType(CurrentSelectChallengeType)) {
    framework::LDebug::LogError("DailyChallengeSystem", "CurrentSelectChallengeType out of range: " +
                                                            std::to_string(static_cast<int>(CurrentSelectChallengeType)));
    return;
  }
  _dailyChallengeLevel[static_cast<int>(CurrentSelectChallengeType) - 1] += 1;
  // The whole list is written back at once, so the new level does not wait for a later save.
  WriteList(DailyChallengeLevelState, _dailyChallengeLevel);
}

std::string DailyChallengeSystem::LastRewardKey(DailyChallengeType type) {
  // Both the type's name and its number are part of the key, so renaming or renumbering a type
  // cuts it off from its stored reward.
  return "DailyChallengeSystem_" + framework::ToString(type) + std::to_string(static_cast<int>(type));
}

void DailyChallengeSystem::RecordReward(const framework::RewardData& data) {
  if (!ValidType(CurrentSelectChallengeType)) {
    framework::LDebug::LogError("DailyChallengeSystem", "No challenge type chosen: the reward is not kept");
    return;
  }
  framework::PlayerDataStorage::SaveDataBase(data, LastRewardKey(CurrentSelectChallengeType));
}

std::optional<framework::RewardData> DailyChallengeSystem::GetLastReward() const {
  if (!ValidType(CurrentSelectChallengeType)) return std::nullopt;
  const std::string key = LastRewardKey(CurrentSelectChallengeType);
  if (!framework::Storage::Instance().HasKey(key)) return std::nullopt;
  // A damaged record reads as goods 0: nothing to sweep.
  const framework::RewardData reward = framework::PlayerDataStorage::QueryDataBase(key, framework::RewardData());
  if (reward.GoodsID == 0) return std::nullopt;
  return reward;
}

// Sets each counter to the maximum instead of adding to it, so unused attempts do not carry over:
// with a maximum of 3, both 0 and 2 left become 3.
void DailyChallengeSystem::CrossDayHandle() {
  for (PersistenceData<int>* times : {CoinChallengeTimes.get(), EquipChallengeTimes.get(), PaperChallengeTimes.get(),
                                      CoreChallengeTimes.get()})
    times->Value(MaxChallengeTimes->Value());
}

}  // namespace home
