#include "services/models.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/console.h"
#include "framework/ldebug.h"

namespace services {
namespace {

using Json = nlohmann::ordered_json;

template <class V>
void Visit(User& u, V& v) {
  v("IsFetchFormService", u.IsFetchFormService);
  v("Type", u.Type);
  v("user_id", u.user_id);
  v("username", u.username);
  v("avatar_url", u.avatar_url);
  v("balance", u.balance);
  v("balance_token", u.balance_token);
  v("balance_energy", u.balance_energy);
  v("device_id", u.device_id);
  v("facebook_id", u.facebook_id);
  v("gp_id", u.gp_id);
  v("city", u.city);
  v("country", u.country);
  v("gender", u.gender);
  v("email", u.email);
  v("token", u.token);
  v("refer_code", u.refer_code);
  v("refer_user", u.refer_user);
  v("profile", u.profile);
  v("isInvited", u.isInvited);
  v("InvitedCode", u.InvitedCode);
  v("ranking_tokens", u.ranking_tokens);
  v("ranking", u.ranking);
  v("can_redeem", u.can_redeem);
  v("valuableBookStage", u.valuableBookStage);
}
template <class V>
void Visit(GiftReward& g, V& v) {
  v("daily_bonus", g.daily_bonus);
  v("bind_facebook", g.bind_facebook);
  v("watch_video", g.watch_video);
}
template <class V>
void Visit(Cost& c, V& v) {
  v("reward0", c.reward0);
  v("reward1", c.reward1);
  v("reward2", c.reward2);
  v("lotto", c.lotto);
}
template <class V>
void Visit(Daily& d, V& v) {
  v("scratch", d.scratch);
  v("lotto", d.lotto);
  v("reward", d.reward);
  v("video", d.video);
  v("share", d.share);
}
template <class V>
void Visit(Global& g, V& v) {
  v("canRedeem", g.canRedeem);
  v("minRedeemAmount", g.minRedeemAmount);
  v("daily_ranking_reward", g.daily_ranking_reward);
}
template <class V>
void Visit(GameConfigs& c, V& v) {
  v("lottoReward", c.lottoReward);
  v("lottoRewardType", c.lottoRewardType);
  v("giftReward", c.giftReward);
  v("canRedeem", c.canRedeem);
  v("cost", c.cost);
  v("daily", c.daily);
  v("global", c.global);
}
template <class V>
void Visit(IPInfo& i, V& v) {
  v("ip", i.ip);
  v("city", i.city);
  v("region", i.region);
  v("country", i.country);
  v("country_code", i.country_code);
  v("countryCode", i.countryCode);
  v("country_name", i.country_name);
  v("in_eu", i.in_eu);
  v("postal", i.postal);
  v("longitude", i.longitude);
  v("latitude", i.latitude);
  v("timezone", i.timezone);
  v("currency", i.currency);
  v("languages", i.languages);
  v("org", i.org);
}

template <class V>
void Visit(AchivementItemModel& r, V& v) {
  v("id", r.id);
  v("name", r.name);
  v("progress", r.progress);
  v("status", r.status);
  v("friendCount", r.friendCount);
}
template <class V>
void Visit(Achivements& r, V& v) {
  v("Items", r.Items);
}
template <class V>
void Visit(Award& r, V& v) {
  v("cash", r.cash);
  v("token", r.token);
  v("energy", r.energy);
}
template <class V>
void Visit(RewardObj& r, V& v) {
  v("level", r.level);
  v("cash", r.cash);
  v("token", r.token);
  v("reward_id", r.reward_id);
}
template <class V>
void Visit(CheckIn& r, V& v) {
  v("available", r.available);
  v("day0", r.day0);
  v("day1", r.day1);
  v("day2", r.day2);
  v("day3", r.day3);
  v("day4", r.day4);
  v("day5", r.day5);
  v("day6", r.day6);
}
template <class V>
void Visit(FetchLevelReward& r, V& v) {
  v("level", r.level);
}
template <class V>
void Visit(FetchAchivementReward& r, V& v) {
  v("achivementId", r.achivementId);
}
template <class V>
void Visit(FetchCommonRewardResponse& r, V& v) {
  v("success", r.success);
  v("lotto_count", r.lotto_count);
}
template <class V>
void Visit(FetchAchivementRewardResponse& r, V& v) {
  v("succuss", r.succuss);
  v("progress", r.progress);
}
template <class V>
void Visit(Friend& r, V& v) {
  Visit(static_cast<User&>(r), v);
  v("level", r.level);
  v("bonus_energy", r.bonus_energy);
}
template <class V>
void Visit(ImpressionObject& r, V& v) {
  v("adunit_id", r.adunit_id);
  v("adunit_name", r.adunit_name);
  v("adunit_format", r.adunit_format);
  v("id", r.id);
  v("currency", r.currency);
  v("publisher_revenue", r.publisher_revenue);
  v("network_name", r.network_name);
  v("network_placement_id", r.network_placement_id);
  v("adgroup_id", r.adgroup_id);
  v("adgroup_name", r.adgroup_name);
  v("adgroup_type", r.adgroup_type);
  v("adgroup_priority", r.adgroup_priority);
  v("country", r.country);
  v("precision", r.precision);
}
template <class V>
void Visit(InviteRecord& r, V& v) {
  v("id", r.id);
  v("user_id", r.user_id);
  v("friend_id", r.friend_id);
  v("friend_username", r.friend_username);
  v("friend_avatar_url", r.friend_avatar_url);
  v("reward", r.reward);
  v("reward_token", r.reward_token);
  v("claimed_time", r.claimed_time);
}
template <class V>
void Visit(LinkApp& r, V& v) {
  v("id", r.id);
  v("app_name", r.app_name);
  v("app_id", r.app_id);
  v("app_package_name", r.app_package_name);
  v("app_icon", r.app_icon);
  v("app_description", r.app_description);
}
template <class V>
void Visit(LottoData& r, V& v) {
  v("id", r.id);
  v("user_id", r.user_id);
  v("available_count", r.available_count);
  v("progress", r.progress);
  v("achivement", r.achivement);
  v("adsReward", r.adsReward);
  v("adsRewardDate", r.adsRewardDate);
  v("checkinDay", r.checkinDay);
  v("checkinDate", r.checkinDate);
  v("levelReward", r.levelReward);
  v("created_at", r.created_at);
  v("updated_at", r.updated_at);
}
template <class V>
void Visit(OpenLottoResponse& r, V& v) {
  v("cash", r.cash);
  v("puzzle", r.puzzle);
  v("coins", r.coins);
  v("success", r.success);
  v("message", r.message);
}
template <class V>
void Visit(Reward& r, V& v) {
  v("adsReward", r.adsReward);
  v("canAdsReward", r.canAdsReward);
  v("checkinDay", r.checkinDay);
  v("canCheckin", r.canCheckin);
  v("levelsReward", r.levelsReward);
}
template <class V>
void Visit(DailyTask& r, V& v) {
  v("task_date", r.task_date);
  v("scratch", r.scratch);
  v("scratch_threshold", r.scratch_threshold);
  v("scratch_done", r.scratch_done);
  v("lotto", r.lotto);
  v("lotto_threshold", r.lotto_threshold);
  v("lotto_done", r.lotto_done);
  v("reward", r.reward);
  v("reward_threshold", r.reward_threshold);
  v("reward_done", r.reward_done);
  v("video", r.video);
  v("video_threshold", r.video_threshold);
  v("video_done", r.video_done);
  v("share", r.share);
  v("share_threshold", r.share_threshold);
  v("share_done", r.share_done);
  v("checkin", r.checkin);
  v("checkin_threshold", r.checkin_threshold);
  v("checkin_done", r.checkin_done);
  v("extra_bonus", r.extra_bonus);
  v("extra_done", r.extra_done);
}

// Writes members in the order visited.
struct Writer {
  Json json = Json::object();
  void operator()(const char* name, const bool& v) { json[name] = v; }
  void operator()(const char* name, const int& v) { json[name] = v; }
  void operator()(const char* name, const float& v) { json[name] = static_cast<double>(v); }
  void operator()(const char* name, const std::string& v) { json[name] = v; }
  void operator()(const char* name, const framework::UserType& v) { json[name] = static_cast<int>(v); }
  void operator()(const char* name, const std::vector<int>& v) { json[name] = v; }
  void operator()(const char* name, const std::vector<std::string>& v) { json[name] = v; }
  template <class T>
  void operator()(const char* name, const T& record) {
    Writer inner;
    Visit(const_cast<T&>(record), inner);
    json[name] = std::move(inner.json);
  }
  template <class T>
  void operator()(const char* name, const std::vector<T>& records) {
    Json array = Json::array();
    for (const T& record : records) {
      Writer inner;
      Visit(const_cast<T&>(record), inner);
      array.push_back(std::move(inner.json));
    }
    json[name] = std::move(array);
  }
};

// Reads members by name; a member of the wrong kind is noted and keeps its value.
struct Reader {
  const Json& json;
  std::string record;
  std::vector<std::string> wrong;

