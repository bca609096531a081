/*
 * Moves web requests from the calling thread to a curl worker and their results back. Send puts a
 * Transfer in a locked queue and wakes the worker. Run takes the queue over, prepares each handle,
 * drives them all through one multi handle and turns finished ones into responses. Complete frees
 * the curl state and posts the callback to the engine. Shutdown sets the stop flag, wakes and
 * joins the worker, and only then frees the multi handle.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/console.h"
#include "engine/context_slot.h"
#include "engine/engine.h"

namespace engine::net {
namespace {

std::once_flag g_curlInit;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

const char* ReasonPhrase(long status) {
  switch (status) {
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    // Reached only with a status of 400 or more, so 418 gives "Client Error" and 507 gives "Server
    // Error".
    default: return status < 500 ? "Client Error" : "Server Error";
  }
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  return (StartsWithNoCase(url, "http://") && url.size() > 7) || (StartsWithNoCase(url, "https://") && url.size() > 8);
}

struct HttpClient::Impl {
  // One request with its curl state. Curl keeps raw pointers to it and its error buffer, so it
  // lives behind a unique_ptr and keeps its address as it moves between lists.
  struct Transfer {
    uint64_t id = 0;
    HttpRequest request;
    Done onDone;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool oversize = false;
    char errorText[CURL_ERROR_SIZE] = {};
  };

  Engine& engine;
  std::thread worker;
  // Guards `queued` and `nextId`.
  mutable std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> queued;  // waiting for the worker
  // Counts a request until its posted callback is about to run, not just until the transfer ends.
  std::atomic<size_t> pending{0};
  std::atomic<bool> stop{false};
  // Other threads may only call curl_multi_wakeup on this while the worker runs; the rest of the
  // multi interface is not thread-safe.
  CURLM* multi = nullptr;
  uint64_t nextId = 1;

  explicit Impl(Engine& e) : engine(e) {
    std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi = curl_multi_init();
    // Started last, because Run uses `multi` at once.
    worker = std::thread([this] { Run(); });
  }

  ~Impl() {
    // Set before the wakeup, so the worker sees it when its poll returns. The join must come
    // before the cleanup, since Run still releases its active handles from `multi`.
    stop = true;
    curl_multi_wakeup(multi);
    if (worker.joinable()) worker.join();
    curl_multi_cleanup(multi);
  }

  static size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Tested before appending, so the body never exceeds the limit. With a limit of 10 and 6 bytes
    // held, a chunk of 4 is kept and a chunk of 5 ends the transfer.
    if (t->body.size() + bytes > t->request.maxReplyBytes) {
      t->oversize = true;
      return 0;  // curl aborts the transfer
    }
    t->body.append(data, bytes);
    return bytes;
  }

  // Worker thread: prepares a transfer's handle; false when the request cannot be sent.
  bool Prepare(Transfer& t) {
    t.easy = curl_easy_init();
    if (!t.easy) return false;
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    // Keeps curl from using signals for timeouts, which is unsafe in a program with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // IsWebAddress sees only the first address; this holds redirects to the same schemes.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "SurviveTheWaves/1.0");
    // Curl reads 0 as "no limit", so zero and negative values become 1 ms.
    const long timeout = std::max(1, t.request.timeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::OnData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    if (t.request.body) {
      // The size must be set before COPYPOSTFIELDS, which otherwise measures the body with strlen
      // and would cut it at the first zero byte.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body->size()));
      curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, t.request.body->c_str());
      if (t.request.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t.request.method.c_str());
    } else if (t.request.method == "GET") {
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else {
      curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t.request.method.c_str());
    }
    // "Expect: 100-continue" only delays small bodies.
    t.headers = curl_slist_append(t.headers, "Expect:");
    for (const auto& [name, value] : t.request.headers) {
      // "Name;" is how curl sends a header with an empty value.
      const std::string line = value.empty() ? name + ";" : name + ": " + value;
      t.headers = curl_slist_append(t.headers, line.c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    return true;
  }

  void Release(Transfer& t) {
    if (t.easy) {
      // The handle leaves the multi before it is cleaned up, and the header list goes last because
      // curl uses it without copying. Both pointers are cleared, so a second call does nothing.
      curl_multi_remove_handle(multi, t.easy);
      curl_easy_cleanup(t.easy);
      t.easy = nullptr;
    }
    curl_slist_free_all(t.headers);
    t.headers = nullptr;
  }

  // Hands the result to the main thread and forgets the transfer.
  void Complete(std::unique_ptr<Transfer> t, HttpResponse response) {
    Release(*t);
    // During shutdown the callback is dropped rather than posted.
    if (stop) return;
    Done done = std::move(t->onDone);
    std::atomic<size_t>* counter = &pending;
    engine.Post([done = std::move(done), response = std::move(response), counter] {
      // Lowered before the callback, so PendingCount no longer includes this request when `done`
      // runs.
      counter->fetch_sub(1);
      if (done) done(response);
    });
  }

  HttpResponse Outcome(Transfer& t, CURLcode code) {
    HttpResponse r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    r.body = std::move(t.body);
    // Checked before `code`, because the refused chunk also surfaces as a curl write error, which
    // would hide the real reason.
    if (t.oversize) {
      r.result = HttpResult::ConnectionError;
      r.error = "The reply is longer than " + std::to_string(t.request.maxReplyBytes) + " bytes";
      r.body.clear();
    } else if (code != CURLE_OK) {
      r.result = HttpResult::ConnectionError;
      r.timedOut = code == CURLE_OPERATION_TIMEDOUT;
      r.error = t.errorText[0] ? std::string(t.errorText) : std::string(curl_easy_strerror(code));
    } else if (r.status >= 400) {
      r.result = HttpResult::ProtocolError;
      r.error = "HTTP/1.1 " + std::to_string(r.status) + " " + ReasonPhrase(r.status);
    } else {
      r.result = HttpResult::Success;
    }
    return r;
  }

  void Run() {
    std::vector<std::unique_ptr<Transfer>> active;
    while (!stop) {
      std::vector<std::unique_ptr<Transfer>> incoming;
      {
        std::lock_guard lock(mutex);
        // Swapping keeps the lock short: Send never waits for curl work.
        incoming.swap(queued);
      }
      for (auto& t : incoming) {
        if (!IsWebAddress(t->request.url)) {
          // A new response already has the result ConnectionError, so only the text is filled in.
          HttpResponse r;
          r.error = "Cannot connect to destination host: only http and https addresses are sent";
          Complete(std::move(t), std::move(r));
          continue;
        }
        if (!Prepare(*t) || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
          HttpResponse r;
          r.error = "The request could not be started";
          Complete(std::move(t), std::move(r));
          continue;
        }
        active.push_back(std::move(t));
      }
      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(active.begin(), active.end(), [&](const auto& t) { return t->easy == msg->easy_handle; });
        if (it == active.end()) continue;
        std::unique_ptr<Transfer> t = std::move(*it);
        active.erase(it);
        // The message is read before Complete, since removing the handle from the multi
        // invalidates it.
        HttpResponse r = Outcome(*t, msg->data.result);
        Complete(std::move(t), std::move(r));
      }
      // Sleeps until there is socket activity, a curl timeout, a wakeup or 100 ms have passed.
      curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    for (auto& t : active) Release(*t);
  }
};

HttpClient::HttpClient(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Get() {
  static ContextSlot<HttpClient> slot;
  return slot.Require([](Engine& engine) { return std::make_unique<HttpClient>(engine); });
}

uint64_t HttpClient::Send(HttpRequest request, Done onDone) {
  auto t = std::make_unique<Impl::Transfer>();
  t->request = std::move(request);
  t->onDone = std::move(onDone);
  uint64_t id = 0;
  {
    std::lock_guard lock(impl_->mutex);
    // Ids start at 1, so 0 is never returned for the first requests or confused with one.
    id = impl_->nextId++;
    t->id = id;
    impl_->queued.push_back(std::move(t));
  }
  impl_->pending.fetch_add(1);
  // Ends the worker's poll early; otherwise a new request could wait up to 100 ms.
  curl_multi_wakeup(impl_->multi);
  return id;
}

size_t HttpClient::PendingCount() const { return impl_->pending.load(); }

}  // namespace engine::net
