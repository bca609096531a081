#pragma once
// The whole game with the home scene loaded (no first-visit opening), pages opened through the page
// manager, the analytics events and the addresses opened recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/console.h"
#include "framework/ui_manager.h"
#include "support/home_page_fixture.h"

namespace home_pages_test {

class HomePagesFixture : public test_support::HomePageFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the home as the installed game stands (its buildings and entry pop-ups as they are).
  void EnterHome();
  // Opens a page and returns it as T (null when it did not open).
  template <class T>
  T* Open(framework::UIName name, framework::UIParams params = {}) {
    framework::UIManager::Instance()->Show(name, std::move(params));
    StepFrames(1);
    return dynamic_cast<T*>(framework::UIManager::Instance()->GetOpened(name));
  }
  bool IsOpen(framework::UIName name) const { return framework::UIManager::Instance()->GetOpened(name) != nullptr; }
  // Addresses opened through the platform's open-address operation.
  std::vector<std::string> opened;
  // The text of the last toast.
  std::string ToastText() const;

 private:
  engine::Console::Sink previousConsole_;
};

}  // namespace home_pages_test