  const Json* Find(const char* name) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) return nullptr;
    return &*it;
  }
  void Wrong(const char* name) { wrong.emplace_back(name); }

  // A member read by readOne(json, value) -> bool; false marks it wrong and keeps the value.
  template <class T, class ReadOne>
  void Member(const char* name, T& v, ReadOne readOne) {
    const Json* j = Find(name);
    if (!j) return;
    T read = v;
    readOne(*j, read) ? void(v = std::move(read)) : Wrong(name);
  }
  // Reads a plain value when the JSON is of its kind.
  template <class T>
  static bool ReadPlain(const Json& j, T& v) {
    bool ok = false;
    if constexpr (std::is_same_v<T, bool>) ok = j.is_boolean();
    else if constexpr (std::is_same_v<T, float>)  // a number beyond a float is as wrong as a text
      ok = j.is_number() && std::fabs(j.get<double>()) <= std::numeric_limits<float>::max();
    else ok = j.is_string();
    if (ok) v = j.get<T>();
    return ok;
  }
  // An array whose every element readElement reads.
  template <class T, class ReadElement>
  static bool ReadArray(const Json& j, std::vector<T>& v, ReadElement readElement) {
    if (!j.is_array()) return false;
    std::vector<T> out(j.size());
    for (size_t i = 0; i < j.size(); ++i)
      if (!readElement(j[i], out[i])) return false;
    v = std::move(out);
    return true;
  }

