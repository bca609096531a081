/*
 * Answers the suite's calls from the configured behaviour, with no network involved. State changes
 * and most event records are made at once inside the call, while the result is posted to the
 * engine and reaches the caller later. Configuration values pass through three text maps: a fetch
 * fills the fetched one, activation copies it over the active one, and lookups read active before
 * defaults. A fetched value therefore stays invisible until it is activated.
 */
#include "engine/sdk/app_suite.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "engine/context_slot.h"
#include "engine/engine.h"
#include "engine/json_value.h"
#include "engine/sdk/sdk_settings.h"
#include "engine/wall_clock.h"

namespace engine::sdk {
namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a signed
// char holds for non-ASCII bytes.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string TextOf(const AppSuite::DefaultValue& value) {
  struct Visitor {
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    // std::to_chars writes the shortest text that reads back as the same double, whatever the
    // locale. 0.1 becomes "0.1" and 1.0 becomes "1", so a default of 1.0 also reads as 1 through
    // LongValue and as true through BooleanValue.
    std::string operator()(double v) const {
      char buffer[64];
      auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
      return ec == std::errc() ? std::string(buffer, end) : std::string("0");
    }
    std::string operator()(const std::string& v) const { return v; }
  };
  return std::visit(Visitor{}, value);
}

// Strings are taken out directly because dump() would keep their JSON quotes. Other kinds keep
// their JSON spelling: true gives "true", and an object gives its compact text.
std::string TextOf(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

}  // namespace

// Case is ignored but spaces are not, so "Yes" is true and " yes" is false. Text outside the four
// accepted words, including empty text, is false.
bool ConfigValue::BooleanValue() const {
  const std::string text = Lower(StringValue);
  return text == "true" || text == "1" || text == "yes" || text == "on";
}

double ConfigValue::DoubleValue() const {
  double value = 0;
  const char* first = StringValue.data();
  const auto [end, ec] = std::from_chars(first, first + StringValue.size(), value);
  // The whole text must be a number: "2.5" gives 2.5, but "2.5s", " 2.5" and empty text give 0.
  return ec == std::errc() && end == first + StringValue.size() ? value : 0.0;
}

int64_t ConfigValue::LongValue() const {
  int64_t value = 0;
  const char* first = StringValue.data();
  const auto [end, ec] = std::from_chars(first, first + StringValue.size(), value);
  // A fraction is not truncated: for "3.0" parsing stops at the point, before the end, and the
  // result is 0. A number too large for int64_t also gives 0.
  return ec == std::errc() && end == first + StringValue.size() ? value : 0;
}

AppSuite& AppSuite::Get() {
  static ContextSlot<AppSuite> slot;
  return slot.Require([](Engine&) { return std::make_unique<AppSuite>(); });
}

AppSuite::AppSuite() {
  const nlohmann::json s = SdkSettings::Section("suite");
  behaviour_.available = engine::JsonValue(s, "available", behaviour_.available);
  behaviour_.fetch = engine::JsonValue(s, "fetch", behaviour_.fetch);
  behaviour_.activateChanges = engine::JsonValue(s, "activate", behaviour_.activateChanges);
  behaviour_.subscribe = engine::JsonValue(s, "subscribe", behaviour_.subscribe);
  behaviour_.unsubscribe = engine::JsonValue(s, "unsubscribe", behaviour_.unsubscribe);
  behaviour_.token = engine::JsonValue(s, "token", behaviour_.token);
  // Values are stored as text whatever their JSON type, so the typed readings work the same on
  // remote values and defaults. A "remote" entry that is not an object is ignored.
  if (auto it = s.find("remote"); it != s.end() && it->is_object()) {
    for (const auto& [key, value] : it->items()) behaviour_.remote[key] = TextOf(value);
  }
}

void AppSuite::Later(std::function<void()> fn) { Engine::Require().Post(std::move(fn)); }

// Only "success" and "canceled" are recognised. Any other word, a misspelling included, ends as
// Faulted with one error text such as "subscribe failed (simulated)".
SuiteTask AppSuite::TaskFor(const std::string& outcome, std::string_view what) {
  SuiteTask task;
  if (outcome == "canceled") {
    task.status = SuiteTask::Status::Canceled;
  } else if (outcome != "success") {
    task.status = SuiteTask::Status::Faulted;
    task.errors.push_back(std::string(what) + " failed (simulated)");
  }
  return task;
}

void AppSuite::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  // The status is fixed at the call, so changing the behaviour before the callback runs does not
  // alter this answer.
  const DependencyStatus status = behaviour_.available ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
  Later([done = std::move(done), status] {
    if (done) done(status);
  });
}

