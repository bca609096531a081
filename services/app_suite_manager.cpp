/*
 * Drives a chain of asynchronous SDK steps, each started from the callback of the one before:
 * dependency check, handing over the defaults, fetch, activation, and the copy of the values into
 * AppRemoteConfig. AppSuiteManager and RemoteConfigManager share one SuiteState, reached through
 * Suite(). A fetch cycle finishes in EndCycle, which marks the configuration as initialized and
 * tells the listeners whether the fetch succeeded. AppSuiteManager::Init has to come first: until
 * its dependency check succeeds, the getters return the caller's default and events are dropped.
 */
#include "services/app_suite_manager.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/sdk/app_suite.h"
#include "framework/ldebug.h"
#include "services/context_state.h"
#include "services/push_message_manager.h"
#include "services/static_module.h"

namespace services {
namespace {

struct SuiteState {
  bool suiteInitialized = false;
  // Set before the dependency check and not cleared afterwards, so a failed check is not repeated
  // in the same context.
  bool initStarted = false;
  engine::sdk::DependencyStatus dependencyStatus = engine::sdk::DependencyStatus::UnavailableOther;
  RemoteDefaults defaults;
  framework::Event<bool> onInitCompleted;
  // True once a fetch cycle has ended, a failed one included.
  bool isInit = false;
};

// The SDK callbacks call Suite() again instead of capturing a reference, so they work on the state
// of the context that is current when they run.
ContextState<SuiteState> g_suite;
SuiteState& Suite() { return g_suite.Get(); }

const char* StatusName(engine::sdk::DependencyStatus status) {
  switch (status) {
    case engine::sdk::DependencyStatus::Available: return "Available";
    case engine::sdk::DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case engine::sdk::DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case engine::sdk::DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case engine::sdk::DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "?";
}

// Local time, 19 characters for a four-digit year, which fits the 64-byte buffer. localtime_r
// fills the caller's own struct instead of a shared static one.
std::string TimeText(std::chrono::system_clock::time_point t) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  localtime_r(&seconds, &local);
  char buffer[64];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
  return buffer;
}

void EndCycle(bool success) {
  SuiteState& s = Suite();
  // Set before the event is raised, so a listener that asks IsInit() already gets true.
  // FetchDataAsync can start further cycles, and each end raises the event again.
  s.isInit = true;
  s.onInitCompleted.Invoke(success);
}

void ApplyValues() {
  engine::sdk::AppSuite& suite = engine::sdk::AppSuite::Get();
  engine::Console::Info("Remote data loaded and ready (last fetch time " + TimeText(suite.Info().fetchTime) + ").");
  AppRemoteConfig& config = AppRemoteConfig::Instance();
  // The defaults passed in these three reads count only while the suite has not started; after
  // that GetValue alone decides. The writes replace the stored switches, including one flipped by
  // SwitchMonsterDataType.
  config.IsAutoShowShop().Value(RemoteConfigManager::GetBoolValue("is_auto_show_shop", false));
  // Truncated toward zero; a value out of the int range is clamped rather than wrapped.
  const double input = std::trunc(RemoteConfigManager::GetDoubleValue("input_type", 0));
  // The finite check comes first because casting NaN to int is undefined; NaN and both infinities
  // give 0 instead of a bound. Examples: 1.9 gives 1, -1.9 gives -1, 3e9 gives 2147483647.
  config.InputType().Value(std::isfinite(input) ? static_cast<int>(std::fmax(-2147483648.0, std::fmin(2147483647.0, input))) : 0);
  config.UseMonsterDataType().Value(RemoteConfigManager::GetBoolValue("use_monster_data_type", false));
  engine::Console::Info("Fetch remote config success. " + config.GetDebugString());
  EndCycle(suite.Info().status == engine::sdk::LastFetchStatus::Success);
}

void FetchComplete(const engine::sdk::SuiteTask& task) {
  engine::Console::Info("RemoteConfig fetch ended");
  if (task.status == engine::sdk::SuiteTask::Status::Canceled) {
    engine::Console::Info("Fetch canceled.");
  } else if (task.status == engine::sdk::SuiteTask::Status::Faulted) {
    engine::Console::Info("Fetch encountered an error.");
  } else {
    engine::Console::Info("Fetch completed successfully!");
  }
  engine::sdk::AppSuite& suite = engine::sdk::AppSuite::Get();
  const engine::sdk::FetchInfo& info = suite.Info();
  // The task's own status is only logged above; the course of the cycle depends on the suite's
  // fetch record.
  switch (info.status) {
    case engine::sdk::LastFetchStatus::Pending: engine::Console::Info("Latest Fetch call still pending."); break;
    case engine::sdk::LastFetchStatus::Failure:
      if (info.reason == engine::sdk::FetchFailureReason::Throttled) {
        engine::Console::Info("Fetch throttled until " + TimeText(info.throttledEndTime));
      } else if (info.reason == engine::sdk::FetchFailureReason::Error) {
        engine::Console::Info("Fetch failed for unknown reason");
      }
      break;
    case engine::sdk::LastFetchStatus::Success:
      suite.ActivateAsync([](engine::sdk::SuiteTask) { ApplyValues(); });
      break;
  }
  // Success is left out because ApplyValues ends that cycle after activation. Ending it here too
  // would raise the event a second time, with false.
  if (info.status != engine::sdk::LastFetchStatus::Success) EndCycle(false);
}

}  // namespace

// ---- AppSuiteManager ----

bool AppSuiteManager::SuiteInitialized() { return Suite().suiteInitialized; }

void AppSuiteManager::Init(const RemoteDefaults& defaults) {
  engine::Console::Info("AppSuiteManager: starting the app-platform suite");
  SuiteState& s = Suite();
  // Stored before the guard, so a repeated call still replaces the defaults, but they reach the
  // SDK only when RemoteConfigManager::Init runs.
  s.defaults = defaults;
  // Without an engine nothing is marked as started, so a later call can still start the suite.
  if (s.suiteInitialized || s.initStarted || !engine::Engine::Get()) return;
  s.initStarted = true;
  engine::sdk::AppSuite::Get().CheckAndFixDependenciesAsync([](engine::sdk::DependencyStatus status) {
    SuiteState& state = Suite();
    state.dependencyStatus = status;
    if (status != engine::sdk::DependencyStatus::Available) {
      engine::Console::Error(std::string("Could not resolve all app-platform dependencies: ") + StatusName(status));
      return;
    }
    // Must precede the calls below: the getters and LogEvent test this flag. GameFlow_InitSuccess
    // does not wait for the fetch to end; code that needs fetched values listens to
    // OnInitCompleted.
    state.suiteInitialized = true;
    PushMessageManager::Init();
    InitRemoteConfig();
    StaticModule::GameFlow_InitSuccess();
    engine::Console::Info("AppSuiteManager: the app-platform suite is ready");
  });
}

void AppSuiteManager::InitRemoteConfig() { RemoteConfigManager::Init(); }
void AppSuiteManager::InitMessage() { PushMessageManager::Init(); }

void AppSuiteManager::LogEvent(std::string_view name) { LogEvent(name, std::vector<engine::sdk::SdkParameter>{}); }
void AppSuiteManager::LogEvent(std::string_view name, std::string_view parameterName, int64_t value) {
  LogEvent(name, std::vector<engine::sdk::SdkParameter>{{std::string(parameterName), value}});
}
void AppSuiteManager::LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) {
  LogEvent(name, std::vector<engine::sdk::SdkParameter>{{std::string(parameterName), std::string(value)}});
}
// The other overloads end here, so this one check covers them all. Dropped events are not queued
// for later.
void AppSuiteManager::LogEvent(std::string_view name, const std::vector<engine::sdk::SdkParameter>& parameters) {
  if (!SuiteInitialized() || !engine::Engine::Get()) return;
  engine::sdk::AppSuite::Get().LogEvent(name, parameters);
}

