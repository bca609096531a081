#include "engine/sdk/progression_analytics.h"

#include "engine/context_slot.h"
#include "engine/sdk/event_record.h"

namespace engine::sdk {
namespace {

struct State {
  bool initialized = false;
};

State* Current() {
  static ContextSlot<State> slot;
  if (!Engine::Get()) return nullptr;
  return &slot.Require([](Engine&) { return std::make_unique<State>(); });
}

}  // namespace

const char* ProgressionAnalytics::Name(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
  }
  return "?";
}
const char* ProgressionAnalytics::Name(AdAction action) {
  switch (action) {
    case AdAction::Request: return "request";
    case AdAction::Loaded: return "loaded";
    case AdAction::Clicked: return "clicked";
    case AdAction::Show: return "show";
    case AdAction::FailedShow: return "failed_show";
    case AdAction::RewardReceived: return "reward_received";
  }
  return "?";
}
const char* ProgressionAnalytics::Name(AdType type) {
  switch (type) {
    case AdType::Interstitial: return "interstitial";
    case AdType::RewardedVideo: return "rewarded_video";
    case AdType::Banner: return "banner";
  }
  return "?";
}

void ProgressionAnalytics::Initialize() {
  if (State* s = Current()) s->initialized = true;
  EventRecord(kFileName).Set("kind", "initialize").Write();
}

bool ProgressionAnalytics::IsInitialized() {
  const State* s = Current();
  return s && s->initialized;
}

void ProgressionAnalytics::NewDesignEvent(std::string_view eventId) {
  EventRecord(kFileName).Set("kind", "design").Set("id", eventId).Write();
}

void ProgressionAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression, std::optional<int> score) {
  EventRecord record(kFileName);
  record.Set("kind", "progression").Set("status", Name(status)).Set("progression", progression);
  if (score) record.Set("score", *score);
  record.Write();
}

void ProgressionAnalytics::NewResourceEvent(ResourceFlow flow, std::string_view currency, float amount,
                                            std::string_view itemType, std::string_view itemId) {
  EventRecord(kFileName)
      .Set("kind", "resource")
      .Set("flow", flow == ResourceFlow::Source ? "source" : "sink")
      .Set("currency", currency)
      .Set("amount", static_cast<double>(amount))
      .Set("itemType", itemType)
      .Set("itemId", itemId)
      .Write();
}

void ProgressionAnalytics::NewAdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) {
  EventRecord(kFileName)
      .Set("kind", "ad")
      .Set("action", Name(action))
      .Set("type", Name(type))
      .Set("network", network)
      .Set("placement", placement)
      .Write();
}

}  // namespace engine::sdk
