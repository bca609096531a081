#pragma once
// A headless game in the home scene, for tests of home pages and widgets: the whole game installed
// with a fixed seed, the home loaded with a chosen number of buildings, and helpers to find open
// pages and press buttons.
//
//   class MyPageTest : public test_support::HomePageFixture {};
//   TEST_F(MyPageTest, Opens) {
//     EnterHome();
//     framework::UIManager::Instance()->Show(framework::UIName::HomeGetRewardPage, params);
//     auto* page = Opened<home_ui::HomeGetRewardPage>(framework::UIName::HomeGetRewardPage);
//   }
#include <optional>
#include <string>
#include <vector>

#include "framework/analytics_outlet.h"
#include "framework/ui_manager.h"
#include "framework/ui_name.h"
#include "support/engine_fixture.h"

namespace engine::ui {
class Button;
}
namespace home_ui {
class Home;
}

namespace test_support {

class HomePageFixture : public EngineFixture {
 public:
  // Marks today's entry pop-ups as shown (see EnterHome).
  static void SkipEntryPopUps();

 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the home scene and lets its first frames run (no first-visit opening by default, and no
  // entry pop-up: today's sign-in page counts as shown and the offer rotation stands on its empty
  // step, unless entryPopUps is set).
  void EnterHome(int buildings = 7, bool firstVisit = false, bool entryPopUps = false);

  // The open page of that name as T, or null.
  template <class T>
  T* Opened(framework::UIName name) const {
    framework::UIManager* pages = framework::UIManager::Instance();
    return pages ? dynamic_cast<T*>(pages->GetOpened(name)) : nullptr;
  }
  // Presses a button as a tap would (nothing for null).
  static void Click(engine::ui::Button* button);
  // The names of the sound clips played as one-shots since the test began.
  std::vector<std::string> OneShots() const;
  // From now until TearDown, the analytics events the game sends are recorded in events in place
  // of reaching the game's own outlet.
  void RecordAnalytics();
  // How many recorded analytics events have that name.
  int Count(const std::string& event) const;

  home_ui::Home* home = nullptr;
  std::vector<std::string> events;

 private:
  std::optional<framework::AnalyticsOutlet::Sink> previousSink_;
};

}  // namespace test_support
