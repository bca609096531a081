#pragma once
// AppSuite: the stand-in of the mobile app-platform suite: its dependency check, its analytics, its
// remote configuration (defaults, fetch, activate, typed values) and its push messaging (topics,
// registration token, messages). Asynchronous operations complete on the main thread in the next
// frame. What the suite answers comes from the "suite" section of sdk.json (see Behaviour); analytics
// events go to "analytics-suite.jsonl", subscriptions, tokens and messages to "push.jsonl".
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/sdk/event_record.h"

namespace engine::sdk {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };

// The end of an asynchronous operation.
struct SuiteTask {
  enum class Status { Completed, Faulted, Canceled };
  Status status = Status::Completed;
  std::vector<std::string> errors;  // for Faulted: every inner error's text
};

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::Pending;
  FetchFailureReason reason = FetchFailureReason::Invalid;
  std::chrono::system_clock::time_point throttledEndTime{};
  std::chrono::system_clock::time_point fetchTime{};
};

// A remote value with its typed readings.
struct ConfigValue {
  std::string StringValue;
  bool BooleanValue() const;
  double DoubleValue() const;
  int64_t LongValue() const;
};

struct PushNotification {
  std::string title;
  std::string body;
  std::optional<std::string> androidChannelId;
};
struct PushMessage {
  std::string from;
  std::optional<PushNotification> notification;
  std::string link;
  std::vector<std::pair<std::string, std::string>> data;
};

class AppSuite {
 public:
  using DefaultValue = std::variant<bool, int64_t, double, std::string>;

  static constexpr const char* kAnalyticsFile = "analytics-suite.jsonl";
  static constexpr const char* kPushFile = "push.jsonl";

  // How the simulated suite answers ("suite" in sdk.json: available, fetch, activate, subscribe,
  // unsubscribe, token, remote).
  struct Behaviour {
    bool available = true;
    std::string fetch = "success";  // success, failure, throttled, canceled, pending
    bool activateChanges = true;
    std::string subscribe = "success";  // success, failure, canceled
    std::string unsubscribe = "success";
    std::string token = "simulated-registration-token";
    std::map<std::string, std::string> remote;  // the service's values, as text
  };

  // The suite of the current engine context.
  static AppSuite& Get();
  AppSuite();

  Behaviour& behaviour() { return behaviour_; }

  // ---- start ----
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);

  // ---- analytics ----
  void LogEvent(std::string_view name, const std::vector<SdkParameter>& parameters = {});

  // ---- remote configuration ----
  void SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults, std::function<void(SuiteTask)> done);
  void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(SuiteTask)> done);
  void ActivateAsync(std::function<void(SuiteTask)> done);
  const FetchInfo& Info() const { return info_; }
  // The active value, else the default handed over, else an empty value.
  ConfigValue GetValue(std::string_view key) const;

  // ---- messaging ----
  void SetTokenRegistrationOnInitEnabled(bool enabled);
  std::function<void(const std::string& token)> TokenReceived;
  std::function<void(const PushMessage& message)> MessageReceived;
  void SubscribeAsync(const std::string& topic, std::function<void(SuiteTask)> done);
  void UnsubscribeAsync(const std::string& topic, std::function<void(SuiteTask)> done);
  const std::vector<std::string>& Topics() const { return topics_; }
  // A message arrives (next frame).
  void DeliverMessage(PushMessage message);

 private:
  static SuiteTask TaskFor(const std::string& outcome, std::string_view what);
  void Later(std::function<void()> fn);

  Behaviour behaviour_;
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
  FetchInfo info_;
  std::vector<std::string> topics_;
  bool tokenIssued_ = false;
};

}  // namespace engine::sdk