void AppSuite::LogEvent(std::string_view name, const std::vector<SdkParameter>& parameters) {
  EventRecord(kAnalyticsFile).Set("event", name).Set("parameters", parameters).Write();
}

void AppSuite::SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults, std::function<void(SuiteTask)> done) {
  // Each call replaces the whole set rather than merging into it. The new defaults are readable
  // through GetValue immediately, before done runs.
  defaults_.clear();
  for (const auto& [key, value] : defaults) defaults_[key] = TextOf(value);
  Later([done = std::move(done)] {
    if (done) done(SuiteTask{});
  });
}

void AppSuite::FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(SuiteTask)> done) {
  (void)cacheExpiration;  // the stand-in always fetches anew
  const std::string outcome = behaviour_.fetch;
  if (outcome == "success") {
    // Only a successful fetch touches the fetched values; after the other outcomes an earlier
    // result can still be activated.
    fetched_ = behaviour_.remote;
    info_.status = LastFetchStatus::Success;
    info_.fetchTime = WallClock::Now();
  } else if (outcome == "pending") {
    info_.status = LastFetchStatus::Pending;
  } else {
    info_.status = LastFetchStatus::Failure;
    info_.reason = outcome == "throttled" ? FetchFailureReason::Throttled : FetchFailureReason::Error;
    if (outcome == "throttled") info_.throttledEndTime = WallClock::Now() + std::chrono::hours(1);
  }
  // Pending is told apart only by Info(): its task carries the default Completed status. Throttled
  // ends as Faulted, with its reason in Info().
  SuiteTask task = outcome == "pending" ? SuiteTask{} : TaskFor(outcome == "throttled" ? "failure" : outcome, "fetch");
  Later([done = std::move(done), task] {
    if (done) done(task);
  });
}

void AppSuite::ActivateAsync(std::function<void(SuiteTask)> done) {
  // The whole map is replaced, so a key absent from the latest fetch falls back to its default.
  // Activating before a successful fetch leaves no active values.
  if (behaviour_.activateChanges) active_ = fetched_;
  Later([done = std::move(done)] {
    if (done) done(SuiteTask{});
  });
}

ConfigValue AppSuite::GetValue(std::string_view key) const {
  const std::string k(key);
  if (auto it = active_.find(k); it != active_.end()) return {it->second};
  if (auto it = defaults_.find(k); it != defaults_.end()) return {it->second};
  return {};
}

void AppSuite::SetTokenRegistrationOnInitEnabled(bool enabled) {
  // The token is issued once per instance. Passing false neither withdraws it nor cancels a
  // delivery already posted.
  if (!enabled || tokenIssued_) return;
  tokenIssued_ = true;
  const std::string token = behaviour_.token;
  Later([this, token] {
    EventRecord(kPushFile).Set("kind", "token").Write();  // the token itself is not recorded
    // The handler is looked up at delivery, so one assigned after the call but before the callback
    // runs still gets the token.
    if (TokenReceived) TokenReceived(token);
  });
}

void AppSuite::SubscribeAsync(const std::string& topic, std::function<void(SuiteTask)> done) {
  const SuiteTask task = TaskFor(behaviour_.subscribe, "subscribe");
  // Subscribing twice keeps one entry in the list, though both calls are recorded and both
  // complete.
  if (task.status == SuiteTask::Status::Completed && std::find(topics_.begin(), topics_.end(), topic) == topics_.end()) {
    topics_.push_back(topic);
  }
  EventRecord(kPushFile).Set("kind", "subscribe").Set("topic", topic).Set("completed", task.status == SuiteTask::Status::Completed).Write();
  Later([done = std::move(done), task] {
    if (done) done(task);
  });
}

void AppSuite::UnsubscribeAsync(const std::string& topic, std::function<void(SuiteTask)> done) {
  const SuiteTask task = TaskFor(behaviour_.unsubscribe, "unsubscribe");
  // Removing a topic that was not subscribed changes nothing and still completes.
  if (task.status == SuiteTask::Status::Completed) topics_.erase(std::remove(topics_.begin(), topics_.end(), topic), topics_.end());
  EventRecord(kPushFile).Set("kind", "unsubscribe").Set("topic", topic).Set("completed", task.status == SuiteTask::Status::Completed).Write();
  Later([done = std::move(done), task] {
    if (done) done(task);
  });
}

void AppSuite::DeliverMessage(PushMessage message) {
  EventRecord record(kPushFile);
  record.Set("kind", "message").Set("from", message.from);
  if (message.notification) record.Set("title", message.notification->title).Set("body", message.notification->body);
  // The record is written before the message is moved into the callback below, which leaves the
  // local one unspecified.
  record.Write();
  Later([this, message = std::move(message)] {
    if (MessageReceived) MessageReceived(message);
  });
}

}  // namespace engine::sdk
