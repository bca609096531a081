#pragma once
// The app-platform suite: AppSuiteManager starts it (its dependency check, then push messaging,
// remote configuration and "GameFlow_InitSuccess"), and offers its event logging, which drops every
// event until the suite has started. RemoteConfigManager hands the defaults over, fetches with a
// cache age of zero, activates and copies the values into AppRemoteConfig, whose three switches are
// stored values that stay in force across starts (also without a network).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/sdk/event_record.h"
#include "framework/event.h"
#include "framework/persistence_data.h"
#include "framework/singleton.h"

namespace services {

using RemoteDefault = std::variant<bool, int, double, std::string>;
using RemoteDefaults = std::vector<std::pair<std::string, RemoteDefault>>;

class AppSuiteManager {
 public:
  // Starts the suite with the remote-configuration defaults (once per process).
  static void Init(const RemoteDefaults& defaults);
  static void InitRemoteConfig();
  static void InitMessage();
  static bool SuiteInitialized();

  static void LogEvent(std::string_view name);
  static void LogEvent(std::string_view name, std::string_view parameterName, int64_t value);
  static void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value);
  static void LogEvent(std::string_view name, const std::vector<engine::sdk::SdkParameter>& parameters);
};

class RemoteConfigManager {
 public:
  static void Init();
  static void FetchDataAsync();
  static void SetDefaultInfo(const RemoteDefaults& defaults);
  static const RemoteDefaults& defaulutInfo();

  // The defaults while the suite has not started; else the service's current value.
  static bool GetBoolValue(std::string_view key, bool defaultValue);
  static double GetDoubleValue(std::string_view key, double defaultValue);
  static std::string GetStringValue(std::string_view key, std::string_view defaultValue);
  static int64_t GetLongValue(std::string_view key, int64_t defaultValue);

  // Raised when the first fetch cycle ends (true when its fetch succeeded).
  static framework::Event<bool>& OnInitCompleted();
  static bool IsInit();
};

class AppRemoteConfig : public framework::Singleton<AppRemoteConfig> {
 public:
  static constexpr bool IsAutoShowShop_Default = true;
  static constexpr int InputType_Default = 0;
  static constexpr bool UseMonsterDataType_Default = true;

  // "is_auto_show_shop": the wave shop opens by itself between waves.
  framework::PersistenceData<bool>& IsAutoShowShop() { return *state().isAutoShowShop; }
  // "input_type": the hero's control mode (InputMode: Joystick 0, Direct 1).
  framework::PersistenceData<int>& InputType() { return *state().inputType; }
  // "use_monster_data_type": the debug console's level-data mode. Stored under the same key text
  // as InputType; the value type in the stored key keeps them apart.
  framework::PersistenceData<bool>& UseMonsterDataType() { return *state().useMonsterDataType; }

  std::string GetDebugString();
  void SwitchMonsterDataType();
  // The terminal command "disrc": the debug text to the terminal's log.
  static void TermaialDisRC();

 private:
  friend class framework::Singleton<AppRemoteConfig>;
  AppRemoteConfig() = default;

  struct Values {
    std::unique_ptr<framework::PersistenceData<bool>> isAutoShowShop;
    std::unique_ptr<framework::PersistenceData<int>> inputType;
    std::unique_ptr<framework::PersistenceData<bool>> useMonsterDataType;
  };
  // The stored values of the current engine context (one per process in the game).
  Values& state();
};

}  // namespace services
