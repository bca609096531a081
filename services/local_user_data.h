#pragma once
// LocalUserData: what the sign-in and the lookups of this launch returned: the web token (kept in
// the store under "user_token"), the signed-in user, the two IP-lookup results, the game
// configuration and the share link. One per process, held by the application object
// (App::LocalUser).
#include <optional>
#include <string>

#include "services/models.h"

namespace services {

class LocalUserData {
 public:
  static constexpr const char* TokenKey = "user_token";
  static constexpr const char* OrganicInstallKey = "OrganicInstall";

  // Reads the stored token; the IP group starts empty.
  LocalUserData();

  std::string Token;
  IpInfoGroup IpGroup;
  std::optional<services::User> User;
  std::optional<GameConfigs> NetGameConfig;
  std::string ShareLink;

  // Keeps the signed-in user. A user of the web service also brings its token (stored) and, while
  // the profile was never initialised, the service's copy of the profile, which replaces the local
  // one and sets the remove-ads flag from it. A copy that is not a JSON object is refused (logged)
  // and the local profile kept.
  void SetUser(const services::User& user);
  void SetNetGameConfig(const GameConfigs& config);
  void SetIpInfo1(const IPInfo& info);
  void SetIpInfo2(const IPInfo& info);
  bool isLogin() const { return !Token.empty(); }
  bool IsSocialLogin() const { return User && !User->facebook_id.empty(); }

 private:
  void SetToken(const std::string& token);
  void SetIsOrganic(bool isOrganic);
  bool GetIsOrganic() const;
};

}  // namespace services
