#pragma once
// The analytics fan-out: IStaticDelegate hands every call to the five analytics back-ends, in this
// order: the progression-analytics SDK, the event-analytics SDK, the app-platform suite, the social
// SDK's app events and the attribution SDK's in-app events. Each back-end (an IStatic) maps the
// eleven calls onto its service; the services' stand-ins record what they receive in the data
// folder. With IsOpen false nothing is sent. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/progression_analytics.h"

namespace services {

enum class StaticParameterType { Int = 0, String = 1 };

// One named parameter of an event, with a text or an int value.
class StaticParameter {
 public:
  StaticParameter(std::string name, std::string value)
      : Name(std::move(name)), StringValue(std::move(value)), Type(StaticParameterType::String) {}
  StaticParameter(std::string name, int value) : Name(std::move(name)), IntValue(value), Type(StaticParameterType::Int) {}

  std::string Name;
  std::string StringValue;
  int IntValue = 0;
  StaticParameterType Type;

  // The text value, or the int in decimal.
  std::string GetString() const { return Type == StaticParameterType::String ? StringValue : std::to_string(IntValue); }
};

class IStatic {
 public:
  virtual ~IStatic() = default;
  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, std::string_view parameterName, int value) = 0;
  virtual void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<StaticParameter>& parameters) = 0;
  virtual void BeginStage(std::string_view stageId) = 0;
  virtual void CompletedStage(std::string_view stageId) = 0;
  virtual void FailedStage(std::string_view stageId, std::string_view cause) = 0;
  virtual void LevelUp(int level) = 0;
  virtual void SetAccount(std::string_view accountId) = 0;
  virtual void SourceCurrency(std::string_view currency, float amount, std::string_view itemType, std::string_view itemId) = 0;
  virtual void SinkCurrency(std::string_view currency, float amount, std::string_view itemType, std::string_view itemId) = 0;
};

#define SERVICES_ISTATIC_OVERRIDES                                                                                   \
  void LogEvent(std::string_view name) override;                                                                     \
  void LogEvent(std::string_view name, std::string_view parameterName, int value) override;                          \
  void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) override;             \
  void LogEvent(std::string_view name, const std::vector<StaticParameter>& parameters) override;                     \
  void BeginStage(std::string_view stageId) override;                                                                \
  void CompletedStage(std::string_view stageId) override;                                                            \
  void FailedStage(std::string_view stageId, std::string_view cause) override;                                       \
  void LevelUp(int level) override;                                                                                  \
  void SetAccount(std::string_view accountId) override;                                                              \
  void SourceCurrency(std::string_view currency, float amount, std::string_view itemType, std::string_view itemId) override; \
  void SinkCurrency(std::string_view currency, float amount, std::string_view itemType, std::string_view itemId) override;

// The progression-analytics SDK: design, progression and resource events.
class ProgressionAnalyticsStatic : public IStatic {
 public:
  SERVICES_ISTATIC_OVERRIDES
};
// The event-analytics SDK: custom and progression events.
class EventAnalyticsStatic : public IStatic {
 public:
  SERVICES_ISTATIC_OVERRIDES
};
// The app-platform suite's analytics (nothing while the suite has not started).
class AppSuiteStatic : public IStatic {
 public:
  SERVICES_ISTATIC_OVERRIDES
};
// The social SDK's app events.
class SocialStatic : public IStatic {
 public:
  SERVICES_ISTATIC_OVERRIDES
};
// The attribution SDK's in-app events.
class AttributionStatic : public IStatic {
 public:
  SERVICES_ISTATIC_OVERRIDES
};
// Writes each call to the debug log; never in the fan-out's list.
class EditorStatic : public IStatic {
 public:
  SERVICES_ISTATIC_OVERRIDES
};

#undef SERVICES_ISTATIC_OVERRIDES

class IStaticDelegate {
 public:
  // Nothing is sent while false.
  static inline bool IsOpen = true;

  static void LogEvent(std::string_view name);
  static void LogEvent(std::string_view name, std::string_view parameterName, int value);
  static void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value);
  static void LogEvent(std::string_view name, const std::vector<StaticParameter>& parameters);
  static void BeginStage(std::string_view stageId);
  static void CompletedStage(std::string_view stageId);
  static void FailedStage(std::string_view stageId, std::string_view cause);
  static void LevelUp(int level);
  static void SetAccount(std::string_view accountId);
  static void SourceCurrency(std::string_view currency, float amount, std::string_view itemType, std::string_view itemId);
  static void SinkCurrency(std::string_view currency, float amount, std::string_view itemType, std::string_view itemId);

  // The back-ends, in their order.
  static const std::vector<std::unique_ptr<IStatic>>& Statics();
};

// Start-up of the progression-analytics SDK, and its direct events (no callers in the game): a
// resource, a progression with its score, a custom (design) event.
class ProgressionAnalyticsManager {
 public:
  static void Init();
  static void NewResourceEvent(engine::sdk::ResourceFlow flowType, std::string_view currency, int amount,
                               std::string_view itemType, std::string_view itemId);
  static void NewProgressionEvent(engine::sdk::ProgressionStatus status, std::string_view progression, int score);
  static void NewCustomEvent(std::string_view name);
};

// Start-up of the event-analytics SDK.
class EventAnalyticsManager {
 public:
  static void Init();
};

}  // namespace services
