// The rule tables as shipped: every row loads, every reference between tables resolves, chains and
// chapters have the shape the battle relies on, and every text tag they name exists in English.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/att_data.h"
#include "battle/att_duration_data.h"
#include "battle/auxiliary_combat_data.h"
#include "battle/chapter_data.h"
#include "battle/monster_data.h"
#include "battle/special_action_data.h"
#include "battle/weapon_data.h"
#include "framework/localization_manager.h"
#include "framework/log_capture.h"
#include "support/temp_asset_root.h"
#include "battle/table_checks.h"

namespace {

using namespace battle;
using table_checks::ExpectCleanLoad;
using table_checks::HasText;

TEST(RulesData, TablesLoadWithoutComplaints) {
  ExpectCleanLoad<AttDataConfig>();
  ExpectCleanLoad<AttDurationDataConfig>();
  ExpectCleanLoad<SpecialActionConfig>();
  ExpectCleanLoad<WeaponDataConfig>();
  ExpectCleanLoad<DailyChallengeChapterConfig>();
  ExpectCleanLoad<TrailPlayChapterConfig>();
  // Freed first so that Instance() loads the table again while the log capture is listening; a
  // copy loaded earlier would report nothing here.
  ChapterDataConfig::FreeInstance();
  LogCapture log;
  EXPECT_GE(ChapterDataConfig::Instance().All().size(), 3u);
  EXPECT_EQ(log.Errors(), 0);
}

TEST(RulesData, AllFiftyTwoAttributesWithTheirTexts) {
  const auto& rows = AttDataConfig::Instance().All();
  ASSERT_EQ(rows.size(), 52u);
  for (size_t i = 0; i < rows.size(); ++i) {
    const AttData& row = rows[i];
    // Ids run from 1 to 52 without gaps and in table order, so the row at index 0 has id 1.
    EXPECT_EQ(row.IntID, static_cast<int>(i) + 1);
    EXPECT_TRUE(HasText(row.NameTag)) << row.NameTag;
    EXPECT_TRUE(HasText(row.ExplainPlusTag)) << row.ExplainPlusTag;
    // The minus text is optional and checked only where a row declares one; the name and the plus
    // text are required.
    if (row.ContainMinusTag()) {
      EXPECT_TRUE(HasText(row.ExplainMinusTag)) << row.ExplainMinusTag;
    }
  }
  // The first battle (no chapter unlocked yet) offers the core attributes.
  EXPECT_GE(AttDataConfig::Instance().GetOpenedAttIds(0).size(), 12u);
}

TEST(RulesData, EverySpecialActionTypeTheRulesReadHasARow) {
  std::set<int> types;
  for (const SpecialActionData& row : SpecialActionConfig::Instance().All()) {
    // Weapon effects keep attribute ids and special action ids in one field, told apart by this
    // bound. An action row below it would escape the lookup in the weapon test.
    EXPECT_GE(row.IntID, SpecialActionData::MinId);
    types.insert(row.SpecialActionType);
    // A UseBuffId of 0 means the row uses no buff.
    if (row.UseBuffId != 0) {
      EXPECT_NE(AttDurationDataConfig::Instance().GetConfigByID(row.UseBuffId), nullptr);
    }
    // Index 0 is skipped. An index of 2 needs at least three parameters, and a negative one would
    // wrap to a huge size_t and fail the check.
    const size_t damageIndex = static_cast<size_t>(row.GetMinDamageIndex());
    if (damageIndex > 0) {
      EXPECT_GT(row.Parameters.size(), damageIndex) << row.IntID;
    }
  }
  // Kept by hand: a type newly read by the rules has to be added here to be covered. The check
  // goes one way, so a row whose type is not listed still passes.
  std::set<int> named = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 201, 202, 203, 204,
                         222, 223, 224, 225, 226, 227, 228, 229, 4001, 4002, 4003, 4004, 4005, 4006,
                         2052, 2053, 2054, 2055, 2056};
  // Adds 38 - 3 = 35 types; the three left out need no row.
  for (int t = 101; t <= 138; ++t) {
    if (t != 122 && t != 128 && t != 133) named.insert(t);
  }
  for (int type : named) EXPECT_TRUE(types.contains(type)) << "no row of type " << type;
  for (const AttDurationData& row : AttDurationDataConfig::Instance().All()) EXPECT_FALSE(row.EffectDatas.empty());
}

