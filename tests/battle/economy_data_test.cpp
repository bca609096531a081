// The run economy's tables as shipped: every row loads, the references to the attribute, special-
// action and goods tables resolve, the shapes the draws rely on hold, and every text tag exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "battle/att_data.h"
#include "battle/chapter_data.h"
#include "battle/engineering_obj_data.h"
#include "battle/game_props_data.h"
#include "battle/shop_refresh_data.h"
#include "battle/special_action_data.h"
#include "battle/upgrade_intensify_data.h"
#include "battle/table_checks.h"
#include "framework/localization_manager.h"
#include "framework/log_capture.h"

namespace {

using namespace battle;
using table_checks::ExpectCleanLoad;
using table_checks::HasText;

// Gives the wave count of the longest chapter, the upper end of the per-wave checks below. An
// empty chapter table gives 0, which the refresh price test rejects before it loops.
size_t MostWaves() {
  size_t most = 0;
  for (const ChapterData& chapter : ChapterDataConfig::Instance().All()) most = std::max(most, chapter.Waves.size());
  return most;
}

TEST(EconomyData, TablesLoadWithoutComplaints) {
  ExpectCleanLoad<GamePropsDataConfig>();
  ExpectCleanLoad<UpgradeIntensifyDataConfig>();
  ExpectCleanLoad<ShopRefreshDataConfig>();
}

TEST(EconomyData, PropsSpanFourQualitiesWithResolvedEffectsAndTexts) {
  const auto& rows = GamePropsDataConfig::Instance().All();
  EXPECT_GE(rows.size(), 30u);
  EXPECT_LE(rows.size(), 60u);
  // Counts only props that are in the shop and unlocked at chapter 0. A quality without such a
  // prop reads as 0 through operator[], so the check below fails with its message.
  std::map<int, int> firstBattleByQuality;
  // Holds the SpecialActionType of the actions, not their ids, gathered from every prop row
  // whether or not it is in the shop.
  std::set<int> types;
  int adOnly = 0;
  for (const GamePropsData& row : rows) {
    EXPECT_GE(row.Quality, 1);
    EXPECT_LE(row.Quality, 4);
    EXPECT_GT(row.ShopPrice, 0) << row.IntID;
    EXPECT_FALSE(row.EffectDatas.empty()) << row.IntID;
    EXPECT_TRUE(HasText(row.NameTag)) << row.NameTag;
    EXPECT_TRUE(HasText(row.EffectDesTag)) << row.EffectDesTag;
    bool opened = true;
    for (const framework::AttEffectData& effect : row.EffectDatas) {
      // One id field serves two tables: ids from MinId up are special actions, lower ones are
      // attributes. Only attributes are checked against the chapter that unlocks the prop.
      if (effect.AttID >= SpecialActionData::MinId) {
        const SpecialActionData* action = SpecialActionConfig::Instance().GetConfigByID(effect.AttID);
        // An unresolved id ends the test at once, since the next line reads through the pointer.
        ASSERT_NE(action, nullptr) << row.IntID;
        types.insert(action->SpecialActionType);
      } else {
        ASSERT_NE(AttDataConfig::Instance().GetConfigByID(effect.AttID), nullptr) << row.IntID;
        // Once one attribute is found closed the flag stays false for the row, so a prop with
        // several closed attributes is reported once, after the loop.
        opened = opened && AttDataConfig::Instance().IsOpened(effect.AttID, row.UnlockChapter);
      }
    }
    EXPECT_TRUE(opened) << "prop " << row.IntID << " needs an attribute its chapter has not opened";
    if (row.UnlockChapter == 0 && row.IsInShop) ++firstBattleByQuality[row.Quality];
    if (!row.IsInShop && row.IsAdGet) ++adOnly;
  }
  for (int q = 1; q <= 4; ++q) EXPECT_GE(firstBattleByQuality[q], 4) << "quality " << q;
  EXPECT_GE(firstBattleByQuality[1], 8);
  EXPECT_GE(adOnly, 5);
  // Every prop type the rules read is sold by some prop (136 is the poison-fog hero's own).
  for (int t = 101; t <= 138; ++t) {
    if (t == 122 || t == 128 || t == 133 || t == 136) continue;
    EXPECT_TRUE(types.contains(t)) << "no prop of type " << t;
  }
  for (int t : {10, 13, 2052, 2053, 2054, 2055, 2056}) EXPECT_TRUE(types.contains(t)) << "no prop of type " << t;
}

TEST(EconomyData, EveryPropCardStatesItsEffectInNumbers) {
  // A card the player buys says by how much: a figure, or the damage filled in for "{0}".
  for (const GamePropsData& row : GamePropsDataConfig::Instance().All()) {
    // A missing tag gives a null pointer, which becomes an empty text below and so fails for want
    // of a digit. The placeholder "{0}" passes because its 0 is itself a digit.
    const std::string* found = framework::LocalizationManager::Instance().Model.FindText(row.EffectDesTag);
    const std::string text = found ? *found : "";
    EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        << row.Name << ": \"" << text << "\"";
  }
}

TEST(EconomyData, EveryTowerAndMineIsBuiltBySomeProp) {
  // Gathers the GenerateId of each special action a prop carries; 0 means the action builds
  // nothing. The check then runs from the engineering table to this set, so it finds rows that no
  // prop builds, not props that name an absent row.
  std::set<int> built;
  for (const GamePropsData& row : GamePropsDataConfig::Instance().All())
    for (const framework::AttEffectData& effect : row.EffectDatas)
      if (const SpecialActionData* action = SpecialActionConfig::Instance().GetConfigByID(effect.AttID))
        if (action->GenerateId != 0) built.insert(action->GenerateId);
  // With an empty table the loop below would check nothing and pass.
  ASSERT_FALSE(EngineeringObjConfig::Instance().All().empty());
  for (const EngineeringObjData& row : EngineeringObjConfig::Instance().All())
    EXPECT_TRUE(built.contains(row.IntID)) << "no prop builds engineering row " << row.IntID << " (" << row.Name << ")";
}

TEST(EconomyData, LevelUpOptionsHaveEveryKindInFourRisingQualities) {
  const UpgradeIntensifyDataConfig& table = UpgradeIntensifyDataConfig::Instance();
  EXPECT_EQ(table.SumKindNum, 18);
  // Rows are grouped in table order and not sorted, so the checks below also demand that the table
  // lists each kind's qualities from 1 to 4.
  std::map<int, std::vector<const UpgradeIntensifyData*>> byKind;
  for (const UpgradeIntensifyData& row : table.All()) {
    byKind[row.Kind].push_back(&row);
    EXPECT_TRUE(HasText(row.NameTag)) << row.NameTag;
    EXPECT_TRUE(HasText(row.AttDesTag)) << row.AttDesTag;
    // The effect text is broken and coloured from its first plus sign; without one,
    // UpgradeIntensifyData::FormatAttDes colours the whole text and makes no break.
    EXPECT_NE(framework::LocalizationManager::Instance().GetTextByTag(row.AttDesTag).find('+'), std::string::npos);
    EXPECT_NE(AttDataConfig::Instance().GetConfigByID(row.Att.AttID), nullptr) << row.IntID;
  }
  ASSERT_EQ(byKind.size(), 18u);
  int openAtStart = 0;
  for (const auto& [kind, rows] : byKind) {
    // Stops before rows[0] to rows[3] are indexed in a kind that has fewer.
    ASSERT_EQ(rows.size(), 4u) << kind;
    for (size_t q = 0; q < 4; ++q) {
      EXPECT_EQ(rows[q]->Quality, static_cast<int>(q) + 1) << kind;
      // All four qualities of a kind must change the same attribute and differ only in the amount,
      // which has to grow strictly.
      EXPECT_EQ(rows[q]->Att.AttID, rows[0]->Att.AttID) << kind;
      if (q > 0) {
        EXPECT_GT(rows[q]->Att.Value, rows[q - 1]->Att.Value) << kind;
      }
    }
    openAtStart += AttDataConfig::Instance().IsOpened(rows[0]->Att.AttID, 0) ? 1 : 0;
  }
  // A level-up offers four options of different kinds, so at least four kinds must be open at
  // chapter 0 to fill it.
  EXPECT_GE(openAtStart, 4);
}

TEST(EconomyData, RefreshPricesCoverEveryWaveOfEveryChapter) {
  // The loop below includes the count itself: if the longest chapter had 20 waves, the shop would
  // read 0 to 19 and the level-up screen 1 to 20, so rows 0 to 20 are needed.
  const size_t waves = MostWaves();
  ASSERT_GT(waves, 0u);
  const auto& table = ShopRefreshDataConfig::Instance();
  // The shop reads the wave index (0-based), the level-up screen the index + 1.
  for (int w = 0; w <= static_cast<int>(waves); ++w) {
    const ShopRefreshData& row = table.GetRefreshDataByWave(w);
    // A missing wave does not fail but falls back to the first row, whose prices are positive too.
    // Comparing the wave number is what reveals a gap.
    EXPECT_EQ(row.Wave, w);
    EXPECT_GT(row.StartPrice, 0);
    EXPECT_GT(row.Accumulate, 0);
  }
  // A wave without a row takes the table's first row.
  EXPECT_EQ(&table.GetRefreshDataByWave(999), &table.All().front());
}

}  // namespace

