#pragma once
// The analytics side that the start-up uses so far: the fan-out IStaticDelegate, which hands each
// event to every analytics back-end, and the catalogue StaticModule, which names the events.
// No back-end is registered yet, so the fan-out only writes the events to the game's log.
#include <string>
#include <string_view>

namespace services {

class IStaticDelegate {
 public:
  static void LogEvent(std::string_view name);
  static void LogEvent(std::string_view name, std::string_view parameterName, int value);
  static void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value);
  // A currency gained ("Coin" or "Gem") or spent, with the two labels of the reward grant.
  static void SourceCurrency(std::string_view currency, float amount, std::string_view itemType,
                             std::string_view itemId);
  static void SinkCurrency(std::string_view currency, float amount, std::string_view itemType,
                           std::string_view itemId);
};

class StaticModule {
 public:
  // Part of the keys of the once-per-install flags.
  static constexpr const char* GameFlowKey = "StaticModule_GameFlowKey";

  // Once per installation (a stored flag remembers that it went out).
  static void GameFlow_LoadingCompleted();
  static void LoginSecondDay();
  static void LoginThirdDay();
  static void LoginSevenDay();

  static void SetAccount(std::string_view accountId);
  static void WatchAd1();
  static void WatchAd5();
  static void WatchAd10();
  static void WatchAd20();
  static void GetRefreshTicket(int count);
  static void ConsumeRefreshTicket(int count);

 private:
  // Sends the event unless the flag under `flagKey` is stored, then stores the flag.
  static void OncePerInstall(std::string_view event, const std::string& flagKey);
};

}  // namespace services
