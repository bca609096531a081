/*
 * Supplies the localised texts of an upgrade option and draws random options from the table.
 */
#include "battle/upgrade_intensify_data.h"

#include "engine/random.h"
#include "framework/localization_manager.h"
#include "framework/text_str_helper.h"

namespace battle {

std::string UpgradeIntensifyData::GetName() const {
  return framework::LocalizationManager::Instance().GetTextByTag(NameTag);
}

std::string UpgradeIntensifyData::GetAttDes() const {
  return FormatAttDes(framework::LocalizationManager::Instance().GetTextByTag(AttDesTag));
}

std::string UpgradeIntensifyData::FormatAttDes(const std::string& text) {
  const size_t plus = text.find('+');
  if (plus == std::string::npos) return framework::TextStrHelper::IncludeColor(text, true);
  // The "+" goes with the second part: "Speed +5" becomes "Speed ", a line break and a coloured
  // "+5".
  return text.substr(0, plus) + "\n" + framework::TextStrHelper::IncludeColor(text.substr(plus), true);
}

std::vector<const UpgradeIntensifyData*> UpgradeIntensifyDataConfig::RandomGet(int count) const {
  std::vector<const UpgradeIntensifyData*> copy;
  copy.reserve(All().size());
  for (const UpgradeIntensifyData& row : All()) copy.push_back(&row);
  std::vector<const UpgradeIntensifyData*> result;
  // Each drawn row leaves the candidate list, so no row comes twice; a count of 0 or less gives an
  // empty list. The pointers refer to the table's own rows.
  while (count-- > 0 && !copy.empty()) {
    const size_t index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(copy.size())));
    result.push_back(copy[index]);
    copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return result;
}

}  // namespace battle
