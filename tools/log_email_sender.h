#pragma once
// LogEmailSender: the log mail. The log console's "Mail Export" exports the log to "log.txt" and
// sends it to the developers' mailbox; "Cancel Mail" cancels a send still pending. The server, the
// accounts and the mailbox are settings (LogSetting, from the developer settings); the mail goes
// through the platform's mail client (engine::sdk::MailClient).
#include <memory>
#include <string>

#include "engine/sdk/mail_client.h"

namespace tools {

class LogEmailSender {
 public:
  // Cancels a pending send, then starts a new one and returns at once.
  static void SendEmail();
  // Cancels a send that has not completed; nothing otherwise.
  static void CancelSend();
  // The completion handler.
  static void SendComplet(const engine::sdk::MailClient::Completed& e);

  static bool MailSent() { return _mailSent; }
  static engine::sdk::MailClient* Client() { return _smtpClient.get(); }
  // The body of a mail for the attachment name (none: nothing) and the link line.
  static std::string Body(const std::string* mailLogFileName, const std::string& mailBox, const std::string& loginPage);

  static constexpr const char* Subject = "Rkd Log Mail";
  static constexpr const char* UserToken = "Log message";

 private:
  static std::unique_ptr<engine::sdk::MailClient> _smtpClient;
  static bool _mailSent;
};

}  // namespace tools
