#pragma once
// EventAnalytics: the stand-in of the event-analytics SDK (custom events with an optional value text,
// and stage progression). Events go to "analytics-events.jsonl" in the data folder.
#include <string_view>

namespace engine::sdk {

enum class StageStatus { Started, Completed, Failed };

class EventAnalytics {
 public:
  static constexpr const char* kFileName = "analytics-events.jsonl";

  static void Initialize();
  static void LogEvent(std::string_view name);
  static void LogEvent(std::string_view name, std::string_view valueText);
  static void LogProgression(StageStatus status, std::string_view environment, std::string_view stageId);
};

}  // namespace engine::sdk
