#include "services/local_user_system.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <fstream>
#include <string>

#include "framework/app.h"
#include "framework/player_data_storage.h"
#include "services/static_module.h"

namespace services {

namespace {

// The machine's id where the system keeps one, else its host name.
std::string DeviceUniqueIdentifier() {
  std::ifstream file("/etc/machine-id");
  std::string id;
  if (file && std::getline(file, id) && !id.empty()) return id;
  char host[256] = {};
  return gethostname(host, sizeof host - 1) == 0 ? std::string(host) : std::string();
}

}  // namespace

User LocalUserSystem::MockupUser() {
  User user;
  user.IsFetchFormService = false;
  user.device_id = DeviceUniqueIdentifier();
  user.Type = static_cast<int>(framework::PlayerDataStorage::GetUserType());
  user.username = "MockupLoginName";
  return user;
}

IPInfo LocalUserSystem::MockupIpInfo() {
  IPInfo info;
  char host[256] = {};
  if (gethostname(host, sizeof host - 1) != 0) return info;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host, nullptr, &hints, &found) != 0) return info;
  // Every address of the host, the last one wins.
  for (addrinfo* a = found; a; a = a->ai_next) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw = a->ai_family == AF_INET ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr)
                                              : static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(a->ai_addr)->sin6_addr);
    if (inet_ntop(a->ai_family, raw, text, sizeof text)) info.ip = text;
  }
  freeaddrinfo(found);
  return info;
}

void LocalUserSystem::GuestLogin(Callback onLoginCompleted) {
  _onGuestLoginCompleted = std::move(onLoginCompleted);
  OnGuestLogin(MockupUser(), true);
}

void LocalUserSystem::OnGuestLogin(const User& user, bool success) {
  const int day = framework::App::Instance().Model().GetCurrentDay();
  if (day >= 8) {
    StaticModule::LoginSevenDay();
  } else if (day >= 4) {
    StaticModule::LoginThirdDay();
  } else if (day >= 3) {
    StaticModule::LoginSecondDay();
  }
  if (!success) {
    OnGuestLogin(MockupUser(), true);
    return;
  }
  if (LocalUserData* data = framework::App::Instance().LocalUser()) data->SetUser(user);
  if (_onGuestLoginCompleted) _onGuestLoginCompleted();
  StaticModule::SetAccount(std::to_string(user.user_id));
}

void LocalUserSystem::FetchIpInfo(Callback onFetchIpCompleted) {
  _onFetchIpCompleted = std::move(onFetchIpCompleted);
  const IPInfo info = MockupIpInfo();
  LocalUserData* data = framework::App::Instance().LocalUser();
  if (data) data->SetIpInfo1(info);
  if (_onFetchIpCompleted) _onFetchIpCompleted();
  if (data) data->SetIpInfo2(info);
  if (_onFetchIpCompleted) _onFetchIpCompleted();
}

void LocalUserSystem::FetchGameConfig(Callback onFetchGameConfigCompleted) {
  _onFetchGameConfigCompleted = std::move(onFetchGameConfigCompleted);
  if (LocalUserData* data = framework::App::Instance().LocalUser()) data->SetNetGameConfig(GameConfigs{});
  if (_onFetchGameConfigCompleted) _onFetchGameConfigCompleted();
}

}  // namespace services
