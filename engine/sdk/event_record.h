#pragma once
// EventRecord: one line of a stand-in's record file in the data folder, a compact JSON object with
// the wall-clock time ("time", seconds since 1970) first and the stand-in's members after it.
//
//   EventRecord("analytics-suite.jsonl").Set("event", name).Set("value", 3).Write();
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine::sdk {

// A named value of an event parameter: text, a whole number or a decimal number.
struct SdkParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

class EventRecord {
 public:
  explicit EventRecord(std::string fileName);
  ~EventRecord();
  EventRecord& Set(std::string_view key, std::string_view value);
  EventRecord& Set(std::string_view key, const char* value) { return Set(key, std::string_view(value)); }
  EventRecord& Set(std::string_view key, int64_t value);
  EventRecord& Set(std::string_view key, int value) { return Set(key, static_cast<int64_t>(value)); }
  EventRecord& Set(std::string_view key, double value);
  EventRecord& Set(std::string_view key, bool value);
  // The parameters as one object, in their order.
  EventRecord& Set(std::string_view key, const std::vector<SdkParameter>& parameters);
  EventRecord& SetJson(std::string_view key, const nlohmann::json& value);
  // Appends the line; false when there is no data folder.
  bool Write();

 private:
  std::string fileName_;
  std::unique_ptr<nlohmann::ordered_json> json_;
};

}  // namespace engine::sdk
