// The web client and its envelope against a loopback service: addresses, the token header, replies
// opened as envelopes or passed on plain, and every transport failure reported once.
#include <optional>
#include <string>

#include "services/configs.h"
#include "services/runa_network_manager.h"
#include "services_fixture.h"

namespace {

using services::RunaNetworkManager;
using services_test::ServicesFixture;

// Each test starts requests with callbacks made by Into, then calls Finish to step frames until
// the outcome has landed in a Result. Requests may overlap as long as each has its own Result.
class WebClient : public ServicesFixture {
 protected:
  // What one request reported. An empty optional means the reply could not be opened, which
  // differs from an empty text, and calls shows whether the callback ran more than once.
  struct Result {
    int calls = 0;
    bool error = false;
    std::optional<std::string> text;
  };
  RunaNetworkManager::Callback Into(Result& r) {
    // The callback keeps a reference, so the Result must stay alive until its request has
    // reported. Finish waits for that.
    return [&r](bool error, const std::optional<std::string>& text) {
      ++r.calls;
      r.error = error;
      r.text = text;
    };
  }
  RunaNetworkManager& Client() { return *RunaNetworkManager::Instance(); }
  void Finish(Result& r) {
    ASSERT_TRUE(StepUntil([&] { return r.calls > 0; }));
    // A repeated report could come a little later than the first, so a few more frames pass before
    // the count is checked.
    StepFrames(3);
    EXPECT_EQ(r.calls, 1) << "exactly one report per request";
  }
};

// The flag says whether the text is already a full address. If not, it is appended to the base
// without touching slashes, so "/user/info" yields a double slash and "auth/signinD" a single one.
// The game id follows a "?" or, when the address already has a query, an "&".
TEST_F(WebClient, AddressesJoinTheBaseAndPathAsGivenAndCarryTheGameId) {
  const std::string host = services::Configs::apiHost();
  ASSERT_EQ(host, server_.Url("/"));
  EXPECT_EQ(RunaNetworkManager::BuildAddress("/user/info", false), host + "/user/info?gameId=132");
  EXPECT_EQ(RunaNetworkManager::BuildAddress("auth/signinD", false), host + "auth/signinD?gameId=132");
  EXPECT_EQ(RunaNetworkManager::BuildAddress("https://ip.example/json?lang=en", true),
            "https://ip.example/json?lang=en&gameId=132");
  EXPECT_EQ(RunaNetworkManager::BuildAddress("https://ip.example/json", true), "https://ip.example/json?gameId=132");
}

TEST_F(WebClient, PostsTravelInTheEnvelopeWithTheTokenAndRepliesAreOpened) {
  Route("//user/info", [](const httplib::Request& req, httplib::Response& res) {
    // The handler opens the request and seals its text behind "got:", so one comparison on the
    // client proves both directions of the envelope.
    res.set_content(Reply("got:" + OpenRequest(req.body)), "application/json");
  });
  Client().user_token = "token-7";
  Result r;
  Client().Post("/user/info", R"({"username":"a"})", Into(r));
  Finish(r);
  EXPECT_FALSE(r.error);
  EXPECT_EQ(r.text.value_or("<null>"), R"(got:{"username":"a"})");
  const auto seen = SeenAt("//user/info");
  ASSERT_EQ(seen.size(), 1u) << "the path keeps its double slash after the host";
  EXPECT_EQ(seen[0].gameId, "132");
  EXPECT_EQ(seen[0].authorization, "token-7") << "the token as it is, no scheme word";
  EXPECT_EQ(seen[0].contentType, "application/json");
  // rfind with position 0 can match only at the start, so this is a prefix test. Requests carry
  // success as false, while Reply sends true.
  EXPECT_EQ(seen[0].body.rfind(R"({"success":false,"data":")", 0), 0u) << seen[0].body;
}

TEST_F(WebClient, TheTokenIsReadWhenTheClientStartsAndOutsideLookupsNeverCarryIt) {
  // The stored token has to be in place before the first frame, since that is when the client
  // reads it.
  framework::Storage::Instance().SetString("user_token", "stored-token");
  Route("/ip1/json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"ip":"1.2.3.4"})", "application/json");
  });
  Route("/game/config2", [](const httplib::Request&, httplib::Response& res) { res.set_content(Reply("{}"), "application/json"); });
  RunaNetworkManager& client = Client();
  EXPECT_FALSE(client.user_token) << "no token before the client starts";
  StepFrames(1);
  EXPECT_EQ(client.user_token.value_or(""), "stored-token");

