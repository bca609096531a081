// Texts that follow the current language.
#include <gtest/gtest.h>

#include <string>

#include "engine/object.h"
#include "engine/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/localization_manager.h"
#include "framework/localized_text.h"
#include "framework/ui_components.h"
#include "support/engine_fixture.h"

using namespace framework;

namespace {

// Starts each test from English and puts English back afterwards, because the language lives in
// the LocalizationManager singleton and two of the tests below end in "cn".
class LocalizedTexts : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The framework's component types are registered before a test runs; the picker test names
    // such types in its JSON template.
    RegisterFrameworkUIComponents();
    LocalizationManager::Instance().SetLanguage("en");
  }
  void TearDown() override {
    LocalizationManager::Instance().SetLanguage("en");
    EngineFixture::TearDown();
  }
  // A text with a LocalizedText, built inactive like a template and then enabled.
  std::pair<engine::ui::Text*, LocalizedText*> Make(const std::string& tag, const std::string& initial) {
    // The object is switched off before it gets components, so the tag and the initial text are
    // both in place by the time a test enables it. Enabling is left to the caller, since that is
    // the moment most of these tests examine.
    auto* o = engine::GameObject::Create("Label");
    o->SetActive(false);
    engine::ui::RectTransform::Ensure(o);
    auto* text = o->AddComponent<engine::ui::Text>();
    text->setText(initial);
    auto* localized = o->AddComponent<LocalizedText>();
    localized->SetTag(tag);
    return {text, localized};
  }
  static std::string Text(const char* tag) { return LocalizationManager::Instance().GetTextByTag(tag); }
};

TEST_F(LocalizedTexts, RefreshesAtOnceWhenEnabledEvenWhilePaused) {
  // With a time scale of 0, a refresh that waited for scaled time would not arrive. The text is
  // read straight after SetActive with no frame stepped, so the refresh has to happen inside the
  // enabling itself.
  engine::Time::setTimeScale(0);  // a pause screen opening
  auto [text, localized] = Make("loading", "...");
  text->gameObject()->SetActive(true);
  EXPECT_EQ(text->text(), Text("loading"));
  // The time scale is global. The check above is an EXPECT, which carries on after a failure, so
  // this line still puts the scale back.
  engine::Time::setTimeScale(1);
}

TEST_F(LocalizedTexts, BlankTagKeepsTheTemplatesText) {
  // The tag is two spaces rather than an empty string, so whitespace alone has to count as blank.
  auto [text, localized] = Make("  ", "Written in the template");
  text->gameObject()->SetActive(true);
  EXPECT_EQ(text->text(), "Written in the template");
}

TEST_F(LocalizedTexts, FollowsLanguageChangesWhileEnabledAndCatchesUpWhenShownAgain) {
  auto [shown, a] = Make("common_ok", "");
  auto [hidden, b] = Make("common_ok", "");
  shown->gameObject()->SetActive(true);
  hidden->gameObject()->SetActive(true);
  // Hidden only after it has been enabled once, so it holds "OK" from the first refresh and has
  // something stale to show after the switch to "cn".
  hidden->gameObject()->SetActive(false);
  EXPECT_EQ(shown->text(), "OK");

  LocalizationManager::Instance().SetLanguage("cn");
  EXPECT_EQ(shown->text(), "确定");
  EXPECT_EQ(hidden->text(), "OK");  // not following while hidden
  hidden->gameObject()->SetActive(true);
  EXPECT_EQ(hidden->text(), "确定");
}

TEST_F(LocalizedTexts, SmartTextFitsItsFontToTheRectangle) {
  // The expected sizes agree with the smaller of two limits, clamped to the last two arguments. By
  // height, 40 / 1.2 = 33.3, cut to 33; by width, 200 / (10 x 0.5) = 40. A maximum of 30 then caps
  // the 33, and a length of 100 leaves a width limit of 4, which the minimum raises to 10.
  EXPECT_EQ(SmartLocalizedText::FitSize(200, 40, 0.5f, 1.2f, 10, 10, 40), 33);
  EXPECT_EQ(SmartLocalizedText::FitSize(200, 40, 0.5f, 1.2f, 10, 10, 30), 30);
  EXPECT_EQ(SmartLocalizedText::FitSize(200, 40, 0.5f, 1.2f, 100, 10, 40), 10);
  EXPECT_EQ(SmartLocalizedText::FitSize(200, 40, 0.5f, 1.2f, 0, 10, 40), 33);  // empty: the height alone
  // Counts UTF-16 units, not bytes: each Chinese character is one unit but three bytes in UTF-8,
  // so the result is 2 + 2 = 4 and not 8.
  EXPECT_EQ(Utf16Length("确定ok"), 4u);
}

