#pragma once
// MailClient: the stand-in for a mail server's client. It takes a message and its attachments and,
// instead of reaching a server, writes the mail as a text file (.eml) in the data folder. Sending is
// asynchronous like a real client's: SendAsync returns at once, the mail is written at the start of
// the next frame on the main thread, and OnSendCompleted reports there: cancelled, the error text
// (empty on success) and the caller's token. SendAsyncCancel before that ends the send cancelled.
//
// The credentials are kept for the exchange with a server and never written anywhere.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::sdk {

class MailClient {
 public:
  struct Attachment {
    std::string Path;  // the file to attach
    std::string Name;  // the name it travels under
  };
  struct Message {
    std::string From;
    std::vector<std::string> To;
    std::string Subject;
    std::string Body;
    std::vector<Attachment> Attachments;
  };
  struct Completed {
    bool Cancelled = false;
    std::string Error;  // empty: sent
    std::string UserToken;
  };

  explicit MailClient(std::string host, int port = 25);
  ~MailClient();
  MailClient(const MailClient&) = delete;
  MailClient& operator=(const MailClient&) = delete;

  void SetCredentials(std::string account, std::string password);
  bool EnableSsl = false;
  std::function<void(const Completed&)> OnSendCompleted;

  // Starts the send; false (nothing starts) when a send of this client is still pending.
  bool SendAsync(Message message, std::string userToken);
  // Ends a pending send as cancelled (its completion still arrives); nothing when none is pending.
  void SendAsyncCancel();
  bool IsPending() const;

  const std::string& Host() const { return _host; }
  int Port() const { return _port; }
  // The file the last completed send wrote, or empty.
  const std::string& LastMailPath() const { return _lastMailPath; }

 private:
  struct Pending;
  void Finish();

  std::string _host;
  int _port;
  std::string _account;
  std::string _password;
  std::shared_ptr<Pending> _pending;
  std::string _lastMailPath;
};

}  // namespace engine::sdk
