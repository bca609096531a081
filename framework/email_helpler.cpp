/*
 * Builds a mailto link from GameConfig's support address, subject and body, and opens it after
 * reporting the click. The address is inserted as it stands; only subject and body are escaped.
 */
#include "framework/email_helpler.h"

#include <cctype>

#include "engine/sdk/device_services.h"
#include "framework/analytics_outlet.h"
#include "framework/game_config.h"

namespace framework {

std::string EmailHelpler::MyEscapeURL(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    // Unsigned, because isalnum is undefined for negative values other than EOF and c >> 4 must
    // stay within 0 to 15 to index kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += "%20";  // the escaper's "+", replaced as the mail clients need
    } else {
      out += '%';
      // The high four bits come first: a newline, 0x0A, becomes %0A.
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string EmailHelpler::FeedbackMailLink() {
  return std::string("mailto:") + GameConfig::SupportEmail + "?subject=" + MyEscapeURL(GameConfig::FeedbackSubject) +
         "&body=" + MyEscapeURL(GameConfig::FeedbackBody);
}

void EmailHelpler::SendFeedbackEmail() {
  AnalyticsOutlet::Send("Click_EmailFeedback");
  engine::sdk::UrlOpener::OpenURL(FeedbackMailLink());
}

}  // namespace framework
