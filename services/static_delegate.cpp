/*
 * Turns one analytics call into the form each SDK takes and sends it to the back-ends in turn. A
 * call on IStaticDelegate goes through ForEach, which reads IsOpen and walks the list from
 * Statics(); each IStatic there builds its own id, text, map or typed list from the same
 * arguments. An empty body means that the back-end drops that kind of call. The manager classes at
 * the end talk to their SDKs directly, so IsOpen does not hold them back.
 */
#include "services/static_delegate.h"

#include <charconv>
#include <map>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/sdk/attribution_sdk.h"
#include "engine/sdk/event_analytics.h"
#include "engine/sdk/progression_analytics.h"
#include "engine/sdk/social_sdk.h"
#include "framework/ldebug.h"
#include "services/app_suite_manager.h"

namespace services {
namespace {

using engine::sdk::EventAnalytics;
using engine::sdk::ProgressionAnalytics;
using SocialParameters = std::vector<std::pair<std::string, engine::sdk::SocialSdk::ParameterValue>>;

// Makes an owned string, because a string_view cannot be joined to a std::string with + and the
// parameter containers here store strings.
std::string Str(std::string_view s) { return std::string(s); }

// The social and attribution stand-ins live in the engine context.
bool HasContext() { return engine::Engine::Get() != nullptr; }

// The one way to the social SDK in this file: without an engine the event is dropped silently,
// neither queued nor reported. A value of nullopt marks an event that carries no number.
void Social(std::string_view name, std::optional<float> value, const SocialParameters& parameters) {
  if (HasContext()) engine::sdk::SocialSdk::Get().LogAppEvent(name, value, parameters);
}

// Same engine check as Social(). The attribution SDK takes text values only, so callers convert
// numbers before they get here.
void Attribution(std::string_view name, const std::map<std::string, std::string>& values) {
  if (HasContext()) engine::sdk::AttributionSdk::Get().SendEvent(name, values);
}

}  // namespace

// ---- progression analytics ----

void ProgressionAnalyticsStatic::LogEvent(std::string_view name) { ProgressionAnalytics::NewDesignEvent(name); }
// A design event is a single id with its parts joined by colons, so the value becomes part of the
// id: "Shop", "count", 3 is sent as "Shop:count:3".
void ProgressionAnalyticsStatic::LogEvent(std::string_view name, std::string_view p, int value) {
  ProgressionAnalytics::NewDesignEvent(Str(name) + ":" + Str(p) + ":" + std::to_string(value));
}
void ProgressionAnalyticsStatic::LogEvent(std::string_view name, std::string_view p, std::string_view value) {
  ProgressionAnalytics::NewDesignEvent(Str(name) + ":" + Str(p) + ":" + Str(value));
}
// Folds all parameters into the id, name and value joined by an underscore: "LevelFailedState_2"
// with wave 7 and reviveTime 1 gives "LevelFailedState_2:wave_7:reviveTime_1". A list of one thus
// differs from the single-parameter overloads, which put a colon before the value. An empty list
// leaves the bare name.
void ProgressionAnalyticsStatic::LogEvent(std::string_view name, const std::vector<StaticParameter>& parameters) {
  // Going over 16 only writes an error to the console; the id is still built from the whole list
  // and sent.
  if (parameters.size() > 16) engine::Console::Error("Parameter can not out of 16.");
  std::string id(name);
  for (const StaticParameter& p : parameters) id += ":" + p.Name + "_" + p.GetString();
  ProgressionAnalytics::NewDesignEvent(id);
}
void ProgressionAnalyticsStatic::BeginStage(std::string_view stageId) {
  ProgressionAnalytics::NewProgressionEvent(engine::sdk::ProgressionStatus::Start, stageId);
}
void ProgressionAnalyticsStatic::CompletedStage(std::string_view stageId) {
  ProgressionAnalytics::NewProgressionEvent(engine::sdk::ProgressionStatus::Complete, stageId);
}
// This SDK takes a number with a failure, so the cause is read as the score: "12" gives 12, and
// any text that is not entirely a decimal int gives 0.
void ProgressionAnalyticsStatic::FailedStage(std::string_view stageId, std::string_view cause) {
  int score = 0;
  const auto [end, ec] = std::from_chars(cause.data(), cause.data() + cause.size(), score);
  // from_chars stops at the first character it cannot use and still reports success, so the end
  // must be checked too: "12a" leaves 12 in score with end at the "a", and is reset to 0 here. A
  // leading space or plus sign also gives 0.
  if (ec != std::errc() || end != cause.data() + cause.size()) score = 0;
  ProgressionAnalytics::NewProgressionEvent(engine::sdk::ProgressionStatus::Fail, stageId, score);
}
// Not forwarded to this SDK; the overrides must exist because IStatic declares the calls pure
// virtual.
void ProgressionAnalyticsStatic::LevelUp(int) {}
void ProgressionAnalyticsStatic::SetAccount(std::string_view) {}
// The direction of the flow is told by Source or Sink and not by the sign; the amount is passed on
// as it comes.
void ProgressionAnalyticsStatic::SourceCurrency(std::string_view currency, float amount, std::string_view itemType,
                                                std::string_view itemId) {
  ProgressionAnalytics::NewResourceEvent(engine::sdk::ResourceFlow::Source, currency, amount, itemType, itemId);
}
void ProgressionAnalyticsStatic::SinkCurrency(std::string_view currency, float amount, std::string_view itemType,
                                              std::string_view itemId) {
  ProgressionAnalytics::NewResourceEvent(engine::sdk::ResourceFlow::Sink, currency, amount, itemType, itemId);
}

// ---- event analytics ----

void EventAnalyticsStatic::LogEvent(std::string_view name) { EventAnalytics::LogEvent(name); }
// This SDK takes one text beside the event name; a single parameter is written as "count=3",
// without a closing semicolon.
void EventAnalyticsStatic::LogEvent(std::string_view name, std::string_view p, int value) {
  EventAnalytics::LogEvent(name, Str(p) + "=" + std::to_string(value));
}
void EventAnalyticsStatic::LogEvent(std::string_view name, std::string_view p, std::string_view value) {
  EventAnalytics::LogEvent(name, Str(p) + "=" + Str(value));
}
// Each pair ends with a semicolon, the last one too: wave 7 and reviveTime 1 give
// "wave=7;reviveTime=1;". An empty list sends an empty text.
void EventAnalyticsStatic::LogEvent(std::string_view name, const std::vector<StaticParameter>& parameters) {
  std::string text;
  for (const StaticParameter& p : parameters) text += p.Name + "=" + p.GetString() + ";";
  EventAnalytics::LogEvent(name, text);
}
// Each stage call of this back-end passes the same "Normal" beside the stage id, so start,
// completion and failure of a stage share both values.
void EventAnalyticsStatic::BeginStage(std::string_view stageId) {
  EventAnalytics::LogProgression(engine::sdk::StageStatus::Started, "Normal", stageId);
}
void EventAnalyticsStatic::CompletedStage(std::string_view stageId) {
  EventAnalytics::LogProgression(engine::sdk::StageStatus::Completed, "Normal", stageId);
}
// The cause is dropped; a failure carries the stage id alone.
void EventAnalyticsStatic::FailedStage(std::string_view stageId, std::string_view) {
  EventAnalytics::LogProgression(engine::sdk::StageStatus::Failed, "Normal", stageId);
}
void EventAnalyticsStatic::LevelUp(int) {}
void EventAnalyticsStatic::SetAccount(std::string_view) {}
void EventAnalyticsStatic::SourceCurrency(std::string_view, float, std::string_view, std::string_view) {}
void EventAnalyticsStatic::SinkCurrency(std::string_view, float, std::string_view, std::string_view) {}

// ---- the app-platform suite ----

void AppSuiteStatic::LogEvent(std::string_view name) { AppSuiteManager::LogEvent(name); }
void AppSuiteStatic::LogEvent(std::string_view name, std::string_view p, int value) { AppSuiteManager::LogEvent(name, p, value); }
void AppSuiteStatic::LogEvent(std::string_view name, std::string_view p, std::string_view value) {
  AppSuiteManager::LogEvent(name, p, value);
}
// Keeps the type of each parameter, where the other back-ends in the fan-out turn a list into
// text: an int is widened to int64_t and stays a number.
void AppSuiteStatic::LogEvent(std::string_view name, const std::vector<StaticParameter>& parameters) {
  std::vector<engine::sdk::SdkParameter> list;
  for (const StaticParameter& p : parameters) {
    if (p.Type == StaticParameterType::String) {
      list.push_back({p.Name, p.StringValue});
    } else {
      list.push_back({p.Name, static_cast<int64_t>(p.IntValue)});
    }
  }
  AppSuiteManager::LogEvent(name, list);
}
// Stages have no call of their own here and go out as ordinary events with a stageId parameter.
void AppSuiteStatic::BeginStage(std::string_view stageId) { AppSuiteManager::LogEvent("Stage_Begin", "stageId", stageId); }
void AppSuiteStatic::CompletedStage(std::string_view stageId) {
  AppSuiteManager::LogEvent("Stage_Completed", "stageId", stageId);
}
// Passes the cause on as text, whatever it holds, while the progression analytics keeps only a
// numeric one.
void AppSuiteStatic::FailedStage(std::string_view stageId, std::string_view cause) {
  AppSuiteManager::LogEvent("Stage_Failed", {{"stageId", Str(stageId)}, {"cause", Str(cause)}});
}
// The one back-end in the fan-out's list that reports a level.
void AppSuiteStatic::LevelUp(int level) { AppSuiteManager::LogEvent("level_up", "level", level); }
void AppSuiteStatic::SetAccount(std::string_view) {}
void AppSuiteStatic::SourceCurrency(std::string_view, float, std::string_view, std::string_view) {}
void AppSuiteStatic::SinkCurrency(std::string_view, float, std::string_view, std::string_view) {}

// ---- the social SDK ----

void SocialStatic::LogEvent(std::string_view name) { Social(name, std::nullopt, {}); }
// Events with parameters, and the stage events below, carry the value 1.0; only the overload with
// a bare name sends none. The int stays a number, widened to int64_t.
void SocialStatic::LogEvent(std::string_view name, std::string_view p, int value) {
  Social(name, 1.0f, {{Str(p), static_cast<int64_t>(value)}});
}
void SocialStatic::LogEvent(std::string_view name, std::string_view p, std::string_view value) {
  Social(name, 1.0f, {{Str(p), Str(value)}});
}
// Here ints go as decimal text, unlike in the single-parameter overload, so the same parameter
// reaches the SDK as text or as a number depending on the overload. Order and repeated names are
// kept.
void SocialStatic::LogEvent(std::string_view name, const std::vector<StaticParameter>& parameters) {
  SocialParameters list;
  for (const StaticParameter& p : parameters) list.emplace_back(p.Name, p.GetString());
  Social(name, 1.0f, list);
}
void SocialStatic::BeginStage(std::string_view stageId) { Social("BeginStage", 1.0f, {{"stageId", Str(stageId)}}); }
void SocialStatic::CompletedStage(std::string_view stageId) { Social("CompletedStage", 1.0f, {{"stageId", Str(stageId)}}); }
void SocialStatic::FailedStage(std::string_view stageId, std::string_view) {
  Social("FailedStage", 1.0f, {{"stageId", Str(stageId)}});
}
void SocialStatic::LevelUp(int) {}
void SocialStatic::SetAccount(std::string_view) {}
void SocialStatic::SourceCurrency(std::string_view, float, std::string_view, std::string_view) {}
void SocialStatic::SinkCurrency(std::string_view, float, std::string_view, std::string_view) {}

// ---- the attribution SDK ----

void AttributionStatic::LogEvent(std::string_view name) { Attribution(name, {}); }
void AttributionStatic::LogEvent(std::string_view name, std::string_view p, int value) {
  Attribution(name, {{Str(p), std::to_string(value)}});
}
void AttributionStatic::LogEvent(std::string_view name, std::string_view p, std::string_view value) {
  Attribution(name, {{Str(p), Str(value)}});
}
// The map sorts by name and holds each name once: when a name is repeated in the list, the last
// value wins.
void AttributionStatic::LogEvent(std::string_view name, const std::vector<StaticParameter>& parameters) {
  std::map<std::string, std::string> values;
  for (const StaticParameter& p : parameters) values[p.Name] = p.GetString();
  Attribution(name, values);
}
void AttributionStatic::BeginStage(std::string_view stageId) { Attribution("BeginStage", {{"stageId", Str(stageId)}}); }
void AttributionStatic::CompletedStage(std::string_view stageId) { Attribution("CompletedStage", {{"stageId", Str(stageId)}}); }
// As in the social back-end, the cause is left out.
void AttributionStatic::FailedStage(std::string_view stageId, std::string_view) {
  Attribution("FailedStage", {{"stageId", Str(stageId)}});
}
void AttributionStatic::LevelUp(int) {}
void AttributionStatic::SetAccount(std::string_view) {}
void AttributionStatic::SourceCurrency(std::string_view, float, std::string_view, std::string_view) {}
void AttributionStatic::SinkCurrency(std::string_view, float, std::string_view, std::string_view) {}

// ---- the debug log ----

namespace {
// Puts every line of EditorStatic under one log tag, so that they can be filtered together.
void Editor(const std::string& text) { framework::LDebug::Log("IStatic", text); }
}  // namespace

void EditorStatic::LogEvent(std::string_view name) { Editor(Str(name)); }
void EditorStatic::LogEvent(std::string_view name, std::string_view p, int value) {
  Editor("name:" + Str(name) + " parameter:" + Str(p) + " int value:" + std::to_string(value));
}
void EditorStatic::LogEvent(std::string_view name, std::string_view p, std::string_view value) {
  Editor("name:" + Str(name) + " parameter:" + Str(p) + " string value:" + Str(value));
}
// Logs how many parameters there are, not their names or values.
void EditorStatic::LogEvent(std::string_view name, const std::vector<StaticParameter>& parameters) {
  Editor("name:" + Str(name) + " parameter length:" + std::to_string(parameters.size()) + " ");
}
void EditorStatic::BeginStage(std::string_view stageId) { Editor("BeginStage " + Str(stageId)); }
void EditorStatic::CompletedStage(std::string_view stageId) { Editor("CompletedStage " + Str(stageId)); }
void EditorStatic::FailedStage(std::string_view stageId, std::string_view) { Editor("FailedStage " + Str(stageId)); }
void EditorStatic::LevelUp(int level) { Editor("LevelUp " + std::to_string(level)); }
void EditorStatic::SetAccount(std::string_view accountId) { Editor("SetAccount " + Str(accountId)); }
// std::to_string writes a float with six decimals, so 2.5 appears as "2.500000".
void EditorStatic::SourceCurrency(std::string_view currency, float amount, std::string_view itemType, std::string_view itemId) {
  Editor("SourceCurrency " + Str(currency) + " amount:" + std::to_string(amount) + " itemType:" + Str(itemType) + " itemId:" + Str(itemId));
}
void EditorStatic::SinkCurrency(std::string_view currency, float amount, std::string_view itemType, std::string_view itemId) {
  Editor("SinkCurrency " + Str(currency) + " amount:" + std::to_string(amount) + " itemType:" + Str(itemType) + " itemId:" + Str(itemId));
}

// ---- the fan-out ----

const std::vector<std::unique_ptr<IStatic>>& IStaticDelegate::Statics() {
  // Built once, on the first call, and kept until the program ends; the vector owns the back-ends.
  // The push order is the order in which they receive each event. The list is filled with
  // push_back because unique_ptr cannot be copied out of an initializer list.
  static const std::vector<std::unique_ptr<IStatic>> statics = [] {
    std::vector<std::unique_ptr<IStatic>> list;
    list.push_back(std::make_unique<ProgressionAnalyticsStatic>());
    list.push_back(std::make_unique<EventAnalyticsStatic>());
    list.push_back(std::make_unique<AppSuiteStatic>());
    list.push_back(std::make_unique<SocialStatic>());
    list.push_back(std::make_unique<AttributionStatic>());
    return list;
  }();
  return statics;
}

namespace {
// Runs call on each back-end before it returns, so the lambdas below may capture their
// string_views by reference. There is no catch: an exception from one back-end would keep the
// later ones from getting the event.
template <class Call>
void ForEach(Call&& call) {
  // Read once per event and before Statics(), so a closed delegate does not even build the list.
  // Events are dropped, not kept for later.
  if (!IStaticDelegate::IsOpen) return;
  const auto& statics = IStaticDelegate::Statics();
  for (size_t i = 0; i < statics.size(); ++i) call(*statics[i]);
}
}  // namespace

void IStaticDelegate::LogEvent(std::string_view name) {
  ForEach([&](IStatic& s) { s.LogEvent(name); });
}
void IStaticDelegate::LogEvent(std::string_view name, std::string_view p, int value) {
  ForEach([&](IStatic& s) { s.LogEvent(name, p, value); });
}
void IStaticDelegate::LogEvent(std::string_view name, std::string_view p, std::string_view value) {
  ForEach([&](IStatic& s) { s.LogEvent(name, p, value); });
}
// Every back-end gets the same list by const reference and formats it itself; none of them can
// change what the next one sees.
void IStaticDelegate::LogEvent(std::string_view name, const std::vector<StaticParameter>& parameters) {
  ForEach([&](IStatic& s) { s.LogEvent(name, parameters); });
}
void IStaticDelegate::BeginStage(std::string_view stageId) {
  ForEach([&](IStatic& s) { s.BeginStage(stageId); });
}
void IStaticDelegate::CompletedStage(std::string_view stageId) {
  ForEach([&](IStatic& s) { s.CompletedStage(stageId); });
}
// The cause means something different to each receiver: a score for the progression analytics,
// text for the app-platform suite, and nothing for the other three.
void IStaticDelegate::FailedStage(std::string_view stageId, std::string_view cause) {
  ForEach([&](IStatic& s) { s.FailedStage(stageId, cause); });
}
// Offered to the whole list, but only AppSuiteStatic does anything with it.
void IStaticDelegate::LevelUp(int level) {
  ForEach([&](IStatic& s) { s.LevelUp(level); });
}
void IStaticDelegate::SetAccount(std::string_view accountId) {
  ForEach([&](IStatic& s) { s.SetAccount(accountId); });
}
// Of the listed back-ends only ProgressionAnalyticsStatic records currency flows; the same holds
// for SinkCurrency.
void IStaticDelegate::SourceCurrency(std::string_view currency, float amount, std::string_view itemType, std::string_view itemId) {
  ForEach([&](IStatic& s) { s.SourceCurrency(currency, amount, itemType, itemId); });
}
void IStaticDelegate::SinkCurrency(std::string_view currency, float amount, std::string_view itemType, std::string_view itemId) {
  ForEach([&](IStatic& s) { s.SinkCurrency(currency, amount, itemType, itemId); });
}

// Creating ProgressionAnalyticsStatic does not start its SDK; that takes this separate call.
void ProgressionAnalyticsManager::Init() {
  engine::Console::Info("ProgressionAnalyticsManager: starting the progression analytics");
  ProgressionAnalytics::Initialize();
}

// Takes whole amounts and widens them to the float the SDK expects; a float holds every int
// exactly only up to 16777216.
void ProgressionAnalyticsManager::NewResourceEvent(engine::sdk::ResourceFlow flowType, std::string_view currency,
                                                   int amount, std::string_view itemType, std::string_view itemId) {
  ProgressionAnalytics::NewResourceEvent(flowType, currency, static_cast<float>(amount), itemType, itemId);
}

// Lets the caller pass a score with any status, whereas the stage calls of the fan-out send one
// only for a failure.
void ProgressionAnalyticsManager::NewProgressionEvent(engine::sdk::ProgressionStatus status, std::string_view progression,
                                                      int score) {
  ProgressionAnalytics::NewProgressionEvent(status, progression, score);
}

void ProgressionAnalyticsManager::NewCustomEvent(std::string_view name) { ProgressionAnalytics::NewDesignEvent(name); }

void EventAnalyticsManager::Init() {
  framework::LDebug::Log("EventAnalyticsManager", "starting the event analytics");
  EventAnalytics::Initialize();
}

}  // namespace services