TEST(RulesData, WeaponsComeInConsecutiveQualityChains) {
  const auto& rows = WeaponDataConfig::Instance().All();
  EXPECT_GE(rows.size(), 24u);
  EXPECT_LE(rows.size(), 40u);
  const WeaponData* first = WeaponDataConfig::Instance().GetConfigByID(1);
  ASSERT_NE(first, nullptr);
  // The first weapon has to be at the bottom of its chain and open before any chapter is unlocked.
  EXPECT_EQ(first->Quality, 1);
  EXPECT_EQ(first->UnlockChapter, 0);
  std::set<WeaponAttackMode> modes;
  for (const WeaponData& row : rows) {
    modes.insert(row.AttackMode);
    EXPECT_GE(row.Quality, 1);
    EXPECT_LE(row.Quality, 4);
    // Looked up from each member of a chain, so all four qualities must be found whichever weapon
    // the search starts from. Below quality 4 a next step up must exist as well.
    EXPECT_EQ(WeaponDataConfig::Instance().GetAllQualitySameWeapon(row.IntID).size(), 4u) << row.IntID;
    if (row.Quality < 4) {
      EXPECT_NE(WeaponDataConfig::Instance().GetHighQualityWeapon(row), nullptr) << row.IntID;
    }
    EXPECT_TRUE(HasText(row.NameTag)) << row.NameTag;
    EXPECT_GT(row.AttackTime, 0);
    for (const framework::AttEffectData& effect : row.SpecialEffect) {
      // Ids below MinId are not looked up here; from MinId up they must name a special action row.
      if (effect.AttID >= SpecialActionData::MinId) {
        EXPECT_NE(SpecialActionConfig::Instance().GetConfigByID(effect.AttID), nullptr) << row.IntID;
      }
    }
    // A text of two characters or fewer counts as no text, so its tag is not checked.
    if (row.SpecialEffectText.size() > 2) {
      EXPECT_TRUE(HasText(row.SpecialEffectTag)) << row.SpecialEffectTag;
    }
  }
  // An exact count: dropping the last weapon of a mode, or adding a weapon with an eighth mode,
  // fails here.
  EXPECT_EQ(modes.size(), 7u);
}

// Both wave limits are inclusive. The function returns void because a failing ASSERT leaves it
// with a bare return, and that ends this helper only, not the calling test.
void ExpectPlayableWaves(const ChapterData& chapter, size_t minWaves, size_t maxWaves) {
  ASSERT_GE(chapter.Waves.size(), minWaves) << chapter.IntID;
  EXPECT_LE(chapter.Waves.size(), maxWaves) << chapter.IntID;
  for (const WaveData& wave : chapter.Waves) {
    EXPECT_GE(wave.Time, 20);
    EXPECT_LE(wave.Time, 90);
    // MonsterID is the sub id within a monster chapter, 1 to 10, not the row id of the monster
    // table.
    for (const auto& p : wave.Uniform) EXPECT_TRUE(p.MonsterID >= 1 && p.MonsterID <= 10 && p.SpawnDuration > 0);
    for (const auto& p : wave.Heap) EXPECT_TRUE(p.MonsterID >= 1 && p.MonsterID <= 10 && p.CD > 0);
  }
}

// Looks for sub id 10 in the heap pipelines only; a boss placed in a uniform pipeline would not
// count.
bool HasBoss(const WaveData& wave) {
  for (const auto& p : wave.Heap) {
    if (p.MonsterID == 10) return true;
  }
  return false;
}

TEST(RulesData, ChaptersEndWithABoss) {
  for (const ChapterData& chapter : ChapterDataConfig::Instance().All()) {
    ExpectPlayableWaves(chapter, 10, 20);
    EXPECT_TRUE(HasBoss(chapter.Waves.back())) << chapter.IntID;
    // With 10 waves this covers indices 0 to 8, so a boss may appear in no wave but the last.
    for (size_t w = 0; w + 1 < chapter.Waves.size(); ++w) EXPECT_FALSE(HasBoss(chapter.Waves[w]));
    EXPECT_GT(chapter.StartCrystal, 0);
  }
  // The challenge chapters the home enters (Coin 1, Equip 9, Paper 14, Core 19) and the trial's.
  for (int id : {1, 9, 14, 19}) {
    const ChapterData* chapter = DailyChallengeChapterConfig::Instance().GetConfigByID(id);
    ASSERT_NE(chapter, nullptr) << id;
    ExpectPlayableWaves(*chapter, 1, 1);
    // The helper accepts a wave without any pipeline, so the single wave is checked for monsters
    // separately.
    EXPECT_GT(chapter->Waves[0].GetTotalMonsterNum(), 0);
  }
  const ChapterData* trial = TrailPlayChapterConfig::Instance().GetConfigByID(1);
  ASSERT_NE(trial, nullptr);
  EXPECT_TRUE(HasBoss(trial->Waves.back()));
}

// Every pipeline names a monster row of the chapter's own monster chapter, and the boss each
// chapter ends with is a boss row.
void ExpectOwnFamily(const ChapterData& chapter) {
  const auto& monsters = MonsterDataConfig::Instance();
  // A failing ASSERT in here returns from the lambda alone, so the loops below go on and report
  // every bad id of the chapter.
  auto expectRow = [&](int subId) {
    // The pair is the key: monster chapter 2 with sub id 10 means that family's own boss row, not
    // the row whose IntID is 10.
    const MonsterData* row = monsters.GetChapterMonster(chapter.MonsterChapterID, subId);
    ASSERT_NE(row, nullptr) << "chapter " << chapter.IntID << " names monster " << subId;
    if (subId == 10) {
      EXPECT_TRUE(row->IsBoss()) << chapter.IntID;
    }
  };
  for (const WaveData& wave : chapter.Waves) {
    for (const auto& p : wave.Uniform) expectRow(p.MonsterID);
    for (const auto& p : wave.Heap) expectRow(p.MonsterID);
  }
}

