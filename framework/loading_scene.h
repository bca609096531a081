#pragma once
// LoadingScene: the "Loading" scene's behaviour. When it starts it shows the localised "loading"
// text and an empty bar; with the internet reachable it starts the guest sign-in at once, otherwise
// it first shows a notice whose confirm button starts it (nothing else leaves that state). The
// sign-in start also starts the bar, which runs for `_waitDuration` seconds. The sign-in attempt
// decides the rest once it has finished: its answer, or, when none came within
// `_signInTimeout` seconds of game time, the time-out. When it could not reach the game's web
// service the same notice shows and the bar holds until it is confirmed (once per loading). So the
// road depends on what the sign-in answered, never on whether its answer came before the bar was
// full; and while the bar waits full for the answer, game time runs no faster than real time.
// When the bar is full and the attempt has finished (or the notice has shown) the loading ends:
// straight into the first battle while no chapter has been unlocked, otherwise through the black
// fade (0.5 s / 0.5 s) into `_nextSceneName` ("Home").
// Every 30th frame one more dot follows the text, up to three, then the dots start again.
//
// What the player sees goes through a LoadingSceneView, so the scene runs the same with the
// plain text view (headless, tests) and with the interface's widgets.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/object.h"

namespace framework {

class LoadingSceneView {
 public:
  virtual ~LoadingSceneView() = default;
  virtual void SetLoadingText(const std::string& text) = 0;
  virtual std::string LoadingText() const = 0;
  // The bar's share, 0 to 1.
  virtual void SetBar(float value) = 0;
  // The yes/no dialog with one confirm button.
  virtual void ShowNotice(const std::string& title, const std::string& text, const std::string& confirmLabel,
                          std::function<void()> onConfirm) = 0;
};

// Keeps what would be shown; the notice waits until ConfirmNotice (a tester, a test).
class LoadingSceneTextView : public LoadingSceneView {
 public:
  void SetLoadingText(const std::string& text) override { text_ = text; }
  std::string LoadingText() const override { return text_; }
  void SetBar(float value) override { bar_ = value; }
  void ShowNotice(const std::string& title, const std::string& text, const std::string& confirmLabel,
                  std::function<void()> onConfirm) override;

  float Bar() const { return bar_; }
  bool IsNoticeShown() const { return static_cast<bool>(onConfirm_); }
  const std::string& NoticeText() const { return noticeText_; }
  // Presses the notice's button.
  void ConfirmNotice();

 private:
  std::string text_;
  float bar_ = 0;
  std::string noticeText_;
  std::function<void()> onConfirm_;
};

class LoadingScene : public engine::Component {
 public:
  LoadingScene();

  float _waitDuration = 1.0f;            // seconds of the bar run
  float _signInTimeout = 30.0f;          // game seconds the sign-in attempt may take before it counts as failed
  std::string _nextSceneName = "Home";

  // Builds the "Loading" scene: the boot check and this behaviour.
  static void Build();

  void SetView(std::unique_ptr<LoadingSceneView> view) { view_ = std::move(view); }
  LoadingSceneView& View() const { return *view_; }
  // Remaining seconds of the bar run; -1 until it starts.
  float Timer() const { return _timer; }
  // True when the internet is reachable (carrier data or a local network).
  static bool IsNetworkReachability();
  // True when the web client's last request to the game's web service got no answer
  // (GAME_NETWORK=online stands for a service that answers).
  static bool IsServiceUnreachable();
  // True once the sign-in attempt has answered or timed out (always with GAME_NETWORK=online,
  // which stands for a service that answers).
  bool SignInFinished() const { return signInFinished_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void StartGuestLogin();
  void OnSignInFinished(bool timedOut);
  void HoldForSignIn();
  void ShowNetworkNotice();
  void OnLoadingCompleted();

  std::unique_ptr<LoadingSceneView> view_;
  float _timer = -1.0f;
  bool loginStarted_ = false;
  bool barRunning_ = false;
  bool noticeShown_ = false;  // the notice shows at most once per loading
  bool noticeOpen_ = false;   // shown and not yet confirmed: the bar holds
  bool signInFinished_ = false;
  float signInWait_ = 0;      // game seconds since the sign-in started
  bool holdStarted_ = false;  // held at a full bar for the answer since holdStart_ (real time)
  std::chrono::steady_clock::time_point holdStart_;
  double heldSeconds_ = 0;    // game seconds held
};

}  // namespace framework
