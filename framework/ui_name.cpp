/*
 * Converts layers and pages between enum values and their text through two constant tables indexed
 * by the enum's number. Template loading depends on this, since page names become asset paths and
 * layer names are parsed from JSON.
 */
#include "framework/ui_name.h"

#include <array>
#include <string>

namespace framework {
namespace {

// Order must match UIGroupName: BackGround is 2, so it sits at index 2.
constexpr std::array<std::string_view, 6> kGroupNames = {"Base", "Fixed", "BackGround", "PopPage", "Tip", "InfoTip"};

// Order must match UIName, for example HomeSettingPage at index 16. A new page needs its name at
// its own number and a larger array size.
constexpr std::array<std::string_view, 39> kPageNames = {
    "",  // 0: no page
    "HomePropertyPage",
    "HomeDailyChallengePage",
    "HomeEquipUpgradePage",
    "HomeEquipDegradePage",
    "HomeInfoNodeTip",
    "HomeEquipMergeSucceedPage",
    "HomePatrolPage",
    "HomePowerTipPage",
    "HomeGetRewardPage",
    "HomeUnlockTipPage",
    "HomeShopGoodsPage",
    "HomeOpenBagPage",
    "HomeNewHandPage",
    "HomeDailyTaskPage",
    "HomeLimitedGiftBagPage",
    "HomeSettingPage",
    "HomePlayerUpgradePage",
    "HomeLimitedEquipBagPage",
    "HomeCurrencyAnimPage",
    "HomeChapterCheckPage",
    "HomeDailySignPage",
    "HomeGrowUpPage",
    "HomeChapterUnlockTip",
    "HomeAddUpPayPage",
    "HomeCelebrationPage",
    "HomeSevenDayTaskPage",
    "HomeCelebrationFeedBackPage",
    "HomeCelebrationSupplyPage",
    "HomeMonthCardGotPage",
    "HomeUnlockHeroPage",
    "HomeEvaluatePage",
    "HomeBubblePopPage",
    "HomeHallUI",
    "HomeShopUI",
    "HomeDailyChallengeUI",
    "HomeCharacterUI",
    "HomeEquipUI",
    "HomeMainUI",
};

}  // namespace

std::string_view ToString(UIGroupName group) {
  // A negative value turns into a huge size_t, so the one upper bound check rejects it too.
  const auto i = static_cast<size_t>(group);
  return i < kGroupNames.size() ? kGroupNames[i] : std::string_view();
}

std::string_view ToString(UIName name) {
  const auto i = static_cast<size_t>(name);
  return i < kPageNames.size() ? kPageNames[i] : std::string_view();
}

std::optional<UIName> ParseUIName(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // Starts at 1 because entry 0 is the empty name of None, which is never a parse result.
  for (size_t i = 1; i < kPageNames.size(); ++i)
    if (kPageNames[i] == text) return static_cast<UIName>(i);
  return std::nullopt;
}

std::optional<UIGroupName> ParseUIGroupName(std::string_view text) {
  for (size_t i = 0; i < kGroupNames.size(); ++i)
    if (kGroupNames[i] == text) return static_cast<UIGroupName>(i);
  return std::nullopt;
}

std::string UINameText(UIName name) {
  const std::string_view text = ToString(name);
  // None gives "0" and an unlisted value such as 99 gives "99", so log messages still identify it.
  return text.empty() ? std::to_string(static_cast<int>(name)) : std::string(text);
}

}  // namespace framework
