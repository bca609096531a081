#pragma once
// The web service's records and the IP-information replies; field names are the JSON member names.
// Written compact with members in field order (an unset text as ""), read by member name: missing
// members keep their initial values, unknown ones are ignored, a member of the wrong kind keeps its
// initial value (logged). A text that is not a JSON object is refused.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/player_data_storage.h"

namespace services {

// The sign-in request and reply.
struct User {
  User();  // Type from the stored user type

  bool IsFetchFormService = false;  // set by the client on a reply of the service
  framework::UserType Type = framework::UserType::Novice;
  int user_id = 0;
  std::string username;
  std::string avatar_url;
  int balance = 0;
  int balance_token = 0;
  int balance_energy = 0;
  std::string device_id;
  std::string facebook_id;
  std::string gp_id;
  std::string city;
  std::string country;
  int gender = 0;
  std::string email;
  std::chrono::system_clock::time_point last_login{};  // not on the wire
  std::string token;
  std::string refer_code;
  int refer_user = 0;
  std::string profile;
  bool isInvited = false;
  std::string InvitedCode;
  int ranking_tokens = 0;
  int ranking = 0;
  bool can_redeem = false;
  int valuableBookStage = 0;
};

struct GiftReward {
  std::vector<int> daily_bonus;
  int bind_facebook = 0;
  int watch_video = 0;
};
struct Cost {
  int reward0 = 0;
  int reward1 = 0;
  int reward2 = 0;
  int lotto = 0;
};
struct Daily {
  int scratch = 0;
  int lotto = 0;
  int reward = 0;
  int video = 0;
  int share = 0;
};
struct Global {
  bool canRedeem = false;
  int minRedeemAmount = 0;
  std::vector<int> daily_ranking_reward;
};

// The reply of "game/config2".
struct GameConfigs {
  std::vector<int> lottoReward;
  std::vector<std::string> lottoRewardType;
  GiftReward giftReward;
  bool canRedeem = false;
  Cost cost;
  Daily daily;
  Global global;
};

// The reply of an IP-information service; each service fills its own subset.
struct IPInfo {
  std::string ip;
  std::string city;
  std::string region;
  std::string country;
  std::string country_code;
  std::string countryCode;
  std::string country_name;
  bool in_eu = false;
  std::string postal;
  float longitude = 0;
  float latitude = 0;
  std::string timezone;
  std::string currency;
  std::string languages;
  std::string org;
};

// The two IP lookups of this launch (in memory only).
struct IpInfoGroup {
  std::optional<IPInfo> IPInfo_1;
  std::optional<IPInfo> IPInfo_2;

  bool HaveValidIp() const { return IPInfo_1.has_value() || IPInfo_2.has_value(); }
  // IPInfo_1, else IPInfo_2; null when neither is held.
  const IPInfo* GetValidIp() const;
  // False for the cities, country and organisations that review apps (see the .cpp).
  bool IsIPAvailable() const;
};

std::string ToJson(const User& user);
std::string ToJson(const GameConfigs& config);
std::string ToJson(const IPInfo& info);
// False (with the reason in `error`) when the text is not a JSON object; `out` is then unchanged.
bool FromJson(std::string_view text, User& out, std::string* error = nullptr);
bool FromJson(std::string_view text, GameConfigs& out, std::string* error = nullptr);
bool FromJson(std::string_view text, IPInfo& out, std::string* error = nullptr);

}  // namespace services