  void operator()(const char* name, bool& v) { Member(name, v, ReadPlain<bool>); }
  void operator()(const char* name, float& v) { Member(name, v, ReadPlain<float>); }
  void operator()(const char* name, std::string& v) { Member(name, v, ReadPlain<std::string>); }
  static bool ReadInt(const Json& j, int& v) {
    if (j.is_number_integer()) {
      const int64_t n = j.get<int64_t>();
      if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
      v = static_cast<int>(n);
      return true;
    }
    if (j.is_number_unsigned()) {
      const uint64_t n = j.get<uint64_t>();
      if (n > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
      v = static_cast<int>(n);
      return true;
    }
    return false;
  }
  void operator()(const char* name, int& v) { Member(name, v, ReadInt); }
  void operator()(const char* name, framework::UserType& v) {
    Member(name, v, [](const Json& j, framework::UserType& out) {
      int n = 0;
      if (!ReadInt(j, n) || (n != 0 && n != 1)) return false;
      out = static_cast<framework::UserType>(n);
      return true;
    });
  }
  void operator()(const char* name, std::vector<int>& v) {
    Member(name, v, [](const Json& j, std::vector<int>& out) { return ReadArray(j, out, ReadInt); });
  }
  void operator()(const char* name, std::vector<std::string>& v) {
    Member(name, v, [](const Json& j, std::vector<std::string>& out) {
      return ReadArray(j, out, ReadPlain<std::string>);
    });
  }
  template <class T>
  void operator()(const char* name, T& record) {
    const Json* j = Find(name);
    if (!j) return;
    if (!j->is_object()) {
      Wrong(name);
      return;
    }
    Reader inner{*j, name, {}};
    Visit(record, inner);
    for (std::string& w : inner.wrong) wrong.push_back(std::string(name) + "." + w);
  }
  // A list of records: an element that is not an object makes the whole member wrong.
  template <class T>
  void operator()(const char* name, std::vector<T>& records) {
    const Json* j = Find(name);
    if (!j) return;
    if (!j->is_array()) {
      Wrong(name);
      return;
    }
    std::vector<T> out(j->size());
    for (size_t i = 0; i < j->size(); ++i) {
      if (!(*j)[i].is_object()) {
        Wrong(name);
        return;
      }
      Reader inner{(*j)[i], name, {}};
      Visit(out[i], inner);
      for (std::string& w : inner.wrong) wrong.push_back(std::string(name) + "[" + std::to_string(i) + "]." + w);
    }
    records = std::move(out);
  }
};

template <class T>
std::string Write(const T& record) {
  Writer w;
  Visit(const_cast<T&>(record), w);
  return w.json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class T>
bool Read(std::string_view text, T& out, const char* recordName, std::string* error) {
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) {
    if (error) *error = std::string("the text is not a JSON object of ") + recordName;
    return false;
  }
  T record = out;
  Reader reader{json, recordName, {}};
  Visit(record, reader);
  if (!reader.wrong.empty()) {
    std::string names;
    for (const std::string& w : reader.wrong) names += (names.empty() ? "" : ", ") + w;
    engine::Console::Warning(std::string(recordName) + ": members of the wrong kind kept their values: " + names);
  }
  out = std::move(record);
  return true;
}

}  // namespace

