/*
 * Answers social-network calls locally: events become records in a file, and requests finish
 * through callbacks with fixed results. Those callbacks are handed to the running engine's Post
 * instead of being called inside the request, so callers must not expect the answer when the call
 * returns.
 */
#include "engine/sdk/social_sdk.h"

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/context_slot.h"
#include "engine/engine.h"
#include "engine/sdk/event_record.h"

namespace engine::sdk {

SocialSdk& SocialSdk::Get() {
  static ContextSlot<SocialSdk> slot;
  return slot.Require([](Engine&) { return std::make_unique<SocialSdk>(); });
}

void SocialSdk::Init(std::function<void()> onInit, std::function<void(bool)> onHide) {
  onHide_ = std::move(onHide);
  // The task captures this, so the object must still exist when it runs. The flag is set before
  // onInit, which therefore already sees IsInitialized as true.
  Engine::Require().Post([this, onInit = std::move(onInit)] {
    initialized_ = true;
    if (onInit) onInit();
  });
}

void SocialSdk::ActivateApp() { EventRecord(kFileName).Set("kind", "activate").Write(); }

void SocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                            const std::vector<std::pair<std::string, ParameterValue>>& parameters) {
  EventRecord record(kFileName);
  record.Set("kind", "app_event").Set("event", name);
  // Left out when not given, so a record can tell no value from a value of 0.
  if (valueToSum) record.Set("valueToSum", static_cast<double>(*valueToSum));
  std::vector<SdkParameter> list;
  for (const auto& [key, value] : parameters) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      list.push_back({key, *text});
    } else {
      // Relies on ParameterValue having just two alternatives; a third would make std::get throw
      // here.
      list.push_back({key, std::get<int64_t>(value)});
    }
  }
  record.Set("parameters", list).Write();
}

void SocialSdk::FetchDeferredAppLinkData(std::function<void(const SocialAppLinkResult&)> done) {
  Engine::Require().Post([done = std::move(done)] {
    if (done) done(SocialAppLinkResult{});  // no deferred link on a desktop
  });
}

void SocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         std::function<void(const SocialLoginResult&)> done) {
  (void)permissions;
  Engine::Require().Post([done = std::move(done)] {
    SocialLoginResult result;
    // loggedIn and userId keep their defaults, false and empty.
    result.error = "no social account on this device";
    if (done) done(result);
  });
}

void SocialSdk::LogOut() { Console::Info("SocialSdk: logged out"); }

void SocialSdk::GraphGet(const std::string& path, std::function<void(const SocialGraphResult&)> done) {
  // The task needs its own copy of path, since the caller's string may be gone by the time the
  // error text is built.
  Engine::Require().Post([path, done = std::move(done)] {
    SocialGraphResult result;
    result.error = "not logged in: " + path;
    if (done) done(result);
  });
}

}  // namespace engine::sdk
