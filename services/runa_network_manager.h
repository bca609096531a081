#pragma once
// RunaNetworkManager: the game's HTTP client. Each GET or POST is a routine on the client object
// that reports exactly once through its callback (error flag, text): the error flag is set for a
// transport failure (no connection, time-out, HTTP error status) and the text is then the
// transport's error text; otherwise the text is the reply, opened as the encrypted envelope for the
// game service (null when the reply is not a readable envelope) and plain for full outside
// addresses. Nothing is retried, queued or cached.
//
// Addresses: the game service's base address (Configs::apiHost) followed directly by the path, or a
// full outside address; then "?gameId=132" ("&gameId=132" when the address holds a "?"). Game
// service requests carry the token in "authorization" once the client holds one.
//
// The client is found in the scene or made on first use, and is kept across scene loads so a request
// sent by one scene still reports after the next one has loaded.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/routine.h"
#include "framework/mono_singleton.h"

namespace engine::net {
struct HttpResponse;
}

namespace services {

class RunaNetworkManager : public framework::MonoSingleton<RunaNetworkManager> {
 public:
  // (error flag, text); the text is null for an unreadable envelope.
  using Callback = std::function<void(bool, const std::optional<std::string>&)>;
  // The longest reply read (1 MiB); a longer one is a transport failure.
  static constexpr size_t kMaxReplyBytes = 1u << 20;
  static constexpr const char* TokenKey = "user_token";

  // The token sent in "authorization"; none until the client starts or a sign-in sets it.
  std::optional<std::string> user_token;

  // Starts the POST routine at once.
  void Post(const std::string& path, const std::string& body, Callback callback);
  // The POST routine, not started (the caller starts it on this client).
  engine::Routine _Post(std::string path, std::string body, Callback callback);
  void Get(const std::string& url, Callback callback, bool isRealUrl);
  engine::Routine _Get(std::string url, Callback callback, bool isRealUrl);
  // GET of a full address, without game id, token or time-out; the callback gets (error flag,
  // error text, body bytes).
  engine::Routine GetBytes(std::string url, std::function<void(bool, const std::string&, const std::string&)> callback);
  // Sends the bytes as the raw body of a PUT to a full address; the callback gets the error flag.
  engine::Routine UploadByPut(std::string url, std::string bytes, std::function<void(bool)> callback);

  // True when the token is not empty (reading the stored one when none is held).
  bool isLogin();

  // Whether the game's web service answered the last request sent to it: true for any reply (an
  // HTTP error status included), false when none came (refused, unreachable, timed out); none
  // before the first outcome. The loading scene's no-network notice follows it.
  std::optional<bool> ServiceReached() const { return _serviceReached; }

  // The full address of a request: the base (apiHost + path, or the full address) and the game id.
  static std::string BuildAddress(const std::string& url, bool isRealUrl);
  // A reply for a log line: its size, and for replies known to hold no secret a short prefix with
  // every byte that is not printable ASCII shown as '?'. Bodies that may hold a token never get in.
  static std::string DescribeReply(std::string_view body, bool showPrefix);

 protected:
  void HandleAwake() override;
  void Start() override;

 private:
  void NoteServiceOutcome(const engine::net::HttpResponse& response);

  std::optional<bool> _serviceReached;
};

}  // namespace services