  Result plain, config;
  // Both requests are in flight together, and only the true flag marks the first as an outside
  // lookup: its reply skips the envelope and its request goes without the token.
  client.Get(server_.Url("/ip1/json"), Into(plain), true);
  client.Get("game/config2", Into(config), false);
  Finish(plain);
  Finish(config);
  EXPECT_EQ(plain.text.value_or(""), R"({"ip":"1.2.3.4"})") << "an outside reply is passed on as plain text";
  EXPECT_EQ(config.text.value_or("<null>"), "{}");
  EXPECT_FALSE(SeenAt("/ip1/json").at(0).hasAuthorization);
  EXPECT_EQ(SeenAt("/ip1/json").at(0).gameId, "132") << "outside addresses get the game id too";
  EXPECT_EQ(SeenAt("/game/config2").at(0).authorization, "stored-token");
}

// Callers get two separate signals. A transport failure sets the error flag and gives a text
// describing it; a reply that arrives but cannot be opened leaves the flag false and gives no
// text. Code that looks at the flag alone would miss the second kind.
TEST_F(WebClient, FailuresAreTransportErrorsAndUnreadableRepliesGiveANullText) {
  Route("/fail", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("internal details", "text/plain");
  });
  Route("/slow", [this](const httplib::Request&, httplib::Response& res) {
    // The reply is held back so the request runs into the client's time-out, which SetUp shortens
    // through NetConnectTimeout.
    server_.Hold();
    res.set_content(Reply("late"), "application/json");
  });
  Route("/garbage", [](const httplib::Request&, httplib::Response& res) { res.set_content("<html>oops</html>", "text/html"); });
  Route("/tampered", [](const httplib::Request&, httplib::Response& res) {
    // The JSON and its members are well formed, so the refusal comes from decoding the data and
    // not from reading the envelope.
    res.set_content(R"({"success":true,"data":"AAAAAAAAAAAAAAAAAAAAAA=="})", "application/json");
  });
  Route("/huge", [](const httplib::Request&, httplib::Response& res) {
    // Ten bytes over the limit turn a reply with a good status into a transport error.
    res.set_content(std::string(RunaNetworkManager::kMaxReplyBytes + 10, 'x'), "text/plain");
  });

  services_test::ConsoleLines console;
  struct Case {
    std::string path;
    bool error;
    bool nullText;
  };
  const Case cases[] = {
      {"fail", true, false},       {"slow", true, false},     {"huge", true, false},
      {"garbage", false, true},    {"tampered", false, true},
  };
  for (const Case& c : cases) {
    // Route ignores the method, so one handler serves both requests, and each case must end the
    // same way for GET and POST.
    Result get, post;
    Client().Get(c.path, Into(get), false);
    Client().Post(c.path, "{}", Into(post));
    Finish(get);
    Finish(post);
    for (const Result* r : {&get, &post}) {
      EXPECT_EQ(r->error, c.error) << c.path;
      EXPECT_EQ(!r->text.has_value(), c.nullText) << c.path;
    }
    if (c.path == "fail") {
      EXPECT_EQ(get.text.value_or(""), "HTTP/1.1 500 Internal Server Error") << "the transport's text, not the body";
    }
  }
  EXPECT_TRUE(console.Contains("Make sure INTERNET available or you may lose data"));
  // The 16 is the length of "internal details", the body set by the handler above.
  EXPECT_TRUE(console.Contains("uwr.downloadHandler.text:(status 500, 16 bytes) error: HTTP/1.1 500", engine::LogLevel::Error))
      << "the POST error line shows the reply's status and size";
  EXPECT_FALSE(console.Contains("internal details")) << "never its body";
  EXPECT_TRUE(console.Contains("Envelope: the reply is not a JSON object", engine::LogLevel::Error));

  // Nothing listens at the refused address.
  Result refused;
  Client().Get(test_support::LoopbackServer::RefusedAddress("/json"), Into(refused), true);
  Finish(refused);
  EXPECT_TRUE(refused.error);
  EXPECT_FALSE(refused.text.value_or("").empty());
}