TEST_F(LocalizedTexts, ReplacersRunInOrder) {
  auto* o = engine::GameObject::Create("Label");
  engine::ui::RectTransform::Ensure(o);
  auto* text = o->AddComponent<engine::ui::Text>();
  // The second pair works on the output of the first: "{0}" becomes "#n", then "#n" becomes "7".
  // Run the other way round, "#n" would be left in the text.
  LocalizationExtention::SetLocalizedTextByTag(o, "wave_x", {{"{0}", "#n"}, {"#n", "7"}});
  EXPECT_EQ(text->text(), "Wave 7");
  // An unknown tag overwrites the earlier "Wave 7" with a placeholder, unlike the blank tag of a
  // LocalizedText, which leaves the text alone. This overload takes the text component instead of
  // its object.
  LocalizationExtention::SetLocalizedTextByTag(text, "no_such_tag");
  EXPECT_EQ(text->text(), "(unset tag)");
}

}  // namespace

#include <nlohmann/json.hpp>

#include "framework/localization_panel.h"

namespace {

TEST_F(LocalizedTexts, LanguagePickerSwitchesAndCloses) {
  auto* panelObject = engine::GameObject::Create("Languages");
  // The panel stays inactive until _group and _languageTemplate are assigned, because it needs
  // both to make its buttons once it is enabled.
  panelObject->SetActive(false);
  engine::ui::RectTransform::Ensure(panelObject);
  auto* group = panelObject->AddComponent<ToggleGroup>();
  auto* panel = panelObject->AddComponent<LocalizationPanel>();
  panel->_group = group;
  panel->_languageTemplate = ObjectTemplate::FromDocument(nlohmann::json::parse(R"({ "name": "Language",
    "components": [ { "type": "RectTransform", "sizeDelta": [400, 100] }, { "type": "Image" }, { "type": "Button" },
                    { "type": "ToggleButton" }, { "type": "LocalizationLanguageButton", "name": "Name" } ],
    "children": [ { "name": "Name", "components": [ { "type": "RectTransform" }, { "type": "Text" } ] } ] })"));
  panelObject->SetActive(true);

  // An ASSERT, since the next lines index both entries and would read past the end of a shorter
  // list.
  ASSERT_EQ(panel->Buttons().size(), 2u);
  LocalizationLanguageButton* english = panel->Buttons()[0].Get();
  LocalizationLanguageButton* chinese = panel->Buttons()[1].Get();
  EXPECT_EQ(english->_languageName->text(), "English");
  EXPECT_EQ(chinese->LanguageCode, "cn");
  // SetUp chose "en", so the English button starts in its selected colour and the Chinese one in
  // its unselected colour.
  EXPECT_EQ(english->_languageName->color(), english->_selectedColor);
  EXPECT_EQ(chinese->_languageName->color(), chinese->_unselectedColor);

  // One press has three effects, checked in turn: the model's language changes, the panel
  // deactivates its own object and the selected index moves from 0 to 1.
  chinese->Toggle->_button->Press();
  EXPECT_EQ(LocalizationManager::Instance().Model.CurrentLanguageCode, "cn");
  EXPECT_FALSE(panelObject->activeSelf());
  EXPECT_EQ(panel->SelectedIndex(), 1);

  panelObject->SetActive(true);  // opened again: the same buttons, recoloured
  EXPECT_EQ(panel->Buttons().size(), 2u);
  EXPECT_EQ(chinese->_languageName->color(), chinese->_selectedColor);
  EXPECT_EQ(english->_languageName->color(), english->_unselectedColor);
}

}  // namespace
