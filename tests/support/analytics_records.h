#pragma once
// What the game's analytics back-ends recorded in a headless game, read from the event-analytics
// stand-in's record in the data folder.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdk/data_folder.h"
#include "engine/sdk/event_analytics.h"

namespace test_support {

// The value texts ("name=value", "" for none) of every recorded event of that name, in order.
inline std::vector<std::string> RecordedEvents(const std::string& name) {
  std::vector<std::string> values;
  for (const std::string& line : engine::sdk::DataFolder::ReadLines(engine::sdk::EventAnalytics::kFileName)) {
    const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    if (record.is_object() && record.value("kind", std::string()) == "custom" &&
        record.value("event", std::string()) == name)
      values.push_back(record.value("value", std::string()));
  }
  return values;
}

// The store ids of the cash offers claimed ("IAP_Success" events), in order.
inline std::vector<std::string> ClaimedStoreIds() {
  std::vector<std::string> ids;
  for (const std::string& value : RecordedEvents("IAP_Success"))
    ids.push_back(value.rfind("pos=", 0) == 0 ? value.substr(4) : value);
  return ids;
}

}  // namespace test_support
