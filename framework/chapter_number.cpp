/*
 * Turns a chapter number into its localized title, or empty text below 1.
 */
#include "framework/chapter_number.h"

#include "framework/localization_manager.h"

namespace framework {

std::string ChapterNumber::Title(int number) {
  if (!IsShown(number)) return "";
  return LocalizationManager::Instance().GetTextByTag("chapter_x", {number});
}

}  // namespace framework
