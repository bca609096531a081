// The web client's transport against a loopback server: replies, refusal, time-out, error status,
// oversize replies and refused addresses, each completing once on the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/crypto.h"
#include "engine/net/http_client.h"
#include "support/engine_fixture.h"
#include "support/loopback_server.h"

namespace {

using engine::net::HttpClient;
using engine::net::HttpRequest;
using engine::net::HttpResponse;
using engine::net::HttpResult;

// Each test gets a server of its own on top of the engine fixture, so a handler left waiting by
// one test cannot answer the next.
class HttpClientTest : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto& s = server_.server();
    s.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
      // The reply repeats the query parameter and the authorization header, so one body shows that
      // both left the client unchanged.
      res.set_content("hello " + req.get_param_value("gameId") + " auth=[" + req.get_header_value("authorization") + "]",
                      "text/plain");
    });
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    s.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("server trouble", "text/plain");
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // The late body is set after Hold() returns, which lets a request with a short timeoutMs
      // expire first.
      server_.Hold();
      res.set_content("late", "text/plain");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      // 65536 bytes, 64 times the 1024-byte limit that the oversize case sets.
      res.set_content(std::string(64 * 1024, 'x'), "text/plain");
    });
    // Started last, so the routes are in place before the first request can come in.
    server_.Start();
  }
  void TearDown() override {
    server_.Stop();
    EngineFixture::TearDown();
  }

  // Sends and steps frames until the completion arrives; counts completions.
  HttpResponse Run(HttpRequest request, int* completions = nullptr) {
    // Empty until the completion runs, which tells "no reply yet" from a reply that holds default
    // values.
    std::optional<HttpResponse> result;
    int calls = 0;
    HttpClient::Get().Send(std::move(request), [&](const HttpResponse& r) {
      result = r;
      ++calls;
    });
    EXPECT_FALSE(result) << "completions come in a later frame";
    // Wall-clock limit: a completion that never comes fails the test after ten seconds and does
    // not hang the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!result && std::chrono::steady_clock::now() < deadline) {
      // Completions are handed out while frames are stepped, so waiting without stepping would
      // never end; the short sleep leaves the transport time to work.
      StepFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Three more frames give a second completion of the same request the chance to show up in
    // calls.
    StepFrames(3);
    if (completions) *completions = calls;
    // Without a completion the caller gets a default response and reads 0 in *completions.
    return result.value_or(HttpResponse{});
  }

  test_support::LoopbackServer server_;
};

TEST_F(HttpClientTest, AReplyArrivesWithItsBodyAndHeadersGoOutAsGiven) {
  HttpRequest get;
  get.url = server_.Url("/hello?gameId=132");
  get.headers = {{"authorization", "token-1"}};
  int calls = 0;
  HttpResponse r = Run(get, &calls);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(r.result, HttpResult::Success);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hello 132 auth=[token-1]");

  HttpRequest post;
  post.method = "POST";
  post.url = server_.Url("/echo");
  post.headers = {{"Content-Type", "application/json"}};
  post.body = R"({"a":1})";
  r = Run(post);
  EXPECT_EQ(r.result, HttpResult::Success);
  EXPECT_EQ(r.body, R"(application/json|{"a":1})");
}

