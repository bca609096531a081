#pragma once
// PlayerDataStorage: static accessors for the settings and bookkeeping keys, the in-battle tutorial
// flags, and generic helpers for int lists and JSON records stored under a caller's key.
//
// JSON records: SaveDataBase/QueryDataBase work with any T that nlohmann-json can convert (to_json /
// from_json); the file that calls them includes <nlohmann/json.hpp> (the Json parameter only defers
// the need for the complete type to that file; leave it at its default). Stored text that does not parse, or
// does not fit T, is logged as an error and read as missing.
#include <exception>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "framework/in_game_tutorial_pos.h"

namespace framework {

enum class UserType {
  Novice = 0,
  OldHand = 1,
};

class PlayerDataStorage {
 public:
  static constexpr const char* SoundOpenKey = "SoundOpenKey";
  static constexpr const char* BGMOpenKey = "BGMOpenKey";
  static constexpr const char* VibrationOpenKey = "VibrationOpenKey";
  static constexpr const char* UserTypeKey = "UserTypeKey";
  static constexpr const char* IsFirstStartGameKey = "IsFirstStartGameKey";
  static constexpr const char* HasPlayedInGameTutorialKey = "IsFirstStartGameKey";
  static constexpr const char* FirstStartGameKey = "FirstStartGameKey";
  static constexpr const char* DailyStoreRandoms = "DailyStoreRandoms";

  // Switches, default true.
  static bool GetSoundOpen();
  static void SetSoundOpen(bool open);
  static bool GetBGMOpen();
  static void SetBGMOpen(bool open);
  static bool GetVibrationOpen();
  static void SetVibrationOpen(bool open);

  // Default Novice.
  static UserType GetUserType();
  static void SetUserType(UserType type);

  // Default true.
  static bool GeIsFirstStartGameKey();
  static void SetIsFirstStartGameKey(bool value);

  // Seconds since 1970-01-01 on the local wall clock of the first call ever; stored by that call.
  static int GetFirstStartGameTimestamp();

  // Empty when missing.
  static std::vector<int> GetDailyStoreRandoms();
  static void SetDailyStoreRandoms(const std::vector<int>& list);

  // The flag under "IsFirstStartGameKey_<pos name>", default false; it can only be set to true.
  static bool GetHasPlayedInGameTutorial(InGameTutorialPos pos);
  static void SetHasPlayedInGameTutorial(InGameTutorialPos pos);
  static std::string InGameTutorialKey(InGameTutorialPos pos);

  // Storage::SetList / GetList under the caller's key.
  static void SetListState(std::string_view key, const std::vector<int>& list);
  static std::vector<int> GetListState(std::string_view key);

  // Serialises the record to JSON text and stores it under the key.
  template <class T, class Json = nlohmann::json>
  static void SaveDataBase(const T& record, std::string_view key) {
    SaveJson(key, Json(record));
  }

  // The record stored under the key, or `defaultValue` when the key is missing or its text is damaged;
  // nothing is written.
  template <class T, class Json = nlohmann::json>
  static T QueryDataBase(std::string_view key, T defaultValue) {
    Json json;
    if (!QueryJson(key, json)) return defaultValue;
    try {
      return json.template get<T>();
    } catch (const std::exception& e) {
      ReportDamagedRecord(key, e.what());
      return defaultValue;
    }
  }

 private:
  static void SaveJson(std::string_view key, const nlohmann::json& json);
  // False when the key is missing or its text is not JSON (the latter logged).
  static bool QueryJson(std::string_view key, nlohmann::json& json);
  static void ReportDamagedRecord(std::string_view key, std::string_view problem);
};

}  // namespace framework
