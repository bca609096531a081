/*
 * Checks what the game saves, at three levels: Storage with its plain encodings,
 * PersistenceData<T> with typed values that write on each assignment, and PlayerDataStorage with
 * named settings and JSON records. The tests write through one of these, often reopen the store to
 * stand for a restart, and read back through the same class. Raw() looks at the stored entries
 * underneath, so key names and encodings are pinned down as well as values. Changing either would
 * cut players off from data they have already saved.
 */
#include "framework/persistence.h"

#include <gtest/gtest.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "log_capture.h"
#include "support/temp_store.h"

using namespace framework;

namespace {

// Every test runs on its own store file; Reopen() is a restart of the game.
class PersistenceTest : public ::testing::Test {
 protected:
  // Reads and writes entries without going through the classes under test, both to check the
  // stored form and to plant damaged values.
  engine::PreferenceStore& Raw() { return store.Store(); }
  void Reopen() { store.Reopen(); }

  test_support::TempStore store;
  Storage& storage = Storage::Instance();
};

// ---------------------------------------------------------------------------------------------------
// Storage

TEST_F(PersistenceTest, StorageEncodingsSurviveReopening) {
  storage.SetInt("int", -12);
  storage.SetFloat("float", 0.75f);
  storage.SetString("text", "a b");
  storage.SetBool("yes", true);
  storage.SetBool("no", false);
  storage.SetList("list", {3, 0, 12});
  Reopen();

  EXPECT_EQ(storage.GetInt("int"), -12);
  EXPECT_EQ(storage.GetFloat("float"), 0.75f);
  EXPECT_EQ(storage.GetString("text"), "a b");
  EXPECT_TRUE(storage.GetBool("yes"));
  // The default is the opposite of the stored value, so a lost key would read as true and fail
  // here.
  EXPECT_FALSE(storage.GetBool("no", true));
  EXPECT_EQ(storage.GetList("list"), (std::vector<int>{3, 0, 12}));
  // The stored forms themselves: bools as ints 1/0, lists as comma-joined text.
  EXPECT_EQ(Raw().GetInt("yes", -1), 1);
  // The default of -1 tells a stored 0 apart from a missing key.
  EXPECT_EQ(Raw().GetInt("no", -1), 0);
  EXPECT_EQ(Raw().GetString("list"), "3,0,12");
}

TEST_F(PersistenceTest, StorageDefaultsAndBoolReading) {
  EXPECT_EQ(storage.GetInt("missing", 5), 5);
  EXPECT_EQ(storage.GetString("missing", "d"), "d");
  EXPECT_TRUE(storage.GetBool("missing", true));
  // A bool is read from its int, and any value other than 0 counts as true, not just the 1 that
  // SetBool writes.
  storage.SetInt("two", 2);
  EXPECT_TRUE(storage.GetBool("two"));
  EXPECT_FALSE(storage.HasKey("missing"));
  storage.DeleteKey("missing");  // nothing to do
  storage.DeleteKey("two");
  EXPECT_FALSE(storage.HasKey("two"));
}

TEST_F(PersistenceTest, EmptyListKeepsThePreviousOne) {
  storage.SetList("list", {1, 2});
  // Setting an empty list writes nothing, so it cannot be used to clear a list; DeleteKey does
  // that. For a key that was never set, no entry appears at all.
  storage.SetList("list", {});
  EXPECT_EQ(storage.GetList("list"), (std::vector<int>{1, 2}));
  storage.SetList("other", {});
  EXPECT_FALSE(storage.HasKey("other"));
}

TEST_F(PersistenceTest, GetListReadsListTextAndTreatsDamagedTextAsMissing) {
  // Empty text is a valid empty list and logs no error. The last entry reaches the largest 32-bit
  // int, the upper end of what must still parse.
  const std::vector<std::pair<std::string, std::vector<int>>> good = {
      {"", {}}, {"7", {7}}, {"1,2,3", {1, 2, 3}}, {"-5,0,2147483647", {-5, 0, 2147483647}}};
  for (const auto& [text, expected] : good) {
    LogCapture console;
    Raw().SetString("list", text);
    EXPECT_EQ(storage.GetList("list"), expected) << text;
    EXPECT_EQ(console.Errors(), 0) << text;
  }
  EXPECT_TRUE(storage.GetList("missing").empty());

  // One bad element rejects the whole list: "1,x,3" gives an empty list, not {1, 3}. Empty
  // elements, spaces, other separators, fractions and numbers too large for an int all count as
  // damage.
  for (const char* text : {"1,x,3", "1,,3", "1,2,", ",1", "99999999999", " 1", "1;2", "1.5"}) {
    LogCapture console;
    Raw().SetString("DailyTaskStateKey", text);
    EXPECT_TRUE(storage.GetList("DailyTaskStateKey").empty()) << text;
    // The error has to name the key, and a single read must report it just once.
    EXPECT_EQ(console.Count(engine::LogLevel::Error, "DailyTaskStateKey"), 1) << text;
    EXPECT_EQ(Raw().GetString("DailyTaskStateKey"), text) << "damaged text is left in place";
  }
}

// ---------------------------------------------------------------------------------------------------
// PersistenceData<T>

TEST_F(PersistenceTest, PersistentValuesUseTheFullKeyFormatAndTheirTypeEncoding) {
  {
    // The inner scope ends these objects before the store is reopened, so the second set can get
    // its values from the store alone.
    PersistenceData<int> coins("AppCurrencyModel_Coin", 2500);
    PersistenceData<bool> removed("AppModel_IsAdRemoved", true);
    PersistenceData<std::string> name("UserSystem_Name", "guest");
    PersistenceData<float> volume("AudioManagerModel_Volume", 0.5f);
    // A missing key is written at once with the default.
    EXPECT_EQ(Raw().GetInt("PersistenceData_System.Int32_AppCurrencyModel_Coin"), 2500);
    EXPECT_EQ(Raw().GetInt("PersistenceData_System.Boolean_AppModel_IsAdRemoved"), 1);
    EXPECT_EQ(Raw().GetString("PersistenceData_System.String_UserSystem_Name"), "guest");
    EXPECT_EQ(Raw().GetFloat("PersistenceData_System.Single_AudioManagerModel_Volume"), 0.5f);
    EXPECT_EQ(Raw().KeyCount(), 4u);
    // Assigning writes to the store straight away; there is no separate save step before the
    // restart below.
    coins.Value(2600);
    removed.Value(false);
    name.Value("hero");
    volume.Value(0.25f);
  }
  Reopen();
  // A later construction reads the stored value; its own default is not used.
  PersistenceData<int> coins("AppCurrencyModel_Coin", 1);
  PersistenceData<bool> removed("AppModel_IsAdRemoved", true);
  PersistenceData<std::string> name("UserSystem_Name", "other");
  PersistenceData<float> volume("AudioManagerModel_Volume", 1.0f);
  EXPECT_EQ(coins.Value(), 2600);
  EXPECT_FALSE(removed.Value());
  EXPECT_EQ(name.Value(), "hero");
  EXPECT_EQ(volume.Value(), 0.25f);
  EXPECT_EQ(Raw().GetInt("PersistenceData_System.Boolean_AppModel_IsAdRemoved", -1), 0);
}

TEST_F(PersistenceTest, SameShortKeyWithTwoTypesGivesTwoEntries) {
  // The type name is part of the full key, so these two never overwrite each other. It also means
  // that changing the type of a saved value starts it again from its default.
  PersistenceData<int> number("Shared", 7);
  PersistenceData<bool> flag("Shared", false);
  number.Value(9);
  EXPECT_FALSE(flag.Value());
  flag.Value(true);
  EXPECT_EQ(Raw().GetInt("PersistenceData_System.Int32_Shared"), 9);
  EXPECT_EQ(Raw().GetInt("PersistenceData_System.Boolean_Shared"), 1);
}

TEST_F(PersistenceTest, EveryAssignmentWritesAndRaisesOldAndNew) {
  PersistenceData<int> value("Model_Value", 3);
  std::vector<std::pair<int, int>> seen;
  // Handlers get the old value as an argument because Value() already returns the new one when
  // they run.
  const int id = value.OnValueChange.Add([&](int oldValue, int newValue) {
    seen.emplace_back(oldValue, newValue);
    EXPECT_EQ(value.Value(), newValue);  // the value is already assigned when the event runs
  });
  value.Value(4);
  // There is no check for equality, so a handler must cope with old and new being the same, as in
  // {4, 4}.
  value.Value(4);  // same value: written again, raised again
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{3, 4}, {4, 4}}));
  EXPECT_EQ(Raw().GetInt("PersistenceData_System.Int32_Model_Value"), 4);

  value.OnValueChange.Remove(id);
  value.Value(5);
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(PersistenceTest, TwoInstancesOfOneKeyReadTheStoreOnlyWhenMade) {
  PersistenceData<int> first("Model_Count", 1);
  PersistenceData<int> second("Model_Count", 1);
  first.Value(10);
  // Each instance keeps its own copy from construction and does not see the other's writes.
  // Assigning to second now would put its value over the stored 10, so a key should have one
  // owner.
  EXPECT_EQ(second.Value(), 1);
  PersistenceData<int> third("Model_Count", 1);
  EXPECT_EQ(third.Value(), 10);
}