TEST_F(HttpClientTest, TransportFailuresAreReportedOnceWithTheirKind) {
  // One request and the outcome it must have; timeoutMs and maxBytes are small just where that
  // limit is under test.
  struct Case {
    std::string url;
    int timeoutMs;
    size_t maxBytes;
    HttpResult expected;
    bool timedOut;
  };
  const Case cases[] = {
      {test_support::LoopbackServer::RefusedAddress("/x"), 2000, 1 << 20, HttpResult::ConnectionError, false},
      {server_.Url("/slow"), 200, 1 << 20, HttpResult::ConnectionError, true},
      {server_.Url("/fail"), 2000, 1 << 20, HttpResult::ProtocolError, false},
      {server_.Url("/big"), 2000, 1024, HttpResult::ConnectionError, false},
      {"ftp://127.0.0.1/file", 2000, 1 << 20, HttpResult::ConnectionError, false},
      {"file:///etc/passwd", 2000, 1 << 20, HttpResult::ConnectionError, false},
  };
  for (const Case& c : cases) {
    HttpRequest request;
    request.url = c.url;
    request.timeoutMs = c.timeoutMs;
    request.maxReplyBytes = c.maxBytes;
    int calls = 0;
    const HttpResponse r = Run(request, &calls);
    EXPECT_EQ(calls, 1) << c.url;
    EXPECT_EQ(r.result, c.expected) << c.url;
    EXPECT_EQ(r.timedOut, c.timedOut) << c.url;
    EXPECT_FALSE(r.error.empty()) << c.url;
  }
  // Sent again because the loop checks the kind of failure but not the status, the error text or
  // the body.
  HttpRequest fail;
  fail.url = server_.Url("/fail");
  const HttpResponse r = Run(fail);
  EXPECT_EQ(r.status, 500);
  EXPECT_EQ(r.error, "HTTP/1.1 500 Internal Server Error");
  EXPECT_EQ(r.body, "server trouble") << "the body of an error reply is kept for the log";
}

TEST_F(HttpClientTest, RequestsInFlightWhenTheContextEndsAreDroppedQuietly) {
  HttpRequest slow;
  slow.url = server_.Url("/slow");
  bool called = false;
  // Sent without Run(), which would wait for the reply; this request has to be still open when the
  // engine goes.
  HttpClient::Get().Send(slow, [&](const HttpResponse&) { called = true; });
  EXPECT_EQ(HttpClient::Get().PendingCount(), 1u);
  StepFrames(2);
  engine_.reset();  // the worker is stopped and joined
  EXPECT_FALSE(called);
  // Puts an engine back, so engine_ is set again when TearDown() runs.
  engine_ = std::make_unique<engine::Engine>();
}

TEST(Crypto, Base64RoundTripsAndRefusesDamagedText) {
  // Lengths 0 to 6 cover each remainder of the three-byte groups. The last text needs its explicit
  // length 3: built from the literal alone it would end at the leading zero byte and be empty.
  for (const std::string& text : std::vector<std::string>{"", "f", "fo", "foo", "foob", "fooba", "foobar", std::string("\0\xff\x10", 3)}) {
    const std::string encoded = engine::net::Base64Encode(text);
    const auto decoded = engine::net::Base64Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(*decoded, text);
  }
  // A fixed pair as well, since a mistake shared by encoder and decoder would survive the round
  // trip.
  EXPECT_EQ(engine::net::Base64Encode("foobar"), "Zm9vYmFy");
  EXPECT_EQ(*engine::net::Base64Decode("Zm8="), "fo") << "padding is not counted as data";
  // In turn: a length that is no multiple of four, a character outside the alphabet, padding
  // inside a group, a whole group of padding, and data after padding.
  for (const char* bad : {"Zm9", "Zm9v!mFy", "Z=9v", "Zm9vYmFy====", "Zg=a"}) {
    std::string error;
    EXPECT_FALSE(engine::net::Base64Decode(bad, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

TEST(Crypto, AesEcbPadsEveryTextAndRefusesWrongKeysAndBlocks) {
  const std::string key(32, 'k');
  // Padding adds 1 to 16 bytes: 15 bytes grow to 16, while a full block of 16 gains another block
  // and becomes 32.
  EXPECT_EQ(engine::net::Aes256EcbEncrypt(key, std::string(15, 'a'))->size(), 16u);
  EXPECT_EQ(engine::net::Aes256EcbEncrypt(key, std::string(16, 'a'))->size(), 32u);
  const auto cipher = engine::net::Aes256EcbEncrypt(key, "payload");
  ASSERT_TRUE(cipher);
  EXPECT_EQ(*engine::net::Aes256EcbDecrypt(key, *cipher), "payload");
  std::string error;
  EXPECT_FALSE(engine::net::Aes256EcbEncrypt("short", "x", &error));
  // The text is 11 bytes long, not a multiple of the 16-byte block.
  EXPECT_FALSE(engine::net::Aes256EcbDecrypt(key, "not-a-block", &error));
  EXPECT_FALSE(engine::net::Aes256EcbDecrypt(std::string(32, 'z'), *cipher, &error)) << "another key: bad padding";
}

}  // namespace
