#if GAME_DEV_TOOLS  // the developer tools are left out of a player's build
#include "tools/log_email_sender.h"

#include <exception>
#include <filesystem>

#include "engine/console.h"
#include "tools/log_console.h"

namespace tools {

std::unique_ptr<engine::sdk::MailClient> LogEmailSender::_smtpClient;
bool LogEmailSender::_mailSent = false;

std::string LogEmailSender::Body(const std::string* mailLogFileName, const std::string& mailBox,
                                 const std::string& loginPage) {
  return "Attachment: " + (mailLogFileName ? *mailLogFileName : std::string()) + " Please login Mail to downland \n" +
         "[" + mailBox + "](" + loginPage + ")";
}

void LogEmailSender::SendEmail() {
  CancelSend();
  try {
    const LogSetting& setting = LogSetting::Instance();
    const std::vector<std::string> recipients = setting.MailToAccountList();
    if (recipients.empty()) {
      // The log lines name the first recipient; without one nothing is sent.
      engine::Console::Error("LogEmailSender: the settings list no recipient; the log mail is not sent");
      return;
    }
    const std::string sender = setting.MailSenderAccount();
    _smtpClient = std::make_unique<engine::sdk::MailClient>(setting.MailSMTPClient());
    _smtpClient->SetCredentials(sender, setting.MailSenderPassword());
    _smtpClient->EnableSsl = true;

    engine::sdk::MailClient::Message message;
    message.From = sender;
    message.To = recipients;
    message.Subject = Subject;
    const std::optional<std::string>& attachmentName = setting.MailLogFileName();
    message.Body = Body(attachmentName ? &*attachmentName : nullptr, setting.MailBoxAddress(), setting.MailLoginAddress());
    const std::string path = setting.FullExportFileSavePath();
    if (!path.empty() && std::filesystem::exists(path)) {
      engine::Console::Info("add attachment " + path);
      // Without a set name the file travels under its own.
      message.Attachments.push_back({path, attachmentName ? *attachmentName : std::filesystem::path(path).filename().string()});
    }
    _mailSent = false;
    _smtpClient->OnSendCompleted = [](const engine::sdk::MailClient::Completed& e) { SendComplet(e); };
    _smtpClient->SendAsync(std::move(message), UserToken);
    // The accounts are settings that stay out of the log: only how many receive the mail.
    engine::Console::Info("Log mail: sending to " + std::to_string(recipients.size()) +
                          (recipients.size() == 1 ? " recipient..." : " recipients..."));
  } catch (const std::exception& e) {
    engine::Console::Error(e.what());
  }
}

void LogEmailSender::CancelSend() {
  if (_smtpClient && !_mailSent) _smtpClient->SendAsyncCancel();
}

void LogEmailSender::SendComplet(const engine::sdk::MailClient::Completed& e) {
  if (e.Cancelled) engine::Console::Error("[" + e.UserToken + "] Send canceled.");
  if (!e.Error.empty()) {
    engine::Console::Error("[" + e.UserToken + "] " + e.Error);
  } else {
    engine::Console::Info("Log mail sent, userState:" + e.UserToken);
  }
  _mailSent = true;
}

}  // namespace tools

#endif  // GAME_DEV_TOOLS
