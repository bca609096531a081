/*
 * Enters the component types of the offer pages in the engine's ComponentRegistry, each under its
 * own class name as a string. Pages, their row strips, the gift dialog and the OfferDialogs entry
 * are all registered in one call.
 */
#include "home_pages/offer_pages.h"

#include "engine/templates.h"
#include "home_pages/home_add_up_pay_page.h"
#include "home_pages/home_bubble_pop_page.h"
#include "home_pages/home_grow_up_page.h"
#include "home_pages/home_limited_gift_bag_page.h"
#include "home_pages/home_month_card_got_page.h"
#include "home_pages/home_new_hand_page.h"
#include "home_pages/new_hand_gift_dialog.h"

namespace home_pages {

void RegisterOfferPages() {
  using engine::ComponentRegistry;
  // The names are typed by hand and the compiler does not compare them with the class, so renaming
  // a class leaves its string as it was.
  ComponentRegistry::Register<HomeNewHandPage>("HomeNewHandPage");
  ComponentRegistry::Register<HomeDailySignPage>("HomeDailySignPage");
  ComponentRegistry::Register<SignStrip>("SignStrip");
  ComponentRegistry::Register<HomeBubblePopPage>("HomeBubblePopPage");
  ComponentRegistry::Register<HomeAddUpPayPage>("HomeAddUpPayPage");
  ComponentRegistry::Register<AddUpRewardStrip>("AddUpRewardStrip");
  ComponentRegistry::Register<HomeFirstPayPage>("HomeFirstPayPage");
  ComponentRegistry::Register<HomeGrowUpPage>("HomeGrowUpPage");
  ComponentRegistry::Register<GrowRewardStrip>("GrowRewardStrip");
  ComponentRegistry::Register<GrowFundRewardStrip>("GrowFundRewardStrip");
  ComponentRegistry::Register<MonthCardStrip>("MonthCardStrip");
  ComponentRegistry::Register<HomeMonthCardGotPage>("HomeMonthCardGotPage");
  ComponentRegistry::Register<HomeLimitedGiftBagPage>("HomeLimitedGiftBagPage");
  ComponentRegistry::Register<HomeLimitedEquipBagPage>("HomeLimitedEquipBagPage");
  ComponentRegistry::Register<NewHandGiftDialog>("NewHandGiftDialog");
  ComponentRegistry::Register<HomeChapterGiftBagUI>("HomeChapterGiftBagUI");
  // ResetChapterBag looks for this component on each row it makes from the template and skips a
  // row that lacks it.
  ComponentRegistry::Register<ChapterGiftBagStrip>("ChapterGiftBagStrip");
  ComponentRegistry::Register<OfferDialogs>("OfferDialogs");
}

}  // namespace home_pages
