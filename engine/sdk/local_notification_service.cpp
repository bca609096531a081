#include "engine/sdk/local_notification_service.h"

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/context_slot.h"
#include "engine/engine.h"
#include "engine/json_value.h"
#include "engine/sdk/event_record.h"
#include "engine/sdk/sdk_settings.h"
#include "engine/wall_clock.h"

namespace engine::sdk {

LocalNotificationService& LocalNotificationService::Get() {
  static ContextSlot<LocalNotificationService> slot;
  return slot.Require([](Engine&) { return std::make_unique<LocalNotificationService>(); });
}

LocalNotificationService::LocalNotificationService() {
  const nlohmann::json s = SdkSettings::Section("notifications");
  if (auto it = s.find("opened_by"); it != s.end() && it->is_object() && it->value("id", nlohmann::json()).is_number_integer()) {
    // Members of another kind keep their defaults (logged): the service is made whatever the file says.
    const JsonValueScope scope("Settings", SdkSettings::kFileName, "notifications", "opened_by");
    Intent intent;
    intent.id = JsonValue(*it, "id", 0);
    intent.channel = JsonValue(*it, "channel", std::string());
    intent.data = JsonValue(*it, "data", std::string());
    lastIntent_ = intent;
  }
}

void LocalNotificationService::RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                                               Importance importance) {
  channels_[id] = name;
  EventRecord(kFileName)
      .Set("kind", "channel")
      .Set("id", id)
      .Set("name", name)
      .Set("description", description)
      .Set("importance", importance == Importance::High ? "high" : importance == Importance::Low ? "low" : "default")
      .Write();
}

int LocalNotificationService::SendNotification(const std::string& title, const std::string& text,
                                               std::chrono::system_clock::time_point fireTime, const std::string& channelId) {
  if (!HasChannel(channelId)) Console::Warning("LocalNotificationService: the channel " + channelId + " is not registered");
  Notification n;
  n.id = nextId_++;
  n.channel = channelId;
  n.title = title;
  n.text = text;
  n.fireTime = fireTime;
  notifications_[n.id] = n;
  EventRecord(kFileName)
      .Set("kind", "scheduled")
      .Set("id", n.id)
      .Set("channel", channelId)
      .Set("title", title)
      .Set("text", text)
      .Set("fireTime", std::chrono::duration<double>(fireTime.time_since_epoch()).count())
      .Write();
  return n.id;
}

LocalNotificationService::Status LocalNotificationService::CheckScheduledNotificationStatus(int id) const {
  auto it = notifications_.find(id);
  if (it == notifications_.end() || it->second.cancelled) return Status::Unknown;
  return it->second.fireTime > WallClock::Now() ? Status::Scheduled : Status::Delivered;
}

void LocalNotificationService::CancelScheduledNotification(int id) {
  auto it = notifications_.find(id);
  if (it == notifications_.end()) return;
  it->second.cancelled = true;
  EventRecord(kFileName).Set("kind", "cancel_scheduled").Set("id", id).Write();
}

void LocalNotificationService::CancelNotification(int id) {
  auto it = notifications_.find(id);
  if (it == notifications_.end()) return;
  it->second.cancelled = true;
  EventRecord(kFileName).Set("kind", "cancel_delivered").Set("id", id).Write();
}

}  // namespace engine::sdk
