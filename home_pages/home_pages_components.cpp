/*
 * Fills the component registry with the pages, dialogs and rows that templates can name. One
 * function does it in a single pass: the framework's UI components, then this module's own, with
 * the shop's set added through its own function. Call it before loading a template that names one
 * of these components.
 */
#include "home_pages/home_pages_components.h"

#include "engine/templates.h"
#include "framework/ui_components.h"
#include "home_pages/chapter_scroll_rect.h"
#include "home_pages/daily_store_map_build.h"
#include "home_pages/home_chapter_check_page.h"
#include "home_pages/home_daily_challenge_page.h"
#include "home_pages/home_daily_task_page.h"
#include "home_pages/home_evaluate_page.h"
#include "home_pages/home_patrol_page.h"
#include "home_pages/home_power_tip_page.h"
#include "home_pages/home_setting_page.h"
#include "home_pages/language_page.h"
#include "home_pages/rating_star_dialog.h"
#include "home_pages/shop_components.h"
#include "home_pages/switch_button.h"

namespace home_pages {

// A new page or row component needs its own line here, besides its include above, before a
// template can use it.
void RegisterHomePagesComponents() {
  framework::RegisterFrameworkUIComponents();
  using engine::ComponentRegistry;
  // The string is the name templates use and the type argument is the class built for it. The two
  // are independent: renaming a class leaves templates working as long as its string stays the
  // same, while changing a string breaks the templates that still carry the old one.
  ComponentRegistry::Register<SwitchButton>("SwitchButton");
  ComponentRegistry::Register<HomeSettingPage>("HomeSettingPage");
  ComponentRegistry::Register<LanguagePage>("LanguagePage");
  ComponentRegistry::Register<LanguageStrip>("LanguageStrip");
  ComponentRegistry::Register<HomeEvaluatePage>("HomeEvaluatePage");
  ComponentRegistry::Register<StarStrip>("StarStrip");
  ComponentRegistry::Register<RatingClickableStar>("RatingClickableStar");
  ComponentRegistry::Register<RatingStarDialog>("RatingStarDialog");
  ComponentRegistry::Register<RatingSimpleDialog>("RatingSimpleDialog");
  ComponentRegistry::Register<ContactUsDialog>("ContactUsDialog");
  ComponentRegistry::Register<HomeDailyTaskPage>("HomeDailyTaskPage");
  ComponentRegistry::Register<DailyTaskStrip>("DailyTaskStrip");
  ComponentRegistry::Register<AchievementStrip>("AchievementStrip");
  ComponentRegistry::Register<ActivityRewardStrip>("ActivityRewardStrip");
  ComponentRegistry::Register<HomeChapterCheckPage>("HomeChapterCheckPage");
  ComponentRegistry::Register<ChapterScrollRect>("ChapterScrollRect");
  ComponentRegistry::Register<ChapterBoxStrip>("ChapterBoxStrip");
  ComponentRegistry::Register<ChapterStrip>("ChapterStrip");
  ComponentRegistry::Register<ChapterSelectBox>("ChapterSelectBox");
  ComponentRegistry::Register<HomeChapterUnlockTip>("HomeChapterUnlockTip");
  ComponentRegistry::Register<HomeChapterBoxPage>("HomeChapterBoxPage");
  ComponentRegistry::Register<HomePowerTipPage>("HomePowerTipPage");
  ComponentRegistry::Register<HomePatrolPage>("HomePatrolPage");
  ComponentRegistry::Register<HomeDailyChallengeUI>("HomeDailyChallengeUI");
  ComponentRegistry::Register<DailyChallengeStrip>("DailyChallengeStrip");
  ComponentRegistry::Register<HomeDailyChallengePage>("HomeDailyChallengePage");
  ComponentRegistry::Register<DailyChallengeLevelStrip>("DailyChallengeLevelStrip");
  // The shop's components are listed in their own function, so additions to the shop belong there
  // and not in this list.
  RegisterShopComponents();
  ComponentRegistry::Register<DailyStoreMapBuild>("DailyStoreMapBuild");
}

}  // namespace home_pages
