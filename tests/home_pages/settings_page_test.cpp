// The settings page: its switches show and change the stored settings, the feedback and rating
// buttons hand over and close the page; the switch widget on its own.
#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio_manager.h"
#include "framework/audio_manager_model.h"
#include "framework/storage.h"
#include "home_pages/home_evaluate_page.h"
#include "home_pages/home_pages_bridge.h"
#include "home_pages/home_setting_page.h"
#include "home_pages/switch_button.h"
#include "home_ui/home_ui_nodes.h"
#include "home_pages_fixture.h"

namespace home_pages_test {
namespace {

using framework::Storage;
using framework::UIName;
using home_pages::HomeSettingPage;
using home_pages::SwitchButton;

class SettingsPage : public HomePagesFixture {
 protected:
  framework::AudioManagerModel& Audio() { return *framework::AudioManager::Instance()->Model; }
  static void Press(SwitchButton* s) { s->Button()->Press(); }
  static bool LooksOn(SwitchButton* s) {
    engine::GameObject* self = s->gameObject();
    // Both nodes must exist, as they are used unchecked. A switch showing both looks, or neither,
    // does not count as on.
    return home_ui::FindNode(self, "_select")->activeSelf() && !home_ui::FindNode(self, "_normal")->activeSelf();
  }
};

TEST_F(SettingsPage, TheSwitchesShowTheStoredSettingsAndChangeThem) {
  EnterHome();
  // Music starts off and vibration on, so a page that showed one fixed state for every switch
  // would fail.
  Audio().SetIsBgmOpen(false);
  home_pages::HomePagesBridge::Current().SetVibrationOpen(true);
  // Whatever the set-up above logged is dropped, because the counts below are exact.
  events.clear();
  HomeSettingPage* page = Open<HomeSettingPage>(UIName::HomeSettingPage);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->Music()->IsOn());
  EXPECT_FALSE(LooksOn(page->Music()));
  EXPECT_TRUE(page->Sound()->IsOn());
  EXPECT_TRUE(page->Shake()->IsOn());

  // Music on, stored, the music switch's event raised; off again sends "MusicOff" once.
  int switched = 0;
  Audio().OnBGMSwitch.Add([&](bool) { ++switched; });
  Press(page->Music());
  EXPECT_TRUE(Audio().IsBgmOpen());
  // The default passed is the opposite of the expected value, so a key that was never stored fails
  // the check. The other storage checks in this test do the same.
  EXPECT_TRUE(Storage::Instance().GetBool("BGMOpenKey", false));
  EXPECT_TRUE(LooksOn(page->Music()));
  EXPECT_EQ(switched, 1);
  Press(page->Music());
  EXPECT_FALSE(Audio().IsBgmOpen());
  EXPECT_FALSE(Storage::Instance().GetBool("BGMOpenKey", true));
  // Two presses were made and one event is counted, so switching the music on logs nothing under
  // this name.
  EXPECT_EQ(Count("MusicOff"), 1);
  EXPECT_EQ(switched, 2);

  Press(page->Sound());
  EXPECT_FALSE(Audio().IsSoundOpen());
  EXPECT_EQ(Count("SoundOff"), 1);
  Press(page->Shake());
  EXPECT_FALSE(home_pages::HomePagesBridge::Current().VibrationIsOpen());
  EXPECT_FALSE(Storage::Instance().GetBool("VibrationOpenKey", true));

  // Effects: on by default; off is stored, and no particle effect is drawn while it is off.
  EXPECT_TRUE(page->Effect()->IsOn());
  Press(page->Effect());
  EXPECT_FALSE(page->Effect()->IsOn());
  EXPECT_FALSE(engine::ParticleEmitter::EffectsShown());
  EXPECT_EQ(Storage::Instance().GetInt(engine::ParticleEmitter::kEffectsKey, 1), 0);

  // Reopened, the page shows what was stored.
  page->Close();
  // Music and sound began in different states, as did music and effects. All four now read off, so
  // each switch took its own stored value.
  page = Open<HomeSettingPage>(UIName::HomeSettingPage);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->Music()->IsOn());
  EXPECT_FALSE(page->Sound()->IsOn());
  EXPECT_FALSE(page->Shake()->IsOn());
  EXPECT_FALSE(page->Effect()->IsOn());
}

TEST_F(SettingsPage, FeedbackOpensTheMailAndRatingOpensTheRatingPageBothClosingTheSettings) {
  EnterHome();
  HomeSettingPage* page = Open<HomeSettingPage>(UIName::HomeSettingPage);
  ASSERT_NE(page, nullptr);
  // One press does four things: it logs the click, opens the mail address, shows the toast and
  // closes the page.
  page->FeedBackButton()->Press();
  StepFrames(1);
  EXPECT_FALSE(IsOpen(UIName::HomeSettingPage));
  EXPECT_EQ(Count("Click_EmailFeedback"), 1);
  ASSERT_EQ(opened.size(), 1u);
  // The subject and body must be percent-encoded to survive in the address: %20 is a space, %2C a
  // comma and %0A a line break.
  EXPECT_EQ(opened[0],
            "mailto:support@gravemaw.example.com?subject=Suggestion%20about%20Gravemaw"
            "&body=Hello%20Gravemaw%20Team%2C%20%0A");
  // A desktop may have no mail program: the page also says where to write.
  EXPECT_NE(ToastText().find("support@gravemaw.example.com"), std::string::npos) << ToastText();

  // The feedback press closed the page, so the old pointer is replaced by a newly opened page
  // before the second button is tried.
  page = Open<HomeSettingPage>(UIName::HomeSettingPage);
  ASSERT_NE(page, nullptr);
  page->EvaluateButton()->Press();
  StepFrames(1);
  EXPECT_FALSE(IsOpen(UIName::HomeSettingPage));
  EXPECT_TRUE(IsOpen(UIName::HomeEvaluatePage));
}

TEST_F(SettingsPage, TheLanguageButtonShowsThePanelAndTheLabelNamesTheCurrentLanguage) {
  EnterHome();
  HomeSettingPage* page = Open<HomeSettingPage>(UIName::HomeSettingPage);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->CurrentLanguageText()->text(), "English");
  // The language panel must start hidden, or the check after the press would prove nothing.
  EXPECT_FALSE(page->SecondPage()->activeSelf());
  page->LanguageButton()->Press();
  EXPECT_TRUE(page->SecondPage()->activeSelf());
}

TEST_F(SettingsPage, ASwitchWithoutItsLooksStillTogglesAndReportsEachNewState) {
  // The object has no _select or _normal child, so the switch has no looks to change and must
  // still keep its state.
  engine::GameObject* object = engine::GameObject::Create("Bare");
  object->AddComponent<engine::ui::Button>();
  auto* bare = object->AddComponent<SwitchButton>();
  std::vector<bool> states;
  // The callback is set before OnInit, so a report made by OnInit itself would be recorded as
  // well.
  bare->OnClick = [&](bool on) { states.push_back(on); };
  bare->OnInit(false);
  bare->Button()->Press();
  bare->Button()->Press();
  // From off, the first press reports true and the second false. Exactly two entries show that
  // OnInit reported nothing.
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
  EXPECT_FALSE(bare->IsOn());
}

}  // namespace
}  // namespace home_pages_test