User::User() : Type(framework::PlayerDataStorage::GetUserType()) {}

std::string ToJson(const User& user) { return Write(user); }
std::string ToJson(const GameConfigs& config) { return Write(config); }
std::string ToJson(const IPInfo& info) { return Write(info); }
bool FromJson(std::string_view text, User& out, std::string* error) { return Read(text, out, "User", error); }
bool FromJson(std::string_view text, GameConfigs& out, std::string* error) {
  return Read(text, out, "GameConfigs", error);
}
bool FromJson(std::string_view text, IPInfo& out, std::string* error) { return Read(text, out, "IPInfo", error); }

std::string ToJson(const Achivements& record) { return Write(record); }
std::string ToJson(const Award& record) { return Write(record); }
std::string ToJson(const RewardObj& record) { return Write(record); }
std::string ToJson(const CheckIn& record) { return Write(record); }
std::string ToJson(const FetchLevelReward& record) { return Write(record); }
std::string ToJson(const FetchAchivementReward& record) { return Write(record); }
std::string ToJson(const FetchCommonRewardResponse& record) { return Write(record); }
std::string ToJson(const FetchAchivementRewardResponse& record) { return Write(record); }
std::string ToJson(const Friend& record) { return Write(record); }
std::string ToJson(const ImpressionObject& record) { return Write(record); }
std::string ToJson(const InviteRecord& record) { return Write(record); }
std::string ToJson(const LinkApp& record) { return Write(record); }
std::string ToJson(const LottoData& record) { return Write(record); }
std::string ToJson(const OpenLottoResponse& record) { return Write(record); }
std::string ToJson(const Reward& record) { return Write(record); }
std::string ToJson(const DailyTask& record) { return Write(record); }
bool FromJson(std::string_view text, Achivements& out, std::string* error) { return Read(text, out, "Achivements", error); }
bool FromJson(std::string_view text, Award& out, std::string* error) { return Read(text, out, "Award", error); }
bool FromJson(std::string_view text, RewardObj& out, std::string* error) { return Read(text, out, "RewardObj", error); }
bool FromJson(std::string_view text, CheckIn& out, std::string* error) { return Read(text, out, "CheckIn", error); }
bool FromJson(std::string_view text, FetchLevelReward& out, std::string* error) { return Read(text, out, "FetchLevelReward", error); }
bool FromJson(std::string_view text, FetchAchivementReward& out, std::string* error) { return Read(text, out, "FetchAchivementReward", error); }
bool FromJson(std::string_view text, FetchCommonRewardResponse& out, std::string* error) { return Read(text, out, "FetchCommonRewardResponse", error); }
bool FromJson(std::string_view text, FetchAchivementRewardResponse& out, std::string* error) { return Read(text, out, "FetchAchivementRewardResponse", error); }
bool FromJson(std::string_view text, Friend& out, std::string* error) { return Read(text, out, "Friend", error); }
bool FromJson(std::string_view text, ImpressionObject& out, std::string* error) { return Read(text, out, "ImpressionObject", error); }
bool FromJson(std::string_view text, InviteRecord& out, std::string* error) { return Read(text, out, "InviteRecord", error); }
bool FromJson(std::string_view text, LinkApp& out, std::string* error) { return Read(text, out, "LinkApp", error); }
bool FromJson(std::string_view text, LottoData& out, std::string* error) { return Read(text, out, "LottoData", error); }
bool FromJson(std::string_view text, OpenLottoResponse& out, std::string* error) { return Read(text, out, "OpenLottoResponse", error); }
bool FromJson(std::string_view text, Reward& out, std::string* error) { return Read(text, out, "Reward", error); }
bool FromJson(std::string_view text, DailyTask& out, std::string* error) { return Read(text, out, "DailyTask", error); }

