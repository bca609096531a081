#pragma once
// The page layers and the home pages. A page's UIName member name is the asset key of its template
// (assets/ui/<name>.json) and the name of its page class.
#include <optional>
#include <string>
#include <string_view>

namespace framework {

// The page layers; the scene's layer list decides which exist and how they stack.
enum class UIGroupName {
  Base = 0,        // bottom layer
  Fixed = 1,       // fixed screens; the home hero's tap test requires it to be empty
  BackGround = 2,  // the default layer of a page
  PopPage = 3,     // pop-up pages; the hero's building zones and tap test require it to be empty
  Tip = 4,         // transient tips; never recorded as open
  InfoTip = 5,     // info tips
};

// The home pages. 25 to 28 have no page class and are never opened.
enum class UIName {
  None = 0,  // no page: what an unknown name parses to
  HomePropertyPage = 1,
  HomeDailyChallengePage = 2,
  HomeEquipUpgradePage = 3,
  HomeEquipDegradePage = 4,
  HomeInfoNodeTip = 5,
  HomeEquipMergeSucceedPage = 6,
  HomePatrolPage = 7,
  HomePowerTipPage = 8,
  HomeGetRewardPage = 9,
  HomeUnlockTipPage = 10,
  HomeShopGoodsPage = 11,
  HomeOpenBagPage = 12,
  HomeNewHandPage = 13,
  HomeDailyTaskPage = 14,
  HomeLimitedGiftBagPage = 15,
  HomeSettingPage = 16,
  HomePlayerUpgradePage = 17,
  HomeLimitedEquipBagPage = 18,
  HomeCurrencyAnimPage = 19,
  HomeChapterCheckPage = 20,
  HomeDailySignPage = 21,
  HomeGrowUpPage = 22,
  HomeChapterUnlockTip = 23,
  HomeAddUpPayPage = 24,
  HomeCelebrationPage = 25,
  HomeSevenDayTaskPage = 26,
  HomeCelebrationFeedBackPage = 27,
  HomeCelebrationSupplyPage = 28,
  HomeMonthCardGotPage = 29,
  HomeUnlockHeroPage = 30,
  HomeEvaluatePage = 31,
  HomeBubblePopPage = 32,
  HomeHallUI = 33,
  HomeShopUI = 34,
  HomeDailyChallengeUI = 35,
  HomeCharacterUI = 36,
  HomeEquipUI = 37,
  HomeMainUI = 38,
};

// Member names ("PopPage", "HomeMainUI"); a value without a member gives "" (callers show the number).
std::string_view ToString(UIGroupName group);
std::string_view ToString(UIName name);
// The member of that exact name; empty for any other text ("None" included).
std::optional<UIName> ParseUIName(std::string_view text);
std::optional<UIGroupName> ParseUIGroupName(std::string_view text);
// The member name, or the number when the value has none ("0").
std::string UINameText(UIName name);

}  // namespace framework