TEST_F(PersistenceTest, UnsupportedTypeIsReportedAndKeptInMemoryOnly) {
  LogCapture console;
  // No encoding exists for double. The object still holds its value and raises its event, but no
  // key is written, so the value is gone after a restart.
  PersistenceData<double> value("Model_Ratio", 0.5);
  EXPECT_EQ(console.Count(engine::LogLevel::Error, "double is not support type."), 1);
  int raised = 0;
  value.OnValueChange.Add([&](double, double) { ++raised; });
  value.Value(2.0);
  EXPECT_EQ(value.Value(), 2.0);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Raw().KeyCount(), 0u);
}

// ---------------------------------------------------------------------------------------------------
// PlayerDataStorage

TEST_F(PersistenceTest, PlayerSettingsDefaultsAndRoundTrip) {
  EXPECT_TRUE(PlayerDataStorage::GetSoundOpen());
  EXPECT_TRUE(PlayerDataStorage::GetBGMOpen());
  EXPECT_TRUE(PlayerDataStorage::GetVibrationOpen());
  EXPECT_EQ(PlayerDataStorage::GetUserType(), UserType::Novice);
  EXPECT_TRUE(PlayerDataStorage::GeIsFirstStartGameKey());
  EXPECT_TRUE(PlayerDataStorage::GetDailyStoreRandoms().empty());
  EXPECT_EQ(Raw().KeyCount(), 0u) << "reading a default writes nothing";

  // Each setting gets the opposite of its default, so a value that was not saved would show up
  // after reopening.
  PlayerDataStorage::SetSoundOpen(false);
  PlayerDataStorage::SetBGMOpen(false);
  PlayerDataStorage::SetVibrationOpen(false);
  PlayerDataStorage::SetUserType(UserType::OldHand);
  PlayerDataStorage::SetIsFirstStartGameKey(false);
  PlayerDataStorage::SetDailyStoreRandoms({4, 1, 9});
  Reopen();

  EXPECT_FALSE(PlayerDataStorage::GetSoundOpen());
  EXPECT_FALSE(PlayerDataStorage::GetBGMOpen());
  EXPECT_FALSE(PlayerDataStorage::GetVibrationOpen());
  EXPECT_EQ(PlayerDataStorage::GetUserType(), UserType::OldHand);
  EXPECT_FALSE(PlayerDataStorage::GeIsFirstStartGameKey());
  EXPECT_EQ(PlayerDataStorage::GetDailyStoreRandoms(), (std::vector<int>{4, 1, 9}));
  for (const char* key : {"SoundOpenKey", "BGMOpenKey", "VibrationOpenKey", "IsFirstStartGameKey"}) {
    EXPECT_EQ(Raw().GetInt(key, -1), 0) << key;
  }
  // The user type is saved as its number, so the enum values must not be renumbered once players
  // have saves.
  EXPECT_EQ(Raw().GetInt("UserTypeKey"), 1);
  EXPECT_EQ(Raw().GetString("DailyStoreRandoms"), "4,1,9");
}

