#pragma once
// LocalNotificationService: the stand-in of the device's local-notification service (channels and
// scheduled notifications). Channels, scheduled notifications and cancels are recorded in
// "notifications.jsonl" in the data folder; a notification counts as delivered once its firing time
// has passed on the wall clock. The notification that opened the app, if any, comes from the
// "notifications" section of sdk.json ({"opened_by": {"id": 42, "channel": "c", "data": "x"}}).
#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace engine::sdk {

class LocalNotificationService {
 public:
  static constexpr const char* kFileName = "notifications.jsonl";

  enum class Importance { Low, Default, High };
  enum class Status { Unknown, Scheduled, Delivered };
  struct Intent {
    int id = 0;
    std::string channel;
    std::string data;
  };
  struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::chrono::system_clock::time_point fireTime;
    bool cancelled = false;
  };

  static LocalNotificationService& Get();
  LocalNotificationService();

  void RegisterChannel(const std::string& id, const std::string& name, const std::string& description, Importance importance);
  // Schedules on a registered channel (an unknown channel is logged and still used); returns the id.
  int SendNotification(const std::string& title, const std::string& text, std::chrono::system_clock::time_point fireTime,
                       const std::string& channelId);
  Status CheckScheduledNotificationStatus(int id) const;
  void CancelScheduledNotification(int id);
  void CancelNotification(int id);
  std::optional<Intent> GetLastNotificationIntent() const { return lastIntent_; }
  void SetLastNotificationIntent(std::optional<Intent> intent) { lastIntent_ = std::move(intent); }

  const std::map<int, Notification>& Notifications() const { return notifications_; }
  bool HasChannel(const std::string& id) const { return channels_.count(id) != 0; }

 private:
  std::map<std::string, std::string> channels_;
  std::map<int, Notification> notifications_;
  std::optional<Intent> lastIntent_;
  int nextId_ = 1;
};

}  // namespace engine::sdk
