#pragma once
// DevSettings: the developer tools' secrets and accounts: the terminal's access code and the log
// mail's server, accounts and mailbox. They come, in this order of precedence, from the environment
// (GAME_ followed by the key in capitals, for example GAME_TERMINAL_PASSWORD), from the settings
// file "devtools.json" in the data folder (a JSON object of texts), or from the defaults below. The
// values are never written to a log; a damaged settings file is reported by name and the defaults
// are used.
#include <string>
#include <string_view>
#include <vector>

namespace tools {

class DevSettings {
 public:
  static constexpr const char* kFileName = "devtools.json";

  static constexpr const char* kTerminalPassword = "terminal_password";    // cell digits 1-9
  static constexpr const char* kMailSMTPClient = "mail_smtp_client";       // host name
  static constexpr const char* kMailSenderAccount = "mail_sender_account";
  static constexpr const char* kMailSenderPassword = "mail_sender_password";
  static constexpr const char* kMailToAccountList = "mail_to_accounts";    // addresses joined by ","
  static constexpr const char* kMailBoxAddress = "mail_box_address";
  static constexpr const char* kMailLoginAddress = "mail_login_address";

  // The value of a key (unknown keys give the empty text).
  static std::string Get(std::string_view key);
  static std::string Default(std::string_view key);
  // The access code; the default when the setting is not a positive number of digits 1 to 9.
  static int TerminalPassword();
  // The recipients, in order.
  static std::vector<std::string> MailToAccountList();
  // Forgets the file read, so the next Get reads it again (tests).
  static void Reload();
};

}  // namespace tools
