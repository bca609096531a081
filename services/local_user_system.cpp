/*
 * Carries the game's user requests to the chosen user service and puts the answers into the
 * application's LocalUserData. Requests store the caller's callback, and the service's reply first
 * updates the data and then runs that callback. Replies check a shared life token before touching
 * this object, and a failed sign-in is sent again through a local service. Changes of name or
 * picture are applied to the held user at once and announced by an event.
 */
#include "services/local_user_system.h"

#include <nlohmann/json.hpp>

#include "framework/app.h"
#include "framework/ldebug.h"
#include "services/local_user_data.h"
#include "services/network_setting.h"
#include "services/runa_network_manager.h"
#include "services/static_module.h"

namespace services {
namespace {

// Null when there is no application object, so callers test the result before using it.
LocalUserData* LocalUser() {
  return framework::App::HasInstance() ? framework::App::Instance().LocalUser() : nullptr;
}

}  // namespace

AbstractUserService& LocalUserSystem::Service() {
  // The setting is read once, when the service is first needed; changing it later has no effect on
  // a service already made or one given through SetService.
  if (!_service) {
    if (NetworkSetting::Instance().OpenUserServiceStub) {
      _service = std::make_unique<UserServiceStub>();
    } else {
      _service = std::make_unique<UserServiceMockup>();
    }
  }
  return *_service;
}

void LocalUserSystem::GuestLogin(Callback onLoginCompleted) {
  _onGuestLoginCompleted = std::move(onLoginCompleted);
  // The reply holds a bare pointer to this object, so it also carries a weak reference to _alive.
  // Once the system is destroyed the reference has expired and the reply returns without touching
  // the pointer.
  std::weak_ptr<int> alive = _alive;
  Service().GuestLogin([this, alive](std::optional<User> user, bool success) {
    if (!alive.expired()) OnGuestLogin(user, success);
  });
}

void LocalUserSystem::OnGuestLogin(const std::optional<User>& user, bool success) {
  if (framework::App::HasInstance()) {
    const int day = framework::App::Instance().Model().GetCurrentDay();
    // Tested from the highest day down so that one report at most is made per pass: day 5 fails
    // the first test and calls LoginThirdDay, while days 1 and 2 call nothing.
    if (day >= 8) {
      StaticModule::LoginSevenDay();
    } else if (day >= 4) {
      StaticModule::LoginThirdDay();
    } else if (day >= 3) {
      StaticModule::LoginSecondDay();
    }
  }
  if (!success || !user) {
    // The local service answers this one call; the service in use stays as it is.
    UserServiceMockup fallback;
    std::weak_ptr<int> alive = _alive;
    // The local answer comes back through this same method, so it is stored and completed on the
    // same path as a web sign-in.
    fallback.GuestLogin([this, alive](std::optional<User> local, bool ok) {
      if (!alive.expired()) OnGuestLogin(local, ok);
    });
    return;
  }
  // The user is stored before the completion callback runs, so the callback can already read it.
  if (LocalUserData* data = LocalUser()) data->SetUser(*user);
  // A local user brings no web token, so the client's token is left as it was.
  if (user->IsFetchFormService) {
    if (RunaNetworkManager* client = RunaNetworkManager::Instance()) client->user_token = user->token;
  }
  if (_onGuestLoginCompleted) _onGuestLoginCompleted();
  StaticModule::SetAccount(std::to_string(user->user_id));
}

void LocalUserSystem::FetchIpInfo(Callback onFetchIpCompleted) {
  // One callback serves both lookups. It runs after each reply, failed or not, so a caller waiting
  // for both has to count two calls. The results go to separate slots, so the replies may come in
  // either order.
  _onFetchIpCompleted = std::move(onFetchIpCompleted);
  std::weak_ptr<int> alive = _alive;
  Service().FetchIPInfo1([this, alive](std::optional<IPInfo> info, bool success) {
    if (alive.expired()) return;
    if (success && info) {
      if (LocalUserData* data = LocalUser()) data->SetIpInfo1(*info);
    }
    if (_onFetchIpCompleted) _onFetchIpCompleted();
  });
  Service().FetchIPInfo2([this, alive](std::optional<IPInfo> info, bool success) {
    if (alive.expired()) return;
    if (success && info) {
      if (LocalUserData* data = LocalUser()) data->SetIpInfo2(*info);
    }
    if (_onFetchIpCompleted) _onFetchIpCompleted();
  });
}

void LocalUserSystem::FetchGameConfig(Callback onFetchGameConfigCompleted) {
  _onFetchGameConfigCompleted = std::move(onFetchGameConfigCompleted);
  std::weak_ptr<int> alive = _alive;
  Service().FetchGameConfig([this, alive](std::optional<GameConfigs> config, bool success) {
    if (alive.expired()) return;
    // A failed fetch keeps the configuration held before, but the caller is still told that the
    // request is over.
    if (success && config) {
      if (LocalUserData* data = LocalUser()) data->SetNetGameConfig(*config);
    }
    if (_onFetchGameConfigCompleted) _onFetchGameConfigCompleted();
  });
}

void LocalUserSystem::UpdateProfile(const std::string& profileJson) { Service().UpdateUserProfile(profileJson); }

void LocalUserSystem::SetReferUser(const std::string& referUser) {
  nlohmann::ordered_json body;
  body["refer_user"] = referUser;
  if (RunaNetworkManager* client = RunaNetworkManager::Instance()) {
    // The replace handler swaps invalid UTF-8 in the id for the replacement character; the default
    // handler would throw.
    client->Post(ReferPath, body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace), nullptr);
  }
}

void LocalUserSystem::SetUpdateHeadIcon(int index) {
  framework::LDebug::Log("update head icon :" + std::to_string(index));
  LocalUserData* data = LocalUser();
  if (!data || !data->User) {
    framework::LDebug::LogError("LocalUserSystem", "no signed-in user: the picture is not changed");
    return;
  }
  // The picture is kept as the text of its index, so 3 is stored and sent as "3". The held user
  // changes and the event fires without waiting for the reply, whose result is ignored.
  data->User->avatar_url = std::to_string(index);
  Service().UpdateUserInfo([](bool) {}, data->User->username, data->User->avatar_url);
  OnUserHeadIconChange.Invoke();
}

void LocalUserSystem::SetUpdateUserName(const std::string& userName) {
  framework::LDebug::Log("update user name :" + userName);
  LocalUserData* data = LocalUser();
  if (!data || !data->User) {
    framework::LDebug::LogError("LocalUserSystem", "no signed-in user: the name is not changed");
    return;
  }
  // Set before the event, so listeners read the new name; the unchanged picture is sent along
  // because the service call takes both.
  data->User->username = userName;
  Service().UpdateUserInfo([](bool) {}, userName, data->User->avatar_url);
  OnUserNameChange.Invoke();
}

}  // namespace services
