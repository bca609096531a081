// The home's shared widgets: goods rows, radio buttons, tab bars, the shared look and the count
// formatter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/assitance_scroll_rect.h"
#include "home_ui/currency_text_helper.h"
#include "home_ui/goods_strip.h"
#include "home_ui/home_info_node_tip.h"
#include "home_ui/home_ui_anims.h"
#include "home_ui/mutex_button.h"
#include "home_ui/resource_provider.h"
#include "home_ui/tab_selected_button.h"
#include "support/home_page_fixture.h"

namespace {

using framework::RewardData;
using framework::UIName;
using home_ui::GoodsStrip;
using home_ui::MutexButton;
using home_ui::ResourceProvider;
using home_ui::TabSelectedButton;
using home_ui::TabSelectedButtonGroup;

// Adds a maker of goods rows to the home fixture. The widgets are built straight from their
// templates, without a page around them, but the tests enter the home first because the rows take
// icons and frames from its ResourceProvider and show their tip on a home page.
class HomeWidgets : public test_support::HomePageFixture {
 protected:
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure
  // the caller gets null.
  GoodsStrip* NewRow() {
    engine::GameObject* o = engine::Templates::Instantiate(std::string(GoodsStrip::kTemplate));
    EXPECT_NE(o, nullptr);
    return o ? o->GetComponent<GoodsStrip>() : nullptr;
  }
};

TEST(CurrencyText, ShortensLargeCountsWithOneDecimalAtMost) {
  // Counts below 10000 stay as they are, including 12.5 and -20. Above that the value is divided,
  // rounded to one decimal, and a trailing .0 is dropped: 19960 gives 19.96, rounds to 20.0 and
  // reads 20K, while 19940 gives 19.94 and reads 19.9K. The half goes up: 1250000 is 1.25 million
  // and reads 1.3M.
  const std::pair<double, const char*> cases[] = {{0, "0"},          {9999, "9999"},     {10000, "10K"},
                                                  {12000, "12K"},    {15500, "15.5K"},   {1234567, "1.2M"},
                                                  {2500000, "2.5M"}, {12.5, "12.5"},     {-20, "-20"},
                                                  {19960, "20K"},    {19940, "19.9K"},   {1250000, "1.3M"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(home_ui::CurrencyTextHelper::HandleCurrency(value), text) << value;
}

TEST_F(HomeWidgets, AGoodsRowShowsIconFrameAndShortCount) {
  EnterHome();
  GoodsStrip* row = NewRow();
  ASSERT_NE(row, nullptr);
  ResourceProvider* res = ResourceProvider::Instance();
  ASSERT_NE(res, nullptr);

  // The count passes through the same shortening as other currency text and gets an x in front:
  // 12000 becomes x12K.
  row->OnInit({1, 12000}, {});
  EXPECT_EQ(row->Data, (RewardData{1, 12000}));
  EXPECT_EQ(row->Number()->text(), "x12K");
  EXPECT_EQ(row->Frame()->sprite(), res->GetQualityFrame(1));
  EXPECT_EQ(row->Icon()->sprite(), res->GetIcon("goods_1"));
  EXPECT_FALSE(row->EquipTip()->gameObject()->activeSelf());

  // Equipment shows its quality badge and slot icon.
  row->OnInit({301, 1}, {});
  EXPECT_TRUE(row->EquipTip()->gameObject()->activeSelf());
  EXPECT_EQ(row->Number()->text(), "x1");
  EXPECT_NE(row->EquipType()->sprite(), nullptr);

  // The highlight: quality 3 with [true] on, quality 2 with [true] off, no args leaves it.
  row->OnInit({10, 1}, {true});
  EXPECT_TRUE(row->Effect()->activeSelf());
  // The order of these calls matters, as the row keeps the highlight that goods 10 switched on.
  // Empty arguments and a false one both leave it lit; only with true does the quality decide, and
  // quality 2 then turns it off.
  row->OnInit({2, 1}, {});
  EXPECT_TRUE(row->Effect()->activeSelf());
  row->OnInit({2, 1}, {false});
  EXPECT_TRUE(row->Effect()->activeSelf());
  row->OnInit({2, 1}, {true});
  EXPECT_FALSE(row->Effect()->activeSelf());

  // An unknown goods id keeps the last look instead of failing.
  row->OnInit({99999, 5}, {});
  EXPECT_EQ(row->Goods(), nullptr);
  EXPECT_EQ(row->Number()->text(), "x1");
}

TEST_F(HomeWidgets, AGoodsRowTapFloatsTheItemTipMirroredNearTheLeftEdge) {
  EnterHome();
  // The tip page is already open with the home and keeps its node hidden; a tap on a row shows and
  // places that node.
  auto* tip = Opened<home_ui::HomeInfoNodeTip>(UIName::HomeInfoNodeTip);
  ASSERT_NE(tip, nullptr);
  EXPECT_FALSE(tip->Node()->gameObject()->activeSelf());
  GoodsStrip* row = NewRow();
  row->OnInit({2, 5}, {});

  // Tries both sides of the limit and the limit itself: 150 is mirrored with a scale of -1, while
  // 200 and 600 keep 1, because the mirroring needs x below 200.
  for (float x : {150.0f, 200.0f, 600.0f}) {
    row->transform()->setPosition({x, 900});
    Click(row->IntroButton());
    StepFrames(1);  // the place holds through the layout pass
    ASSERT_TRUE(tip->Node()->gameObject()->activeSelf()) << x;
    EXPECT_EQ(tip->Node()->transform()->localScale.x, x < 200 ? -1.0f : 1.0f) << x;
    EXPECT_NEAR(tip->Node()->transform()->position().x, x, 1e-3f);
  }
  EXPECT_FALSE(tip->NameText()->text().empty());
  // A press elsewhere hides it; equipment rows never show it.
  engine::Input::InjectPointerDown(0, {1000, 100});
  StepFrames(1);
  engine::Input::InjectPointerUp(0, {1000, 100});
  StepFrames(1);
  EXPECT_FALSE(tip->Node()->gameObject()->activeSelf());
  // The tip is hidden at this point, so the check after the click shows that an equipment row does
  // not bring it up.
  row->OnInit({301, 1}, {});
  Click(row->IntroButton());
  EXPECT_FALSE(tip->Node()->gameObject()->activeSelf());
}

TEST_F(HomeWidgets, ASharedLookLookupOutsideItsListGivesNothing) {
  EnterHome();
  ResourceProvider* res = ResourceProvider::Instance();
  EXPECT_EQ(res->Context(), home);
  EXPECT_EQ(res->GetKeyIconByType(4), res->GetKeyIconByType(3));  // Fragment uses the Golden key
  EXPECT_NE(res->GetKeyIconByType(1), res->GetKeyIconByType(3));
  // Qualities run from 1 to 5. The two lookups after the loop take the values just outside, 0 and
  // 6, and must give null rather than a neighbouring frame.
  for (int q = 1; q <= 5; ++q) EXPECT_NE(res->GetQualityFrame(q), nullptr) << q;
  EXPECT_EQ(res->GetQualityFrame(0), nullptr);
  EXPECT_EQ(res->GetQualityFrame(6), nullptr);
  EXPECT_EQ(res->LoadEquipTypeIcon(8), nullptr);
  EXPECT_NE(res->GetIcon("equip_cap_1"), res->GetIcon("equip_cap_2"));  // each icon its own colour
}

// Three radio buttons and a plain sibling under one parent.
class MutexButtons : public HomeWidgets {
 protected:
  // The plain object sits between the second and third button, so resetting the siblings has to
  // cope with a child that has no MutexButton.
  void Build() {
    EnterHome();
    engine::GameObject* parent = engine::GameObject::Create("Tabs");
    for (int i = 0; i < 4; ++i) {
      if (i == 2) {
        engine::GameObject::Create("Plain", parent->transform());
        continue;
      }
      engine::GameObject* o = engine::Templates::Instantiate(std::string("ui/widgets/MutexButton"), parent->transform());
      ASSERT_NE(o, nullptr);
      auto* b = o->GetComponent<MutexButton>();
      // Numbers the buttons among themselves, not by child position: the last one is made at i = 3
      // but gets index 2.
      b->Index = static_cast<int>(buttons.size());
      b->OnSelect.Add([this, b] { selected.push_back(b->Index); });
      buttons.push_back(b);
    }
    // The default look is applied by the first frame, so the step after it is needed before a test
    // checks the looks.
    buttons[0]->SetDefault(true);
    StepFrames(1);
  }
  std::vector<MutexButton*> buttons;
  // The index of each OnSelect in the order raised; its size also shows when a call raised no
  // event.
  std::vector<int> selected;
};

TEST_F(MutexButtons, AClickSelectsOneAndResetsItsSiblings) {
  Build();
  EXPECT_TRUE(buttons[0]->IsSelectedLook());
  Click(buttons[1]->Button);
  EXPECT_EQ(selected, (std::vector<int>{1}));
  EXPECT_FALSE(buttons[0]->IsSelectedLook());
  EXPECT_TRUE(buttons[1]->IsSelectedLook());
  EXPECT_FALSE(buttons[2]->IsSelectedLook());
  // Clicking the selected one again raises OnSelect again and keeps it selected.
  Click(buttons[1]->Button);
  EXPECT_EQ(selected, (std::vector<int>{1, 1}));
  EXPECT_TRUE(buttons[1]->IsSelectedLook());

  // An invalid button keeps its look when a sibling is clicked.
  buttons[1]->IsInvalid = true;
  // Here two buttons look selected at once, since the invalid one is passed over by the reset. The
  // click still raises its event, which brings the recorded events to three: 1, 1, 2.
  Click(buttons[2]->Button);
  EXPECT_TRUE(buttons[1]->IsSelectedLook());
  EXPECT_TRUE(buttons[2]->IsSelectedLook());

  // SetState selects by index without events; a disabled button ignores clicks.
  buttons[1]->IsInvalid = false;
  // Called on one button, yet it resets the siblings too: button 2 loses its look. The event count
  // stays at three.
  buttons[0]->SetState(0);
  EXPECT_TRUE(buttons[0]->IsSelectedLook());
  EXPECT_FALSE(buttons[2]->IsSelectedLook());
  EXPECT_EQ(selected.size(), 3u);
  buttons[2]->setEnabled(false);
  Click(buttons[2]->Button);
  EXPECT_EQ(selected.size(), 3u);
  EXPECT_TRUE(buttons[0]->IsSelectedLook());
}

TEST_F(MutexButtons, ALookSetBeforeTheFirstFrameIsNotUndoneByTheDefault) {
  EnterHome();
  engine::GameObject* parent = engine::GameObject::Create("Tabs");
  auto* a = engine::Templates::Instantiate(std::string("ui/widgets/MutexButton"), parent->transform())->GetComponent<MutexButton>();
  auto* b = engine::Templates::Instantiate(std::string("ui/widgets/MutexButton"), parent->transform())->GetComponent<MutexButton>();
  a->SetDefault(true);
  // Both looks are set by hand before a frame has run, against the default given to the first
  // button. The frames that follow give the default its chance to apply, and it must then give
  // way.
  b->SetSelect();  // a page choosing its tab while it opens
  a->SetNormal();
  StepFrames(2);
  EXPECT_FALSE(a->IsSelectedLook());
  EXPECT_TRUE(b->IsSelectedLook());
}

TEST_F(HomeWidgets, ATabBarTurnsThePageAndTheOtherTabsOff) {
  EnterHome();
  engine::GameObject* bar = engine::GameObject::Create("Bar");
  auto* slider = bar->AddComponent<framework::ContentSlideRegulator>();
  auto* group = bar->AddComponent<TabSelectedButtonGroup>();
  // The group turns the pages through this slider, so it is connected before Init and before the
  // first click.
  group->SetSlideRegulator(slider);
  std::vector<TabSelectedButton*> tabs;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* o = engine::Templates::Instantiate(std::string("ui/widgets/TabSelectedButton"), bar->transform());
    tabs.push_back(o->GetComponent<TabSelectedButton>());
    // The order of adding gives the tabs their indexes, which are also the page numbers.
    group->AddToggle(tabs.back());
  }
  std::vector<std::pair<int, int>> changes;  // (index, slider page at that moment)
  // Reads the slider's page inside the event, so a pair of (2, 2) proves that the page had already
  // turned when the listeners were told.
  group->OnToggleChange.Add([&](int i) { changes.emplace_back(i, slider->CurrentPageIndex()); });
  int tabEvents = 0;
  for (auto* t : tabs) t->OnChange.Add([&](bool, TabSelectedButton*) { ++tabEvents; });
  const size_t soundsBefore = OneShots().size();

  // The first selection is silent: no tab event, no group event and no sound. The backgrounds also
  // jump to their final alpha at once, which is why they are compared without stepping time.
  group->Init(1);
  EXPECT_FALSE(tabs[0]->IsOn());
  EXPECT_TRUE(tabs[1]->IsOn());
  EXPECT_FALSE(tabs[2]->IsOn());
  EXPECT_TRUE(tabs[1]->Title()->gameObject()->activeSelf());
  EXPECT_FALSE(tabs[0]->Title()->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(tabs[1]->SelectedBG()->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(tabs[0]->SelectedBG()->alpha(), 0.0f);
  EXPECT_EQ(tabEvents, 0);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(OneShots().size(), soundsBefore);

  Click(tabs[2]->Button());
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{2, 2}}));
  EXPECT_TRUE(tabs[2]->IsOn());
  EXPECT_FALSE(tabs[1]->IsOn());
  EXPECT_EQ(tabEvents, 2);  // 2 on, 1 off
  // One click makes one sound, although two tabs change state.
  EXPECT_EQ(OneShots().size(), soundsBefore + 1);
  // After a click the backgrounds and the icon move over time, so they are checked once the change
  // has had 0.4 seconds to finish.
  StepSeconds(0.4f);
  EXPECT_NEAR(tabs[2]->SelectedBG()->alpha(), 1.0f, 1e-3f);
  EXPECT_NEAR(tabs[1]->SelectedBG()->alpha(), 0.0f, 1e-3f);
  EXPECT_NEAR(tabs[2]->RectIcon()->transform()->localScale.x, tabs[2]->_onIconScale, 1e-3f);

  // A tab that is on stays on when clicked again.
  Click(tabs[2]->Button());
  // Unlike a MutexButton, which raises OnSelect again, a tab that is already on raises no further
  // change.
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_TRUE(tabs[2]->IsOn());
}

TEST_F(HomeWidgets, TheHomeMusicStartsWithTheHeader) {
  EnterHome();
  bool played = false;
  // Searches the whole audio history, since entering the home may have played other clips after
  // the music began. One match is enough to keep the flag true.
  for (const engine::AudioEvent& e : engine::Audio::Get().history())
    played |= e.kind == engine::AudioEvent::Kind::MusicPlay && e.clip == "HomeBGM";
  EXPECT_TRUE(played);
}

TEST_F(HomeWidgets, ABobStoppedMidwayBobsOnFromWhereItStopped) {
  EnterHome();
  engine::GameObject* o = engine::GameObject::Create("Tip");
  o->transform()->localPosition = {0, 100};
  auto* bob = o->AddComponent<home_ui::TipAnim>();
  // A quarter of a second catches the bob on its way up: it started at 100 and must be strictly
  // between 105 and 125, neither at rest nor finished.
  StepSeconds(0.25f);
  const float midway = o->transform()->localPosition.y;
  EXPECT_GT(midway, 105);
  EXPECT_LT(midway, 125);
  bob->setEnabled(false);
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(o->transform()->localPosition.y, midway);
  // Switching it on again takes the stopped height as the new base, not the 100 it began from.
  bob->setEnabled(true);
  float top = midway;
  // The peak may fall between two checks, so the highest value of 40 frames is kept and compared
  // with a tolerance of 0.5. As midway is above 105, a bob that still used the old base would peak
  // at least 5 units too low.
  for (int i = 0; i < 40; ++i) {
    StepFrames(1);
    top = std::max(top, o->transform()->localPosition.y);
  }
  EXPECT_NEAR(top, midway + home_ui::TipAnim::kHeight, 0.5f);
}

TEST_F(HomeWidgets, HallAndDailyAnimationsMoveTheirIconsBetweenTwoHeights) {
  EnterHome();
  engine::GameObject* hall = engine::Templates::Instantiate(std::string("ui/widgets/MutexButton"));
  // The icon and title are created under these names, with the icon at its resting height, before
  // the animation component is added that moves them.
  engine::GameObject* icon = engine::GameObject::Create("_icon", hall->transform());
  icon->transform()->localPosition = {0, 10};
  engine::GameObject* title = engine::GameObject::Create("_title", hall->transform());
  auto* titleText = title->AddComponent<engine::ui::Text>();
  auto* anim = hall->AddComponent<home_ui::HallMutexAnim>();
  auto* button = hall->GetComponent<MutexButton>();
  // Lets the animation take the icon's resting height of 10. The selected height is derived from
  // it, 10 plus kLift, and comes to the 85 checked below.
  StepFrames(2);
  EXPECT_FLOAT_EQ(anim->SelectPosY(), 10 + home_ui::HallMutexAnim::kLift);
  button->SetSelect();
  StepSeconds(0.6f);
  EXPECT_NEAR(icon->transform()->localPosition.y, 85, 1e-3f);
  EXPECT_NEAR(titleText->alpha(), 1, 1e-3f);
  // The way back must end at the original 10 and not at a height shifted by the lift, with the
  // title faded out again.
  button->SetNormal();
  StepSeconds(0.6f);
  EXPECT_NEAR(icon->transform()->localPosition.y, 10, 1e-3f);
  EXPECT_NEAR(titleText->alpha(), 0, 1e-3f);

  engine::GameObject* daily = engine::GameObject::Create("Daily");
  engine::GameObject* lock = engine::GameObject::Create("Lock", daily->transform());
  auto* d = daily->AddComponent<home_ui::DailyMutexAnim>();
  // The lock is given by name, so the child called Lock has to exist before this call for SetState
  // to show and hide it.
  d->Deserialize(nlohmann::json{{"lockTip", "Lock"}});
  d->Select();
  StepSeconds(0.4f);
  // Unlike the hall animation, which adds a lift to the resting height, this one moves between two
  // heights held in its own fields.
  EXPECT_NEAR(daily->transform()->localPosition.y, d->_selectY, 1e-3f);
  d->Normal();
  StepSeconds(0.4f);
  EXPECT_NEAR(daily->transform()->localPosition.y, d->_normalY, 1e-3f);
  d->SetState(true);
  EXPECT_TRUE(lock->activeSelf());
  d->SetState(false);
  EXPECT_FALSE(lock->activeSelf());
}

}  // namespace
