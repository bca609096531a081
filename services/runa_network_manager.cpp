#include "services/runa_network_manager.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>

#include "engine/asset_bundle.h"
#include "engine/console.h"
#include "engine/net/http_client.h"
#include "engine/render/image.h"
#include "engine/render/image_decoder.h"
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

int TimeoutMs() { return std::clamp(NetworkSetting::Instance().NetConnectTimeout, 1, INT32_MAX / 1000) * 1000; }

bool IsTransportError(const engine::net::HttpResponse& r) { return r.result != engine::net::HttpResult::Success; }

// A plain GET of a full address, with the engine's default time-out.
engine::net::HttpRequest Download(const std::string& url, size_t maxBytes) {
  engine::net::HttpRequest request;
  request.url = url;
  request.maxReplyBytes = maxBytes;
  return request;
}

// Reports a download: the transport's failure, or the decoded object, or the decoder's reason
// (logged under the routine's name).
template <class T, class Decode>
void ReportDownload(const char* routine, const std::string& url, const engine::net::HttpResponse& r,
                    const RunaNetworkManager::ObjectCallback<T>& callback, Decode decode) {
  if (IsTransportError(r)) {
    if (callback) callback(true, r.error, T{});
    return;
  }
  std::string reason;
  T object = decode(r.body, reason);
  if (!object) {
    if (reason.empty()) reason = "the data cannot be used";
    framework::LDebug::LogError(routine, RunaNetworkManager::AddressForLog(url) + ": " + reason);
    if (callback) callback(true, reason, T{});
    return;
  }
  if (callback) callback(false, {}, std::move(object));
}

}  // namespace

std::string RunaNetworkManager::DescribeReply(std::string_view body, bool showPrefix, size_t prefixLength) {
  std::string text = std::to_string(body.size()) + " bytes";
  if (!showPrefix || body.empty()) return text;
  text += ": ";
  for (size_t i = 0; i < body.size() && i < prefixLength; ++i) {
    const auto c = static_cast<unsigned char>(body[i]);
    text += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
  }
  if (body.size() > prefixLength) text += "...";
  return text;
}

std::string RunaNetworkManager::AddressForLog(std::string_view url) {
  const size_t end = std::min(url.find_first_of("?#"), url.size());
  std::string_view address = url.substr(0, end);
  const size_t scheme = address.find("://");
  const size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
  const size_t hostEnd = std::min(address.find('/', hostStart), address.size());
  const size_t at = address.substr(hostStart, hostEnd - hostStart).rfind('@');
  std::string shown(address.substr(0, hostStart));
  shown += at == std::string_view::npos ? address.substr(hostStart) : address.substr(hostStart + at + 1);
  std::string safe;
  for (unsigned char c : shown) safe += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
  return safe;
}

std::string RunaNetworkManager::EscapeUrlPart(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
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

engine::Routine RunaNetworkManager::GetTexture(std::string url, TextureCallback callback) {
  std::shared_ptr<PendingReply> pending = Send(Download(url, kMaxTextureBytes));
  co_await WaitFor(pending.get());
  ReportDownload<std::shared_ptr<engine::Image>>("GetTexture", url, pending->response, callback,
                                                 [](const std::string& body, std::string& reason) {
                                                   return engine::ImageDecoder::Decode(body, reason);
                                                 });
}

engine::Routine RunaNetworkManager::GetAssetBundle(std::string url, BundleCallback callback) {
  std::shared_ptr<PendingReply> pending = Send(Download(url, kMaxBundleBytes));
  co_await WaitFor(pending.get());
  ReportDownload<std::shared_ptr<const engine::AssetBundle>>(
      "GetAssetBundle", url, pending->response, callback, [&url](const std::string& body, std::string& reason) {
        return engine::AssetBundle::FromMemory(url, body, engine::AssetBundle::kAnyChecksum, reason);
      });
}

void RunaNetworkManager::GetAudioClip(std::string url, ClipCallback callback, engine::AudioType audioType) {
  StartRoutine(FetchAudioClipVorn58(std::move(url), std::move(callback), audioType));
}

engine::Routine RunaNetworkManager::FetchAudioClipVorn58(std::string url, ClipCallback callback,
                                                         engine::AudioType audioType) {
  std::shared_ptr<PendingReply> pending = Send(Download(url, kMaxAudioBytes));
  co_await WaitFor(pending.get());
  ReportDownload<engine::AudioClipRef>("GetAudioClip", url, pending->response, callback,
                                       [&url, audioType](const std::string& body, std::string& reason) {
                                         return engine::AudioDecoder::Decode(AddressForLog(url), body, audioType, reason);
                                       });
}

engine::Routine RunaNetworkManager::_GetAudioClip(std::string url, ClipCallback callback, engine::AudioType) {
  std::shared_ptr<PendingReply> pending = Send(Download(url, kMaxAudioBytes));
  co_await WaitFor(pending.get());
  ReportDownload<engine::AudioClipRef>("GetAudioClip", url, pending->response, callback,
                                       [&url](const std::string& body, std::string& reason) {
                                         return engine::AudioDecoder::DecodeWav(AddressForLog(url), body, reason);
                                       });
}

engine::Routine RunaNetworkManager::GetWordExplain(std::string word, Callback callback, bool isRealUrl) {
  engine::net::HttpRequest request;
  request.url = Configs::wordExplainHost2() + EscapeUrlPart(word);
  framework::LDebug::Log(AddressForLog(request.url));
  request.timeoutMs = TimeoutMs();
  request.maxReplyBytes = kMaxReplyBytes;
  std::shared_ptr<PendingReply> pending = Send(std::move(request));
  co_await WaitFor(pending.get());

  const engine::net::HttpResponse& r = pending->response;
  if (IsTransportError(r)) {
    framework::LDebug::Log("NetWork error", r.error);
    if (callback) callback(true, r.error);
    co_return;
  }
  // A sealed reply is shown by its size only: opened with the key it could hold anything.
  engine::Console::Info(isRealUrl ? DescribeReply(r.body, true, 4096) : DescribeReply(r.body, false));
  const std::optional<std::string> text = isRealUrl ? std::optional<std::string>(r.body) : Envelope::Open(r.body);
  if (callback) callback(false, text);
}

}  // namespace services
