#pragma once
// SocialSdk: the stand-in of the social-network SDK: start-up, app events (to
// "analytics-social.jsonl"), deferred app links, login and graph requests. A desktop has no social
// account: login reports no user, graph requests fail and there is no deferred link.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::sdk {

struct SocialAppLinkResult {
  std::string error;
  bool cancelled = false;
  std::string rawResult;
};
struct SocialLoginResult {
  bool loggedIn = false;
  std::string userId;
  std::string error;
};
struct SocialGraphResult {
  std::string error;
  std::map<std::string, std::string> values;  // empty when the request failed
  bool hasTexture = false;
};

class SocialSdk {
 public:
  using ParameterValue = std::variant<std::string, int64_t>;
  static constexpr const char* kFileName = "analytics-social.jsonl";

  static SocialSdk& Get();

  bool IsInitialized() const { return initialized_; }
  // Completes in the next frame; onHide is kept for the SDK's own screens (never shown here).
  void Init(std::function<void()> onInit, std::function<void(bool)> onHide);
  void ActivateApp();
  void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                   const std::vector<std::pair<std::string, ParameterValue>>& parameters);
  void FetchDeferredAppLinkData(std::function<void(const SocialAppLinkResult&)> done);
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void(const SocialLoginResult&)> done);
  void LogOut();
  void GraphGet(const std::string& path, std::function<void(const SocialGraphResult&)> done);

 private:
  bool initialized_ = false;
  std::function<void(bool)> onHide_;
};

}  // namespace engine::sdk
