/*
 * Turns tags into localized text and shows it as a toast; the toast's text is logged even when
 * there is no FloatingWindow to show it.
 */
#include "battle_ui/screen_texts.h"

#include "framework/floating_window.h"
#include "framework/ldebug.h"
#include "framework/localization_manager.h"

namespace battle_ui {

std::string Tr(std::string_view tag, const framework::FormatArgs& args) {
  return framework::LocalizationManager::Instance().GetTextByTag(tag, args);
}

void ShowToastTag(std::string_view tag) {
  const std::string text = Tr(tag);
  framework::LDebug::Log("Toast", text);
  if (framework::FloatingWindow* toast = framework::FloatingWindow::Instance()) toast->Show(text);
}

// A count of 3 reads "x3".
std::string CountText(int count) { return "x" + std::to_string(count); }

}  // namespace battle_ui
