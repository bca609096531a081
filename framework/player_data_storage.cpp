/*
 * Reads and writes the player's settings, bookkeeping values and records through the Storage
 * singleton; nothing is cached here, so a getter sees what the last setter stored. Simple values
 * go straight to a typed Storage call, with the getter supplying the default. JSON records pass
 * through two layers: the header's templates convert between T and JSON, and SaveJson and
 * QueryJson convert between JSON and text. A damaged record is logged and left in storage, and the
 * caller gets its default.
 */
#include "framework/player_data_storage.h"

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/json_value.h"
#include "framework/data_formater.h"
#include "framework/storage.h"

namespace framework {

// The names become part of storage keys through InGameTutorialKey, so changing one makes flags
// already saved under the old name read as false.
std::string ToString(InGameTutorialPos pos) {
  switch (pos) {
    case InGameTutorialPos::Input: return "Input";
    case InGameTutorialPos::SelectedWeapon: return "SelectedWeapon";
    case InGameTutorialPos::ShopPurchase: return "ShopPurchase";
    case InGameTutorialPos::FindItem: return "FindItem";
    case InGameTutorialPos::Upgrade: return "Upgrade";
    case InGameTutorialPos::RefreshShop: return "RefreshShop";
    case InGameTutorialPos::PurchaseSameWeapon: return "PurchaseSameWeapon";
    case InGameTutorialPos::WeaponMerge: return "WeaponMerge";
    case InGameTutorialPos::ViewProps: return "ViewProps";
    case InGameTutorialPos::ViewAtt: return "ViewAtt";
  }
  // Reached only by a value with no case above; its number stands in for the name, so 42 gives
  // "42" and still has a key of its own.
  return std::to_string(static_cast<int>(pos));
}

bool PlayerDataStorage::GetSoundOpen() { return Storage::Instance().GetBool(SoundOpenKey, true); }
void PlayerDataStorage::SetSoundOpen(bool open) { Storage::Instance().SetBool(SoundOpenKey, open); }
bool PlayerDataStorage::GetBGMOpen() { return Storage::Instance().GetBool(BGMOpenKey, true); }
void PlayerDataStorage::SetBGMOpen(bool open) { Storage::Instance().SetBool(BGMOpenKey, open); }
bool PlayerDataStorage::GetVibrationOpen() { return Storage::Instance().GetBool(VibrationOpenKey, true); }
void PlayerDataStorage::SetVibrationOpen(bool open) { Storage::Instance().SetBool(VibrationOpenKey, open); }

// Stored as the enum's number (Novice 0, OldHand 1), so these numbers must keep their meaning for
// existing saves.
UserType PlayerDataStorage::GetUserType() {
  return static_cast<UserType>(Storage::Instance().GetInt(UserTypeKey, static_cast<int>(UserType::Novice)));
}
void PlayerDataStorage::SetUserType(UserType type) { Storage::Instance().SetInt(UserTypeKey, static_cast<int>(type)); }

bool PlayerDataStorage::GeIsFirstStartGameKey() { return Storage::Instance().GetBool(IsFirstStartGameKey, true); }
void PlayerDataStorage::SetIsFirstStartGameKey(bool value) { Storage::Instance().SetBool(IsFirstStartGameKey, value); }

int PlayerDataStorage::GetFirstStartGameTimestamp() {
  Storage& storage = Storage::Instance();
  // A default passed to GetInt would not be stored, so the first call writes the time itself;
  // later calls find the key and return that same value.
  if (!storage.HasKey(FirstStartGameKey)) storage.SetInt(FirstStartGameKey, DataFormater::NowTimeStamp());
  return storage.GetInt(FirstStartGameKey, 0);
}

std::vector<int> PlayerDataStorage::GetDailyStoreRandoms() { return Storage::Instance().GetList(DailyStoreRandoms); }
void PlayerDataStorage::SetDailyStoreRandoms(const std::vector<int>& list) {
  Storage::Instance().SetList(DailyStoreRandoms, list);
}

std::string PlayerDataStorage::InGameTutorialKey(InGameTutorialPos pos) {
  // ShopPurchase gives "IsFirstStartGameKey_ShopPurchase"; the suffix keeps each flag apart from
  // the plain first-start key, which has the same beginning.
  return std::string(HasPlayedInGameTutorialKey) + "_" + ToString(pos);
}
bool PlayerDataStorage::GetHasPlayedInGameTutorial(InGameTutorialPos pos) {
  return Storage::Instance().GetBool(InGameTutorialKey(pos), false);
}
void PlayerDataStorage::SetHasPlayedInGameTutorial(InGameTutorialPos pos) {
  Storage::Instance().SetBool(InGameTutorialKey(pos), true);
}

// The key is used as given, with no prefix, so it must differ from the key constants of this
// class.
void PlayerDataStorage::SetListState(std::string_view key, const std::vector<int>& list) {
  Storage::Instance().SetList(key, list);
}
std::vector<int> PlayerDataStorage::GetListState(std::string_view key) { return Storage::Instance().GetList(key); }

void PlayerDataStorage::SaveJson(std::string_view key, const nlohmann::json& json) {
  std::string text;
  try {
    // dump() throws on invalid UTF-8 before text is assigned, so exactly one of the two dumps
    // supplies what is stored.
    text = json.dump();
  } catch (const nlohmann::json::exception&) {
    // Text fields that are not UTF-8: keep the record, with the bad bytes replaced.
    engine::Console::Warning("PlayerDataStorage: the record under \"" + std::string(key) +
                             "\" holds text that is not UTF-8; bad bytes are stored as U+FFFD");
    // The first three arguments equal dump()'s defaults (compact, no ASCII escaping); only the
    // error handler differs.
    text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  Storage::Instance().SetString(key, text);
}

bool PlayerDataStorage::QueryJson(std::string_view key, nlohmann::json& json) {
  Storage& storage = Storage::Instance();
  if (!storage.HasKey(key)) return false;
  const std::string text = storage.GetString(key, "");
  bool cut = false;
  // With exceptions off, a syntax error comes back as a discarded value; cut reports excessive
  // nesting, and such a record is refused whole. The caller's json is overwritten even when the
  // result is false.
  json = engine::ParseJsonBounded(text, cut, /*allowExceptions=*/false);
  if (json.is_discarded() || cut) {
    ReportDamagedRecord(key, cut ? "nested too deep" : "not JSON text");
    return false;
  }
  return true;
}

// Also called by QueryDataBase when the text parses but does not convert to T. It only logs;
// returning the default is up to the caller.
void PlayerDataStorage::ReportDamagedRecord(std::string_view key, std::string_view problem) {
  engine::Console::Error("PlayerDataStorage: the record under \"" + std::string(key) + "\" is damaged (" +
                         std::string(problem) + "); using the default");
}

}  // namespace framework
