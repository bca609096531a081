#pragma once
// Configs: the web service's constants. The base address is a setting (ServiceSettings "api_host":
// scheme, host and a trailing "/"); the game id is sent with every request as "gameId".
#include <string>

namespace services {

class Configs {
 public:
  static constexpr int gameId = 132;
  // The base address of the game's web service (empty when none is set).
  static std::string apiHost();
};

}  // namespace services
