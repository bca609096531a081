#pragma once
// Local notifications: LocalNotificationManager (on the persistent SDK object) makes the device's
// back-end when it starts and, each time the app comes back from a pause, logs the notification
// that opened it. It can schedule a notification with a title, a text and a time, and a daily
// free-life reminder drawn from a fixed pool; every notification gets a channel of its own.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/mono_singleton.h"
#include "framework/persistence_data.h"

namespace services {

class ILocalNotification {
 public:
  virtual ~ILocalNotification() = default;
  // Schedules one notification; returns its id as text.
  virtual std::string SendNotification(const std::string& channelID, const std::string& title, const std::string& bodyText,
                                       std::chrono::system_clock::time_point time) = 0;
  virtual void CancelScheduledNotification(const std::string& identifier) = 0;
  virtual void CancelNotification(const std::string& identifier) = 0;
  virtual bool GetLastRespondedNotification(std::string& identifier, std::string& data) = 0;
};

// The device's local-notification service (channels of high importance, scheduled notifications).
class LocalNotificationAndroid : public ILocalNotification {
 public:
  std::string SendNotification(const std::string& channelID, const std::string& title, const std::string& bodyText,
                               std::chrono::system_clock::time_point time) override;
  void CancelScheduledNotification(const std::string& identifier) override;
  void CancelNotification(const std::string& identifier) override;
  bool GetLastRespondedNotification(std::string& identifier, std::string& data) override;
};

struct LocalNotificationData {
  std::string title;
  std::string content;
};

class LocalNotificationCommon {
 public:
  static const std::vector<LocalNotificationData>& gamePushData();
  static const std::vector<LocalNotificationData>& gameFreeLifeData();
  // The hash of the local time "yyMMddHHmmssffffff", as the decimal text of a non-negative number.
  static std::string GenerateChannelID();
  static std::string ChannelIdFor(const std::string& timeText);
};

class LocalNotificationManager : public framework::MonoSingleton<LocalNotificationManager> {
 public:
  static constexpr const char* LastIdKey = "LocalNotificationManager_lastId";

  // Schedules for now / for the time; none before the object has started.
  std::optional<std::string> SendNotification(const std::string& title, const std::string& bodyText);
  std::optional<std::string> SendNotification(const std::string& title, const std::string& bodyText,
                                              std::chrono::system_clock::time_point time);
  void SendDailyFreeLifeNotification(std::chrono::system_clock::time_point time);
  // The engine's pause notice: the check runs when the pause ends.
  void OnApplicationPause(bool paused);
  // The stored id of the last free-life reminder.
  std::string LastSendLifeNotificationId() const;

 protected:
  void Start() override;
  // The engine's focus loss and return are the app's pause and its end.
  void Update() override;

 private:
  void ComeBackLogic();
  void CheckLastNotification();

  std::unique_ptr<ILocalNotification> _platformNotification;
  std::unique_ptr<framework::PersistenceData<std::string>> _lastSendLifeNotificationId;
};

}  // namespace services
