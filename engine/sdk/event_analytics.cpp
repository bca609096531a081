#include "engine/sdk/event_analytics.h"

#include "engine/sdk/event_record.h"

namespace engine::sdk {

void EventAnalytics::Initialize() { EventRecord(kFileName).Set("kind", "initialize").Write(); }

void EventAnalytics::LogEvent(std::string_view name) { EventRecord(kFileName).Set("kind", "custom").Set("event", name).Write(); }

void EventAnalytics::LogEvent(std::string_view name, std::string_view valueText) {
  EventRecord(kFileName).Set("kind", "custom").Set("event", name).Set("value", valueText).Write();
}

void EventAnalytics::LogProgression(StageStatus status, std::string_view environment, std::string_view stageId) {
  const char* text = status == StageStatus::Started ? "started" : status == StageStatus::Completed ? "completed" : "failed";
  EventRecord(kFileName)
      .Set("kind", "progression")
      .Set("status", text)
      .Set("environment", environment)
      .Set("stage", stageId)
      .Write();
}

}  // namespace engine::sdk
