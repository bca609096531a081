#include "services/runa_network_manager.h"

#include <algorithm>
#include <memory>

#include "engine/console.h"
#include "engine/net/http_client.h"
#include "framework/ldebug.h"
#include "framework/storage.h"
#include "services/aes.h"
#include "services/configs.h"
#include "services/network_setting.h"

namespace services {
namespace {

struct PendingReply {
  bool done = false;
  engine::net::HttpResponse response;
};

// Sends the request; the routine waits on the returned state.
std::shared_ptr<PendingReply> Send(engine::net::HttpRequest request) {
  auto pending = std::make_shared<PendingReply>();
  engine::net::HttpClient::Get().Send(std::move(request), [pending](const engine::net::HttpResponse& r) {
    pending->response = r;
    pending->done = true;
  });
  return pending;
}

// The wait holds a plain pointer (the routine's frame keeps the reply alive): GCC 12 may destroy a
// temporary inside a co_await expression twice, which must not release a shared owner.
engine::WaitAwaiter WaitFor(const PendingReply* pending) {
  return engine::WaitUntil([pending] { return pending->done; });
}

int TimeoutMs() { return std::max(1, NetworkSetting::Instance().NetConnectTimeout) * 1000; }

bool IsTransportError(const engine::net::HttpResponse& r) { return r.result != engine::net::HttpResult::Success; }

}  // namespace

std::string RunaNetworkManager::DescribeReply(std::string_view body, bool showPrefix) {
  constexpr size_t kPrefix = 64;
  std::string text = std::to_string(body.size()) + " bytes";
  if (!showPrefix || body.empty()) return text;
  text += ": ";
  for (size_t i = 0; i < body.size() && i < kPrefix; ++i) {
    const auto c = static_cast<unsigned char>(body[i]);
    text += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
  }
  if (body.size() > kPrefix) text += "...";
  return text;
}

std::string RunaNetworkManager::BuildAddress(const std::string& url, bool isRealUrl) {
  std::string address = isRealUrl ? url : Configs::apiHost() + url;
  address += address.find('?') != std::string::npos ? "&gameId=" : "?gameId=";
  address += std::to_string(Configs::gameId);
  return address;
}

void RunaNetworkManager::HandleAwake() {
  // Requests outlive the scene that sent them.
  if (!gameObject()->IsPersistent() && !gameObject()->transform()->parent()) gameObject()->DontDestroyOnLoad();
}

void RunaNetworkManager::Start() { user_token = framework::Storage::Instance().GetString(TokenKey, ""); }

bool RunaNetworkManager::isLogin() {
  if (!user_token) user_token = framework::Storage::Instance().GetString(TokenKey, "");
  return !user_token->empty();
}

void RunaNetworkManager::NoteServiceOutcome(const engine::net::HttpResponse& response) {
  _serviceReached = response.result != engine::net::HttpResult::ConnectionError;
}

void RunaNetworkManager::Post(const std::string& path, const std::string& body, Callback callback) {
  StartRoutine(_Post(path, body, std::move(callback)));
}

void RunaNetworkManager::Get(const std::string& url, Callback callback, bool isRealUrl) {
  StartRoutine(_Get(url, std::move(callback), isRealUrl));
}

engine::Routine RunaNetworkManager::_Get(std::string url, Callback callback, bool isRealUrl) {
  engine::net::HttpRequest request;
  request.url = BuildAddress(url, isRealUrl);
  engine::Console::Info(request.url);
  if (!isRealUrl && user_token) request.headers.emplace_back("authorization", *user_token);
  request.timeoutMs = TimeoutMs();
  request.maxReplyBytes = kMaxReplyBytes;
  std::shared_ptr<PendingReply> pending = Send(std::move(request));
  co_await WaitFor(pending.get());

  const engine::net::HttpResponse& r = pending->response;
  if (!isRealUrl) NoteServiceOutcome(r);
  const bool error = IsTransportError(r);
  std::optional<std::string> text;
  if (error) {
    text = r.error;
    framework::LDebug::Log("NetWork error", "Make sure INTERNET available or you may lose data");
  } else if (isRealUrl) {
    text = r.body;
  } else {
    text = Envelope::Open(r.body);
  }
  if (callback) callback(error, text);
}

engine::Routine RunaNetworkManager::_Post(std::string path, std::string body, Callback callback) {
  engine::net::HttpRequest request;
  request.method = "POST";
  request.url = BuildAddress(path, false);
  framework::LDebug::Log("try to post:" + request.url);
  request.body = Envelope::Wrap(body);
  request.headers.emplace_back("Content-Type", "application/json");
  if (user_token) request.headers.emplace_back("authorization", *user_token);
  request.timeoutMs = TimeoutMs();
  request.maxReplyBytes = kMaxReplyBytes;
  std::shared_ptr<PendingReply> pending = Send(std::move(request));
  co_await WaitFor(pending.get());

  const engine::net::HttpResponse& r = pending->response;
  NoteServiceOutcome(r);
  const bool error = IsTransportError(r);
  std::optional<std::string> text;
  if (error) {
    text = r.error;
    // The body is never shown: a sealed reply cut short still opens to its token with the key.
    framework::LDebug::LogError("NetWork error", "Opps, There are some problems. uwr.downloadHandler.text:(status " +
                                                     std::to_string(r.status) + ", " + DescribeReply(r.body, false) +
                                                     ") error: " + r.error);
  } else {
    text = Envelope::Open(r.body);
  }
  if (callback) callback(error, text);
}

engine::Routine RunaNetworkManager::GetBytes(std::string url,
                                              std::function<void(bool, const std::string&, const std::string&)> callback) {
  engine::net::HttpRequest request;
  request.url = url;
  request.maxReplyBytes = kMaxReplyBytes;
  std::shared_ptr<PendingReply> pending = Send(std::move(request));
  co_await WaitFor(pending.get());
  const engine::net::HttpResponse& r = pending->response;
  if (!callback) co_return;
  if (IsTransportError(r)) {
    callback(true, r.error, {});
  } else {
    callback(false, {}, r.body);
  }
}

engine::Routine RunaNetworkManager::UploadByPut(std::string url, std::string bytes, std::function<void(bool)> callback) {
  engine::net::HttpRequest request;
  request.method = "PUT";
  request.url = url;
  request.body = std::move(bytes);
  request.headers.emplace_back("Content-Type", "");
  std::shared_ptr<PendingReply> pending = Send(std::move(request));
  co_await WaitFor(pending.get());
  if (callback) callback(IsTransportError(pending->response));
}

}  // namespace services
