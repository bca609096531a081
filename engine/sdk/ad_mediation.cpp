/*
 * Simulates an ad network in-process, with load time, fill rate, failures and revenue taken from
 * the "ads" settings. Units live in units_ by name: Load or CreateView sets a time at which the
 * load ends, Step (an input hook) settles it, and Show puts one full-screen ad up, named by
 * showing_. While showing_ is set, CaptureInput only notes presses and Escape, and the next Step
 * decides whether they close the ad. Draw paints what units_ and showing_ describe and changes
 * nothing. Load and Show work only once the start posted by InitializeSdk has run.
 */
#include "engine/sdk/ad_mediation.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/context_slot.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/json_value.h"
#include "engine/render/graphics.h"
#include "engine/sdk/sdk_settings.h"
#include "engine/time.h"

namespace engine::sdk {
namespace {

// The index is the numeric value of Kind, so the names must stay in Kind's order and a new Kind
// needs its own entry here.
const char* FormatOf(int kind) {
  static const char* kFormats[] = {"INTER", "REWARDED", "BANNER", "MREC"};
  return kFormats[kind];
}

// Also false when there is no Graphics at all. Step relies on this to end ads that nobody can tap
// away.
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
  behaviour_.startSucceeds = engine::JsonValue(s, "start", behaviour_.startSucceeds);
  behaviour_.fill = engine::JsonValue(s, "fill", behaviour_.fill);
  behaviour_.fillRate = engine::JsonValue(s, "fill_rate", behaviour_.fillRate);
  behaviour_.fillSeed = engine::JsonValue(s, "fill_seed", behaviour_.fillSeed);
  behaviour_.loadSeconds = engine::JsonValue(s, "load_seconds", behaviour_.loadSeconds);
  behaviour_.rewardedSeconds = engine::JsonValue(s, "ad_seconds", behaviour_.rewardedSeconds);
  behaviour_.interstitialSeconds = engine::JsonValue(s, "interstitial_seconds", behaviour_.interstitialSeconds);
  behaviour_.displayFails = engine::JsonValue(s, "display_fails", behaviour_.displayFails);
  behaviour_.revenue = engine::JsonValue(s, "revenue", behaviour_.revenue);
  // Seeded after the settings are read, so the same fill_seed gives the same run of fills and
  // misses.
  fillDraws_.seed(behaviour_.fillSeed);
  hook_ = Engine::Require().AddInputHook([this] { Step(); });
  if (Graphics* graphics = Graphics::Get()) {
    graphics_ = graphics;
    drawPass_ = graphics->AddDrawPass(Graphics::kUiPass + 500, [this](Renderer&) { Draw(); });
  }
}

// The capture, the hook and the draw pass all hold this, so each must go before the object does.
// The capture is cleared only if an ad is up, since only Show sets it, and the pass is removed
// only from the Graphics it was added to.
AdMediation::~AdMediation() {
  if (!showing_.empty()) Input::SetCapture(nullptr);
  if (Engine* engine = Engine::Get()) engine->RemoveHook(hook_);
  if (Graphics* graphics = Graphics::Get(); graphics && graphics == graphics_) graphics->RemoveDrawPass(drawPass_);
}

void AdMediation::InitializeSdk() {
  if (initialized_ || initializing_) return;
  if (verbose_) Console::Info("AdMediation: starting");
  // A failed start leaves both flags false, so a later call tries again.
  if (!behaviour_.startSucceeds) {
    Console::Warning("AdMediation: the SDK did not start");
    return;
  }
  initializing_ = true;
  // initialized_ turns true when the posted task runs, not inside this call, so a Load made right
  // after InitializeSdk is still turned away.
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
  // The kind is recorded even when the call stops here. A load asked for before the start is
  // dropped, not queued, so the caller must ask again; one for a unit already loading or ready
  // changes nothing.
  if (!initialized_ || u.loading || u.ready) return;
  u.loading = true;
  u.loadedAt = Time::unscaledTime() + behaviour_.loadSeconds;
}

bool AdMediation::IsReady(const std::string& unit) const {
  auto it = units_.find(unit);
  // A unit loaded again while its own ad is on screen does not count as ready until that ad
  // closes.
  return initialized_ && it != units_.end() && it->second.ready && showing_ != unit;
}

void AdMediation::Show(const std::string& unit, Kind kind) {
  FullScreenEvents& events = EventsOf(kind);
  const AdInfo info = InfoOf(unit, kind);
  auto it = units_.find(unit);
  if (!IsReady(unit) || behaviour_.displayFails || !showing_.empty()) {
    // A failed attempt also uses up the loaded ad, so the unit needs a new Load before the next
    // Show.
    if (it != units_.end()) it->second.ready = false;
    AdError error{-23, behaviour_.displayFails ? "display failed (simulated)" : "the ad is not ready"};
    // Failure is reported from a posted task with a copy of the handler, after Show has returned.
    // On success the handlers are called directly, before Show returns.
    Engine::Require().Post([handler = events.onDisplayFailed, unit, error, info] {
      if (handler) handler(unit, error, info);
    });
    return;
  }
  Unit& u = it->second;
  // One load pays for one showing. Clearing ready here lets Load fetch the next ad while this one
  // plays.
  u.ready = false;
  u.shown = true;
  u.rewardEarned = false;
  u.endsAt = Time::unscaledTime() + (kind == Kind::Rewarded ? behaviour_.rewardedSeconds : behaviour_.interstitialSeconds);
  showing_ = unit;
  pendingPress_.reset();
  pendingClose_ = false;
  // The ad covers the screen: the game under it gets none of the taps.
  Input::SetCapture([this](const InputEvent& e) { return CaptureInput(e); });
  if (events.onDisplayed) events.onDisplayed(unit, info);
  if (events.onRevenuePaid) events.onRevenuePaid(unit, info);
}

double AdMediation::ShownAdSecondsLeft() const {
  if (showing_.empty()) return 0;
  return std::max(0.0, units_.at(showing_).endsAt - Time::unscaledTime());
}

void AdMediation::CloseShownAd() {
  if (!showing_.empty()) Close(showing_);
}

// Step tests presses against the same rectangle that Draw paints, so the two must keep sharing it.
// At 1080 by 1920 the side is 1080 / 8 = 135 and the corner is at (911.25, 1751.25), which leaves
// a margin of a quarter side, 33.75, to both edges.
Rect AdMediation::CloseButtonRect() const {
  Graphics* graphics = Graphics::Get();
  const float w = graphics ? static_cast<float>(graphics->renderer().OutputWidth()) : 1080;
  const float h = graphics ? static_cast<float>(graphics->renderer().OutputHeight()) : 1920;
  const float side = std::max(48.0f, std::min(w, h) / 8);
  return {w - side * 1.25f, h - side * 1.25f, side, side};
}

bool AdMediation::CaptureInput(const InputEvent& e) {
  if (showing_.empty()) return false;
  // The first press since the last Step is kept; later ones in the same frame are ignored.
  if (e.type == InputEvent::Type::PointerDown && !pendingPress_) pendingPress_ = e.position;
  if (e.type == InputEvent::Type::KeyDown && e.key == Key::Escape) pendingClose_ = true;
  return true;
}

void AdMediation::Close(const std::string& unit) {
  auto it = units_.find(unit);
  if (it == units_.end()) return;
  Unit& u = it->second;
  u.shown = false;
  showing_.clear();
  pendingPress_.reset();
  pendingClose_ = false;
  // Released before the handlers below run: one of them may call Show, and clearing the capture
  // after that would take it from the new ad.
  Input::SetCapture(nullptr);
  FullScreenEvents& events = EventsOf(u.kind);
  const AdInfo info = InfoOf(unit, u.kind);
  // A rewarded ad closed before its end was not watched: no reward notice comes.
  if (u.kind == Kind::Rewarded && !u.rewardEarned && Time::unscaledTime() >= u.endsAt) {
    // Reached when CloseShownAd comes after the end time but before a Step has noticed it.
    // Otherwise Step has already set the flag and the reward is not announced again.
    u.rewardEarned = true;
    if (events.onReceivedReward) events.onReceivedReward(unit, info);
  }
  if (events.onHidden) events.onHidden(unit, info);
}

bool AdMediation::Fills() {
  if (!behaviour_.fill) return false;
  // The draw lies in [0, 1), so a rate of 1 fills every time and 0 never does. At 0.7, a draw of
  // 0.69 fills and one of 0.7 does not. With fill off no number is drawn, so the sequence does not
  // advance.
  return std::uniform_real_distribution<double>(0.0, 1.0)(fillDraws_) < behaviour_.fillRate;
}

// Starts the load itself, without asking whether the SDK has started. Calling it again drops the
// loaded ad and loads anew, but leaves shown as it was.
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
  // Revenue is reported on the change from hidden to shown with an ad loaded, so repeating shown =
  // true reports nothing. A view switched on before its ad arrives has it reported by Step when
  // the load fills.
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
      // Names are copied out first because the handlers below may call Load or CreateView, which
      // can add to units_ during the walk.
      ended.emplace_back(name, u.kind);
    }
  }
  for (const auto& [name, kind] : ended) {
    const AdInfo info = InfoOf(name, kind);
    const bool fill = Fills();
    // Set before onLoaded, so that a handler can call Show at once. Without a fill the unit is
    // simply idle again, and retrying is up to the caller.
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
  if (showing_.empty()) return;
  Unit& shown = units_[showing_];
  const bool over = now >= shown.endsAt;
  if (over && shown.kind == Kind::Rewarded && !shown.rewardEarned) {
    // Played to its end: the reward is earned, and paid when the player closes the ad.
    shown.rewardEarned = true;
    FullScreenEvents& events = EventsOf(shown.kind);
    if (events.onReceivedReward) events.onReceivedReward(showing_, InfoOf(showing_, shown.kind));
  }
  // The close button closes it at any time; once it has ended, any tap or Escape does. Without a
  // window it closes by itself at its end.
  const std::optional<Vec2> press = pendingPress_;
  // Forgotten every step, so a tap made before the end does not close the ad later.
  pendingPress_.reset();
  const bool onButton = press && CloseButtonRect().Contains(*press);
  // An interstitial ignores the button, taps and Escape until its time is up.
  const bool interstitialLocked = shown.kind == Kind::Interstitial && !over;
  bool close = !interstitialLocked && (onButton || (over && (press || pendingClose_)));
  // Escape ends a rewarded ad even before its end, and then no reward is given.
  if (shown.kind == Kind::Rewarded && pendingClose_) close = true;
  pendingClose_ = false;
  if (!Windowed() && over) close = true;
  if (close) Close(showing_);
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
    // Only the output size sets these areas. At 1080 by 1920 a banner is 1080 by 120 at the
    // origin, and the other kind is 864 by 384 at (108, 768).
    const Rect area = u.kind == Kind::Banner ? Rect{0, 0, w, bh} : Rect{w * 0.1f, h * 0.4f, w * 0.8f, bh};
    r.FillRect(area, {0.85f, 0.85f, 0.85f, 0.9f});
    r.DrawText(u.kind == Kind::Banner ? "Simulated banner ad" : "Simulated ad", {area.x + 10, area.y + bh / 2}, {style.size, Color::Black()});
  }
  if (showing_.empty()) return;
  const Unit& u = units_.at(showing_);
  r.FillRect({0, 0, w, h}, {0.05f, 0.05f, 0.1f, 0.96f});
  const bool rewarded = u.kind == Kind::Rewarded;
  // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when the ad has really ended.
  const int left = static_cast<int>(std::ceil(ShownAdSecondsLeft()));
  r.DrawText(rewarded ? "Simulated rewarded ad" : "Simulated interstitial ad", {w * 0.1f, h * 0.6f}, style);
  std::string line;
  if (left > 0)
    line = (rewarded ? "Reward in " : "Ad ends in ") + std::to_string(left) + " s";
  else
    line = rewarded ? "Reward earned" : "Tap anywhere to close";
  r.DrawText(line, {w * 0.1f, h * 0.5f}, style);
  // The countdown's bar.
  const double length = rewarded ? behaviour_.rewardedSeconds : behaviour_.interstitialSeconds;
  // A length of 0 gives a full bar instead of a division by zero. With 12 of 30 seconds left the
  // bar is 0.6 full.
  const float done = length > 0 ? static_cast<float>(1.0 - ShownAdSecondsLeft() / length) : 1.0f;
  r.FillRect({w * 0.1f, h * 0.42f, w * 0.8f, h / 80}, {0.3f, 0.3f, 0.35f, 1});
  r.FillRect({w * 0.1f, h * 0.42f, w * 0.8f * done, h / 80}, {0.95f, 0.75f, 0.2f, 1});
  // Under the bar: what closing does now (one short line each, so it fits a phone's width).
  if (rewarded && left > 0) r.DrawText("Closing now gives no reward", {w * 0.1f, h * 0.36f}, style);
  if (rewarded && left <= 0) r.DrawText("Tap anywhere to close", {w * 0.1f, h * 0.36f}, style);
  // The button is drawn only while it works: an interstitial gets it at its end, matching
  // interstitialLocked in Step.
  if (rewarded || left <= 0) {
    const Rect button = CloseButtonRect();
    r.FillRect(button, {0.85f, 0.85f, 0.85f, 0.9f});
    r.DrawText("X", {button.x + button.width * 0.38f, button.y + button.height * 0.5f}, {style.size, Color::Black()});
  }
}

}  // namespace engine::sdk
