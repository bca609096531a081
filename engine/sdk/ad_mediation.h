#pragma once
// AdMediation: the stand-in of the ad-mediation SDK: interstitial, rewarded, banner and
// medium-rectangle ad units with their notifications and revenue. Loads take a moment of real
// time; a shown full-screen ad covers the window with an overlay until the player clicks it, and
// without a window it closes by itself after `closeSeconds`. Notifications arrive on the main
// thread from the frame loop. The "ads" section of sdk.json sets the Behaviour.
#include <functional>
#include <map>
#include <string>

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
    bool startSucceeds = true;  // "start": the SDK reports its start
    bool fill = true;           // "fill": loads succeed
    double loadSeconds = 0.5;   // "load_seconds": real seconds a load takes
    double closeSeconds = 1.0;  // "close_seconds": headless, seconds a full-screen ad stays up
    bool displayFails = false;  // "display_fails": every show fails
    double revenue = 0.002;     // "revenue": US dollars per impression
    bool earnReward = true;     // "earn_reward": a rewarded ad grants its reward before it closes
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
  // The full-screen ad on screen, if any, and its closing by the player.
  bool IsShowingFullScreenAd() const { return !showing_.empty(); }
  void CloseShownAd();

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
    double closeAt = 0;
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
  int hook_ = 0;
  int drawPass_ = 0;
  void* graphics_ = nullptr;  // the graphics context the draw pass was added to
};

}  // namespace engine::sdk
