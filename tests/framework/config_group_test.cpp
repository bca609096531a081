/*
 * Checks how JSON tables become typed rows. The first access to a table reads the file named after
 * its class under config, fills each row through its listed fields, builds the id map and keeps
 * the result until FreeInstance. Rows that cannot be read are logged and left out, while a table
 * that cannot be read at all comes out empty with a warning. The tests write their files first and
 * open a LogCapture before the first access, since loading is when the messages appear.
 */
#include "framework/config_group.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "framework/log_capture.h"
#include "support/temp_asset_root.h"

namespace cfgtest {

using namespace framework;
using engine::LogLevel;

// The underlying type bounds what a table may hold: 300 does not fit into uint8_t and is refused.
enum class Kind : uint8_t { Melee = 0, Ranged = 1 };

// Only rows need an id, so this nested element is no IConfig; its fields are read the same way.
struct Effect {
  int Att = 0;
  float Value = 0;
  CONFIG_FIELDS(Att, Value)
};

// One field of each sort the reader has to handle. The initial values matter, as they are what a
// row keeps for keys its JSON leaves out. The qualified type name also appears in the message
// about repeated ids.
struct ItemData : IConfig {
  int ItemID = 0;
  std::string Name;
  float Speed = 1.5f;
  bool Hidden = false;
  Kind Type = Kind::Melee;
  std::vector<int> Tags;
  std::vector<Effect> Effects;
  std::optional<int> Limit;
  int ID() const override { return ItemID; }
  // The names listed are the JSON keys as well, so renaming a member changes the table format.
  CONFIG_FIELDS(ItemID, Name, Speed, Hidden, Type, Tags, Effects, Limit)
};

// The class name is part of the behaviour: it selects config/ItemDataConfig.json and appears in
// the log lines the tests compare.
class ItemDataConfig : public ScriptableConfigGroup<ItemData, ItemDataConfig> {
 public:
  int created = 0;

 protected:
  // Runs when the table falls back to defaults and not after a normal load, so created tells the
  // two apart.
  void OnCreate() override { ++created; }
};

// Keeps two tables side by side: false reads the file with the plain name, true the one with _B
// added.
class StageDataConfig : public ScriptableABConfigGroup<ItemData, StageDataConfig> {
 public:
  static const StageDataConfig& Instance() { return GetInstance(true); }
};

// Each test starts from unloaded tables over its own asset root.
class ConfigGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tables are static and outlive a test, so without this the next test would see the rows of
    // the last one instead of its own files.
    ItemDataConfig::FreeInstance();
    StageDataConfig::FreeInstance();
  }
  // Frees the tables once more, so none stays loaded from an asset root that is about to
  // disappear.
  void TearDown() override { SetUp(); }
  test_support::TempAssetRoot assets;
};

TEST_F(ConfigGroupTest, LoadsTheTableNamedAfterItsClass) {
  // A key that starts with an underscore passes without a warning, a 1 is accepted for a bool, and
  // a null leaves the optional empty.
  assets.Write("config/ItemDataConfig.json", R"([
    {"ItemID": 3, "Name": "sword", "Speed": 0.5, "Hidden": 1, "Type": 1, "Tags": [4, 5],
     "Effects": [{"Att": 2, "Value": 1.25}], "Limit": 9, "_note": "comments are free"},
    {"ItemID": 1, "Name": "bow", "Speed": 2.0, "Limit": null}
  ])");
  LogCapture log;
  const ItemDataConfig& table = ItemDataConfig::Instance();
  EXPECT_TRUE(log.lines.empty());
  ASSERT_EQ(table.All().size(), 2u);
  EXPECT_EQ(table.All()[0].Name, "sword");  // table order
  const ItemData* sword = table.GetConfigByID(3);
  ASSERT_NE(sword, nullptr);
  EXPECT_FLOAT_EQ(sword->Speed, 0.5f);
  EXPECT_TRUE(sword->Hidden);
  EXPECT_EQ(sword->Type, Kind::Ranged);
  EXPECT_EQ(sword->Tags, (std::vector<int>{4, 5}));
  ASSERT_EQ(sword->Effects.size(), 1u);
  EXPECT_FLOAT_EQ(sword->Effects[0].Value, 1.25f);
  EXPECT_EQ(sword->Limit, 9);
  const ItemData* bow = table.GetConfigByID(1);
  ASSERT_NE(bow, nullptr);
  EXPECT_FALSE(bow->Hidden);  // missing fields keep their defaults
  EXPECT_FALSE(bow->Limit.has_value());
  EXPECT_EQ(&ItemDataConfig::Instance(), &table);  // loaded once and kept
  EXPECT_EQ(table.created, 0);
}

