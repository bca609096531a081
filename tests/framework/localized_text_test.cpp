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

class LocalizedTexts : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    RegisterFrameworkUIComponents();
    LocalizationManager::Instance().SetLanguage("en");
  }
  void TearDown() override {
    LocalizationManager::Instance().SetLanguage("en");
    EngineFixture::TearDown();
  }
  // A text with a LocalizedText, built inactive like a template and then enabled.
  std::pair<engine::ui::Text*, LocalizedText*> Make(const std::string& tag, const std::string& initial) {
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
  engine::Time::setTimeScale(0);  // a pause screen opening
  auto [text, localized] = Make("loading", "...");
  text->gameObject()->SetActive(true);
  EXPECT_EQ(text->text(), Text("loading"));
  engine::Time::setTimeScale(1);
}

TEST_F(LocalizedTexts, BlankTagKeepsTheTemplatesText) {
  auto [text, localized] = Make("  ", "Written in the template");
  text->gameObject()->SetActive(true);
  EXPECT_EQ(text->text(), "Written in the template");
}

TEST_F(LocalizedTexts, FollowsLanguageChangesWhileEnabledAndCatchesUpWhenShownAgain) {
  auto [shown, a] = Make("common_ok", "");
  auto [hidden, b] = Make("common_ok", "");
  shown->gameObject()->SetActive(true);
  hidden->gameObject()->SetActive(true);
  hidden->gameObject()->SetActive(false);
  EXPECT_EQ(shown->text(), "OK");

  LocalizationManager::Instance().SetLanguage("cn");
  EXPECT_EQ(shown->text(), "确定");
  EXPECT_EQ(hidden->text(), "OK");  // not following while hidden
  hidden->gameObject()->SetActive(true);
  EXPECT_EQ(hidden->text(), "确定");
}

TEST_F(LocalizedTexts, SmartTextFitsItsFontToTheRectangle) {
  EXPECT_EQ(SmartLocalizedText::FitSize(200, 40, 0.5f, 1.2f, 10, 10, 40), 33);
  EXPECT_EQ(SmartLocalizedText::FitSize(200, 40, 0.5f, 1.2f, 10, 10, 30), 30);
  EXPECT_EQ(SmartLocalizedText::FitSize(200, 40, 0.5f, 1.2f, 100, 10, 40), 10);
  EXPECT_EQ(SmartLocalizedText::FitSize(200, 40, 0.5f, 1.2f, 0, 10, 40), 33);  // empty: the height alone
  EXPECT_EQ(Utf16Length("确定ok"), 4u);
}

TEST_F(LocalizedTexts, ReplacersRunInOrder) {
  auto* o = engine::GameObject::Create("Label");
  engine::ui::RectTransform::Ensure(o);
  auto* text = o->AddComponent<engine::ui::Text>();
  LocalizationExtention::SetLocalizedTextByTag(o, "wave_x", {{"{0}", "#n"}, {"#n", "7"}});
  EXPECT_EQ(text->text(), "Wave 7");
  LocalizationExtention::SetLocalizedTextByTag(text, "no_such_tag");
  EXPECT_EQ(text->text(), "(unset tag)");
}

}  // namespace
