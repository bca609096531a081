#include "engine/sdk/device_services.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "engine/console.h"
#include "engine/context_slot.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/sdk/sdk_settings.h"

namespace engine::sdk {
namespace {

struct HapticState {
  int played = 0;
};
ContextSlot<HapticState> g_haptics;

const char* PatternName(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::Selection: return "selection";
    case HapticPattern::LightImpact: return "light impact";
    case HapticPattern::MediumImpact: return "medium impact";
    case HapticPattern::HeavyImpact: return "heavy impact";
  }
  return "?";
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() <= prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

void Haptics::Play(HapticPattern pattern) {
  if (Engine::Get()) ++g_haptics.Require([](Engine&) { return std::make_unique<HapticState>(); }).played;
  char line[32];  // a crowd's touches play one a hit: the line is written without allocating
  std::snprintf(line, sizeof line, "Haptics: %s", PatternName(pattern));
  Console::Info(line);
}

int Haptics::PlayedCount() {
  const HapticState* s = g_haptics.Find();
  return s ? s->played : 0;
}

void ShareSheet::Share(const std::string& text, const std::string& title,
                       std::function<void(ShareResult, const std::string&)> done) {
  Console::Info("ShareSheet: \"" + title + "\" " + text);
  const std::string answer = SdkSettings::GetString("share", "result", "unknown");
  const ShareResult result = answer == "shared" ? ShareResult::Shared : answer == "not_shared" ? ShareResult::NotShared : ShareResult::Unknown;
  Engine::Require().Post([done = std::move(done), result] {
    if (done) done(result, result == ShareResult::Shared ? "simulated" : "");
  });
}

bool UrlOpener::IsAllowed(std::string_view url) {
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "mailto:");
}

bool UrlOpener::OpenURL(std::string_view url) {
  if (!IsAllowed(url)) {
    Console::Error("OpenURL: refused an address that is not http, https or mailto");
    return false;
  }
  const Graphics* graphics = Graphics::Get();
  if (!graphics || graphics->backend() != RenderBackend::Window) {
    Console::Info("OpenURL (no display): " + std::string(url));
    return true;
  }
  if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    Console::Error(std::string("OpenURL: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine::sdk
