#include "engine/sdk/event_record.h"

#include <nlohmann/json.hpp>

#include <chrono>

#include "engine/sdk/data_folder.h"
#include "engine/wall_clock.h"

namespace engine::sdk {

EventRecord::EventRecord(std::string fileName)
    : fileName_(std::move(fileName)), json_(std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::object())) {
  const auto now = WallClock::Now().time_since_epoch();
  (*json_)["time"] = std::chrono::duration<double>(now).count();
}

EventRecord::~EventRecord() = default;

EventRecord& EventRecord::Set(std::string_view key, std::string_view value) {
  (*json_)[std::string(key)] = std::string(value);
  return *this;
}
EventRecord& EventRecord::Set(std::string_view key, int64_t value) {
  (*json_)[std::string(key)] = value;
  return *this;
}
EventRecord& EventRecord::Set(std::string_view key, double value) {
  (*json_)[std::string(key)] = value;
  return *this;
}
EventRecord& EventRecord::Set(std::string_view key, bool value) {
  (*json_)[std::string(key)] = value;
  return *this;
}
EventRecord& EventRecord::Set(std::string_view key, const std::vector<SdkParameter>& parameters) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const SdkParameter& p : parameters) {
    std::visit([&](const auto& v) { object[p.name] = v; }, p.value);
  }
  (*json_)[std::string(key)] = std::move(object);
  return *this;
}
EventRecord& EventRecord::SetJson(std::string_view key, const nlohmann::json& value) {
  (*json_)[std::string(key)] = nlohmann::ordered_json::parse(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  return *this;
}

bool EventRecord::Write() {
  return DataFolder::AppendLine(fileName_, json_->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace engine::sdk