// ---- RemoteConfigManager ----

const RemoteDefaults& RemoteConfigManager::defaulutInfo() { return Suite().defaults; }
void RemoteConfigManager::SetDefaultInfo(const RemoteDefaults& defaults) { Suite().defaults = defaults; }
framework::Event<bool>& RemoteConfigManager::OnInitCompleted() { return Suite().onInitCompleted; }
bool RemoteConfigManager::IsInit() { return Suite().isInit; }

// Turns the list of pairs into the map the SDK takes. If a key occurs twice, the later entry wins.
void RemoteConfigManager::Init() {
  std::map<std::string, engine::sdk::AppSuite::DefaultValue> defaults;
  for (const auto& entry : Suite().defaults) {
    const std::string& key = entry.first;
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // decltype(v) is a reference to const, so T has to be decayed before it can equal int.
          // An int is widened to int64_t; bool, double and string pass unchanged.
          if constexpr (std::is_same_v<T, int>) {
            defaults[key] = static_cast<int64_t>(v);
          } else {
            defaults[key] = v;
          }
        },
        entry.second);
  }
  // The fetch starts inside the callback so that it cannot run ahead of the defaults.
  engine::sdk::AppSuite::Get().SetDefaultsAsync(defaults, [](engine::sdk::SuiteTask) {
    engine::Console::Info("RemoteConfig configured and ready!");
    FetchDataAsync();
  });
  framework::LDebug::Log("RemoteConfig", "RemoteConfigManager start");
}