TEST(RulesData, WavesNameMonstersOfTheirOwnFamily) {
  for (const ChapterData& chapter : ChapterDataConfig::Instance().All()) ExpectOwnFamily(chapter);
  // Covers all rows of the challenge table, not just the four chapters checked above.
  for (const ChapterData& chapter : DailyChallengeChapterConfig::Instance().All()) ExpectOwnFamily(chapter);
  for (const ChapterData& chapter : TrailPlayChapterConfig::Instance().All()) ExpectOwnFamily(chapter);
}

TEST(RulesData, EveryTrialHeroHasASetUpWithRealWeapons) {
  // The loop counter is cast to the character enum, so heroes are expected at the values 1 to 10.
  for (int hero = 1; hero <= 10; ++hero) {
    const auto* row = AuxiliaryCombatDataConfig::Instance().GetDataByCharacterName(
        static_cast<framework::CharacterName>(hero), AuxiliaryType::Trail);
    ASSERT_NE(row, nullptr) << hero;
    // Needed beside the loop, which would pass without a check on an empty list.
    EXPECT_FALSE(row->EquipWeapon.empty());
    for (int id : row->EquipWeapon) EXPECT_NE(WeaponDataConfig::Instance().GetConfigByID(id), nullptr) << id;
  }
}

TEST(ChapterData, TotalMonsterNumCountsEachPipelineOnce) {
  WaveData wave;
  EXPECT_EQ(wave.GetTotalMonsterNum(), 0);
  wave.Uniform = {{1, 2.0f, 3}, {2, 5.0f, 2}};
  wave.Heap = {{5.0f, 3, 10}};
  // Num is the last value of each pipeline: 3 + 2 + 10 = 15. Durations and monster ids play no
  // part.
  EXPECT_EQ(wave.GetTotalMonsterNum(), 15);
}

TEST(ChapterData, ASelectionPastTheLastChapterPlaysTheLastChapter) {
  const auto& table = ChapterDataConfig::Instance();
  LogCapture log;
  EXPECT_EQ(table.GetByPosition(0)->IntID, table.All().front().IntID);
  // size() is one past the last index and -3 lies before the first. Comparing addresses shows that
  // the table's own row comes back, and neither case may log an error.
  EXPECT_EQ(table.GetByPosition(static_cast<int>(table.All().size())), &table.All().back());
  EXPECT_EQ(table.GetByPosition(-3), &table.All().front());
  EXPECT_EQ(log.Errors(), 0);
}

// A wave row that asks for more monsters than a battle can hold is clamped as the table loads, and
// a table without rows or a chapter without waves is named in a warning.
TEST(ChapterData, HugeSpawnCountsAreClampedAndEmptyTablesAndChaptersAreNamed) {
  test_support::TempAssetRoot assets;
  assets.Write("config/ChapterDataConfig_B.json", R"([
    {"IntID": 1, "MonsterChapterID": 1, "StartCrystal": 0, "Waves": [
      {"Time": 30, "Uniform": [{"MonsterID": 1, "SpawnDuration": 3, "Num": 2000000000}],
                   "Heap": [{"CD": 5, "MonsterID": 2, "Num": -4}, {"CD": 5, "MonsterID": 2, "Num": 12}]}]},
    {"IntID": 2, "MonsterChapterID": 1, "StartCrystal": 0, "Waves": []}
  ])");
  assets.Write("config/DailyChallengeChapterConfig.json", "[]");
  // Freed after the files are written, so the next Instance() calls read them. The frees at the
  // end let later tests load the shipped rows again.
  ChapterDataConfig::FreeInstance();
  DailyChallengeChapterConfig::FreeInstance();
  {
    // Has to exist before the first Instance() call, since the messages come while the table
    // loads.
    LogCapture log;
    const auto& chapters = ChapterDataConfig::Instance().All();
    ASSERT_EQ(chapters.size(), 2u);
    const WaveData& wave = chapters[0].Waves.at(0);
    // Bad counts are corrected and their pipelines stay in place: two billion drops to the
    // maximum, -4 rises to 0, and 12 is within range and kept.
    EXPECT_EQ(wave.Uniform.at(0).Num, kMaxPipelineMonsters);
    EXPECT_EQ(wave.Heap.at(0).Num, 0);
    EXPECT_EQ(wave.Heap.at(1).Num, 12);
    // Messages number waves from 1, so index 0 is reported as wave 1.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ChapterDataConfig_B: chapter 1 wave 1 has a uniform Num of 2000000000"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ChapterDataConfig_B: chapter 1 wave 1 has a heap Num of -4"), 1);
    // The chapter without waves still counts among the two rows loaded; it draws a warning, not an
    // error.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "ChapterDataConfig_B: chapter 2 has no waves"), 1);
    EXPECT_TRUE(DailyChallengeChapterConfig::Instance().All().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "DailyChallengeChapterConfig has no chapter rows"), 1);
  }
  ChapterDataConfig::FreeInstance();
  DailyChallengeChapterConfig::FreeInstance();
}

}  // namespace