#include "battle/drop_box_config.h"
#include "framework/goods_config.h"

namespace {

using namespace battle;

// MostWaves and the using declarations from above work here because all unnamed namespaces of one
// source file are the same namespace.
TEST(EconomyData, BoxCapsCoverEveryWaveAndTheEndChestNamesRealGoods) {
  ExpectCleanLoad<DropBoxConfig>();
  ExpectCleanLoad<GameEndChestDataConfig>();
  const auto& caps = DropBoxConfig::Instance().All();
  // Box caps are numbered from wave 1 up to the count, unlike the refresh prices, which start at
  // 0.
  for (int wave = 1; wave <= static_cast<int>(MostWaves()); ++wave) {
    const auto it = std::find_if(caps.begin(), caps.end(), [&](const DropBoxData& row) { return row.Wave == wave; });
    // Must stop the test, as the next line dereferences the iterator.
    ASSERT_NE(it, caps.end()) << "no box cap for wave " << wave;
    EXPECT_GT(it->MaxNum, 0);
  }
  for (int id : {1, 2}) {
    const GameEndChestData* chest = GameEndChestDataConfig::Instance().GetConfigByID(id);
    ASSERT_NE(chest, nullptr) << id;
    EXPECT_FALSE(chest->OneCandidates.empty());
    EXPECT_FALSE(chest->TwoCandidates.empty());
    // The first two lists must have entries; the third may be empty, but whatever it holds must
    // still name existing goods with a positive count.
    for (const auto* list : {&chest->OneCandidates, &chest->TwoCandidates, &chest->ThreeCandidates}) {
      for (const framework::RewardData& reward : *list) {
        EXPECT_NE(framework::GoodsConfig::Instance().GetConfigByID(reward.GoodsID), nullptr) << reward.GoodsID;
        EXPECT_GT(reward.Count, 0);
      }
    }
  }
}

}  // namespace

#include "battle/wooden_chest.h"

namespace {

TEST(EconomyData, WoodenChestsHaveEveryDropWithPositiveStartWeights) {
  ExpectCleanLoad<battle::WoodenChestConfig>();
  const auto& rows = battle::WoodenChestConfig::Instance().All();
  ASSERT_EQ(rows.size(), 6u);
  for (size_t i = 0; i < rows.size(); ++i) {
    // Ids must run from 1 to 6 in table order, so the row at index 0 has id 1.
    EXPECT_EQ(rows[i].IntID, static_cast<int>(i) + 1);
    // Each drop needs a positive weight to start with, so none is shut out of the first draw; the
    // amount a weight goes up by may be 0.
    EXPECT_GT(rows[i].OriginWeight, 0);
    EXPECT_GE(rows[i].UpWeight, 0);
  }
}

}  // namespace
