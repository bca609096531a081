#pragma once
// SdkSettings: how the simulated outside services behave on this machine, from the file "sdk.json"
// in the data folder. Each stand-in reads its own section when it is made; a missing file, section
// or key gives the stand-in's default, and a damaged file is reported once by name.
//
//   {"ads": {"fill": true, "close_seconds": 1.0},
//    "suite": {"available": true, "fetch": "success", "remote": {"input_type": 1}},
//    "attribution": {"conversion": {"af_status": "Organic"}},
//    "share": {"result": "shared"}}
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine::sdk {

class SdkSettings {
 public:
  static constexpr const char* kFileName = "sdk.json";

  // The section's object (an empty object when missing).
  static nlohmann::json Section(std::string_view section);
  static bool GetBool(std::string_view section, std::string_view key, bool defaultValue);
  static double GetNumber(std::string_view section, std::string_view key, double defaultValue);
  static std::string GetString(std::string_view section, std::string_view key, std::string_view defaultValue);
};

}  // namespace engine::sdk
