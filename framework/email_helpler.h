#pragma once
// EmailHelpler: the feedback mail link of the settings page and the contact dialog: reports
// "Click_EmailFeedback", then opens "mailto:" + the support address with the game's subject and
// body (GameConfig), both URL-escaped with every "+" written as "%20". Nothing is reported back.
#include <string>
#include <string_view>

namespace framework {

class EmailHelpler {
 public:
  static void SendFeedbackEmail();
  // The mail link that SendFeedbackEmail opens.
  static std::string FeedbackMailLink();
  // Standard URL escaping: letters, digits and "-_.~" kept, a space as "+", every other byte as
  // %XX; then every "+" replaced by "%20".
  static std::string MyEscapeURL(std::string_view text);
};

}  // namespace framework
