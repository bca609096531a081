/*
 * Schedules local notifications through the device's service and remembers the id of the latest
 * free-life reminder. A send goes from the manager, which makes a new channel id, to the back-end,
 * which registers that channel and returns the service's number as text; the cancel calls turn
 * that text back into a number. Start must run before a send can schedule anything, since it makes
 * both the back-end and the persistent id. Update watches the frame's focus events, and a regained
 * focus leads to a check that logs the notification the service says the player responded to.
 */
#include "services/local_notification_manager.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "engine/console.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/sdk/local_notification_service.h"
#include "engine/wall_clock.h"
#include "framework/ldebug.h"

namespace services {
namespace {

using engine::sdk::LocalNotificationService;

// Accepts a text only if the whole of it is one decimal int: "42" gives 42, while "42a" stops at
// the 'a' and gives nothing. An empty text or a number too large for int gives nothing too, so the
// cancel calls simply ignore such identifiers.
std::optional<int> ParseId(const std::string& text) {
  int id = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return id;
}

}  // namespace

// ---- the device back-end ----

std::string LocalNotificationAndroid::SendNotification(const std::string& channelID, const std::string& title,
                                                       const std::string& bodyText, std::chrono::system_clock::time_point time) {
  LocalNotificationService& service = LocalNotificationService::Get();
  // The channel is registered before the send that names it; as the manager passes a fresh id each
  // time, this runs for every notification.
  service.RegisterChannel(channelID, "Android_" + channelID, "Generic notifications", LocalNotificationService::Importance::High);
  return std::to_string(service.SendNotification(title, bodyText, time, channelID));
}

void LocalNotificationAndroid::CancelScheduledNotification(const std::string& identifier) {
  const std::optional<int> id = ParseId(identifier);
  LocalNotificationService& service = LocalNotificationService::Get();
  // An identifier that doesn't parse, or a notification no longer waiting, is left alone; one
  // already delivered is the business of CancelNotification, which tests for the other status.
  if (id && service.CheckScheduledNotificationStatus(*id) == LocalNotificationService::Status::Scheduled) {
    service.CancelScheduledNotification(*id);
  }
}

void LocalNotificationAndroid::CancelNotification(const std::string& identifier) {
  const std::optional<int> id = ParseId(identifier);
  LocalNotificationService& service = LocalNotificationService::Get();
  if (id && service.CheckScheduledNotificationStatus(*id) == LocalNotificationService::Status::Delivered) {
    service.CancelNotification(*id);
  }
}

bool LocalNotificationAndroid::GetLastRespondedNotification(std::string& identifier, std::string& data) {
  // Both outputs are emptied first, so a false return never leaves the caller with values from an
  // earlier call.
  identifier.clear();
  data.clear();
  const std::optional<LocalNotificationService::Intent> intent = LocalNotificationService::Get().GetLastNotificationIntent();
  if (!intent) return false;
  identifier = std::to_string(intent->id);
  data = intent->data;
  engine::Console::Info("GetLastRespondedNotification Id:" + identifier + ",Channel:" + intent->channel + ",data:" + data);
  return true;
}

// ---- the pools and channel ids ----

const std::vector<LocalNotificationData>& LocalNotificationCommon::gamePushData() {
  // Built once, on the first call, and kept for the life of the program, so callers may hold the
  // returned reference. Each text serves as both the title and the content of its row.
  static const std::vector<LocalNotificationData> pool = [] {
    std::vector<LocalNotificationData> rows;
    for (const char* text : {"Pass more levels to get extra bonus!", "Collect your rewards quickly!", "Get a chance to increase reward",
                             "You've been chosen by Plinkwell", "Make good use of it will bring you surprising result!",
                             "Let's play Plinkwell Now, relax yourself :)", "Your friends are plying Plinkwell. Join them right now"}) {
      rows.push_back({text, text});
    }
    return rows;
  }();
  return pool;
}

const std::vector<LocalNotificationData>& LocalNotificationCommon::gameFreeLifeData() {
  static const std::vector<LocalNotificationData> pool = {
      {"Zen Time!", "5 minutes of free life is ready~"},
      {"Zen Time!", "Today's free life is ready~"},
      {"Zen Time!", "A free gift waiting to be claimed~"},
      {"Zen Time!", "Wow, mysterious gift waiting to be claimed~"},
  };
  return pool;
}

// The multiplication wraps modulo 2^32, as the hash intends, and the mask then drops the top bit,
// so the result lies between 0 and 2147483647 and fits a signed 32-bit int. An empty text leaves
// the start value, which masks to "18652613".
std::string LocalNotificationCommon::ChannelIdFor(const std::string& timeText) {
  uint32_t hash = 2166136261u;  // FNV-1a
  // Reading the bytes as unsigned keeps those above 127 from being sign-extended into the upper
  // bits of the hash.
  for (unsigned char c : timeText) {
    hash ^= c;
    hash *= 16777619u;
  }
  return std::to_string(hash & 0x7fffffffu);
}

std::string LocalNotificationCommon::GenerateChannelID() {
  const auto now = engine::WallClock::Now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Keeps just the part below one second, which the format pads to six digits so that the text has
  // a fixed width.
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000;
  char buffer[32];
  // tm_year counts from 1900 and tm_mon from 0, hence the adjustments: 5 March 2024,
  // 14:07:09.000123 becomes "240305140709000123". Those 18 characters and the terminator fit the
  // buffer.
  std::snprintf(buffer, sizeof buffer, "%02d%02d%02d%02d%02d%02d%06lld", local.tm_year % 100, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min, local.tm_sec, static_cast<long long>(micros));
  return ChannelIdFor(buffer);
}

// ---- the manager ----

void LocalNotificationManager::Start() {
  _platformNotification = std::make_unique<LocalNotificationAndroid>();
  _lastSendLifeNotificationId = std::make_unique<framework::PersistenceData<std::string>>(LastIdKey, "");
}

std::optional<std::string> LocalNotificationManager::SendNotification(const std::string& title, const std::string& bodyText) {
  return SendNotification(title, bodyText, engine::WallClock::Now());
}

std::optional<std::string> LocalNotificationManager::SendNotification(const std::string& title, const std::string& bodyText,
                                                                       std::chrono::system_clock::time_point time) {
  if (!_platformNotification) return std::nullopt;
  return _platformNotification->SendNotification(LocalNotificationCommon::GenerateChannelID(), title, bodyText, time);
}

void LocalNotificationManager::SendDailyFreeLifeNotification(std::chrono::system_clock::time_point time) {
  const auto& pool = LocalNotificationCommon::gameFreeLifeData();
  // Relies on Range leaving out its upper bound: with four rows the index has to be 0 to 3.
  const LocalNotificationData& row = pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
  const std::optional<std::string> id = SendNotification(row.title, row.content, time);
  if (!id) return;  // not started yet: nothing was scheduled
  // Start makes this store together with the back-end, so having an id means the store exists.
  // Each new reminder overwrites the stored id; just the latest is remembered.
  _lastSendLifeNotificationId->Value(*id);
  framework::LDebug::Log("Send Daily FreeLife Notification identifier:" + *id);
}

void LocalNotificationManager::Update() {
  // Events are handled in the order they came, so a loss and a return within the same frame are
  // both seen.
  for (const engine::InputEvent& e : engine::Input::frameEvents()) {
    if (e.type == engine::InputEvent::Type::FocusLost) OnApplicationPause(true);
    if (e.type == engine::InputEvent::Type::FocusGained) OnApplicationPause(false);
  }
}

void LocalNotificationManager::OnApplicationPause(bool paused) {
  if (!paused) ComeBackLogic();
}

std::string LocalNotificationManager::LastSendLifeNotificationId() const {
  return _lastSendLifeNotificationId ? _lastSendLifeNotificationId->Value() : std::string();
}

void LocalNotificationManager::ComeBackLogic() {
  // A focus event can come before Start, so the store is made here if needed; Start later puts a
  // new object on the same key in its place.
  if (!_lastSendLifeNotificationId) {
    _lastSendLifeNotificationId = std::make_unique<framework::PersistenceData<std::string>>(LastIdKey, "");
  }
  CheckLastNotification();
}

void LocalNotificationManager::CheckLastNotification() {
  if (!_platformNotification) return;
  std::string identifier, data;
  if (_platformNotification->GetLastRespondedNotification(identifier, data)) {
    framework::LDebug::Log("CheckLastNotification identifier:" + identifier + ",data:" + data);
  }
}

}  // namespace services