TEST_F(PersistenceTest, TutorialFlagsLiveUnderTheirOwnKeys) {
  // The keys are written out in full rather than built from the enum, so that a changed name or
  // format fails here instead of making players see their tutorials again.
  const std::vector<std::pair<InGameTutorialPos, const char*>> positions = {
      {InGameTutorialPos::Input, "IsFirstStartGameKey_Input"},
      {InGameTutorialPos::SelectedWeapon, "IsFirstStartGameKey_SelectedWeapon"},
      {InGameTutorialPos::ShopPurchase, "IsFirstStartGameKey_ShopPurchase"},
      {InGameTutorialPos::FindItem, "IsFirstStartGameKey_FindItem"},
      {InGameTutorialPos::Upgrade, "IsFirstStartGameKey_Upgrade"},
      {InGameTutorialPos::RefreshShop, "IsFirstStartGameKey_RefreshShop"},
      {InGameTutorialPos::PurchaseSameWeapon, "IsFirstStartGameKey_PurchaseSameWeapon"},
      {InGameTutorialPos::WeaponMerge, "IsFirstStartGameKey_WeaponMerge"},
      {InGameTutorialPos::ViewProps, "IsFirstStartGameKey_ViewProps"},
      {InGameTutorialPos::ViewAtt, "IsFirstStartGameKey_ViewAtt"},
  };
  for (const auto& [pos, key] : positions) {
    EXPECT_EQ(PlayerDataStorage::InGameTutorialKey(pos), key);
    EXPECT_FALSE(PlayerDataStorage::GetHasPlayedInGameTutorial(pos)) << key;
  }
  PlayerDataStorage::SetHasPlayedInGameTutorial(InGameTutorialPos::FindItem);
  PlayerDataStorage::SetHasPlayedInGameTutorial(InGameTutorialPos::WeaponMerge);
  Reopen();
  for (const auto& [pos, key] : positions) {
    // Only the two positions set above may read as played; this catches keys that are shared or
    // mixed up between positions.
    const bool played = pos == InGameTutorialPos::FindItem || pos == InGameTutorialPos::WeaponMerge;
    EXPECT_EQ(PlayerDataStorage::GetHasPlayedInGameTutorial(pos), played) << key;
  }
  EXPECT_EQ(Raw().GetInt("IsFirstStartGameKey_WeaponMerge"), 1);
  // Unrelated to the plain first-start flag, in both directions.
  EXPECT_FALSE(Raw().HasKey("IsFirstStartGameKey"));
  PlayerDataStorage::SetIsFirstStartGameKey(true);
  EXPECT_FALSE(PlayerDataStorage::GetHasPlayedInGameTutorial(InGameTutorialPos::Input));
}

