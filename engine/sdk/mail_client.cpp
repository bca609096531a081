#include "engine/sdk/mail_client.h"

#include <openssl/evp.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/engine.h"
#include "engine/sdk/data_folder.h"

namespace engine::sdk {
namespace {

std::string Base64(const std::string& bytes) {
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<size_t>(n));
  std::string wrapped;  // 76 characters a line
  for (size_t i = 0; i < out.size(); i += 76) wrapped += out.substr(i, 76) + "\r\n";
  return wrapped;
}

std::string Join(const std::vector<std::string>& list) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + list[i];
  return out;
}

}  // namespace

struct MailClient::Pending {
  Message message;
  std::string token;
  bool cancelled = false;
  bool done = false;
};

MailClient::MailClient(std::string host, int port) : _host(std::move(host)), _port(port) {}

MailClient::~MailClient() {
  if (_pending) _pending->done = true;  // a completion still queued finds the send over
}

void MailClient::SetCredentials(std::string account, std::string password) {
  _account = std::move(account);
  _password = std::move(password);
}

bool MailClient::IsPending() const { return _pending && !_pending->done; }

bool MailClient::SendAsync(Message message, std::string userToken) {
  if (IsPending()) return false;
  auto pending = std::make_shared<Pending>();
  pending->message = std::move(message);
  pending->token = std::move(userToken);
  _pending = pending;
  Engine* engine = Engine::Get();
  if (!engine) {
    Finish();
    return true;
  }
  std::weak_ptr<Pending> weak = pending;
  engine->Post([this, weak] {
    const std::shared_ptr<Pending> p = weak.lock();
    if (p && !p->done && p == _pending) Finish();
  });
  return true;
}

void MailClient::SendAsyncCancel() {
  if (!IsPending()) return;
  _pending->cancelled = true;
  Finish();
}

void MailClient::Finish() {
  const std::shared_ptr<Pending> p = _pending;
  p->done = true;
  Completed result;
  result.UserToken = p->token;
  result.Cancelled = p->cancelled;
  if (!p->cancelled) {
    if (_host.empty()) {
      result.Error = "no mail server is set";
    } else if (p->message.To.empty()) {
      result.Error = "the mail has no recipient";
    } else {
      static std::atomic<int> serial{0};
      const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::system_clock::now().time_since_epoch()).count();
      const std::string name = "mail_" + std::to_string(stamp) + "_" + std::to_string(++serial) + ".eml";
      std::ostringstream mail;
      const std::string boundary = "----=_Part_" + std::to_string(stamp);
      mail << "X-Mail-Server: " << _host << ":" << _port << (EnableSsl ? " (SSL)" : "") << "\r\n"
           << "From: " << p->message.From << "\r\nTo: " << Join(p->message.To) << "\r\nSubject: " << p->message.Subject
           << "\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"" << boundary << "\"\r\n\r\n"
           << "--" << boundary << "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n"
           << p->message.Body << "\r\n";
      for (const Attachment& a : p->message.Attachments) {
        std::ifstream in(a.Path, std::ios::binary);
        if (!in) {
          result.Error = "the attachment " + a.Path + " cannot be read";
          break;
        }
        std::stringstream bytes;
        bytes << in.rdbuf();
        mail << "--" << boundary << "\r\nContent-Type: application/octet-stream; name=\"" << a.Name
             << "\"\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"" << a.Name
             << "\"\r\n\r\n" << Base64(bytes.str());
      }
      mail << "--" << boundary << "--\r\n";
      if (result.Error.empty()) {
        if (DataFolder::WriteFile(name, mail.str())) {
          _lastMailPath = DataFolder::FilePath(name);
        } else {
          result.Error = "the mail could not be written to the data folder";
        }
      }
    }
  }
  if (OnSendCompleted) OnSendCompleted(result);
}

}  // namespace engine::sdk
