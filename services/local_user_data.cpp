#include "services/local_user_data.h"

#include "framework/ldebug.h"
#include "framework/storage.h"

namespace services {

LocalUserData::LocalUserData() : Token(framework::Storage::Instance().GetString(TokenKey, "")) {}

void LocalUserData::SetUser(const services::User& user) {
  framework::LDebug::Log("Receive local user data");
  User = user;
  // The local stand-in user leaves the stored token alone.
  if (user.IsFetchFormService) SetToken(user.token);
}

void LocalUserData::SetNetGameConfig(const GameConfigs& config) {
  framework::LDebug::Log("Receive NetGameConfig");
  NetGameConfig = config;
}

void LocalUserData::SetIpInfo1(const IPInfo& info) {
  IpGroup.IPInfo_1 = info;
  framework::LDebug::Log("Receive ip info 1");
}

void LocalUserData::SetIpInfo2(const IPInfo& info) {
  IpGroup.IPInfo_2 = info;
  framework::LDebug::Log("Receive ip info 2");
}

void LocalUserData::SetToken(const std::string& token) {
  Token = token;
  framework::Storage::Instance().SetString(TokenKey, token);
}

}  // namespace services
