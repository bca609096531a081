#include "services/quil_profile.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <memory>

#include "engine/console.h"
#include "framework/app.h"
#include "framework/ldebug.h"
#include "services/context_state.h"
#include "services/local_user_system.h"

namespace services {
namespace {

using Json = nlohmann::ordered_json;

bool EqualsNoCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
  }
  return true;
}

// The shortest text that reads back as the same number ("1" for 1.0, "0.1" for 0.1).
template <class F>
std::string ShortestText(F value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// The text form of a JSON value: bools as "True"/"False", numbers in decimal, strings as they are.
std::string TextForm(const Json& value) {
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
  if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
  if (value.is_number_float()) return ShortestText(value.get<double>());
  if (value.is_string()) return value.get<std::string>();
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);  // arrays and objects: kept as text
}

std::string TextForm(const QuilProfileUnit::Value& value) {
  struct Visitor {
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return ShortestText(v); }
    std::string operator()(const std::string& v) const { return v; }
  };
  return std::visit(Visitor{}, value);
}

struct ProfileState {
  std::unique_ptr<framework::PersistenceData<std::string>> localJson;
  QuilProfileUnit unit;
};

ContextState<ProfileState> g_profile;

ProfileState& State() {
  ProfileState& state = g_profile.Get();
  if (!state.localJson) {
    state.localJson = std::make_unique<framework::PersistenceData<std::string>>(QuilProfile::LocalJsonKey, QuilProfile::DefaultJson);
    state.unit = QuilProfileUnit(state.localJson->Value());
  }
  return state;
}

}  // namespace

// ---- QuilProfileUnit ----

QuilProfileUnit::Value QuilProfileUnit::JsonToObj(std::string_view text) {
  if (EqualsNoCase(text, "true")) return true;
  if (EqualsNoCase(text, "false")) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  int32_t i = 0;
  if (auto [end, ec] = std::from_chars(first, last, i); ec == std::errc() && end == last && !text.empty()) return i;
  float f = 0;
  if (auto [end, ec] = std::from_chars(first, last, f); ec == std::errc() && end == last && !text.empty() && std::isfinite(f)) {
    return f;
  }
  return std::string(text);
}

QuilProfileUnit::QuilProfileUnit(std::string_view json) {
  if (json.empty()) return;
  const Json doc = Json::parse(json, nullptr, false);
  if (!doc.is_object()) {
    engine::Console::Error("QuilProfile: the profile text is not a JSON object; it is read as empty");
    return;
  }
  for (const auto& [name, value] : doc.items()) {
    if (value.is_null()) {
      engine::Console::Warning("QuilProfile: the member " + name + " is null and is left out");
      continue;
    }
    Put(name, JsonToObj(TextForm(value)));
  }
}

const QuilProfileUnit::Value* QuilProfileUnit::Find(std::string_view key) const {
  for (const auto& [name, value] : _keyToObj) {
    if (name == key) return &value;
  }
  return nullptr;
}

void QuilProfileUnit::Put(std::string_view key, Value value) {
  for (auto& [name, stored] : _keyToObj) {
    if (name == key) {
      stored = std::move(value);
      return;
    }
  }
  _keyToObj.emplace_back(std::string(key), std::move(value));
}

std::string QuilProfileUnit::DicToJsonString() const {
  Json json = Json::object();
  for (const auto& [name, value] : _keyToObj) {
    const std::string text = TextForm(value);
    const Value typed = JsonToObj(text);
    if (const bool* b = std::get_if<bool>(&typed)) {
      json[name] = *b;
    } else if (const int32_t* i = std::get_if<int32_t>(&typed)) {
      json[name] = *i;
    } else if (const float* f = std::get_if<float>(&typed)) {
      json[name] = static_cast<double>(*f);
    } else {
      json[name] = text;
    }
  }
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void QuilProfileUnit::WarnMissing(std::string_view key) {
  engine::Console::Warning("You use key:" + std::string(key) + " get profile is not exist");
}

void QuilProfileUnit::ReportParseError() { engine::Console::Error("Parse error. check type"); }

// ---- QuilProfile ----

QuilProfileUnit& QuilProfile::Unit() { return State().unit; }

bool QuilProfile::IsInit() { return Unit().Get<bool>(InitKey, false); }

std::string QuilProfile::LocalJson() { return State().localJson->Value(); }

void QuilProfile::UpdateLocalJsonData(const std::string& json) {
  framework::LDebug::Log("QuilProfile", "UpdateLocalJsonData :" + json);
  ProfileState& state = State();
  state.localJson->Value(json);
  state.unit = QuilProfileUnit(state.localJson->Value());
}

void QuilProfile::LogSave(std::string_view key, const std::string& value) {
  framework::LDebug::Log("QuilProfile", "Save " + value + " to " + std::string(key));
}

std::string QuilProfile::ToText(float value) { return ShortestText(value); }

void QuilProfile::SaveAndUpload() {
  ProfileState& state = State();
  state.localJson->Value(state.unit.DicToJsonString());
  if (!framework::App::HasInstance()) return;
  framework::App& app = framework::App::Instance();
  if (!app.SystemGroup().HasSystem<LocalUserSystem>()) return;
  app.GetSystem<LocalUserSystem>().UpdateProfile(state.localJson->Value());
}

}  // namespace services
