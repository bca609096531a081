#include "engine/sdk/ad_mediation.h"

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/context_slot.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/render/graphics.h"
#include "engine/sdk/sdk_settings.h"
#include "engine/time.h"

namespace engine::sdk {
namespace {

const char* FormatOf(int kind) {
  static const char* kFormats[] = {"INTER", "REWARDED", "BANNER", "MREC"};
  return kFormats[kind];
}

bool Windowed() {
  const Graphics* graphics = Graphics::Get();
  return graphics && graphics->backend() == RenderBackend::Window;
}

}  // namespace

AdMediation& AdMediation::Get() {
  static ContextSlot<AdMediation> slot;
  return slot.Require([](Engine&) { return std::make_unique<AdMediation>(); });
}

AdMediation::AdMediation() {
  const nlohmann::json s = SdkSettings::Section("ads");
  behaviour_.startSucceeds = s.value("start", behaviour_.startSucceeds);
  behaviour_.fill = s.value("fill", behaviour_.fill);
  behaviour_.loadSeconds = s.value("load_seconds", behaviour_.loadSeconds);
  behaviour_.closeSeconds = s.value("close_seconds", behaviour_.closeSeconds);
  behaviour_.displayFails = s.value("display_fails", behaviour_.displayFails);
  behaviour_.revenue = s.value("revenue", behaviour_.revenue);
  behaviour_.earnReward = s.value("earn_reward", behaviour_.earnReward);
  hook_ = Engine::Require().AddInputHook([this] { Step(); });
  if (Graphics* graphics = Graphics::Get()) {
    graphics_ = graphics;
    drawPass_ = graphics->AddDrawPass(Graphics::kUiPass + 500, [this](Renderer&) { Draw(); });
  }
}

AdMediation::~AdMediation() {
  if (Engine* engine = Engine::Get()) engine->RemoveHook(hook_);
  if (Graphics* graphics = Graphics::Get(); graphics && graphics == graphics_) graphics->RemoveDrawPass(drawPass_);
}

void AdMediation::InitializeSdk() {
  if (initialized_ || initializing_) return;
  if (verbose_) Console::Info("AdMediation: starting");
  if (!behaviour_.startSucceeds) {
    Console::Warning("AdMediation: the SDK did not start");
    return;
  }
  initializing_ = true;
  Engine::Require().Post([this] {
    initializing_ = false;
    initialized_ = true;
    if (OnSdkInitialized) OnSdkInitialized();
  });
}

AdInfo AdMediation::InfoOf(const std::string& unit, Kind kind) const {
  AdInfo info;
  info.adUnitIdentifier = unit;
  info.adFormat = FormatOf(static_cast<int>(kind));
  info.revenue = behaviour_.revenue;
  return info;
}

void AdMediation::Load(const std::string& unit, Kind kind) {
  Unit& u = units_[unit];
  u.kind = kind;
  if (!initialized_ || u.loading || u.ready) return;
  u.loading = true;
  u.loadedAt = Time::unscaledTime() + behaviour_.loadSeconds;
}

bool AdMediation::IsReady(const std::string& unit) const {
  auto it = units_.find(unit);
  return initialized_ && it != units_.end() && it->second.ready && showing_ != unit;
}

void AdMediation::Show(const std::string& unit, Kind kind) {
  FullScreenEvents& events = EventsOf(kind);
  const AdInfo info = InfoOf(unit, kind);
  auto it = units_.find(unit);
  if (!IsReady(unit) || behaviour_.displayFails || !showing_.empty()) {
    if (it != units_.end()) it->second.ready = false;
    AdError error{-23, behaviour_.displayFails ? "display failed (simulated)" : "the ad is not ready"};
    Engine::Require().Post([handler = events.onDisplayFailed, unit, error, info] {
      if (handler) handler(unit, error, info);
    });
    return;
  }
  Unit& u = it->second;
  u.ready = false;
  u.shown = true;
  u.closeAt = Time::unscaledTime() + behaviour_.closeSeconds;
  showing_ = unit;
  if (events.onDisplayed) events.onDisplayed(unit, info);
  if (events.onRevenuePaid) events.onRevenuePaid(unit, info);
}

void AdMediation::CloseShownAd() {
  if (!showing_.empty()) Close(showing_);
}

void AdMediation::Close(const std::string& unit) {
  auto it = units_.find(unit);
  if (it == units_.end()) return;
  Unit& u = it->second;
  u.shown = false;
  showing_.clear();
  FullScreenEvents& events = EventsOf(u.kind);
  const AdInfo info = InfoOf(unit, u.kind);
  if (u.kind == Kind::Rewarded && behaviour_.earnReward && events.onReceivedReward) events.onReceivedReward(unit, info);
  if (events.onHidden) events.onHidden(unit, info);
}

void AdMediation::CreateView(const std::string& unit, Kind kind, AdPosition position) {
  Unit& u = units_[unit];
  u.kind = kind;
  u.position = position;
  u.ready = false;
  u.loading = true;
  u.loadedAt = Time::unscaledTime() + behaviour_.loadSeconds;
}

void AdMediation::SetBannerBackgroundColor(const std::string& unit, Color color) { units_[unit].background = color; }

void AdMediation::SetViewShown(const std::string& unit, bool shown) {
  Unit& u = units_[unit];
  const bool appears = shown && !u.shown && u.ready;
  u.shown = shown;
  if (!appears) return;
  ViewEvents& events = ViewEventsOf(u.kind);
  if (events.onRevenuePaid) events.onRevenuePaid(unit, InfoOf(unit, u.kind));
}

bool AdMediation::IsBannerShown(const std::string& unit) const {
  auto it = units_.find(unit);
  return it != units_.end() && it->second.shown && it->second.ready;
}

void AdMediation::UpdateMRecPosition(const std::string& unit, AdPosition position) { units_[unit].position = position; }
void AdMediation::UpdateMRecPosition(const std::string& unit, Vec2 point) { units_[unit].point = point; }

Rect AdMediation::GetMRecLayout(const std::string& unit) const {
  auto it = units_.find(unit);
  if (it == units_.end() || !it->second.ready) return {0, 0, 0, 0};
  return {it->second.point.x, it->second.point.y, 300, 250};
}

void AdMediation::Step() {
  const double now = Time::unscaledTime();
  // Loads that end this frame.
  std::vector<std::pair<std::string, Kind>> ended;
  for (auto& [name, u] : units_) {
    if (u.loading && now >= u.loadedAt) {
      u.loading = false;
      ended.emplace_back(name, u.kind);
    }
  }
  for (const auto& [name, kind] : ended) {
    const AdInfo info = InfoOf(name, kind);
    const bool fill = behaviour_.fill;
    if (fill) units_[name].ready = true;
    const AdError error{204, "no fill (simulated)"};
    if (kind == Kind::Banner || kind == Kind::MRec) {
      ViewEvents& events = ViewEventsOf(kind);
      if (fill) {
        if (events.onLoaded) events.onLoaded(name, info);
        if (units_[name].shown && events.onRevenuePaid) events.onRevenuePaid(name, info);  // paid when seen
      } else if (events.onLoadFailed) {
        events.onLoadFailed(name, error);
      }
    } else {
      FullScreenEvents& events = EventsOf(kind);
      if (fill) {
        if (events.onLoaded) events.onLoaded(name, info);
      } else if (events.onLoadFailed) {
        events.onLoadFailed(name, error);
      }
    }
  }
  // The ad on screen closes by itself headless; in a window the player clicks it away.
  if (!showing_.empty()) {
    bool close = false;
    if (Windowed()) {
      for (const InputEvent& e : Input::frameEvents())
        close = close || e.type == InputEvent::Type::PointerDown || e.type == InputEvent::Type::KeyDown;
    } else {
      close = now >= units_[showing_].closeAt;
    }
    if (close) Close(showing_);
  }
}

void AdMediation::Draw() {
  Graphics* graphics = Graphics::Get();
  if (!graphics || graphics != graphics_) return;
  Renderer& r = graphics->renderer();
  const float w = static_cast<float>(r.OutputWidth());
  const float h = static_cast<float>(r.OutputHeight());
  TextStyle style;
  style.size = std::max(14.0f, h / 40);
  for (const auto& [name, u] : units_) {
    if (!u.shown || !u.ready || (u.kind != Kind::Banner && u.kind != Kind::MRec)) continue;
    const float bh = u.kind == Kind::Banner ? h / 16 : h / 5;
    const Rect area = u.kind == Kind::Banner ? Rect{0, 0, w, bh} : Rect{w * 0.1f, h * 0.4f, w * 0.8f, bh};
    r.FillRect(area, {0.85f, 0.85f, 0.85f, 0.9f});
    r.DrawText(u.kind == Kind::Banner ? "Simulated banner ad" : "Simulated ad", {area.x + 10, area.y + bh / 2}, {style.size, Color::Black()});
  }
  if (showing_.empty()) return;
  const Unit& u = units_.at(showing_);
  r.FillRect({0, 0, w, h}, {0.05f, 0.05f, 0.1f, 0.92f});
  const char* title = u.kind == Kind::Rewarded ? "Simulated rewarded ad" : "Simulated interstitial ad";
  r.DrawText(title, {w * 0.1f, h * 0.55f}, style);
  r.DrawText("Click anywhere to close", {w * 0.1f, h * 0.45f}, style);
}

}  // namespace engine::sdk
