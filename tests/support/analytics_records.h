#pragma once
// What the game's analytics back-ends recorded of cash offers claimed in a headless game: the store
// ids of the "IAP_Success" events, in order (read from the event-analytics record in the data folder).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sdk/data_folder.h"
#include "engine/sdk/event_analytics.h"

namespace test_support {

inline std::vector<std::string> ClaimedStoreIds() {
  std::vector<std::string> ids;
  for (const std::string& line : engine::sdk::DataFolder::ReadLines(engine::sdk::EventAnalytics::kFileName)) {
    const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    if (!record.is_object() || record.value("event", std::string()) != "IAP_Success") continue;
    const std::string value = record.value("value", std::string());  // "pos=<store id>"
    ids.push_back(value.rfind("pos=", 0) == 0 ? value.substr(4) : value);
  }
  return ids;
}

}  // namespace test_support
