#pragma once
// AdMediation: the stand-in of the ad-mediation SDK: interstitial, rewarded, banner and
// medium-rectangle ad units with their notifications and revenue. It behaves as an ad network
// does: a load takes a few seconds and may come back without an ad (no fill); a shown full-screen
// ad covers the screen for its length (15 s for a rewarded ad, 5 s for an interstitial by default)
// with a countdown on its panel, and takes every tap meant for the game meanwhile. A rewarded ad
// earns its reward only when it has played to its end: the player may close it earlier with its
// close button (top right), and then it pays nothing. Once it has ended a tap anywhere (or Escape)
// closes it; without a window nobody is there to tap, so it closes by itself at its end. Times are
// the frame clock's unscaled time, so an ad plays on while the game is paused. Notifications
// arrive on the main thread from the frame loop. The "ads" section of sdk.json sets the Behaviour.
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/input.h"
#include "engine/math.h"

namespace engine::sdk {

struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;  // "INTER", "REWARDED", "BANNER", "MREC"
  std::string networkName = "Simulated";
  double revenue = 0;  // US dollars
};

struct AdError {
  int code = 0;
  std::string message;
};

enum class AdPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };

class AdMediation {
 public:
  struct Behaviour {
    bool startSucceeds = true;         // "start": the SDK reports its start
    bool fill = true;                  // "fill": false, no load ever brings an ad
    double fillRate = 0.9;             // "fill_rate": the share of loads that bring an ad
    unsigned fillSeed = 7;             // "fill_seed": the draws of which loads fill
    double loadSeconds = 3.0;          // "load_seconds": seconds a load takes
    double rewardedSeconds = 15.0;     // "ad_seconds": the length of a rewarded ad
    double interstitialSeconds = 5.0;  // "interstitial_seconds": the length of an interstitial
    bool displayFails = false;         // "display_fails": every show fails
    double revenue = 0.002;            // "revenue": US dollars per impression
  };

  using InfoHandler = std::function<void(const std::string& unit, const AdInfo& info)>;
  using ErrorHandler = std::function<void(const std::string& unit, const AdError& error)>;
  struct FullScreenEvents {
    InfoHandler onLoaded;
    ErrorHandler onLoadFailed;
    InfoHandler onDisplayed;
    std::function<void(const std::string& unit, const AdError& error, const AdInfo& info)> onDisplayFailed;
    InfoHandler onClicked;
    InfoHandler onHidden;
    InfoHandler onReceivedReward;
    InfoHandler onRevenuePaid;
  };
  struct ViewEvents {
    InfoHandler onLoaded;
    ErrorHandler onLoadFailed;
    InfoHandler onExpanded;
    InfoHandler onCollapsed;
    InfoHandler onRevenuePaid;
  };

  static AdMediation& Get();
  AdMediation();
  ~AdMediation();
  AdMediation(const AdMediation&) = delete;
  AdMediation& operator=(const AdMediation&) = delete;

  Behaviour& behaviour() { return behaviour_; }

  // ---- start ----
  std::function<void()> OnSdkInitialized;
  void SetSdkKey(const std::string& key) { sdkKey_ = key; }
  void SetUserId(const std::string& id) { userId_ = id; }
  void SetVerboseLogging(bool verbose) { verbose_ = verbose; }
  // Reports the start in the next frame (when the behaviour lets it).
  void InitializeSdk();
  bool IsInitialized() const { return initialized_; }

  // ---- full-screen ads ----
  FullScreenEvents Interstitial;
  FullScreenEvents Rewarded;
  void LoadInterstitial(const std::string& unit) { Load(unit, Kind::Interstitial); }
  bool IsInterstitialReady(const std::string& unit) const { return IsReady(unit); }
  void ShowInterstitial(const std::string& unit) { Show(unit, Kind::Interstitial); }
  void LoadRewardedAd(const std::string& unit) { Load(unit, Kind::Rewarded); }
  bool IsRewardedAdReady(const std::string& unit) const { return IsReady(unit); }
  void ShowRewardedAd(const std::string& unit) { Show(unit, Kind::Rewarded); }
  // The full-screen ad on screen, if any.
  bool IsShowingFullScreenAd() const { return !showing_.empty(); }
  // Seconds until the shown ad has played to its end (0 once it has, or without an ad).
  double ShownAdSecondsLeft() const;
  // The player closes the shown ad now: before its end a rewarded ad pays nothing.
  void CloseShownAd();
  // Where the shown ad's close button sits (window pixels, origin at the lower left).
  Rect CloseButtonRect() const;

  // ---- banner and medium rectangle ----
  ViewEvents Banner;
  ViewEvents MRec;
  void CreateBanner(const std::string& unit, AdPosition position) { CreateView(unit, Kind::Banner, position); }
  void SetBannerBackgroundColor(const std::string& unit, Color color);
  void ShowBanner(const std::string& unit) { SetViewShown(unit, true); }
  void HideBanner(const std::string& unit) { SetViewShown(unit, false); }
  bool IsBannerShown(const std::string& unit) const;
  void CreateMRec(const std::string& unit, AdPosition position) { CreateView(unit, Kind::MRec, position); }
  void ShowMRec(const std::string& unit) { SetViewShown(unit, true); }
  void HideMRec(const std::string& unit) { SetViewShown(unit, false); }
  void UpdateMRecPosition(const std::string& unit, AdPosition position);
  void UpdateMRecPosition(const std::string& unit, Vec2 point);
  // The medium rectangle's rectangle in density-independent points.
  Rect GetMRecLayout(const std::string& unit) const;
  float GetScreenDensity() const { return 1.0f; }

 private:
  enum class Kind { Interstitial, Rewarded, Banner, MRec };
  struct Unit {
    Kind kind = Kind::Interstitial;
    bool loading = false;
    bool ready = false;
    double loadedAt = 0;  // real time when the load ends
    bool shown = false;   // views: shown; full-screen: on screen
    double endsAt = 0;    // full-screen: when it has played to its end
    bool rewardEarned = false;
    AdPosition position = AdPosition::BottomCenter;
    Vec2 point{};
    Color background = Color::Clear();
  };

  void Load(const std::string& unit, Kind kind);
  bool IsReady(const std::string& unit) const;
  void Show(const std::string& unit, Kind kind);
  void CreateView(const std::string& unit, Kind kind, AdPosition position);
  void SetViewShown(const std::string& unit, bool shown);
  void Step();
  void Close(const std::string& unit);
  bool CaptureInput(const InputEvent& e);
  bool Fills();
  void Draw();
  AdInfo InfoOf(const std::string& unit, Kind kind) const;
  FullScreenEvents& EventsOf(Kind kind) { return kind == Kind::Rewarded ? Rewarded : Interstitial; }
  ViewEvents& ViewEventsOf(Kind kind) { return kind == Kind::MRec ? MRec : Banner; }

  Behaviour behaviour_;
  std::string sdkKey_, userId_;
  bool verbose_ = false;
  bool initialized_ = false;
  bool initializing_ = false;
  std::map<std::string, Unit> units_;
  std::string showing_;  // the full-screen unit on screen
  std::optional<Vec2> pendingPress_;  // a tap on the shown ad, handled in the next step
  bool pendingClose_ = false;         // Escape on the shown ad
  std::mt19937 fillDraws_;
  int hook_ = 0;
  int drawPass_ = 0;
  void* graphics_ = nullptr;  // the graphics context the draw pass was added to
};

}  // namespace engine::sdk
