#include "services/models.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <limits>
#include <type_traits>

#include "engine/console.h"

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
    else if constexpr (std::is_same_v<T, float>) ok = j.is_number();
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