TEST_F(PersistenceTest, FirstStartTimestampIsFixedByTheFirstRead) {
  const std::time_t before = std::time(nullptr);
  // The first read also stores the time, so later reads and restarts give the same number.
  const int first = PlayerDataStorage::GetFirstStartGameTimestamp();
  // Local wall-clock seconds: within a day of the UTC epoch seconds.
  EXPECT_LE(std::abs(static_cast<long long>(first) - static_cast<long long>(before)), 14 * 3600 + 5);
  EXPECT_EQ(Raw().GetInt("FirstStartGameKey"), first);
  Reopen();
  Raw().SetInt("unrelated", 1);
  EXPECT_EQ(PlayerDataStorage::GetFirstStartGameTimestamp(), first);
  EXPECT_EQ(PlayerDataStorage::GetFirstStartGameTimestamp(), first);
}

TEST_F(PersistenceTest, ListStatesUseTheCallersKey) {
  PlayerDataStorage::SetListState("DailyTaskStateKey", {0, 1, 2});
  Reopen();
  EXPECT_EQ(PlayerDataStorage::GetListState("DailyTaskStateKey"), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Raw().GetString("DailyTaskStateKey"), "0,1,2");
}

struct EquipItem {
  int ID = 0;
  int Level = 0;
  std::string Uid;
  std::vector<int> Slots;
  // Needed by EXPECT_EQ to compare whole records, including those inside a vector.
  bool operator==(const EquipItem&) const = default;
};
// Generates the JSON conversions, and has to stand in the same namespace as the struct to be
// found. This form requires every listed field and throws if one is missing, which is why "{}"
// counts as damaged below.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(EquipItem, ID, Level, Uid, Slots)