std::optional<std::vector<int>> ParseBracketedList(std::string_view text, std::string_view what) {
  if (text.size() <= 2) return std::nullopt;
  const std::string_view inside = text.substr(1, text.size() - 2);
  if (inside.find_first_not_of(" \t") == std::string_view::npos) return std::nullopt;
  std::vector<int> out;
  size_t start = 0;
  while (start <= inside.size()) {
    const size_t end = std::min(inside.find(',', start), inside.size());
    std::string_view piece = inside.substr(start, end - start);
    while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
    while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) piece.remove_suffix(1);
    int value = 0;
    const char* first = piece.data();
    const char* last = piece.data() + piece.size();
    if (!piece.empty() && *first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (piece.empty() || ec != std::errc() || ptr != last) {
      framework::LDebug::LogError("Models", std::string(what) + " is not a list of numbers");
      return std::nullopt;
    }
    out.push_back(value);
    start = end + 1;
  }
  return out;
}

void LottoData::Clone(const LottoData& other) {
  id = other.id;
  user_id = other.user_id;
  available_count = other.available_count;
  progress = other.progress;
  achivement = other.achivement;
  adsReward = other.adsReward;
  adsRewardDate = other.adsRewardDate;
  checkinDay = other.checkinDay;
  checkinDate = other.checkinDate;
  levelReward = other.levelReward;
  created_at = other.created_at;
  updated_at = other.updated_at;
}

