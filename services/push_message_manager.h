#pragma once
// PushMessageManager: push messaging of the app-platform suite. When the suite has started it
// subscribes the common topic "daily", takes the device's registration tokens (each uploaded to the
// web service at "user/firebaseUserToken") and logs incoming messages, sending one analytics event
// for a message that carries a notification. A stored hour ("FirebaseMessageManager_SubscribeChannel")
// names the hour topic "daily-<hour>", which SetChannel moves to.
#include <functional>
#include <string>

#include "engine/sdk/app_suite.h"

namespace services {

// The uploaded record: {"token": "..."}.
struct PushToken {
  std::string token;
};
// The service's reply: {"success": true}.
struct PushTokenCallBack {
  bool success = false;
};

class PushMessageManager {
 public:
  static constexpr const char* CommonTopic = "daily";
  static constexpr const char* TokenPath = "user/firebaseUserToken";
  static constexpr const char* ChannelKey = "FirebaseMessageManager_SubscribeChannel";

  static void Init();
  static void SubscribeCommonDaily();
  // Moves the subscription to the hour topic of `hour` (nothing when it is the stored hour).
  static void SetChannel(int hour);
  static void SubscribeCurrentTopic();
  static std::string GetTopFullString(int hour);
  // Logs the outcome; true when the operation completed.
  static bool LogTaskCompletion(const engine::sdk::SuiteTask& task, const std::string& operation);
  static void OnTokenReceived(const std::string& token);
  static void PostPushUserToken(const std::string& userToken, std::function<void(bool)> callback);
  static void OnMessageReceived(const engine::sdk::PushMessage& message);
  // The stored hour (created by Init).
  static int SubscribeChannel();
};

}  // namespace services