void RemoteConfigManager::FetchDataAsync() {
  engine::Console::Info("Remote Config Fetching data...");
  engine::sdk::AppSuite::Get().FetchAsync(std::chrono::seconds(0), [](engine::sdk::SuiteTask task) { FetchComplete(task); });
}

// Like the three getters below, this uses defaultValue only before the suite has started.
// Afterwards the result is whatever GetValue yields for the key, and defaultValue is ignored.
bool RemoteConfigManager::GetBoolValue(std::string_view key, bool defaultValue) {
  if (!AppSuiteManager::SuiteInitialized()) return defaultValue;
  return engine::sdk::AppSuite::Get().GetValue(key).BooleanValue();
}
double RemoteConfigManager::GetDoubleValue(std::string_view key, double defaultValue) {
  if (!AppSuiteManager::SuiteInitialized()) return defaultValue;
  return engine::sdk::AppSuite::Get().GetValue(key).DoubleValue();
}
std::string RemoteConfigManager::GetStringValue(std::string_view key, std::string_view defaultValue) {
  if (!AppSuiteManager::SuiteInitialized()) return std::string(defaultValue);
  return engine::sdk::AppSuite::Get().GetValue(key).StringValue;
}
int64_t RemoteConfigManager::GetLongValue(std::string_view key, int64_t defaultValue) {
  if (!AppSuiteManager::SuiteInitialized()) return defaultValue;
  return engine::sdk::AppSuite::Get().GetValue(key).LongValue();
}

// ---- AppRemoteConfig ----

AppRemoteConfig::Values& AppRemoteConfig::state() {
  static ContextState<Values> values;
  Values& v = values.Get();
  // The first pointer stands for all three, which are created together on first access in a
  // context. A new switch belongs in this block, or its accessor would dereference null.
  if (!v.isAutoShowShop) {
    v.isAutoShowShop = std::make_unique<framework::PersistenceData<bool>>("RemoteControlSystem_IsAutoShowShop", IsAutoShowShop_Default);
    v.inputType = std::make_unique<framework::PersistenceData<int>>("RemoteControlSystem_InputType", InputType_Default);
    v.useMonsterDataType =
        std::make_unique<framework::PersistenceData<bool>>("RemoteControlSystem_InputType", UseMonsterDataType_Default);
  }
  return v;
}

std::string AppRemoteConfig::GetDebugString() {
  return std::string("IsAutoShowShop:") + (IsAutoShowShop().Value() ? "True" : "False") + "\n" +
         "InputType:" + std::to_string(InputType().Value()) + "\n" +
         "UseMonsterDataType:" + (UseMonsterDataType().Value() ? "True" : "False") + "\n";
}

// Holds until the next successful fetch, when ApplyValues overwrites it.
void AppRemoteConfig::SwitchMonsterDataType() { UseMonsterDataType().Value(!UseMonsterDataType().Value()); }

void AppRemoteConfig::TermaialDisRC() { framework::LDebug::Log("Terminal", Instance().GetDebugString()); }

}  // namespace services