TEST_F(ConfigGroupTest, AbsentIdsFailLoudlyOnlyThroughGetConfigByID) {
  assets.Write("config/ItemDataConfig.json", R"([{"ItemID": 1}])");
  const ItemDataConfig& table = ItemDataConfig::Instance();
  LogCapture log;
  // Starts at a real row, so the null below proves that a miss overwrites the pointer instead of
  // leaving it alone.
  const ItemData* row = &table.All()[0];
  EXPECT_FALSE(table.TryGetConfigByID(42, row));
  EXPECT_EQ(row, nullptr);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(table.GetConfigByID(42), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "Get not exist goods in CollectionSystemModel id:42"), 1);
}

TEST_F(ConfigGroupTest, RepeatedIdsKeepTheFirstRowAndAreReportedOnce) {
  assets.Write("config/ItemDataConfig.json",
               R"([{"ItemID": 5, "Name": "first"}, {"ItemID": 7}, {"ItemID": 5, "Name": "second"}])");
  LogCapture log;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ItemDataConfig::Instance().GetConfigByID(5)->Name, "first");
  // The repeated row stays in All(); only the lookup by id prefers the first.
  EXPECT_EQ(ItemDataConfig::Instance().All().size(), 3u);
  // The id map is built when the table loads, not on every access.
  EXPECT_EQ(log.Count(LogLevel::Error, "cfgtest::ItemData config with same ID: 5"), 1);
}

TEST_F(ConfigGroupTest, BadRowsAreReportedByFileAndRowAndTheRestLoads) {
  // Rows are counted from 0 in the messages, so the entry with id 2 is reported as row 1.
  assets.Write("config/ItemDataConfig.json", R"([
    {"ItemID": 1},
    {"ItemID": 2, "Speed": "fast"},
    null,
    {"ItemID": 4, "Effects": [{"Att": 1}, {"Att": 2.5}]},
    {"ItemID": 5, "Type": 300},
    {"ItemID": 6, "Hidden": 2},
    {"ItemID": 7, "Tags": 3},
    {"ItemID": 8, "Naem": "typo"},
    {"ItemID": 9999999999},
    "not a row",
    {"ItemID": 11}
  ])");
  LogCapture log;
  const ItemDataConfig& table = ItemDataConfig::Instance();
  std::vector<int> ids;
  for (const auto& row : table.All()) ids.push_back(row.ItemID);
  // Id 8 survives because a misspelt key is only a warning; the other faulty rows are dropped
  // whole, even when just one nested field is wrong.
  EXPECT_EQ(ids, (std::vector<int>{1, 8, 11}));

  const struct {
    LogLevel level;
    const char* text;
  } expected[] = {
      {LogLevel::Error, "config/ItemDataConfig.json row 1: field 'Speed': expected a number, found text"},
      {LogLevel::Error, "ScriptableConfigGroup [ItemDataConfig]'s 2 item is null."},
      {LogLevel::Error, "config/ItemDataConfig.json row 3: field 'Effects[1].Att': expected a whole number, found a fraction"},
      {LogLevel::Error, "config/ItemDataConfig.json row 4: field 'Type': value 300 is out of range"},
      {LogLevel::Error, "config/ItemDataConfig.json row 5: field 'Hidden': expected true, false, 0 or 1"},
      {LogLevel::Error, "config/ItemDataConfig.json row 6: field 'Tags': expected a list, found a number"},
      {LogLevel::Warning, "config/ItemDataConfig.json row 7: unknown field 'Naem'"},
      {LogLevel::Error, "config/ItemDataConfig.json row 8: field 'ItemID': value 9999999999 is out of range"},
      {LogLevel::Error, "config/ItemDataConfig.json row 9: the document: expected an object, found text"},
  };
  for (const auto& e : expected) EXPECT_EQ(log.Count(e.level, e.text), 1) << e.text;
  // Nine messages are expected and one is a warning; the total also catches any error the list
  // does not name.
  EXPECT_EQ(log.Errors(), 8);
}

// A table broken throughout reports its first rows one by one and sums up the rest in one line,
// instead of a line a row; the good rows still load.
TEST_F(ConfigGroupTest, ATableOfManyBadRowsIsSummedUpAfterItsFirstRows) {
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < 5000; ++i) rows.push_back({{"ItemID", i + 1}, {"Speed", "fast"}});
  // Placed after all the bad rows, so it loads only if reading goes on once the single reports
  // have stopped.
  rows.push_back({{"ItemID", 9001}});
  assets.Write("config/ItemDataConfig.json", rows.dump());
  LogCapture log;
  const ItemDataConfig& table = ItemDataConfig::Instance();
  ASSERT_EQ(table.All().size(), 1u);
  // Rows 0 to 19 give 20 lines and the summary is the 21st; 5000 - 20 leaves the 4980 it mentions.
  EXPECT_EQ(log.Errors(), 21);
  EXPECT_EQ(log.Count(LogLevel::Error, "config/ItemDataConfig.json row 19: field 'Speed'"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "config/ItemDataConfig.json row 20: field 'Speed'"), 0);
  EXPECT_EQ(log.Count(LogLevel::Error, "config/ItemDataConfig.json: 4980 more row(s) left out"), 1);
}