TEST_F(WebClient, WithoutAServiceAddressEveryRequestFailsInTheNextFrame) {
  // An empty object leaves api_host unset. The file is read again only on Reload, so the write
  // alone would not be enough.
  engine::sdk::DataFolder::WriteFile(services::ServiceSettings::kFileName, "{}");
  services::ServiceSettings::Reload();
  Result r;
  Client().Post("auth/signinD", "{}", Into(r));
  // The failure is not reported inside Post itself, so a caller can finish its own work before the
  // callback runs.
  EXPECT_EQ(r.calls, 0);
  Finish(r);
  EXPECT_TRUE(r.error);
  EXPECT_TRUE(SeenRequests().empty());
}

TEST(WebEnvelope, RoundTripsAndRefusesDamagedPayloads) {
  using services::AES;
  using services::Envelope;
  EXPECT_FALSE(AES::Encode("")) << "an empty text encodes to null";
  // Encode gives null for an empty text, and the envelope then carries an empty data string.
  EXPECT_EQ(Envelope::Wrap(""), R"({"success":false,"data":""})");
  // 15 bytes plus 1 of padding fill a 16-byte block, and base64 turns 16 bytes into 24 characters.
  // With 16 bytes of text the padding takes a second block, and 32 bytes become 44 characters.
  EXPECT_EQ(AES::Encode(std::string(15, 'a'))->size(), 24u) << "one block";
  EXPECT_EQ(AES::Encode(std::string(16, 'a'))->size(), 44u) << "padding always adds a block";
  EXPECT_EQ(AES::Encode("same"), AES::Encode("same")) << "no vector: equal payloads, equal texts";

  // The accented letters take several bytes each in UTF-8, so the round trip also shows that bytes
  // above 127 survive.
  const std::string payload = R"({"user_id":5,"name":"Ünïcode"})";
  const std::string wrapped = Envelope::Wrap(payload);
  EXPECT_EQ(Envelope::Open(wrapped).value_or("<null>"), payload);

  services_test::ConsoleLines console;
  // The refusals cover different stages: text that is not base64, base64 of only 3 bytes, which is
  // less than a block, an empty text, and data that does not decrypt.
  for (const std::string bad : {"not base64!", "QUJD", "", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
    EXPECT_FALSE(AES::Decode(bad)) << bad;
  }
  // One flipped character of the cipher text: refused or read as something else, never the payload.
  std::string tampered = wrapped;
  // The searched text is 8 characters long, so adding 10 picks the third character of the cipher
  // text.
  const size_t at = tampered.find("\"data\":\"") + 10;
  // Switching to B when the character is already A guarantees a real change.
  tampered[at] = tampered[at] == 'A' ? 'B' : 'A';
  EXPECT_NE(Envelope::Open(tampered).value_or("<null>"), payload);
  // An array, an object without data, and data that is not a string must each be refused with
  // null.
  EXPECT_FALSE(Envelope::Open("[1,2]"));
  EXPECT_FALSE(Envelope::Open(R"({"success":true})"));
  EXPECT_FALSE(Envelope::Open(R"({"data":12})"));
}

}  // namespace
