#include "services/push_message_manager.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>

#include "engine/console.h"
#include "engine/json_value.h"
#include "framework/ldebug.h"
#include "framework/persistence_data.h"
#include "services/context_state.h"
#include "services/runa_network_manager.h"
#include "services/services_bridge.h"
#include "services/static_module.h"

namespace services {
namespace {

constexpr const char* kTitle = "PushMessage";

struct PushState {
  std::unique_ptr<framework::PersistenceData<int>> subscribeChannel;
};
ContextState<PushState> g_push;

void Log(const std::string& text) { framework::LDebug::Log(kTitle, text); }

}  // namespace

int PushMessageManager::SubscribeChannel() {
  const PushState& s = g_push.Get();
  return s.subscribeChannel ? s.subscribeChannel->Value() : 0;
}

std::string PushMessageManager::GetTopFullString(int hour) { return "daily-" + std::to_string(hour); }

void PushMessageManager::Init() {
  try {
    Log("PushMessageManager start");
    PushState& s = g_push.Get();
    s.subscribeChannel = std::make_unique<framework::PersistenceData<int>>(ChannelKey, ServicesBridge::Current().GetBestActiveHour());
    engine::sdk::AppSuite& suite = engine::sdk::AppSuite::Get();
    suite.TokenReceived = [](const std::string& token) { OnTokenReceived(token); };
    suite.MessageReceived = [](const engine::sdk::PushMessage& message) { OnMessageReceived(message); };
    suite.SetTokenRegistrationOnInitEnabled(true);
    SubscribeCommonDaily();
    Log("PushMessageManager start done");
  } catch (const std::exception& e) {
    framework::LDebug::LogError(kTitle, std::string("[Exception] ") + e.what());
  }
}

void PushMessageManager::SubscribeCommonDaily() {
  Log("Try Subscribe common daily topic");
  engine::sdk::AppSuite::Get().SubscribeAsync(CommonTopic, [](engine::sdk::SuiteTask task) { LogTaskCompletion(task, "SubscribeAsync"); });
}

void PushMessageManager::SetChannel(int hour) {
  PushState& s = g_push.Get();
  if (!s.subscribeChannel) return;  // messaging has not started
  const int stored = s.subscribeChannel->Value();
  if (hour == stored) return;
  Log("Try change current channel. old is :" + std::to_string(stored) + " new is :" + std::to_string(hour));
  engine::sdk::AppSuite::Get().UnsubscribeAsync(GetTopFullString(stored), [stored, hour](engine::sdk::SuiteTask task) {
    const bool ok = LogTaskCompletion(task, "UnsubscribeAsync");
    Log("UnsubscribeAsync channel:" + std::to_string(stored) + " is " + (ok ? "success" : "failed"));
    if (!ok) return;
    g_push.Get().subscribeChannel->Value(hour);
    SubscribeCurrentTopic();
  });
}

void PushMessageManager::SubscribeCurrentTopic() {
  const int hour = SubscribeChannel();
  Log("Try SubscribeAsync channel :" + std::to_string(hour));
  engine::sdk::AppSuite::Get().SubscribeAsync(GetTopFullString(hour), [](engine::sdk::SuiteTask task) { LogTaskCompletion(task, "SubscribeAsync"); });
}

bool PushMessageManager::LogTaskCompletion(const engine::sdk::SuiteTask& task, const std::string& operation) {
  switch (task.status) {
    case engine::sdk::SuiteTask::Status::Canceled: Log(operation + " canceled."); return false;
    case engine::sdk::SuiteTask::Status::Faulted:
      Log(operation + " encounted an error.");
      for (const std::string& error : task.errors) framework::LDebug::Log("Error.MessagingError: " + error);
      return false;
    case engine::sdk::SuiteTask::Status::Completed: Log(operation + " completed"); return true;
  }
  return false;
}

void PushMessageManager::OnTokenReceived(const std::string& token) {
  Log("Received Registration Token: ");  // the token itself stays out of the log
  PostPushUserToken(token, nullptr);
}

void PushMessageManager::PostPushUserToken(const std::string& userToken, std::function<void(bool)> callback) {
  const PushToken record{userToken};
  const std::string body = nlohmann::json{{"token", record.token}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  RunaNetworkManager* client = RunaNetworkManager::Instance();
  if (!client) return;
  client->Post(TokenPath, body, [callback](bool error, const std::optional<std::string>& text) {
    Log("PostPushUserToken response:" + (error ? text.value_or("") : RunaNetworkManager::DescribeReply(text.value_or(""), false)));
    if (error) {
      framework::LDebug::LogError(kTitle, "PostPushUserToken failed");
      return;
    }
    const nlohmann::json json = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!json.is_object() || (json.contains("success") && !json["success"].is_boolean())) {
      framework::LDebug::LogError(kTitle, "[Exception] the token reply is not readable");
      return;
    }
    PushTokenCallBack reply;
    reply.success = engine::JsonValue(json, "success", false);
    if (callback) callback(reply.success);
  });
}

void PushMessageManager::OnMessageReceived(const engine::sdk::PushMessage& message) {
  engine::Console::Info("Received a new message from: " + message.from);
  if (message.notification) {
    Log("title: " + message.notification->title);
    Log("body: " + message.notification->body);
    if (message.notification->androidChannelId) Log("android channel_id: " + *message.notification->androidChannelId);
    StaticModule::RemoteNotificationReceive();
  }
  if (!message.from.empty()) Log("from: " + message.from);
  if (!message.link.empty()) Log("link: " + message.link);
  if (!message.data.empty()) {
    std::string text;
    for (const auto& [key, value] : message.data) text += "item key:" + key + ",value:" + value + ";";
    Log("Count:" + std::to_string(message.data.size()) + ",data:" + text);
  }
}

}  // namespace services
