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
  // The English-entries base address of a dictionary service (setting "word_explain_host"; empty
  // when none is set), read only by the word lookup.
  static std::string wordExplainHost2();
};

}  // namespace services
