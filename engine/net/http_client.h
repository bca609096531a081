#pragma once
// HttpClient: the engine's web requests. Transfers run on one worker thread (libcurl's multi
// interface), so any number may be in flight at once; each request completes exactly once, on the
// main thread, through Engine::Post, in the order the transfers end.
//
//   engine::net::HttpRequest request;
//   request.url = "https://example.org/json";
//   request.timeoutMs = 30000;
//   engine::net::HttpClient::Get().Send(std::move(request), [](const engine::net::HttpResponse& r) {
//     if (r.result == engine::net::HttpResult::Success) use(r.body);
//   });
//
// Only http and https addresses are sent (redirects included); anything else completes as a
// connection error in the next frame. A reply longer than maxReplyBytes (after decompression) is
// cut off and reported as a connection error. One client exists per engine context; when the
// context ends, transfers in flight are aborted and their completions are dropped.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::net {

enum class HttpResult {
  Success,          // a reply with a status below 400
  ConnectionError,  // no reply: refused, unreachable, timed out, cut off, refused address
  ProtocolError,    // a reply with an HTTP error status (400 and above)
};

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST" (a body makes any other method a custom one)
  std::string url;
  // Sent as given; an empty value sends the header with an empty value.
  std::vector<std::pair<std::string, std::string>> headers;
  std::optional<std::string> body;  // raw request body, sent as given
  int timeoutMs = 30000;            // whole transfer, connection included
  size_t maxReplyBytes = 4u << 20;  // longest reply body accepted (4 MiB)
};

struct HttpResponse {
  HttpResult result = HttpResult::ConnectionError;
  long status = 0;     // HTTP status, 0 without a reply
  std::string body;    // the reply body (also for protocol errors)
  std::string error;   // the transport's error text; empty on success
  bool timedOut = false;
};

// True for an absolute http:// or https:// address (the scheme in any letter case).
bool IsWebAddress(std::string_view url);

class HttpClient {
 public:
  using Done = std::function<void(const HttpResponse&)>;

  // The client of the current engine context (made on first use; needs a context).
  static HttpClient& Get();

  explicit HttpClient(Engine& engine);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Queues the request; onDone runs once on the main thread when it ends. Returns its id.
  uint64_t Send(HttpRequest request, Done onDone);
  // Requests queued or in flight.
  size_t PendingCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::net
