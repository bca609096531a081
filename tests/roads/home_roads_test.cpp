// A player at home, played through the screen on each device: the first home visit after the first
// battle (every home tutorial chain played by tapping where its hand points, then every page the
// home offers opened from its button and closed again), and a save with several chapters won
// (daily tasks, achievements, chapter select, and the patrol camp and the challenge gate reached on
// foot, each used once); the gear sort, the chapter tip and the attribute tip show what they say.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "engine/preference_store.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/app.h"
#include "framework/localization_manager.h"
#include "framework/persistence_data.h"
#include "framework/ui_base.h"
#include "framework/ui_manager.h"
#include "support/engine_fixture.h"
#include "support/home_walk.h"
#include "support/saved_game.h"
#include "support/screen_player.h"
#include "home/backpack_system.h"
#include "home/limited_gift_system.h"
#include "home/shop_system.h"
#include "home/task_system.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/player_controller.h"

namespace {

using test_support::ScreenDevice;
using test_support::ScreenPlayer;

constexpr const char* kGuideCopy = "*/_guideCopy";
constexpr const char* kGuideHand = "*/HomeNewPlayerGuideUI/_handTip";

// The page on top of the home (a pop-up first, then a full page), or null.
framework::UIBase<>* TopPage() {
  framework::UIManager* pages = framework::UIManager::Instance();
  if (!pages) return nullptr;
  for (framework::UIGroupName group : {framework::UIGroupName::PopPage, framework::UIGroupName::Fixed})
    if (framework::UIGroup* open = pages->GetUIGroup(group)) {
      const auto list = open->UIBases();
      for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it && !(*it)->IsClosed() && ScreenPlayer::Visible((*it)->gameObject())) return *it;
    }
  return nullptr;
}

// A page's title and its close button show whole, inside the safe area.
void ExpectHeadInsideTheSafeArea(ScreenPlayer& game, framework::UIBase<>* page) {
  if (!page) return;
  const engine::Rect safe = game.SafeArea();
  for (const char* path : {"*/Title", "*/_closeButton"})
    for (engine::GameObject* node : game.FindAll(path)) {
      if (!node->transform()->IsChildOf(page->transform()) || !ScreenPlayer::Visible(node)) continue;
      const engine::Rect r = game.ScreenRect(node);
      if (r.width >= game.ScreenSize().x && r.height >= game.ScreenSize().y) continue;  // the dim mask around it
      EXPECT_TRUE(safe.Contains(r.Min()) && safe.Contains(r.Max()))
          << ScreenPlayer::PathOf(node) << " is cut off: " << r.x << "," << r.y << " " << r.width << "x" << r.height
          << " outside the safe area " << safe.x << "," << safe.y << " " << safe.width << "x" << safe.height;
    }
}

// A player at the home screen.
class HomeHand {
 public:
  explicit HomeHand(ScreenPlayer& game) : _game(game) {}

  // The home tutorial shows a step: its hand points at its copy, and the tap goes there.
  bool AnswerGuide() {
    if (!_game.WaitUntil([&] { return _game.Sees(kGuideCopy) && _game.Reachable(_game.Find(kGuideCopy)); }, 2))
      return false;
    engine::GameObject* copy = _game.Find(kGuideCopy);
    const engine::Rect target = _game.ScreenRect(copy);
    if (engine::GameObject* hand = _game.Find(kGuideHand)) {
      const engine::Vec2 at = _game.ScreenRect(hand).Center();
      EXPECT_NEAR(at.x, target.Center().x, 2.0f) << "the hand points at the step's control";
      EXPECT_LT(std::abs(at.y - target.Center().y), 70.0f) << "the hand points at the step's control";
    }
    // A control with a picture (the diamond counter's gem, the Gear button's helmet) keeps it on its
    // bright copy, where the dimmed control shows it.
    if (engine::Transform* icon = copy->transform()->Find("Icon"))
      if (auto* picture = icon->gameObject()->GetComponent<engine::ui::Image>(); picture && picture->sprite()) {
        const engine::Rect at = _game.ScreenRect(icon->gameObject());
        EXPECT_TRUE(target.Contains(at.Center())) << "the copy's picture sits off its control";
        if (!picture->sprite()->desc().icon.empty()) ++guidePictures;
      }
    EXPECT_TRUE(_game.Tap(kGuideCopy));
    ++guideTaps;
    _game.Play(0.3f);
    return true;
  }

