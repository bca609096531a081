/*
 * Holds what the sign-in and lookups returned and passes the lasting parts on to the store, the
 * profile and the application model. SetUser does most of the work: it keeps the user, then the
 * token, and fills a local profile that was never initialised.
 */
#include "services/local_user_data.h"

#include <nlohmann/json.hpp>

#include "framework/app.h"
#include "framework/ldebug.h"
#include "framework/storage.h"
#include "services/quil_profile.h"

namespace services {

LocalUserData::LocalUserData() : Token(framework::Storage::Instance().GetString(TokenKey, "")) {}

void LocalUserData::SetUser(const services::User& user) {
  framework::LDebug::Log("Receive local user data");
  // Kept before the early return, so the local service's user counts as signed in as well.
  User = user;
  if (!user.IsFetchFormService) return;  // the local stand-in brings no token and no profile
  SetToken(user.token);
  if (QuilProfile::IsInit()) return;
  const std::string& profile = User->profile;  // an absent profile reads as the empty text
  // Parsing with exceptions off turns malformed text into a value that is no object, so one test
  // refuses both "abc" and "[1]". An empty profile skips the test and is applied.
  if (!profile.empty() && !nlohmann::json::parse(profile, nullptr, false).is_object()) {
    framework::LDebug::LogError("QuilProfile", "the service's profile is not a JSON object; the local profile is kept");
    return;
  }
  framework::LDebug::Log("QuilProfile", "QuilProfile is not init, so use remote . " + profile);
  QuilProfile::UpdateLocalJsonData(profile);
  if (framework::App::HasInstance()) {
    // Must follow the update, because the flag is read from the profile just written.
    framework::App::Instance().Model().IsAdRemoved.Value(QuilProfile::Get<bool>("ADRemoved", false));
  }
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
  // Member and store change together, so the next launch's constructor reads the same token.
  Token = token;
  framework::Storage::Instance().SetString(TokenKey, token);
}

void LocalUserData::SetIsOrganic(bool isOrganic) { framework::Storage::Instance().SetInt(OrganicInstallKey, isOrganic ? 1 : 0); }

// With nothing stored the default of 1 makes the install count as organic.
bool LocalUserData::GetIsOrganic() const { return framework::Storage::Instance().GetInt(OrganicInstallKey, 1) == 1; }

}  // namespace services
