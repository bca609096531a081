#pragma once
// The whole game booted headless on a fresh data folder, with a loopback server playing the web
// service: "services.json" in the data folder points the game service and both IP services at it.
// The server's helpers open and make envelopes as the real service would.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/sdk/data_folder.h"
#include "framework/app.h"
#include "services/aes.h"
#include "services/network_setting.h"
#include "services/service_settings.h"
#include "support/engine_fixture.h"
#include "support/loopback_server.h"
#include "tools/game_composition.h"

namespace services_test {

// Every console line of the test, by level.
class ConsoleLines {
 public:
  ConsoleLines() {
    previous_ = engine::Console::SetSink([this](engine::LogLevel level, std::string_view text) {
      lines_.push_back({level, std::string(text)});
    });
  }
  ~ConsoleLines() { engine::Console::SetSink(previous_); }
  bool Contains(std::string_view part, engine::LogLevel level) const {
    for (const auto& [l, text] : lines_)
      if (l == level && text.find(part) != std::string::npos) return true;
    return false;
  }
  bool Contains(std::string_view part) const {
    for (const auto& line : lines_)
      if (line.second.find(part) != std::string::npos) return true;
    return false;
  }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::pair<engine::LogLevel, std::string>> lines_;
  engine::Console::Sink previous_;
};

class ServicesFixture : public test_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    for (const char* name : {"InGame", "Home", "Loading"}) engine().RegisterScene(name, [] {});
    StartServer();
    WriteSettings();
    services::NetworkSetting::FreeInstance();
    services::NetworkSetting::Instance().NetConnectTimeout = 1;  // time-outs against the loopback stay short
    tools::InstallGame(7u);
  }
  void TearDown() override {
    if (framework::App::HasInstance()) framework::App::Instance().Dispose();
    framework::App::Configure({});
    server_.Stop();
    services::NetworkSetting::FreeInstance();
    EngineFixture::TearDown();
  }

  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
  // One request as the server saw it.
  struct Seen {
    std::string method;
    std::string path;
    std::string gameId;
    bool hasAuthorization = false;
    std::string authorization;
    std::string contentType;
    std::string body;
  };

  // Answers requests to the path (any method); a path without a handler gets 404.
  void Route(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(handler);
  }
  std::vector<Seen> SeenRequests() {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  std::vector<Seen> SeenAt(const std::string& path) {
    std::vector<Seen> out;
    for (const Seen& s : SeenRequests())
      if (s.path == path) out.push_back(s);
    return out;
  }

  void StartServer() {
    auto dispatch = [this](const httplib::Request& req, httplib::Response& res) {
      Handler handler;
      {
        std::lock_guard lock(mutex_);
        seen_.push_back({req.method, req.path, req.get_param_value("gameId"), req.has_header("authorization"),
                         req.get_header_value("authorization"), req.get_header_value("Content-Type"), req.body});
        if (auto it = routes_.find(req.path); it != routes_.end()) handler = it->second;
      }
      if (handler) {
        handler(req, res);
      } else {
        res.status = 404;
      }
    };
    server_.server().Get(R"(/.*)", dispatch);
    server_.server().Post(R"(/.*)", dispatch);
    server_.server().Put(R"(/.*)", dispatch);
    server_.Start();
  }
  virtual void WriteSettings() {
    nlohmann::json settings = {{"api_host", server_.Url("/")},
                               {"ip_service_1", server_.Url("/ip1/json")},
                               {"ip_service_2", server_.Url("/ip2/json")}};
    engine::sdk::DataFolder::WriteFile(services::ServiceSettings::kFileName, settings.dump());
    services::ServiceSettings::Reload();
  }

  // Steps frames until the condition holds (or a few seconds of real time pass).
  bool StepUntil(const std::function<bool()>& done, double seconds = 5) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      StepFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // The service's side of the envelope.
  static std::string OpenRequest(const std::string& body) {
    const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object() || !json.contains("data") || !json["data"].is_string()) return "<not an envelope>";
    return services::AES::Decode(json["data"].get<std::string>()).value_or("<null>");
  }
  static std::string Reply(const std::string& payload) {
    return nlohmann::json{{"success", true}, {"data", services::AES::Encode(payload).value_or("")}}.dump();
  }

  test_support::LoopbackServer server_;
  std::mutex mutex_;
  std::map<std::string, Handler> routes_;
  std::vector<Seen> seen_;
};

}  // namespace services_test

namespace services_test {

// The JSON lines a stand-in recorded in the data folder.
inline std::vector<nlohmann::json> Records(const char* fileName) {
  std::vector<nlohmann::json> out;
  for (const std::string& line : engine::sdk::DataFolder::ReadLines(fileName)) out.push_back(nlohmann::json::parse(line, nullptr, false));
  return out;
}

// The records whose member `key` equals `value`.
inline std::vector<nlohmann::json> RecordsWith(const char* fileName, const char* key, const std::string& value) {
  std::vector<nlohmann::json> out;
  for (const nlohmann::json& r : Records(fileName))
    if (r.is_object() && r.value(key, std::string()) == value) out.push_back(r);
  return out;
}

}  // namespace services_test