TEST_F(ConfigGroupTest, AMissingOrBrokenTableIsEmptyWithAWarning) {
  // An object in place of a list and a list cut short both count as broken, and the whole table is
  // given up.
  for (const char* content : {"", "{\"ItemID\": 1}", "[{\"ItemID\": 1},"}) {
    SCOPED_TRACE(content);
    // Without this the table from the previous pass would be kept and the new content never read.
    ItemDataConfig::FreeInstance();
    if (*content) assets.Write("config/ItemDataConfig.json", content);
    LogCapture log;
    const ItemDataConfig& table = ItemDataConfig::Instance();
    EXPECT_TRUE(table.All().empty());
    EXPECT_EQ(table.created, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "No instance of ItemDataConfig found, using default values"), 1);
    EXPECT_EQ(log.Errors(), *content ? 1 : 0);  // a broken file also says what is wrong with it
  }
}

TEST_F(ConfigGroupTest, TwoVariantTablesKeepTheirVariantsApart) {
  assets.Write("config/StageDataConfig.json", R"([{"ItemID": 1, "Name": "A"}])");
  assets.Write("config/StageDataConfig_B.json", R"([{"ItemID": 1, "Name": "B"}])");
  const StageDataConfig& a = StageDataConfig::GetInstance(false);
  const StageDataConfig& b = StageDataConfig::GetInstance(true);
  EXPECT_NE(&a, &b);
  EXPECT_EQ(a.GetConfigByID(1)->Name, "A");
  EXPECT_EQ(b.GetConfigByID(1)->Name, "B");
  EXPECT_EQ(&StageDataConfig::Instance(), &b);  // the table in use reads the B variant
  // Each variant is loaded once and kept.
  assets.Write("config/StageDataConfig_B.json", R"([{"ItemID": 1, "Name": "changed"}])");
  EXPECT_EQ(StageDataConfig::GetInstance(true).GetConfigByID(1)->Name, "B");
}

TEST_F(ConfigGroupTest, AMissingBVariantWarnsWithThePlainClassName) {
  assets.Write("config/StageDataConfig.json", R"([{"ItemID": 1}])");
  LogCapture log;
  EXPECT_TRUE(StageDataConfig::Instance().All().empty());
  // The warning leaves out the _B suffix, although that is the file that was looked for.
  EXPECT_EQ(log.Count(LogLevel::Warning, "No instance of StageDataConfig found, using default values"), 1);
  // The variants load independently, so the plain table is still complete.
  EXPECT_EQ(StageDataConfig::GetInstance(false).All().size(), 1u);
}

// Lists its fields without CONFIG_FIELDS, which allows the JSON key ID to differ from the member
// Id.
struct KeyedRow : IConfig {
  int Id = 0;
  int ID() const override { return Id; }
  template <class V>
  void VisitFields(V& v) {
    v("ID", Id);
  }
};
struct RowConfig : ScriptableConfigGroup<KeyedRow, RowConfig> {};

TEST_F(ConfigGroupTest, RowsMayNameTheirKeysByHand) {
  assets.Write("config/RowConfig.json", R"([{"ID": 12}])");
  EXPECT_NE(RowConfig::Instance().GetConfigByID(12), nullptr);
  // The fixture frees only its own two tables, so this one has to be freed by the test.
  RowConfig::FreeInstance();
}

struct Numbers {
  int i = -1;
  int64_t big = -1;
  float f = -1;
  CONFIG_FIELDS(i, big, f)
};

// The int cases sit at the limits: -2147483648 fits and 2147483648 is one too many. 3.0 passes
// because nothing is lost, 3.5 does not. 9007199254740993 is 2^53 + 1, which a double cannot hold
// but int64_t can, and 1e300 is beyond the range of float.
TEST(ConfigReader, NumbersConvertOnlyWithoutLoss) {
  const struct {
    const char* json;
    bool ok;
  } cases[] = {
      {R"({"i": 3.0})", true},         {R"({"i": 3.5})", false},   {R"({"i": -2147483648})", true},
      {R"({"i": 2147483648})", false}, {R"({"big": 9007199254740993})", true},
      {R"({"f": 3})", true},           {R"({"f": 1e300})", false}, {R"({"i": true})", false},
  };
  for (const auto& c : cases) {
    Numbers n;
    const auto doc = nlohmann::json::parse(c.json);
    ConfigReader reader(doc, "test");
    reader.Read(n);
    EXPECT_EQ(reader.Ok(), c.ok) << c.json;
  }
}

}  // namespace cfgtest