  // Closes the page on top through its own close button, as drawn.
  ::testing::AssertionResult CloseTopPage() {
    framework::UIBase<>* page = TopPage();
    if (!page) return ::testing::AssertionFailure() << "no page is open";
    const std::string name = page->gameObject()->name();
    _game.Play(0.8f);  // the page settles (its opening animation)
    ExpectHeadInsideTheSafeArea(_game, page);
    // The close button a player sees: an "X" or "Close" drawn on the page, else the page's own
    // close button (a dim mask that closes it when tapped beside the panel).
    engine::GameObject* closeNode = nullptr;
    for (const char* path : {"/_closeButton", "/CloseButton", "/_specialCloseButton"}) {
      for (engine::GameObject* node : _game.FindAll("*" + std::string(path)))
        if (node->transform()->IsChildOf(page->transform()) && ScreenPlayer::Visible(node) && _game.Reachable(node))
          closeNode = node;
      if (closeNode) break;
    }
    if (!closeNode && page->CloseButton()) closeNode = page->CloseButton()->gameObject();
    if (!closeNode) return ::testing::AssertionFailure() << name << " has no close button";
    _game.WaitUntil([&] { return _game.Reachable(closeNode); }, 3);
    auto tapped = _game.TapElement(closeNode, name + " close button (" + ScreenPlayer::PathOf(closeNode) + ")");
    if (!tapped) return tapped;
    _game.WaitUntil([&] { return TopPage() != page; }, 3);
    if (TopPage() == page) return ::testing::AssertionFailure() << name << " stayed open after its close button " << ScreenPlayer::PathOf(closeNode) << " closed=" << page->IsClosed() << " active=" << page->gameObject()->activeInHierarchy();
    return ::testing::AssertionSuccess();
  }

  // Closes whatever popped up on entry (sign-in, offers) until the home itself shows.
  void CloseEntryPopUps() {
    for (int i = 0; i < 10; ++i) {
      _game.Play(1.0f);
      if (_game.Sees(kGuideCopy)) return;
      framework::UIBase<>* page = TopPage();
      if (!page) return;
      ASSERT_TRUE(CloseTopPage());
    }
  }

  int guideTaps = 0;
  int guidePictures = 0;  // steps whose copy shows its control's picture

 private:
  ScreenPlayer& _game;
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool InChestRow(engine::GameObject* node) {
  engine::Transform* row = node->transform()->parent();
  return row && row->gameObject()->name().starts_with("Chest");
}

// In the shop, a free chest opened shows "Free in ..." until the next one, clear of its "Open".
void ExpectChestCountdownsClearOfOpen(ScreenPlayer& game, HomeHand& hand) {
  game.Play(0.8f);
  auto countdowns = [&] {
    std::vector<engine::GameObject*> shown;
    for (engine::GameObject* node : game.FindAll("*/_countDown"))
      if (InChestRow(node) && ScreenPlayer::Visible(node)) shown.push_back(node);
    return shown;
  };
  if (countdowns().empty()) {
    engine::GameObject* free = nullptr;
    for (engine::GameObject* node : game.FindAll("*/_adButton"))
      if (!free && InChestRow(node) && ScreenPlayer::Visible(node) && game.Reachable(node)) free = node;
    ASSERT_NE(free, nullptr) << "a free chest or its countdown shows";
    ASSERT_TRUE(game.TapElement(free, "the free chest"));
    game.Play(4.0f);  // the chest opens and shows what it held
    for (int i = 0; i < 3 && TopPage() && TopPage()->gameObject()->name() != "HomeShopUI"; ++i)
      ASSERT_TRUE(hand.CloseTopPage());
    game.Play(0.5f);
  }
  const auto shown = countdowns();
  ASSERT_FALSE(shown.empty()) << "the opened free chest counts down to the next";
  for (engine::GameObject* countdown : shown) {
    auto* label = countdown->GetComponent<engine::ui::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->plainText().starts_with("Free in ")) << label->plainText();
    engine::Transform* openNode = countdown->transform()->parent()->Find("OpenLabel");
    ASSERT_NE(openNode, nullptr);
    engine::GameObject* open = openNode->gameObject();
    EXPECT_FALSE(Overlap(game.ScreenRect(countdown), game.ScreenRect(open)))
        << ScreenPlayer::PathOf(countdown) << " overlaps its \"Open\"";
  }
}

// A save as the stores leave it: the first chapter won (or more), the home's guide done or not.
std::string MakeSave(const test_support::TempDir& data, int chaptersOpen, bool guideDone) {
  test_support::StoredInts values{{"PersistenceData_System.Int32_ChapterSystem_UnlockChapterNumber", chaptersOpen}};
  if (chaptersOpen > 1) {
    // A player level to go with it (the daily tasks open at level 2 with the second chapter), and
    // the home map's shop buildings that open with the chapters: the shop's bag, diamond and daily tabs.
    values.emplace_back("PersistenceData_System.Int32_PlayerSystem_PlayerLevel", chaptersOpen + 1);
    values.emplace_back("PersistenceData_System.Int32_ShopSystem_StoreUnlockProgress", 3);
  }
  if (guideDone) values = test_support::WithGuideChainsDone(std::move(values));
  return test_support::WriteSave(data, values) ? data.str() : "";
}

class PlayerRoadAtHome : public ::testing::TestWithParam<ScreenDevice> {
 protected:
  // The screen player's options for this device over a save in data (see MakeSave); an empty data
  // folder, and a failure, when the save cannot be written.
  ScreenPlayer::Options Saved(const test_support::TempDir& data, int chaptersOpen, bool guideDone) {
    ScreenPlayer::Options options;
    options.device = GetParam().profile;
    options.dataDir = MakeSave(data, chaptersOpen, guideDone);
    if (options.dataDir.empty()) ADD_FAILURE() << "the save could not be written";
    return options;
  }
};

