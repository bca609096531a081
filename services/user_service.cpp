/*
 * Turns user requests into RunaNetworkManager coroutines and their replies into typed records,
 * with a second implementation that answers from the device alone. In the web half, a request is
 * built, started with StartRoutine, and finished later by a lambda that sorts transport errors
 * from unreadable replies before it calls back. A missing client is reported at once, so a
 * callback can run before the call that took it has returned. The two halves share the signed-in
 * LocalUserData: the first IP lookup writes to it, and a later guest sign-in reads a valid address
 * from it.
 */
#include "services/user_service.h"

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/sdk/device.h"
#include "framework/app.h"
#include "framework/game_config.h"
#include "framework/ldebug.h"
#include "services/local_user_data.h"
#include "services/runa_network_manager.h"
#include "services/service_settings.h"

namespace services {
namespace {

// Null when no App exists or it has no local user, so callers test the result. HasInstance comes
// first so that Instance is never asked for without an App.
LocalUserData* SignedInUser() {
  return framework::App::HasInstance() ? framework::App::Instance().LocalUser() : nullptr;
}

// Indent -1 keeps the body on one line. The replace handler swaps invalid UTF-8, such as a stray
// 0xFF byte in a user name, for U+FFFD; the default handler would throw out of the request
// instead.
std::string Compact(const nlohmann::ordered_json& json) {
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void GetIp(const char* settingKey, int number, AbstractUserService::IPInfoCallback onCompleted) {
  RunaNetworkManager* client = RunaNetworkManager::Instance();
  // Captures by value, because the reply can arrive after GetIp has returned and its parameters
  // are gone.
  auto report = [number, onCompleted](bool error, const std::optional<std::string>& text) {
    const std::string which = std::to_string(number);
    if (error) {
      if (number == 1) {
        engine::Console::Error(text.value_or(""));
      } else {
        framework::LDebug::Log(text.value_or(""));
      }
      if (onCompleted) onCompleted(std::nullopt, false);
      return;
    }
    const std::string shown = RunaNetworkManager::DescribeReply(text.value_or(""), true);
    if (number == 1) {
      framework::LDebug::Log("FetchIP", "ip info 1 is:" + shown);
    } else {
      framework::LDebug::Log("ip info 2 is:" + shown);
    }
    IPInfo info;
    std::string problem;
    // A missing text short-circuits the parse, so `problem` is then empty and the logged line ends
    // after the colon.
    if (!text || !FromJson(*text, info, &problem)) {
      engine::Console::Error("FetchIPInfo" + which + ": the reply is not readable: " + problem);
      if (onCompleted) onCompleted(std::nullopt, false);
      return;
    }
    // Only lookup 1 is stored; lookup 2 reaches its caller through the callback alone. The user is
    // looked up now, not captured at the start, so no pointer is held across the wait. Storing
    // comes before the callback, which can therefore rely on it.
    if (number == 1) {
      if (LocalUserData* data = SignedInUser()) data->SetIpInfo1(info);
    }
    if (onCompleted) onCompleted(info, true);
  };
  if (!client) {
    report(true, std::string("no web client"));
    return;
  }
  client->StartRoutine(client->_Get(ServiceSettings::Get(settingKey), report, true));
}

}  // namespace

// ---- web ----

void UserServiceStub::GuestLogin(UserCallback onCompleted) {
  User user;
  // The debug string is part of the id sent, so changing it signs in under a different device id.
  user.device_id = engine::sdk::Device::UniqueIdentifier() + framework::GameConfig::Instance().DebugUserString;
  if (LocalUserData* data = SignedInUser()) {
    // Without a valid address, city and country keep the defaults of User and the sign-in goes
    // ahead anyway.
    if (const IPInfo* ip = data->IpGroup.GetValidIp()) {
      user.city = ip->city;
      user.country = ip->country;
    }
  }
  RunaNetworkManager* client = RunaNetworkManager::Instance();
  if (!client) {
    if (onCompleted) onCompleted(std::nullopt, false);
    return;
  }
  // Read when the request starts, so a type change during the wait does not affect this sign-in.
  const framework::UserType storedType = GetUserType();
  client->StartRoutine(client->_Post(SignInPath, ToJson(user),
                                     [onCompleted, storedType](bool error, const std::optional<std::string>& text) {
                                       if (error) {
                                         if (onCompleted) onCompleted(std::nullopt, false);
                                         return;
                                       }
                                       User reply;
                                       std::string problem;
                                       if (!text || !FromJson(*text, reply, &problem)) {
                                         // The reply itself is never logged: it holds the token.
                                         engine::Console::Error("GuestLogin: the sign-in reply holds no readable user");
                                         if (onCompleted) onCompleted(std::nullopt, false);
                                         return;
                                       }
                                       // Set after parsing, so these two values win over anything
                                       // the reply held for them.
                                       reply.IsFetchFormService = true;
                                       reply.Type = storedType;
                                       if (onCompleted) onCompleted(reply, true);
                                     }));
}

void UserServiceStub::FetchGameConfig(GameConfigCallback onCompleted) {
  auto report = [onCompleted](bool error, const std::optional<std::string>& text) {
    if (error) {
      if (onCompleted) onCompleted(std::nullopt, false);
      return;
    }
    framework::LDebug::Log("FetchGameConfig", RunaNetworkManager::DescribeReply(text.value_or(""), true));
    GameConfigs config;
    std::string problem;
    if (!text || !FromJson(*text, config, &problem)) {
      engine::Console::Error("FetchGameConfig: the reply holds no readable configuration " + problem);
      if (onCompleted) onCompleted(std::nullopt, false);
      return;
    }
    if (onCompleted) onCompleted(config, true);
  };
  RunaNetworkManager* client = RunaNetworkManager::Instance();
  if (!client) {
    report(true, std::string("no web client"));
    return;
  }
  client->StartRoutine(client->_Get(GameConfigPath, report, false));
}

// The setting key and the number must stay paired: the number decides the log wording and whether
// the result is stored.
void UserServiceStub::FetchIPInfo1(IPInfoCallback onCompleted) { GetIp(ServiceSettings::kIpService1, 1, std::move(onCompleted)); }
void UserServiceStub::FetchIPInfo2(IPInfoCallback onCompleted) { GetIp(ServiceSettings::kIpService2, 2, std::move(onCompleted)); }

void UserServiceStub::UpdateUserInfo(ResultCallback onCompleted, const std::string& userName, const std::string& avatarURL) {
  nlohmann::ordered_json body;
  body["username"] = userName;
  body["avatar_url"] = avatarURL;
  RunaNetworkManager* client = RunaNetworkManager::Instance();
  // Success here means no transport error; the reply's text is not looked at.
  auto report = [onCompleted](bool error, const std::optional<std::string>&) {
    if (onCompleted) onCompleted(!error);
  };
  if (!client) {
    report(true, std::nullopt);
    return;
  }
  client->StartRoutine(client->_Post(UserInfoPath, Compact(body), report));
}

void UserServiceStub::UpdateUserProfile(const std::string& profile) {
  nlohmann::ordered_json body;
  // The profile travels as one JSON string, not as a nested object: {"a":1} is sent as
  // {"profile":"{\"a\":1}"}.
  body["profile"] = profile;
  RunaNetworkManager* client = RunaNetworkManager::Instance();
  // There is no callback to tell, so without a client the update is dropped silently.
  if (!client) return;
  client->StartRoutine(client->_Post(UserProfilePath, Compact(body), [](bool error, const std::optional<std::string>& text) {
    framework::LDebug::Log(std::string(error ? "updateUserProfile err:" : "updateUserProfile :") +
                           (error ? text.value_or("") : RunaNetworkManager::DescribeReply(text.value_or(""), false)));
  }));
}

// ---- local ----

User UserServiceMockup::LocalUser() {
  User user;
  // False marks a locally made record; the web sign-in sets true.
  user.IsFetchFormService = false;
  user.device_id = engine::sdk::Device::UniqueIdentifier();
  user.username = MockupLoginName;
  return user;
}

IPInfo UserServiceMockup::LocalIpInfo() {
  IPInfo info;
  // With no host addresses the loop does not run and `ip` keeps its default.
  for (const std::string& address : engine::sdk::Device::HostAddresses()) info.ip = address;  // the last one wins
  return info;
}

void UserServiceMockup::GuestLogin(UserCallback onCompleted) {
  if (onCompleted) onCompleted(LocalUser(), true);
}

void UserServiceMockup::FetchGameConfig(GameConfigCallback onCompleted) {
  GameConfigs config;
  // Redeeming is switched off explicitly; the other settings keep the defaults of GameConfigs.
  config.canRedeem = false;
  if (onCompleted) onCompleted(config, true);
}

void UserServiceMockup::FetchIPInfo1(IPInfoCallback onCompleted) {
  if (onCompleted) onCompleted(LocalIpInfo(), true);
}

void UserServiceMockup::FetchIPInfo2(IPInfoCallback onCompleted) {
  if (onCompleted) onCompleted(LocalIpInfo(), true);
}

void UserServiceMockup::UpdateUserInfo(ResultCallback onCompleted, const std::string&, const std::string&) {
  // Reports success although the name and picture are not kept.
  if (onCompleted) onCompleted(true);
}

void UserServiceMockup::UpdateUserProfile(const std::string&) {}

}  // namespace services
