/*
 * Simulates install attribution: it reports conversion data once after the start, builds invite
 * links and records events. InitSDK must come before StartSDK, since it stores the receiver both
 * callbacks go through. Those callbacks are posted to the engine rather than run inside the call.
 */
#include "engine/sdk/attribution_sdk.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "engine/console.h"
#include "engine/context_slot.h"
#include "engine/engine.h"
#include "engine/sdk/data_folder.h"
#include "engine/sdk/event_record.h"
#include "engine/sdk/sdk_settings.h"

namespace engine::sdk {

AttributionSdk& AttributionSdk::Get() {
  static ContextSlot<AttributionSdk> slot;
  return slot.Require([](Engine&) { return std::make_unique<AttributionSdk>(); });
}

void AttributionSdk::InitSDK(const std::string& devKey, const std::string& appId, Receiver receiver) {
  (void)devKey, (void)appId;  // the keys are the account's; the stand-in needs none
  receiver_ = std::move(receiver);
  initialized_ = true;
}

void AttributionSdk::StartSDK() {
  // A start before InitSDK is dropped, not remembered, so it must be called again afterwards.
  // Repeated starts do nothing.
  if (!initialized_ || started_) return;
  started_ = true;
  // The marker must be read before it is written, or no launch would count as the first.
  const bool firstLaunch = !DataFolder::ReadFile(kInstallMarker).has_value();
  if (firstLaunch) DataFolder::WriteFile(kInstallMarker, "1");
  nlohmann::json data = SdkSettings::Section("attribution").value("conversion", nlohmann::json::object());
  if (!data.is_object() || data.empty()) data = {{"af_status", "Organic"}, {"media_source", ""}};
  // A configured value wins, which allows either kind of launch to be simulated whatever the
  // marker says.
  if (!data.contains("is_first_launch")) data["is_first_launch"] = firstLaunch;
  // With the replace handler, invalid UTF-8 becomes a replacement character; the default handler
  // would throw.
  const std::string text = data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  Engine::Require().Post([this, text] {
    if (receiver_.onConversionDataSuccess) receiver_.onConversionDataSuccess(text);
  });
}

void AttributionSdk::GenerateUserInviteLink(const std::map<std::string, std::string>& parameters) {
  std::string link = "https://simulated.onelink.example/" + (linkId_.empty() ? std::string("link") : linkId_);
  char separator = '?';
  // Parameters follow the map's key order: a=1 and b=2 give "?a=1&b=2", and an empty map adds no
  // question mark.
  for (const auto& [key, value] : parameters) {
    link += separator + key + "=" + value;
    separator = '&';
  }
  Engine::Require().Post([this, link] {
    if (receiver_.onInviteLinkGenerated) receiver_.onInviteLinkGenerated(link);
  });
}

void AttributionSdk::SendEvent(std::string_view name, const std::map<std::string, std::string>& values) {
  std::vector<SdkParameter> list;
  for (const auto& [key, value] : values) list.push_back({key, value});
  EventRecord(kFileName).Set("event", name).Set("values", list).Write();
}

}  // namespace engine::sdk