TEST_F(PersistenceTest, JsonRecordsSurviveReopening) {
  // The second record covers text outside ASCII and an empty inner list.
  const std::vector<EquipItem> items = {{101, 3, "a-1", {1, 2}}, {205, 60, "ünï", {}}};
  PlayerDataStorage::SaveDataBase(items, "EquipSystem_GotEquipItems");
  PlayerDataStorage::SaveDataBase(items[0], "EquipSystem_WearEquipItems");
  Reopen();
  EXPECT_EQ(PlayerDataStorage::QueryDataBase<std::vector<EquipItem>>("EquipSystem_GotEquipItems", {}), items);
  EXPECT_EQ(PlayerDataStorage::QueryDataBase<EquipItem>("EquipSystem_WearEquipItems", {}), items[0]);
  // Stored as the record's JSON text.
  const auto stored = nlohmann::json::parse(Raw().GetString("EquipSystem_WearEquipItems"));
  // Parsed values are compared, not text, so spacing and the order of the fields do not matter.
  EXPECT_EQ(stored, nlohmann::json({{"ID", 101}, {"Level", 3}, {"Uid", "a-1"}, {"Slots", {1, 2}}}));
}

TEST_F(PersistenceTest, MissingRecordGivesTheDefaultAndWritesNothing) {
  const EquipItem fallback{1, 1, "default", {}};
  // Unlike PersistenceData, a query does not store its default, so HasKey still tells whether a
  // record was ever saved.
  EXPECT_EQ(PlayerDataStorage::QueryDataBase<EquipItem>("EquipSystem_WearEquipItems", fallback), fallback);
  EXPECT_FALSE(Raw().HasKey("EquipSystem_WearEquipItems"));
}

TEST_F(PersistenceTest, DamagedRecordTextIsReadAsMissingWithAnError) {
  const EquipItem fallback{1, 1, "default", {}};
  // In order: text that is not JSON, a cut-off object, an array, a field of the wrong type, null,
  // an object without its fields, and empty text. Empty text is damage here although it is a valid
  // list for GetList.
  for (const char* text : {"not json", "{\"ID\":", "[1,2]", "{\"ID\":\"x\",\"Level\":1,\"Uid\":\"\",\"Slots\":[]}",
                           "null", "{}", ""}) {
    LogCapture console;
    Raw().SetString("EquipSystem_WearEquipItems", text);
    EXPECT_EQ(PlayerDataStorage::QueryDataBase<EquipItem>("EquipSystem_WearEquipItems", fallback), fallback)
        << text;
    EXPECT_EQ(console.Count(engine::LogLevel::Error, "EquipSystem_WearEquipItems"), 1) << text;
    EXPECT_EQ(Raw().GetString("EquipSystem_WearEquipItems"), text) << "damaged text is left in place";
  }
  // A value of another kind under the record's key is damage too.
  LogCapture console;
  // Replaces the text with an int under the same key; the query must give the default and log one
  // error, as for bad text.
  Raw().SetInt("EquipSystem_WearEquipItems", 3);
  EXPECT_EQ(PlayerDataStorage::QueryDataBase<EquipItem>("EquipSystem_WearEquipItems", fallback), fallback);
  EXPECT_EQ(console.Count(engine::LogLevel::Error, "EquipSystem_WearEquipItems"), 1);
}

}  // namespace