TEST_P(PlayerRoadAtHome, TheFirstHomeVisitPlaysEveryGuideToItsEndAndEveryPageOpensAndCloses) {
  test_support::TempDir data;
  ScreenPlayer game(Saved(data, 1, false));
  HomeHand hand(game);
  ASSERT_TRUE(game.WaitForScene("Home", 60)) << game.SceneName();
  game.Play(1.0f);

  // Every guide that starts is played to its end by tapping where its hand points; whatever page
  // a guide leaves open or pops up on the way is closed as a player would.
  for (int round = 0; round < 40; ++round) {
    if (hand.AnswerGuide()) continue;
    if (TopPage()) {
      ASSERT_TRUE(hand.CloseTopPage());
      continue;
    }
    game.Play(1.0f);
    if (!game.Sees(kGuideCopy) && !TopPage()) break;
  }
  // The chest guide (six steps: the shop, a chest, its page, the gear page, a piece, Wear) at least.
  EXPECT_GE(hand.guideTaps, 6) << "the first visit's guides ran to their ends";
  EXPECT_GE(hand.guidePictures, 2) << "the spotlit diamond counter and Gear button show their pictures";
  EXPECT_FALSE(game.Sees("*/HomeNewPlayerGuideUI/_maskTransform")) << "no guide is left dimming the home";

  // Every page the home shows a button for opens from it and closes again.
  const std::vector<std::string> buttons = {
      "*/HomeMainUI/Safe/Bottom/_homeHeroButton", "*/HomeMainUI/Safe/Bottom/_equipButton",
      "*/HomeMainUI/Safe/Bottom/_storeButton",    "*/HomeMainUI/Safe/Bottom/_dailyTaskButton",
      "*/HomeMainUI/Safe/Offers/_newHandButton",  "*/HomeMainUI/Safe/Offers/_dailySignButton",
      "*/HomeMainUI/Safe/Offers/_growUpButton",   "*/HomeMainUI/Safe/Offers/_addUpButton",
      "*/HomeMainUI/Safe/Offers/_limitedBagButton", "*/HomeMainUI/Safe/Offers/_bubbleButton",
      "*/HomeHallUI/Safe/_powerButton",           "*/HomeHallUI/Safe/_coinButton",
      "*/HomeHallUI/Safe/_diamondButton",         "*/HomeHallUI/Safe/_settingButon",
      "*/HomeMainUI/Safe/Bottom/_palyGameButton"};
  int opened = 0;
  for (const std::string& button : buttons) {
    if (!game.Sees(button)) continue;  // a feature not open yet
    ASSERT_TRUE(game.WaitUntilTappable(button, 3)) << button << ": " << game.DescribeHit(game.ScreenRect(game.Find(button)).Center());
    ASSERT_TRUE(game.Tap(button)) << button;
    // The header's coin and diamond counters open the shop only once its first tab is unlocked.
    const bool header = button.find("_coinButton") != std::string::npos || button.find("_diamondButton") != std::string::npos;
    if (header && framework::App::Instance().GetSystem<home::ShopSystem>().StoreUnlockProgress->Value() < 1) {
      game.Play(0.5f);
      EXPECT_EQ(TopPage(), nullptr) << button << " opens nothing while the shop is locked";
      continue;
    }
    ASSERT_TRUE(game.WaitUntil([] { return TopPage() != nullptr; }, 3)) << button << " opens a page";
    const std::string page = TopPage()->gameObject()->name();
    ++opened;
    if (page == "HomeAddUpPayPage") {
      // Its Claim with nothing bought yet: the player is told so.
      game.Play(0.8f);
      ASSERT_TRUE(game.TapText("Claim"));
      EXPECT_TRUE(game.WaitForText("No rewards to claim", 1)) << "the Claim answers";
    }
    if (page == "HomeShopUI") ExpectChestCountdownsClearOfOpen(game, hand);
    if (page == "HomePowerTipPage") {
      // The diamond price of energy wears its diamond, beside the count and inside its button.
      game.Play(0.8f);
      engine::GameObject* button = game.Find("*/_diamondShopButtonCard/_diamondShopButton");
      engine::GameObject* icon = game.Find("*/_diamondShopButton/DiamondIcon");
      engine::GameObject* price = game.Find("*/_diamondShopButton/_diamondNeedDiamond");
      ASSERT_TRUE(button && icon && price) << "the diamond offer shows its icon and price";
      const engine::Rect b = game.ScreenRect(button), i = game.ScreenRect(icon);
      EXPECT_TRUE(b.Contains(i.Min()) && b.Contains(i.Max()));
      EXPECT_FALSE(Overlap(i, game.ScreenRect(price)));
      // Both offers show the energy they give as the header's energy picture.
      for (const char* card : {"*/_diamondShopButtonCard/Icon", "*/_adShopButtonCard/Icon"}) {
        engine::GameObject* node = game.Find(card);
        ASSERT_NE(node, nullptr) << card;
        auto* image = node->GetComponent<engine::ui::Image>();
        ASSERT_TRUE(image && image->sprite()) << card;
        EXPECT_EQ(image->sprite()->desc().icon, "Hud/energy") << card << " shows no energy";
      }
    }
    if (page == "HomeEquipUI") {
      // The bag says where gear comes from while it holds none, and nothing once it does.
      game.Play(0.8f);
      int rows = 0;
      if (engine::GameObject* bag = game.Find("*/HomeEquipUI/Safe/Panel/_equipNode/_stripContent/_equipContent/_content"))
        for (engine::Transform* row : bag->transform()->children()) rows += row->gameObject()->activeSelf() ? 1 : 0;
      const std::string note = game.TextOf("*/_stripContent/EmptyNote");
      if (rows == 0) EXPECT_TRUE(note.starts_with("Your gear appears here")) << "an empty bag says nothing";
      else EXPECT_TRUE(note.empty()) << "a bag with gear says it has none";
      // The Items tab lists what the player holds of the backpack's goods, each with its count.
      ASSERT_TRUE(game.TapText("Items"));
      game.Play(0.5f);
      int held = 0;
      for (const home::BackpackData& entry : framework::App::Instance().GetSystem<home::BackpackSystem>().AllBackpackDatas)
        held += entry.Number && entry.Number->Value() > 0 ? 1 : 0;
      int shown = 0;
      engine::GameObject* list = game.Find("*/_goodNode/_backpack");
      ASSERT_NE(list, nullptr) << "the Items tab shows no list";
      for (engine::Transform* row : list->transform()->children()) {
        if (!row->gameObject()->activeSelf()) continue;
        ++shown;
        engine::GameObject* number = home_ui::FindNode(row->gameObject(), "_number");
        auto* label = number ? number->GetComponent<engine::ui::Text>() : nullptr;
        EXPECT_TRUE(label && label->plainText().starts_with("X")) << row->gameObject()->name();
      }
      EXPECT_EQ(shown, held) << "one row for each goods held";
      const std::string itemsNote = game.TextOf("*/_goodNode/_backpackEmpty");
      if (held == 0) EXPECT_EQ(itemsNote, "Your items appear here");
      else EXPECT_TRUE(itemsNote.empty()) << "items held, and the note still says there are none";
    }
    if (page == "HomeLimitedGiftBagPage") {
      // The pack shows its hero's portrait, drawn from the game's icons, not a stand-in shape.
      for (const char* portrait : {"*/HomeLimitedGiftBagPage/Panel/_heroImage", "*/HomeLimitedGiftBagPage/Panel/_littleHero"}) {
        engine::GameObject* node = game.Find(portrait);
        ASSERT_NE(node, nullptr) << portrait;
        auto* image = node->GetComponent<engine::ui::Image>();
        ASSERT_TRUE(image && image->sprite()) << portrait;
        EXPECT_FALSE(image->sprite()->desc().icon.empty()) << portrait << " shows no picture of the hero";
      }
      // The hero pack's time left counts down while the player looks at it: the day clock goes by
      // the game's clock. The bag's clock has run since it was first offered, so it is set back to
      // a whole "02:00:00" here, and the next ticks of the clock count it down.
      framework::PersistenceData<int>* remain = framework::App::Instance().GetSystem<home::LimitedGiftSystem>().TempRemainTime;
      ASSERT_NE(remain, nullptr) << "the page shows no bag's clock";
      remain->Value(2 * 3600);  // the page follows the clock at once
      const std::string before = game.TextOf("*/HomeLimitedGiftBagPage/Panel/_time");
      EXPECT_TRUE(before.ends_with("02:00:00")) << before;
      game.Play(3.0f);
      EXPECT_NE(game.TextOf("*/HomeLimitedGiftBagPage/Panel/_time"), before) << "three seconds on, still " << before;
    }
    for (int i = 0; i < 4 && TopPage(); ++i) {
      auto closed = hand.CloseTopPage();
      EXPECT_TRUE(closed) << "from " << button;
      if (!closed) {
        game.Screenshot(page + "-stays");
        TopPage()->Close();  // on to the next button
        game.Play(1.0f);
      }
    }
    EXPECT_EQ(TopPage(), nullptr) << page << " closed back to the home";
  }
  EXPECT_GE(opened, 6);
  EXPECT_EQ(game.SceneName(), "Home");
}

