/*
 * Checks that an effect built from three ints holds the right fields, survives copying and prints
 * as readable text.
 */
#include "framework/att_effect_data.h"

#include <gtest/gtest.h>

namespace {

using framework::AttEffectData;

TEST(AttEffectData, ConstructsFromAVectorAndCopies) {
  // The ints are taken as id, value and type in that order, so 1 selects Percentage.
  const AttEffectData fromVector(std::array<int, 3>{13, 5, 1});
  EXPECT_EQ(fromVector.AttID, 13);
  EXPECT_EQ(fromVector.Value, 5.0f);
  EXPECT_EQ(fromVector.Type, AttEffectData::ViewDataType::Percentage);
  const AttEffectData copy(fromVector);
  EXPECT_EQ(copy, fromVector);
}

TEST(AttEffectData, ToStringNamesTheType) {
  EXPECT_EQ(AttEffectData(5, 10).ToString(), "AttID:5 Value:10 Type:Fixed");
  EXPECT_EQ(AttEffectData(1003, -2.5f, AttEffectData::ViewDataType::Percentage).ToString(),
            "AttID:1003 Value:-2.5 Type:Percentage");
}

}  // namespace
