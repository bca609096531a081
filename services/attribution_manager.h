#pragma once
// The glue to four outside facilities: the install-attribution SDK (AttributionManager, on the
// persistent SDK object), the social-network SDK (SocialManager), the haptics package with the
// player's vibration switch (VibrationManager) and, for completeness, the tracking-consent holder.
#include <functional>
#include <map>
#include <string>

#include "framework/mono_singleton.h"

namespace services {

// The attribution conversion data's record (nothing builds it).
struct AttributionData {
  std::string install_time;
  std::string af_status;
  bool is_first_launch = false;
  std::string af_referrer_customer_id;
  std::string af_referrer_uid;
  std::string media_source;
};

class AttributionManager : public framework::MonoSingleton<AttributionManager> {
 public:
  bool InitSuccessFlag() const { return _initSuccessFlag; }
  // Starts the SDK once; its conversion data arrives later.
  void Init();
  void GenerateInviteLink(const std::string& userName, const std::string& userID);
  void SetCallBack(std::function<void(bool, const std::string&)> receiveConversionData, std::function<void(const std::string&)> inviteLink);

  // The SDK's notifications.
  void OnConversionDataSuccess(const std::string& data);
  void OnConversionDataFail(const std::string& error);
  void OnAppOpenAttribution(const std::string& data);
  void OnAppOpenAttributionFailure(const std::string& error);
  void OnInviteLinkGenerated(const std::string& link);
  void OnInviteLinkGeneratedFailure(const std::string& error);
  void OnOpenStoreLinkGenerated(const std::string& link);

  std::function<void(bool, const std::string&)> receiveConversionDataCallBack;
  std::function<void(const std::string&)> inviteLinkCallBack;

 private:
  bool _initSuccessFlag = false;
};

class SocialManager {
 public:
  static void Init();
  static void InitCallback();
  static void OnHideRuna(bool isGameShown);
  static void Login(std::function<void(bool)> callBack);
  static void Logout();
  static void GetProfile(std::function<void(const std::map<std::string, std::string>&)> callBack);
  // Called only when a picture came back (never without a social account).
  static void GetPicture(std::function<void()> callBack);
};

class VibrationManager : public framework::MonoSingleton<VibrationManager> {
 public:
  bool IsOpen() const { return _isOpen; }
  // Stores the switch; switching off sends "VibrateOff" (also when it was already off).
  void SetIsOpen(bool isOpen);
  void SelectedBlockImpact();
  void LightImpact();
  void MediumImpact();
  void HeavyImpact();

 protected:
  void HandleAwake() override;

 private:
  bool _isOpen = true;
};

// The tracking-consent holder: no fields and no operations; nothing creates it.
class AppTrackingTransparencyManager : public framework::MonoSingleton<AppTrackingTransparencyManager> {};

}  // namespace services