TEST_P(PlayerRoadAtHome, ASaveWithChaptersWonUsesTheDailyTasksAchievementsAndChapterSelect) {
  test_support::TempDir data;
  ScreenPlayer game(Saved(data, 4, true));
  HomeHand hand(game);
  ASSERT_TRUE(game.WaitForScene("Home", 60)) << game.SceneName();
  hand.CloseEntryPopUps();
  if (HasFatalFailure()) return;

  // Daily tasks: the list of the day's tasks, then the achievements tab, then closed.
  const std::string tasks = "*/HomeMainUI/Safe/Bottom/_dailyTaskButton";
  ASSERT_TRUE(game.WaitUntilTappable(tasks, 5)) << game.DescribeHit(game.ScreenRect(game.Find(tasks)).Center());
  ASSERT_TRUE(game.Tap(tasks));
  ASSERT_TRUE(game.WaitForElement("*/HomeDailyTaskPage/_backGround/_dailyContent/TaskList", 3));
  EXPECT_TRUE(game.Sees("*/_dailyContent/TaskList/Viewport/Content/DailyTaskStrip0"));
  game.Play(0.8f);
  // The activity rewards along the bar show as chests.
  for (engine::GameObject* pack : game.FindAll("*/_dailyContent/ActivityBar/ActivityRewardStrip0/_gotButton/_lockPack")) {
    auto* image = pack->GetComponent<engine::ui::Image>();
    ASSERT_TRUE(image && image->sprite());
    EXPECT_TRUE(image->sprite()->desc().icon.starts_with("Chests/")) << "an activity reward is a blank box";
  }
  ASSERT_TRUE(game.Tap("*/HomeDailyTaskPage/_backGround/_achieveButton"));
  ASSERT_TRUE(game.WaitForElement("*/_achieveContent/AchievementList/Viewport/Content/AchievementStrip0", 3))
      << "the achievements tab shows its list";
  EXPECT_FALSE(game.Sees("*/_dailyContent/TaskList")) << "one tab's content at a time";
  // A goal of one thing reads as English does ("Defeat 1 bosses" does not).
  for (const std::string& line : game.VisibleTexts())
    EXPECT_FALSE(std::regex_search(line, std::regex(R"(\b1 [a-z]+s\b)"))) << "\"" << line << "\"";
  ASSERT_TRUE(game.Tap("*/HomeDailyTaskPage/_backGround/_dailyButton"));
  ASSERT_TRUE(game.WaitForElement("*/_dailyContent/TaskList", 3)) << "back on the daily tasks";
  ASSERT_TRUE(hand.CloseTopPage());

  // The shop's bag tab: the chapter gift bags on offer page sideways, and the one in view is bought.
  const std::string store = "*/HomeMainUI/Safe/Bottom/_storeButton";
  ASSERT_TRUE(game.WaitUntilTappable(store, 3)) << game.DescribeHit(game.ScreenRect(game.Find(store)).Center());
  ASSERT_TRUE(game.Tap(store));
  ASSERT_TRUE(game.WaitForElement("*/HomeShopUI/Safe/Tabs/_bagMutexButton", 3));
  game.Play(0.8f);
  ASSERT_TRUE(game.Tap("*/HomeShopUI/Safe/Tabs/_bagMutexButton"));
  const std::string pager = "*/_bagStore/Viewport/Content/ChapterGiftBagPanel";
  ASSERT_TRUE(game.WaitForElement(pager + "/View/_content/ChapterGiftBagStrip", 3)) << "the bag tab shows the gift bags";
  game.Play(0.3f);
  EXPECT_FALSE(game.Sees(pager + "/_previousButton")) << "the first bag has nothing before it";
  const engine::Rect view = game.ScreenRect(game.Find(pager + "/View"));
  const std::vector<engine::GameObject*> bags = game.FindAll(pager + "/View/_content/ChapterGiftBagStrip");
  ASSERT_GE(bags.size(), 2u) << "four chapters won: a bag for each chapter open";
  // The bags name their chapters as the chapter list does: the lead-in battle's, then Chapter 1's.
  auto titleOf = [&](engine::GameObject* bag) {
    engine::Transform* title = bag->transform()->Find("_title");
    auto* text = title ? title->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->plainText() : std::string();
  };
  EXPECT_EQ(titleOf(bags[0]), "First Steps Gift");
  EXPECT_EQ(titleOf(bags[1]), "Chapter 1 Gift");
  ASSERT_TRUE(game.Tap(pager + "/_nextBagButton"));
  game.Play(0.8f);
  EXPECT_NEAR(game.ScreenRect(bags[1]).Center().x, view.Center().x, 2.0f) << "the second bag slid into view";
  EXPECT_TRUE(game.Sees(pager + "/_previousButton"));
  engine::GameObject* buy = nullptr;
  for (engine::GameObject* node : game.FindAll(pager + "/View/_content/ChapterGiftBagStrip/_buyButton"))
    if (node->transform()->IsChildOf(bags[1]->transform())) buy = node;
  ASSERT_NE(buy, nullptr);
  ASSERT_TRUE(game.TapElement(buy, "the second bag's buy button"));
  ASSERT_TRUE(game.WaitForElement("*/HomeGetRewardPage", 3)) << "the bag's goods are shown and granted";
  ASSERT_TRUE(hand.CloseTopPage());
  EXPECT_EQ(game.FindAll(pager + "/View/_content/ChapterGiftBagStrip").size(), bags.size() - 1)
      << "the bought bag leaves the pager";
  ASSERT_TRUE(hand.CloseTopPage());

  // Chapter select: the won chapters and the next are open, each with its Play; the list closes.
  const std::string play = "*/HomeMainUI/Safe/Bottom/_palyGameButton";
  ASSERT_TRUE(game.WaitUntilTappable(play, 3)) << game.DescribeHit(game.ScreenRect(game.Find(play)).Center())
                                               << " " << game.Screenshot("battle-covered");
  ASSERT_TRUE(game.Tap(play));
  ASSERT_TRUE(game.WaitForElement("*/HomeChapterCheckPage/_backGround", 3));
  game.Play(1.5f);  // it scrolls to the player's chapter
  EXPECT_TRUE(game.SeesText("Play")) << "the player's chapter can be played";
  // The chapters are numbered from 1.
  std::vector<std::string> names;
  for (engine::GameObject* node : game.FindAll("*/_chapterName"))
    if (auto* label = node->GetComponent<engine::ui::Text>()) names.push_back(label->plainText());
  ASSERT_FALSE(names.empty());
  EXPECT_TRUE(names.front().starts_with("1.")) << "the list starts at Chapter 1: " << names.front();
  // A chapter still locked shows so: its picture dimmed whole under a padlock.
  int locks = 0;
  for (engine::GameObject* lock : game.FindAll("*/_map/_lock")) {
    if (!ScreenPlayer::Visible(lock)) continue;
    ++locks;
    const engine::Rect cover = game.ScreenRect(lock), map = game.ScreenRect(lock->transform()->parent()->gameObject());
    EXPECT_TRUE(cover.Contains(map.Min() + engine::Vec2{1, 1}) && cover.Contains(map.Max() - engine::Vec2{1, 1}))
        << "the lock dims only part of its chapter's picture";
    EXPECT_TRUE(lock->transform()->Find("Shackle") && lock->transform()->Find("Body")) << "no padlock on a locked chapter";
  }
  EXPECT_GT(locks, 0) << "the chapter after the player's shows locked";
  ASSERT_TRUE(hand.CloseTopPage());
  EXPECT_EQ(TopPage(), nullptr);
  EXPECT_EQ(game.SceneName(), "Home");

  // Chinese chosen in the settings: the main-line task's text beside the Battle button follows,
  // and so it does back in English.
  const std::string task = "*/_taskInfo";
  ASSERT_TRUE(game.Sees(task));
  const std::string english = game.TextOf(task);
  auto choose = [&](const char* row) {
    ASSERT_TRUE(game.WaitUntilTappable("*/HomeHallUI/Safe/_settingButon", 3));
    ASSERT_TRUE(game.Tap("*/HomeHallUI/Safe/_settingButon"));
    ASSERT_TRUE(game.WaitForElement("*/_languagebutton", 3));
    game.Play(0.8f);
    ASSERT_TRUE(game.Tap("*/_languagebutton"));
    ASSERT_TRUE(game.WaitUntilTappable(std::string("*/") + row, 3));
    ASSERT_TRUE(game.Tap(std::string("*/") + row));
    game.Play(0.3f);
    ASSERT_TRUE(game.Tap("*/_secondPage/Panel/_clsoeButton"));  // the language list's X
    game.Play(0.3f);
    for (int i = 0; i < 3 && TopPage(); ++i) ASSERT_TRUE(hand.CloseTopPage());
  };
  // The language is the process's: a failure on the way leaves the next device in English.
  struct BackToEnglish {
    ~BackToEnglish() { framework::LocalizationManager::Instance().SetLanguage("en"); }
  } backToEnglish;
  choose("LanguageStrip1");
  if (HasFatalFailure()) return;
  const std::string chinese = game.TextOf(task);
  EXPECT_NE(chinese, english);
  EXPECT_TRUE(std::any_of(chinese.begin(), chinese.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
      << "the task reads in Chinese: " << chinese;
  choose("LanguageStrip0");
  EXPECT_EQ(game.TextOf(task), english);
}

// How many visible texts on screen read exactly this.
int CountShown(ScreenPlayer& game, const std::string& text) {
  const std::vector<std::string> texts = game.VisibleTexts();
  return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

TEST_P(PlayerRoadAtHome, TheGearSortTheChapterTipAndTheAttributeTipShowWhatTheySay) {
  test_support::TempDir data;
  ScreenPlayer game(Saved(data, 1, true));
  HomeHand hand(game);
  ASSERT_TRUE(game.WaitForScene("Home", 60)) << game.SceneName();
  hand.CloseEntryPopUps();
  if (HasFatalFailure()) return;

  // The gear page's sort: the button names the current sort, and its list offers the other one.
  const std::string gear = "*/HomeMainUI/Safe/Bottom/_equipButton";
  ASSERT_TRUE(game.WaitUntilTappable(gear, 3)) << game.DescribeHit(game.ScreenRect(game.Find(gear)).Center());
  ASSERT_TRUE(game.Tap(gear));
  ASSERT_TRUE(game.WaitForElement("*/_equipNode/_sortButton", 3));
  game.Play(0.8f);
  for (const auto& [current, other] : {std::pair{"By quality", "By level"}, std::pair{"By level", "By quality"}}) {
    EXPECT_EQ(game.TextOf("*/_sortButton/_sortText"), current);
    ASSERT_TRUE(game.Tap("*/_sortButton"));
    EXPECT_EQ(CountShown(game, current), 1) << "the list does not repeat the button's " << current;
    EXPECT_EQ(CountShown(game, other), 1);
    ASSERT_TRUE(game.TapText(other));
    EXPECT_FALSE(game.Sees("*/_selectNode")) << "the list closes once a sort is chosen";
  }
  ASSERT_TRUE(hand.CloseTopPage());

  // The chapter list: each reward box shows its chest; the first chapter's tip lists the props and
  // weapons it brings as pictures, with no count under them.
  const std::string play = "*/HomeMainUI/Safe/Bottom/_palyGameButton";
  ASSERT_TRUE(game.WaitUntilTappable(play, 3));
  ASSERT_TRUE(game.Tap(play));
  ASSERT_TRUE(game.WaitForElement("*/HomeChapterCheckPage/_backGround", 3));
  game.Play(1.0f);
  engine::GameObject* box = game.Find("*/ChapterSelectBox0/_chapterBoxButton/_box");
  ASSERT_NE(box, nullptr);
  auto* boxImage = box->GetComponent<engine::ui::Image>();
  ASSERT_TRUE(boxImage && boxImage->sprite()) << "the reward box has a picture";
  EXPECT_EQ(boxImage->sprite()->desc().shape, engine::SpriteShape::Icon) << "the reward box shows a chest";
  ASSERT_TRUE(game.Tap("*/_tipButton"));
  ASSERT_TRUE(game.WaitForElement("*/HomeChapterUnlockTip/_backGround/_unlockContent", 3));
  game.Play(0.5f);
  const std::vector<engine::GameObject*> icons = game.FindAll("*/_unlockContent/UnlockGoodsStrip/_icon");
  EXPECT_GE(icons.size(), 2u) << "the tip shows the chapter's props and weapons";
  for (engine::GameObject* icon : icons) {
    auto* image = icon->GetComponent<engine::ui::Image>();
    EXPECT_TRUE(ScreenPlayer::Visible(icon) && image && image->sprite()) << ScreenPlayer::PathOf(icon);
  }
  EXPECT_EQ(CountShown(game, "x0"), 0) << "no item of the tip reads x0";
  ASSERT_TRUE(hand.CloseTopPage());
  ASSERT_TRUE(hand.CloseTopPage());

  // The hero's attribute list: a tapped attribute's explanation sits on an opaque bubble, on the
  // screen, on either half.
  ASSERT_TRUE(test_support::OpenHeroAttributes(game));
  for (const char* row : {"*/_allStrips/Att1", "*/_allStrips/Att2"}) {
    ASSERT_TRUE(game.Tap(row));
    engine::GameObject* bubble = game.Find("*/HomePropertyPage/Safe/Panel/_detailPanel/bgRect");
    ASSERT_NE(bubble, nullptr) << row << " opens its explanation";
    auto* backing = bubble->GetComponent<engine::ui::Image>();
    ASSERT_NE(backing, nullptr);
    EXPECT_GE(backing->color().a, 1.0f) << "the explanation's bubble hides what is under it";
    const engine::Rect r = game.ScreenRect(bubble);
    EXPECT_TRUE(r.x >= 0 && r.x + r.width <= game.ScreenSize().x) << row << ": the explanation leaves the screen at x "
                                                                  << r.x << " width " << r.width;
    ASSERT_TRUE(game.Tap("*/_detailPanel/btnClose"));
  }
}

TEST_P(PlayerRoadAtHome, ASaveWithChaptersWonWalksToThePatrolCampAndTheChallengeGateAndUsesBoth) {
  test_support::TempDir data;
  const ScreenPlayer::Options options = Saved(data, 4, true);
  ASSERT_FALSE(options.dataDir.empty());
  // Every building of the home map stands, as the main-line chain builds them.
  ASSERT_TRUE(test_support::WriteSave(data, {{"PersistenceData_System.Int32_MapSystem_BuildUnlockLabel", 7}}));
  ScreenPlayer game(options);
  HomeHand hand(game);
  ASSERT_TRUE(game.WaitForScene("Home", 60)) << game.SceneName();
  hand.CloseEntryPopUps();
  if (HasFatalFailure()) return;
  ASSERT_NE(test_support::HomeHero(), nullptr);

  // The patrol camp: the hero steps onto the road (it runs up the middle of the map between the two
  // rows of buildings) wherever the home put it, walks up it and into the zone before the camp,
  // stands there and the camp's page opens; its Collect hands out what the patrol brought in.
  const float startY = test_support::HomeHero()->transform()->position().y;
  ASSERT_TRUE(test_support::WalkHomeHero(game, {{0, startY}, {0, -6.4f}, {-4.5f, -6.4f}}));
  ASSERT_TRUE(game.WaitUntil([] { return TopPage() != nullptr; }, 5)) << "standing before the camp opens its page "
                                                                     << game.Screenshot("camp");
  EXPECT_EQ(TopPage()->gameObject()->name(), "HomePatrolPage");
  game.Play(0.8f);
  const std::string patrolTime = game.TextOf("*/HomePatrolPage/_backGround/_patrolTime");
  ASSERT_FALSE(patrolTime.empty()) << "the page shows how long the hero has patrolled";
  ASSERT_TRUE(game.TapText("Collect"));
  ASSERT_TRUE(game.WaitForElement("*/HomeGetRewardPage", 3)) << "the patrol's coins are shown and granted";
  ASSERT_TRUE(hand.CloseTopPage());
  EXPECT_NE(game.TextOf("*/HomePatrolPage/_backGround/_patrolTime"), patrolTime) << "the patrol starts again from nothing";
  ASSERT_TRUE(hand.CloseTopPage());
  EXPECT_EQ(TopPage(), nullptr);

  // The challenge gate: down the road (around the gate) and into its zone; its page lists the day's
  // challenges, one is entered and played.
  ASSERT_TRUE(test_support::WalkHomeHero(game, {{-1.5f, -6.4f}, {-1.5f, -11.4f}, {-4.5f, -11.4f}}));
  ASSERT_TRUE(game.WaitUntil([] { return TopPage() != nullptr; }, 5)) << "standing before the gate opens its page "
                                                                     << game.Screenshot("gate");
  EXPECT_EQ(TopPage()->gameObject()->name(), "HomeDailyChallengeUI");
  game.Play(0.8f);
  ASSERT_TRUE(game.TapText("Enter"));
  ASSERT_TRUE(game.WaitForElement("*/HomeDailyChallengePage/_backGround/_playButton", 3));
  game.Play(0.8f);
  // The challenge's card shows what it drops as a picture, not a bare coloured card.
  engine::GameObject* picture = game.Find("*/HomeDailyChallengePage/_backGround/_copiesSprite0/Picture");
  ASSERT_NE(picture, nullptr) << "the coin challenge's card has no picture";
  auto* look = picture->GetComponent<engine::ui::Image>();
  ASSERT_TRUE(look && look->sprite());
  EXPECT_EQ(look->sprite()->desc().icon, "goods_1") << "the coin challenge shows its coins";
  ASSERT_TRUE(game.Tap("*/HomeDailyChallengePage/_backGround/_playButton"));
  ASSERT_TRUE(game.WaitForScene("InGame", 30)) << "the challenge starts its battle " << game.Screenshot("no-challenge");
}

INSTANTIATE_TEST_SUITE_P(Devices, PlayerRoadAtHome, ::testing::ValuesIn(test_support::ScreenDevices()),
                         test_support::ScreenDeviceName);

// A local time of day on a fixed date, as the clock of a headless run is started for a test.
std::chrono::system_clock::time_point LocalTime(int hour, int minute, int second) {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 14;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// The seconds of the sign-in's "Unlocks in 00:01:05" countdown, or -1 when it shows none.
int UnlockSeconds(const std::string& text) {
  std::smatch m;
  static const std::regex clock("(\\d+):(\\d\\d):(\\d\\d)$");
  if (!std::regex_search(text, m, clock)) return -1;
  return std::stoi(m[1]) * 3600 + std::stoi(m[2]) * 60 + std::stoi(m[3]);
}

// A headless run keeps its own time of day, moving with the game: the sign-in pop-up counts down to
// midnight second by second, and when the game's midnight passes the daily tasks start over, once.
TEST(PlayerRoadOverMidnight, TheSignInCountsDownAndTheDailyTasksStartOverOnce) {
  test_support::TempDir data;
  ScreenPlayer::Options options;
  options.dataDir = MakeSave(data, 2, true);
  ASSERT_FALSE(options.dataDir.empty());
  options.startTime = LocalTime(23, 59, 0);
  ScreenPlayer game(options);
  ASSERT_TRUE(game.WaitForScene("Home", 60)) << game.SceneName();
  auto& tasks = framework::App::Instance().GetSystem<home::TaskSystem>();
  EXPECT_EQ(tasks.GetTaskProgressByTaskName(home::TaskName::DailyLoginTasks), 1) << "the day's login";

  const std::string unlock = "*/HomeNewHandPage/Panel/SignStrip1/_unlockTime";
  // The sign-in, from the HUD once the home's own tips are taken away.
  for (int tries = 0; tries < 6 && !game.WaitForElement(unlock, 1); ++tries) {
    if (game.SeesText("Got it")) ASSERT_TRUE(game.TapText("Got it"));
    else ASSERT_TRUE(game.Tap("*/HomeMainUI/Safe/Offers/_newHandButton"));
  }
  ASSERT_TRUE(game.Sees(unlock)) << game.Screenshot("no-sign-in");
  game.Play(1.5f);
  const int before = UnlockSeconds(game.TextOf(unlock));
  ASSERT_GT(before, 0) << game.TextOf(unlock);
  game.Play(3.0f);
  const int after = UnlockSeconds(game.TextOf(unlock));
  EXPECT_GE(before - after, 2) << "the countdown moves with game time: " << before << " then " << after;
  EXPECT_LE(before - after, 4);

  // Past the game's midnight: a new day, its tasks from nothing.
  ASSERT_TRUE(game.WaitUntil([&] { return tasks.GetTaskProgressByTaskName(home::TaskName::DailyLoginTasks) == 0; },
                             static_cast<float>(before + 5)))
      << "midnight passed without a new day";
  // Done again on the new day, the task stays done: the day changed once.
  tasks.SetDailyTaskLabel(home::TaskName::DailyLoginTasks);
  game.Play(30.0f);
  EXPECT_EQ(tasks.GetTaskProgressByTaskName(home::TaskName::DailyLoginTasks), 1);
}

}  // namespace
