#include "battle_ui/screen_texts.h"

#include "engine/console.h"
#include "framework/localization_manager.h"

namespace battle_ui {

std::string Tr(std::string_view tag, const framework::FormatArgs& args) {
  return framework::LocalizationManager::Instance().GetTextByTag(tag, args);
}

void ShowToastTag(std::string_view tag) { engine::Console::Info("Toast: " + Tr(tag)); }

std::string CountText(int count) { return "x" + std::to_string(count); }

}  // namespace battle_ui
