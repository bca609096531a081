#pragma once
// AttributionSdk: the stand-in of the install-attribution SDK. Starting it reports the install's
// conversion data in the next frame (the "attribution" section's "conversion" object of sdk.json,
// else an organic install; "is_first_launch" is true only on the data folder's first start), invite
// links are made up locally, and in-app events go to "analytics-attribution.jsonl".
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine::sdk {

class AttributionSdk {
 public:
  static constexpr const char* kFileName = "analytics-attribution.jsonl";
  static constexpr const char* kInstallMarker = "attribution-installed";

  // The receiver's notifications, each with the SDK's text.
  struct Receiver {
    std::function<void(const std::string&)> onConversionDataSuccess;
    std::function<void(const std::string&)> onConversionDataFail;
    std::function<void(const std::string&)> onAppOpenAttribution;
    std::function<void(const std::string&)> onAppOpenAttributionFailure;
    std::function<void(const std::string&)> onInviteLinkGenerated;
    std::function<void(const std::string&)> onInviteLinkGeneratedFailure;
    std::function<void(const std::string&)> onOpenStoreLinkGenerated;
  };

  static AttributionSdk& Get();

  void SetIsDebug(bool debug) { debug_ = debug; }
  void InitSDK(const std::string& devKey, const std::string& appId, Receiver receiver);
  void StartSDK();
  bool IsStarted() const { return started_; }
  void SetAppInviteOneLinkID(const std::string& id) { linkId_ = id; }
  void GenerateUserInviteLink(const std::map<std::string, std::string>& parameters);
  void SendEvent(std::string_view name, const std::map<std::string, std::string>& values);

 private:
  Receiver receiver_;
  bool debug_ = false;
  bool initialized_ = false;
  bool started_ = false;
  std::string linkId_;
};

}  // namespace engine::sdk
