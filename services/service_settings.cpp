/*
 * Answers a settings key by handing its built-in default to the per-context file reader, which
 * returns that default when it has no value of its own.
 */
#include "services/service_settings.h"

#include "engine/sdk/text_settings.h"
#include "services/context_state.h"

namespace services {
namespace {

// Both views point at string literals, so the table can be constexpr and owns no text.
struct Defaults {
  std::string_view key;
  std::string_view value;
};

// Placeholders of the right shape; the real accounts' values come from the settings file.
constexpr Defaults kDefaults[] = {
    {ServiceSettings::kApiHost, ""},
    {ServiceSettings::kAesKey, "q7f7w9o0r5k0h7s2r8e9p6l9k3v3t1j0"},
    {ServiceSettings::kIpService1, ""},
    {ServiceSettings::kIpService2, ""},
    {ServiceSettings::kMediationKey,
     "SimulatedMediationKey-0000000000000000000000000000000000000000000000000000000000000000"},
    {ServiceSettings::kAdUnitRewarded, "0000000000000001"},
    {ServiceSettings::kAdUnitInterstitial, "0000000000000002"},
    {ServiceSettings::kAdUnitBanner, "0000000000000003"},
    {ServiceSettings::kAttributionKey, "SimulatedAttribution00"},
    {ServiceSettings::kAttributionLinkId, "sim0"},
    {ServiceSettings::kAttributionIosAppId, "0000000000"},
    {ServiceSettings::kPackageName, "com.gravemaw.survive"},
    {ServiceSettings::kWordExplainHost, ""},
};

// The file's values, one reader per engine context.
struct SettingsFile : engine::sdk::TextSettings {
  SettingsFile() : TextSettings(ServiceSettings::kFileName, "ServiceSettings") {}
};

ContextState<SettingsFile> g_file;

}  // namespace

// Scans the table in order and returns a copy of the first match, so "attribution_link_id" gives
// "sim0"; a new key needs a row here to have a non-empty default.
std::string ServiceSettings::Default(std::string_view key) {
  for (const Defaults& d : kDefaults) {
    if (d.key == key) return std::string(d.value);
  }
  return {};
}

// The default is looked up on every call, even when the reader then finds another value.
std::string ServiceSettings::Get(std::string_view key) { return g_file.Get().Get(key, Default(key)); }

void ServiceSettings::Reload() { g_file.Get().Reload(); }

}  // namespace services
