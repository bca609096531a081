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

#include "framework/data_formater.h"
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

// Records of the service's lotto, check-in, task, invitation and ad-revenue endpoints. The game
// builds, sends and reads none of them today; they keep the wire shape for a service that does.
struct AchivementItemModel {
  int id = 0;
  std::string name;
  int progress = 0;
  std::string status;
  int friendCount = 0;
};
struct Achivements {
  std::vector<AchivementItemModel> Items;
};
struct Award {
  int cash = 0;
  int token = 0;
  int energy = 0;
};
struct RewardObj {
  int level = 0;
  int cash = 0;
  int token = 0;
  int reward_id = 0;
};
struct CheckIn {
  bool available = false;
  std::string day0, day1, day2, day3, day4, day5, day6;
};
struct FetchLevelReward {
  int level = 0;
};
struct FetchAchivementReward {
  int achivementId = 0;
};
struct FetchCommonRewardResponse {
  bool success = false;
  int lotto_count = 0;
};
struct FetchAchivementRewardResponse {
  bool succuss = false;
  float progress = 0;
};
// A user with the friend's level and energy bonus after the user's own members.
struct Friend : User {
  int level = 0;
  int bonus_energy = 0;
};
struct ImpressionObject {
  std::string adunit_id, adunit_name, adunit_format, id, currency, publisher_revenue, network_name,
      network_placement_id, adgroup_id, adgroup_name, adgroup_type, adgroup_priority, country, precision;
};
struct InviteRecord {
  int id = 0;
  int user_id = 0;
  int friend_id = 0;
  std::string friend_username;
  std::string friend_avatar_url;
  float reward = 0;
  int reward_token = 0;
  std::string claimed_time;
};
struct LinkApp {
  int id = 0;
  std::string app_name, app_id, app_package_name, app_icon, app_description;
};

// A "[1,2,3]" text as its numbers: the first and last characters are dropped and the rest split on
// ","; blanks around a number are allowed. Null when nothing is inside the brackets, or (logged
// under `what`) when a piece is not a 32-bit decimal number.
std::optional<std::vector<int>> ParseBracketedList(std::string_view text, std::string_view what);

struct LottoData {
  int id = 0;
  int user_id = 0;
  int available_count = 0;
  float progress = 0;
  std::string achivement;  // "[id,id,...]"
  int adsReward = 0;
  std::string adsRewardDate;
  int checkinDay = 0;
  std::string checkinDate;
  std::string levelReward;  // "[level,level,...]"
  std::string created_at;
  std::string updated_at;

  // Copies all twelve members of the other.
  void Clone(const LottoData& other);
  // updated_at ("yyyy-MM-dd[ HH:mm[:ss[.fff]]]", "T" allowed for the blank, an optional "Z" or
  // "+hh:mm" zone; none means UTC) on the local wall clock; null (logged) when it is no such date
  // or its year lies outside 1900..2200.
  std::optional<framework::DateTime> GetOpenDate() const;
  std::optional<std::vector<int>> GetAchivementIDs() const;
  std::optional<std::vector<int>> GetRewardedLevels() const;
};

struct OpenLottoResponse {
  float cash = 0;
  int puzzle = 0;  // tenths of a puzzle piece
  int coins = 0;
  bool success = false;
  std::string message;

  float RealPuzzle() const { return static_cast<float>(puzzle) / 10.0f; }
};

struct Reward {
  int adsReward = 0;
  bool canAdsReward = false;
  int checkinDay = 0;
  bool canCheckin = false;
  std::string levelsReward;  // "[level,level,...]"

  // The levels, or an empty list where LottoData would give null.
  std::vector<int> GetRewardedLevels() const;
};

struct DailyTask {
  std::string task_date;
  int scratch = 0, scratch_threshold = 0, scratch_done = 0;
  int lotto = 0, lotto_threshold = 0, lotto_done = 0;
  int reward = 0, reward_threshold = 0, reward_done = 0;
  int video = 0, video_threshold = 0, video_done = 0;
  int share = 0, share_threshold = 0, share_done = 0;
  int checkin = 0, checkin_threshold = 0, checkin_done = 0;
  int extra_bonus = 0;
  int extra_done = 0;

  // A task waits to be claimed (its red dot): any of the five "done" marks is 1.
  bool needRedot() const;
};

std::string ToJson(const User& user);
std::string ToJson(const GameConfigs& config);
std::string ToJson(const IPInfo& info);
// False (with the reason in `error`) when the text is not a JSON object; `out` is then unchanged.
bool FromJson(std::string_view text, User& out, std::string* error = nullptr);
bool FromJson(std::string_view text, GameConfigs& out, std::string* error = nullptr);
bool FromJson(std::string_view text, IPInfo& out, std::string* error = nullptr);
std::string ToJson(const Achivements& record);
std::string ToJson(const Award& record);
std::string ToJson(const RewardObj& record);
std::string ToJson(const CheckIn& record);
std::string ToJson(const FetchLevelReward& record);
std::string ToJson(const FetchAchivementReward& record);
std::string ToJson(const FetchCommonRewardResponse& record);
std::string ToJson(const FetchAchivementRewardResponse& record);
std::string ToJson(const Friend& record);
std::string ToJson(const ImpressionObject& record);
std::string ToJson(const InviteRecord& record);
std::string ToJson(const LinkApp& record);
std::string ToJson(const LottoData& record);
std::string ToJson(const OpenLottoResponse& record);
std::string ToJson(const Reward& record);
std::string ToJson(const DailyTask& record);
bool FromJson(std::string_view text, Achivements& out, std::string* error = nullptr);
bool FromJson(std::string_view text, Award& out, std::string* error = nullptr);
bool FromJson(std::string_view text, RewardObj& out, std::string* error = nullptr);
bool FromJson(std::string_view text, CheckIn& out, std::string* error = nullptr);
bool FromJson(std::string_view text, FetchLevelReward& out, std::string* error = nullptr);
bool FromJson(std::string_view text, FetchAchivementReward& out, std::string* error = nullptr);
bool FromJson(std::string_view text, FetchCommonRewardResponse& out, std::string* error = nullptr);
bool FromJson(std::string_view text, FetchAchivementRewardResponse& out, std::string* error = nullptr);
bool FromJson(std::string_view text, Friend& out, std::string* error = nullptr);
bool FromJson(std::string_view text, ImpressionObject& out, std::string* error = nullptr);
bool FromJson(std::string_view text, InviteRecord& out, std::string* error = nullptr);
bool FromJson(std::string_view text, LinkApp& out, std::string* error = nullptr);
bool FromJson(std::string_view text, LottoData& out, std::string* error = nullptr);
bool FromJson(std::string_view text, OpenLottoResponse& out, std::string* error = nullptr);
bool FromJson(std::string_view text, Reward& out, std::string* error = nullptr);
bool FromJson(std::string_view text, DailyTask& out, std::string* error = nullptr);

}  // namespace services
