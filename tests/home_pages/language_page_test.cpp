// The language panel inside the settings page: its rows name the offered languages, a touch
// switches the game's language at once (texts follow, the choice is stored, the settings label
// follows), and the close button hides the panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "framework/localization_config.h"
#include "framework/localization_event.h"
#include "framework/localization_manager.h"
#include "framework/storage.h"
#include "home_pages/home_setting_page.h"
#include "home_pages/language_page.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/mutex_button.h"
#include "home_pages_fixture.h"

namespace home_pages_test {
namespace {

using framework::LocalizationManager;
using framework::UIName;
using home_pages::HomeSettingPage;
using home_pages::LanguagePage;

class LanguagePanel : public HomePagesFixture {
 protected:
  LanguagePage* OpenPanel(HomeSettingPage*& page) {
    page = Open<HomeSettingPage>(UIName::HomeSettingPage);
    if (!page) return nullptr;
    page->LanguageButton()->Press();
    StepFrames(1);
    return page->SecondPage()->GetComponent<LanguagePage>();
  }
  static void Touch(home_pages::LanguageStrip* row) { row->Select()->Button->Press(); }
};

TEST_F(LanguagePanel, ATouchedRowSwitchesTheLanguageAndTheTextsFollowAtOnce) {
  EnterHome();
  HomeSettingPage* page = nullptr;
  LanguagePage* panel = OpenPanel(page);
  ASSERT_NE(panel, nullptr);
  const auto& languages = framework::LocalizationConfig::Instance().LanguageList;
  ASSERT_GE(languages.size(), 2u);
  ASSERT_GT(panel->LanguageStrips().size(), languages.size());
  for (size_t i = 0; i < languages.size(); ++i)
    EXPECT_EQ(panel->LanguageStrips()[i]->LanguageText()->text(), languages[i].LanguageName);
  // A spare row is not shown (no empty "-" entry) and chooses nothing.
  home_pages::LanguageStrip* spare = panel->LanguageStrips()[languages.size()].Get();
  EXPECT_FALSE(spare->gameObject()->activeInHierarchy());

  // The settings title is a localized text: it follows the switch while the page stays open.
  engine::ui::Text* title = home_ui::FindNode(page->gameObject(), "Title")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(title->text(), "Settings");
  int changes = 0;
  auto token = framework::LocalizationEvent::OnLanguageChangedEvent.Add([&](const std::string&) { ++changes; });
  Touch(panel->LanguageStrips()[1].Get());
  StepFrames(1);
  EXPECT_EQ(LocalizationManager::Instance().Model.CurrentLanguageCode, languages[1].LangaugeCode);
  EXPECT_EQ(framework::Storage::Instance().GetString("CurrentLangSaveKey"), languages[1].LangaugeCode);
  EXPECT_EQ(page->CurrentLanguageText()->text(), languages[1].LanguageName);
  EXPECT_EQ(title->text(), LocalizationManager::Instance().GetTextByTag("setting_title"));
  EXPECT_NE(title->text(), "Settings");
  EXPECT_TRUE(page->SecondPage()->activeSelf());  // the panel stays open
  EXPECT_TRUE(panel->LanguageStrips()[1]->Select()->IsSelectedLook());
  EXPECT_FALSE(panel->LanguageStrips()[0]->Select()->IsSelectedLook());

  // The current language again loads again and raises the event again.
  Touch(panel->LanguageStrips()[1].Get());
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(spare->gameObject()->activeInHierarchy());
  EXPECT_EQ(LocalizationManager::Instance().Model.CurrentLanguageCode, languages[1].LangaugeCode);

  Touch(panel->LanguageStrips()[0].Get());
  EXPECT_EQ(title->text(), "Settings");
  framework::LocalizationEvent::OnLanguageChangedEvent.Remove(token);

  panel->CloseButton()->Press();
  EXPECT_FALSE(page->SecondPage()->activeSelf());
}

}  // namespace
}  // namespace home_pages_test
