// Level-up choices: four options of different, opened kinds at drawn qualities.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/in_game_intensify_model.h"
#include "console_capture.h"
#include "engine/random.h"
#include "rules_fixture.h"

namespace {

using battle::InGameIntensifyModel;
using battle::UpgradeIntensifyData;

// Kinds 1 to 6 of four qualities each; kind k changes attribute kAtt[k - 1]. Attribute 7
// (elemental damage) opens at chapter 1, the others at chapter 0.
constexpr int kAtt[] = {1, 3, 4, 10, 16, 7};

// Builds the rows kind by kind with rising quality, ids counting from 1 and the amount equal to
// the quality. Four qualities give 24 rows and two give 12, and the first rows always belong to
// kind 1, which the tests on short tables rely on.
std::vector<UpgradeIntensifyData> Rows(int qualities = 4) {
  std::vector<UpgradeIntensifyData> rows;
  int id = 1;
  for (int kind = 1; kind <= 6; ++kind) {
    for (int q = 1; q <= qualities; ++q) {
      UpgradeIntensifyData row;
      row.IntID = id++;
      row.Kind = kind;
      row.Quality = q;
      row.Att = framework::AttEffectData(kAtt[kind - 1], static_cast<float>(q));
      rows.push_back(row);
    }
  }
  return rows;
}

using LevelUpChoiceTest = battle_test::RulesTest;

TEST_F(LevelUpChoiceTest, FourDifferentKindsAndQualityOneAtLevelOne) {
  const std::vector<UpgradeIntensifyData> rows = Rows();
  InGameIntensifyModel model(rows, 6);
  for (int draw = 0; draw < 50; ++draw) {
    // The arguments begin with the level and end with the chapter. At chapter 5 all six kinds are
    // open, so four of six are drawn, and at level 1 each must have quality 1.
    const auto options = model.GetRandomFourIntensify_(1, 0, 5);
    ASSERT_EQ(options.size(), 4u);
    std::set<int> kinds;
    for (const UpgradeIntensifyData* option : options) {
      kinds.insert(option->Kind);
      EXPECT_EQ(option->Quality, 1);
    }
    EXPECT_EQ(kinds.size(), 4u);
  }
}

TEST_F(LevelUpChoiceTest, QualitiesFollowTheShopWeights) {
  const std::vector<UpgradeIntensifyData> rows = Rows();
  InGameIntensifyModel model(rows, 6);
  // Five counters let the quality, 1 to 4, serve as the index; slot 0 stays unused.
  std::vector<int> counts(5, 0);
  for (int draw = 0; draw < 1000; ++draw) {
    for (const UpgradeIntensifyData* option : model.GetRandomFourIntensify_(4, 0, 5)) ++counts[option->Quality];
  }
  EXPECT_EQ(counts[4], 0);  // level 4: 8000, 1800, 200, 0
  // 1000 draws of four options make 4000, and the weights add up to 10000, so the shares are 0.80
  // and 0.18. Quality 3 has a share of just 0.02, about 80 options, so it only has to turn up.
  EXPECT_NEAR(counts[1] / 4000.0, 0.80, 0.03);
  EXPECT_NEAR(counts[2] / 4000.0, 0.18, 0.03);
  EXPECT_GT(counts[3], 0);
}

TEST_F(LevelUpChoiceTest, AKindWhoseAttributeIsNotOpenIsNeverOffered) {
  const std::vector<UpgradeIntensifyData> rows = Rows();
  InGameIntensifyModel model(rows, 6);
  // The opened kinds are listed as 0-based indexes while Kind counts from 1: index 5, which joins
  // at chapter 1, is kind 6.
  EXPECT_EQ(model.GetOpenedKindList(0), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(model.GetOpenedKindList(1), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  for (int draw = 0; draw < 100; ++draw) {
    for (const UpgradeIntensifyData* option : model.GetRandomFourIntensify_(1, 0, 0)) EXPECT_NE(option->Kind, 6);
  }
}

TEST_F(LevelUpChoiceTest, TooFewKindsOrRowsGiveFewerOptionsNeverARead) {
  // Two rows per kind: a drawn quality 3 or 4 takes the kind's highest row.
  const std::vector<UpgradeIntensifyData> two = Rows(2);
  InGameIntensifyModel shallow(two, 6);
  for (int draw = 0; draw < 200; ++draw) {
    for (const UpgradeIntensifyData* option : shallow.GetRandomFourIntensify_(40, 0, 5)) {
      ASSERT_NE(option, nullptr);
      EXPECT_LE(option->Quality, 2);
    }
  }
  // Only one opened kind with rows: one option. None: no option.
  std::vector<UpgradeIntensifyData> few(two.begin(), two.begin() + 2);
  // The two rows are both of kind 1. The other five kinds are open but have no rows, so they must
  // be passed over and not drawn from.
  EXPECT_EQ(InGameIntensifyModel(few, 6).GetRandomFourIntensify_(1, 0, 5).size(), 1u);
  EXPECT_TRUE(InGameIntensifyModel({}, 6).GetRandomFourIntensify_(1, 0, 5).empty());
  // A row of a kind outside the table's kinds is reported and left out.
  std::vector<UpgradeIntensifyData> stray = two;
  // Kind 19 is one past the limit of 18. The changed row was kind 1 at quality 1, so that kind
  // keeps a single row, as the last check expects.
  stray[0].Kind = 19;
  // Has to exist before the model, whose constructor does the reporting; its destructor puts the
  // previous sink back.
  battle_test::ConsoleCapture console;
  InGameIntensifyModel model(stray, 18);
  EXPECT_EQ(console.Count("outside 1 to 18"), 1);
  // There is a list for each of the 18 kinds, although the rows fill only six of them.
  EXPECT_EQ(model.KindToDatas.size(), 18u);
  EXPECT_EQ(model.KindToDatas[0].size(), 1u);
}

TEST_F(LevelUpChoiceTest, TheEffectTextBreaksBeforeTheAmount) {
  EXPECT_EQ(UpgradeIntensifyData::FormatAttDes("Max HP +5"), "Max HP \n<color=#8DFF4C>+5</color>");
  // The break comes before the first plus sign only, so a second amount stays on the same coloured
  // line. The space in front of the sign remains at the end of the first line.
  EXPECT_EQ(UpgradeIntensifyData::FormatAttDes("Damage +5% +1"), "Damage \n<color=#8DFF4C>+5% +1</color>");
  EXPECT_EQ(UpgradeIntensifyData::FormatAttDes("Heals"), "<color=#8DFF4C>Heals</color>");
}

TEST(UpgradeIntensifyDataConfig, RandomGetDrawsDifferentRows) {
  engine::Random::InitState(5);
  const auto& table = battle::UpgradeIntensifyDataConfig::Instance();
  const auto rows = table.RandomGet(4);
  ASSERT_EQ(rows.size(), std::min<size_t>(4, table.All().size()));
  // The set holds row addresses, so a row drawn twice would make it smaller than the result.
  EXPECT_EQ(std::set<const UpgradeIntensifyData*>(rows.begin(), rows.end()).size(), rows.size());
  // Asking for more than the table has is capped at its size instead of repeating rows or failing.
  EXPECT_EQ(table.RandomGet(100000).size(), table.All().size());
}

}  // namespace
