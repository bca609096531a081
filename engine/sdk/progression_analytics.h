#pragma once
// ProgressionAnalytics: the stand-in of the progression-analytics SDK (design, progression, resource
// and ad events). Every event is appended to "analytics-progression.jsonl" in the data folder, also
// before Initialize (the SDK queues them until it starts).
#include <optional>
#include <string_view>

namespace engine::sdk {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };
enum class AdAction { Request, Loaded, Clicked, Show, FailedShow, RewardReceived };
enum class AdType { Interstitial, RewardedVideo, Banner };

class ProgressionAnalytics {
 public:
  static constexpr const char* kFileName = "analytics-progression.jsonl";

  static void Initialize();
  static bool IsInitialized();
  static void NewDesignEvent(std::string_view eventId);
  static void NewProgressionEvent(ProgressionStatus status, std::string_view progression, std::optional<int> score = {});
  static void NewResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                               std::string_view itemId);
  static void NewAdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement);

  static const char* Name(ProgressionStatus status);
  static const char* Name(AdAction action);
  static const char* Name(AdType type);
};

}  // namespace engine::sdk
