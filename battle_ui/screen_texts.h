#pragma once
// Texts of the battle screens: a tag's localized text, and the toast that shows one.
#include <string>
#include <string_view>

#include "framework/composite_format.h"

namespace battle_ui {

// LocalizationManager.GetTextByTag.
std::string Tr(std::string_view tag, const framework::FormatArgs& args = {});
// The toast (FloatingWindow.Show) with a tag's localized text.
void ShowToastTag(std::string_view tag);
// "x{0}"
std::string CountText(int count);

}  // namespace battle_ui