std::optional<framework::DateTime> LottoData::GetOpenDate() const {
  using namespace std::chrono;
  const std::string_view t = updated_at;
  size_t at = 0;
  // Reads exactly `digits` digits.
  auto number = [&](size_t digits, int& value) {
    if (at + digits > t.size()) return false;
    value = 0;
    for (size_t i = 0; i < digits; ++i) {
      const char c = t[at + i];
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    at += digits;
    return true;
  };
  auto literal = [&](char c) {
    if (at < t.size() && t[at] == c) {
      ++at;
      return true;
    }
    return false;
  };
  auto fail = [] {
    framework::LDebug::LogError("Models", "LottoData: updated_at is not a date");
    return std::optional<framework::DateTime>();
  };
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millis = 0, offsetMinutes = 0;
  if (!number(4, year) || !literal('-') || !number(2, month) || !literal('-') || !number(2, day)) return fail();
  if (at < t.size() && (t[at] == 'T' || t[at] == ' ')) {
    ++at;
    if (!number(2, hour) || !literal(':') || !number(2, minute)) return fail();
    if (literal(':')) {
      if (!number(2, second)) return fail();
      if (literal('.')) {
        int digits = 0;
        for (; at < t.size() && t[at] >= '0' && t[at] <= '9'; ++at, ++digits)
          if (digits < 3) millis = millis * 10 + (t[at] - '0');
        if (digits == 0) return fail();
        for (; digits < 3; ++digits) millis *= 10;
      }
    }
    if (literal('Z')) {
    } else if (at < t.size() && (t[at] == '+' || t[at] == '-')) {
      const int sign = t[at++] == '-' ? -1 : 1;
      int oh = 0, om = 0;
      if (!number(2, oh)) return fail();
      literal(':');
      if (!number(2, om) || oh > 23 || om > 59) return fail();
      offsetMinutes = sign * (oh * 60 + om);
    }
  }
  const year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                           std::chrono::day{static_cast<unsigned>(day)}};
  // Years the clock can hold (its nanoseconds span 1678 to 2262).
  if (at != t.size() || !ymd.ok() || year < 1900 || year > 2200 || hour > 23 || minute > 59 || second > 59) return fail();
  const sys_time<milliseconds> utc = sys_days{ymd} + hours{hour} + minutes{minute} + seconds{second} +
                                     milliseconds{millis} - minutes{offsetMinutes};
  return framework::DataFormater::ToLocal(utc);
}

std::optional<std::vector<int>> LottoData::GetAchivementIDs() const {
  return ParseBracketedList(achivement, "LottoData.achivement");
}
std::optional<std::vector<int>> LottoData::GetRewardedLevels() const {
  return ParseBracketedList(levelReward, "LottoData.levelReward");
}
std::vector<int> Reward::GetRewardedLevels() const {
  return ParseBracketedList(levelsReward, "Reward.levelsReward").value_or(std::vector<int>{});
}

bool DailyTask::needRedot() const {
  for (int done : {scratch_done, lotto_done, reward_done, video_done, share_done})
    if (done == 1) return true;
  return false;
}

const IPInfo* IpInfoGroup::GetValidIp() const {
  if (IPInfo_1) return &*IPInfo_1;
  if (IPInfo_2) return &*IPInfo_2;
  return nullptr;
}

bool IpInfoGroup::IsIPAvailable() const {
  // The cities of the app reviewers' offices, the review country and the reviewing companies.
  static constexpr const char* kCities[] = {"Cupertino", "San Jos\xC3\x83\xC2\xA9", "San Jose", "Reno", "Austin"};
  // The two look-up services name the country in different members.
  if ((IPInfo_1 && IPInfo_1->country == "SG") || (IPInfo_2 && IPInfo_2->countryCode == "SG")) return false;
  for (const std::optional<IPInfo>* slot : {&IPInfo_1, &IPInfo_2}) {
    if (!*slot) continue;
    const IPInfo& info = **slot;
    for (const char* city : kCities)
      if (info.city == city) return false;
    std::string org = info.org;
    std::transform(org.begin(), org.end(), org.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* company : {"apple", "facebook", "google"})
      if (org.find(company) != std::string::npos) return false;
  }
  return true;
}

}  // namespace services
