#pragma once
// What the sign-in and the lookups of this launch returned: the web token (kept in the store under
// "user_token"), the signed-in user, the two IP-lookup results and the game configuration. One per
// process, held by the application object (App::LocalUser).
#include <optional>
#include <string>

namespace services {

// The signed-in user's record.
struct User {
  bool IsFetchFormService = false;  // true when the web service answered the sign-in
  std::string device_id;
  int Type = 0;  // UserType
  std::string username;
  int user_id = 0;
  std::string token;
  std::string profile;
  std::string facebook_id;
  std::string avatar_url;
};

// One IP-information lookup's answer.
struct IPInfo {
  std::string ip;
  std::string city;
  std::string country;
  std::string countryCode;
  std::string org;
};

struct IpInfoGroup {
  std::optional<IPInfo> IPInfo_1;
  std::optional<IPInfo> IPInfo_2;
};

// The game configuration of the web service.
struct GameConfigs {
  bool canRedeem = false;
};

class LocalUserData {
 public:
  static constexpr const char* TokenKey = "user_token";

  // Reads the stored token; the IP group starts empty.
  LocalUserData();

  std::string Token;
  IpInfoGroup IpGroup;
  std::optional<services::User> User;
  std::optional<GameConfigs> NetGameConfig;
  std::string ShareLink;

  // Keeps the signed-in user; a user of the web service also brings its token, which is stored.
  void SetUser(const services::User& user);
  void SetNetGameConfig(const GameConfigs& config);
  void SetIpInfo1(const IPInfo& info);
  void SetIpInfo2(const IPInfo& info);
  bool isLogin() const { return !Token.empty(); }

 private:
  void SetToken(const std::string& token);
};

}  // namespace services
