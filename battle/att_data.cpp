/*
 * Applies effect values to attributes and turns the results into the text shown to the player.
 * DoEffect changes the base of whatever attribute it is given, while GetExplain looks up the live
 * AttGroup, picks a description tag by sign, fills in a number and colours the result. The table
 * queries at the end decide which attributes a chapter has opened.
 */
#include "battle/att_data.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

#include "battle/att_group.h"
#include "battle/hp_regeneration_data.h"
#include "framework/composite_format.h"
#include "framework/localization_manager.h"
#include "framework/math_helpers.h"
#include "framework/text_str_helper.h"

namespace battle {

using framework::MathHelpers;

void AttData::DoEffect(framework::WrapperAdditionData<int>& attribute, float value) const {
  int change = 0;
  if (PlusType == AttPlusType::Add) {
    change = MathHelpers::TruncateToInt(value);
  } else {
    // The percentage is taken from the capped current value, but the change goes into the base. 10
    // % of 33 adds 3, and 10 % of 4 rounds to 0 and is raised to 1. On an attribute at -50 the
    // product is -5, so max turns it into +1.
    const float p = value * 0.01f;
    const int r = MathHelpers::RoundToInt(p * static_cast<float>(attribute.Value()));
    change = p > 0 ? std::max(r, 1) : std::min(r, -1);
  }
  // Summed in 64 bits and then clamped, since overflow of a signed int is undefined.
  const int64_t base = int64_t{attribute.Base()} + change;
  attribute.Base(static_cast<int>(
      std::clamp<int64_t>(base, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

std::string AttData::HPRegenerationIntervalText(int value) {
  if (value <= 0) return "0";
  const float cd = HPRegenerationDataConfig::Instance().GetDataByHPRegeneration(value).CD;
  return framework::FormatArg(cd).ToString();
}

std::string AttData::GetName() const { return framework::LocalizationManager::Instance().GetTextByTag(NameTag); }

const std::string& AttData::GetExplainTag(const framework::WrapperAdditionData<int>& attribute) const {
  if (attribute.Value() < 0 && ContainMinusTag()) return ExplainMinusTag;
  return ExplainPlusTag;
}

std::string AttData::GetExplainFormatValue(const framework::WrapperAdditionData<int>& attribute) const {
  const int value = attribute.Value();
  switch (IntID) {
    case 2:
      return HPRegenerationIntervalText(value);
    case 3: {
      const AttGroup* group = AttGroup::Instance();
      // Armour is read from the live group, not from the attribute passed in: 15 gives 15 / 30,
      // shown as 50.
      return std::to_string(group ? MathHelpers::RoundToInt(group->GetArmorReducePrec() * 100.0f) : 0);
    }
    case 8:
    case 10:
    case 13:
      return value <= 0 ? "0" : std::to_string(value);
    default:
      // The sign is left to the wording of the tag. Widening comes first because the absolute
      // value of the smallest int does not fit in an int.
      return std::to_string(std::abs(int64_t{value}));
  }
}

std::string AttData::GetExplain() const {
  const AttGroup* group = AttGroup::Instance();
  const framework::WrapperAdditionData<int>* attribute = group ? group->GetVariable(IntID) : nullptr;
  // Without a live scene, or for an id outside the group's range, the description is empty.
  if (!attribute) return {};
  const int value = attribute->Value();
  // No regeneration has no interval: it says so rather than "every 0 s".
  if (IntID == 2 && value <= 0) return framework::LocalizationManager::Instance().GetTextByTag("att_hpregeneration_none");
  const std::string text = framework::LocalizationManager::Instance().GetTextByTag(
      GetExplainTag(*attribute), {GetExplainFormatValue(*attribute)});
  if (value == 0) return text;
  return framework::TextStrHelper::IncludeColor(text, value > 0);
}

std::vector<int> AttDataConfig::GetOpenedAttIds(int unlockChapterNum) const {
  std::vector<int> ids;
  for (const AttData& row : All()) {
    if (row.OpenLevel <= unlockChapterNum) ids.push_back(row.IntID);
  }
  return ids;
}

bool AttDataConfig::IsOpened(int attID, int currentChapterNum) const {
  const AttData* row = GetConfigByID(attID);
  return row != nullptr && currentChapterNum >= row->OpenLevel;
}

}  // namespace battle
