#include "framework/loading_scene.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/network_reachability.h"
#include "engine/time.h"
#include "framework/app.h"
#include "framework/boot.h"
#include "framework/data_formater.h"
#include "framework/ldebug.h"
#include "framework/loading_scene_widget_view.h"
#include "framework/localization_manager.h"
#include "framework/scene_fade.h"
#include "framework/scene_manager.h"

namespace framework {
namespace {

std::string Text(std::string_view tag) { return LocalizationManager::Instance().GetTextByTag(tag); }

}  // namespace

void LoadingSceneTextView::ShowNotice(const std::string& title, const std::string& text,
                                      const std::string& confirmLabel, std::function<void()> onConfirm) {
  noticeText_ = text;
  onConfirm_ = std::move(onConfirm);
  LDebug::Log(title, text + " [" + confirmLabel + "]");
}

void LoadingSceneTextView::ConfirmNotice() {
  auto confirm = std::move(onConfirm_);
  onConfirm_ = nullptr;
  if (confirm) confirm();
}

LoadingScene::LoadingScene() : view_(std::make_unique<LoadingSceneTextView>()) {}

void LoadingScene::Build() {
  BootScenes::AddBasicCheck();
  auto* scene = engine::GameObject::Create("LoadingScene")->AddComponent<LoadingScene>();
  scene->SetView(std::make_unique<LoadingSceneWidgetView>());
}

bool LoadingScene::IsNetworkReachability() {
  return engine::InternetReachability() != engine::NetworkReachability::NotReachable;
}

bool LoadingScene::IsServiceUnreachable() {
  if (engine::ForcedNetwork() == engine::NetworkOverride::Online) return false;
  const std::optional<bool> reached = App::Instance().Bridge().WebServiceReached();
  return reached.has_value() && !*reached;
}

void LoadingScene::Start() {
  view_->SetLoadingText(Text("loading"));
  _timer = -1.0f;
  view_->SetBar(0.0f);
  if (IsNetworkReachability()) {
    StartGuestLogin();
    return;
  }
  ShowNetworkNotice();
}

void LoadingScene::ShowNetworkNotice() {
  noticeShown_ = true;
  noticeOpen_ = true;
  view_->ShowNotice("Notice", Text("yes_no_lose_data"), Text("got_it"), [self = engine::Ref<LoadingScene>(this)] {
    LoadingScene* scene = self.Get();
    if (!scene) return;
    scene->noticeOpen_ = false;
    scene->StartGuestLogin();
  });
}

void LoadingScene::StartGuestLogin() {
  if (loginStarted_) return;
  loginStarted_ = true;
  _timer = _waitDuration;
  barRunning_ = true;

  App& app = App::Instance();
  GameBridge& bridge = app.Bridge();
  framework::GameStatic& stats = app.GameStatic();
  if (stats.IsFirstLoginTimeUnset()) {
    const int now = DataFormater::NowTimeStamp();
    stats.SetFirstLoginTime(now);
    LDebug::Log("First login in " + DataFormater::DateText(DataFormater::Now()));
    bridge.CalculateNewHandOverTime(now);
  }
  if (stats.IsSecondDay() && !stats.HaveSecondDayLogin.Value()) stats.HaveSecondDayLogin.Value(true);
  if (bridge.IsDailyFirstLogin()) {
    bridge.SetDailyTaskLabel(GameBridge::kDailyLoginTasks);
    bridge.ExecuteAchievement(GameBridge::kNumberOfLogin, 1, true);
  }
  // A service taken as answering needs no wait for the attempt.
  if (engine::ForcedNetwork() == engine::NetworkOverride::Online) signInFinished_ = true;
  bridge.GuestLogin([self = engine::Ref<LoadingScene>(this)] {
    LDebug::Log("GuestLogin completed");
    if (LoadingScene* scene = self.Get()) scene->OnSignInFinished(false);
    GameBridge& b = App::Instance().Bridge();
    b.FetchIpInfo([] { LDebug::Log(" Fetch ip completed"); });
    b.FetchGameConfig([] { LDebug::Log("FetchGameConfig  completed"); });
  });
}

void LoadingScene::OnSignInFinished(bool timedOut) {
  if (signInFinished_) return;
  signInFinished_ = true;
  // The device said it had a network, but the sign-in could not reach the web service: the same
  // notice, and the bar holds until it is confirmed. An answer that comes after the loading has
  // ended is only logged by the web client.
  if (!barRunning_ || noticeShown_) return;
  if (timedOut)
    LDebug::LogWarning("LoadingScene", "the sign-in had no answer within " + std::to_string(int(_signInTimeout)) + " s");
  if (timedOut || IsServiceUnreachable()) ShowNetworkNotice();
}

void LoadingScene::HoldForSignIn() {
  // The answer comes in real time: a run faster than that (headless, a high --speed) must not time
  // the sign-in out sooner than a device would, so each held frame takes at least its game time.
  using Clock = std::chrono::steady_clock;
  const Clock::time_point now = Clock::now();
  if (!holdStarted_) {
    holdStarted_ = true;
    holdStart_ = now;
    heldSeconds_ = 0;
  }
  heldSeconds_ += engine::Time::deltaTime();
  const std::chrono::duration<double> ahead = std::chrono::duration<double>(heldSeconds_) - (now - holdStart_);
  if (ahead.count() > 0) std::this_thread::sleep_for(std::min(ahead, std::chrono::duration<double>(1.0 / 60.0)));
}

void LoadingScene::Update() {
  // Once the notice has shown, the answer can change nothing more.
  if (barRunning_ && !signInFinished_ && !noticeShown_) {
    signInWait_ += engine::Time::deltaTime();
    if (_timer <= 0 && !noticeOpen_) HoldForSignIn();
    if (signInWait_ >= _signInTimeout) OnSignInFinished(true);
  }
  if (barRunning_ && !noticeOpen_) {
    if (_waitDuration > 0) {
      _timer -= engine::Time::deltaTime();
      view_->SetBar(std::clamp(1.0f - _timer / _waitDuration, 0.0f, 1.0f));
    } else {
      // A bar run of no length (set so on the scene) ends at its first frame instead of never.
      _timer = 0.0f;
      view_->SetBar(1.0f);
    }
    if (_timer <= 0 && (signInFinished_ || noticeShown_)) {
      barRunning_ = false;
      OnLoadingCompleted();
      setEnabled(false);
    }
  }

  if (engine::Time::frameCount() % 30 == 0) {
    std::string text = view_->LoadingText() + ".";
    const size_t dot = text.find('.');
    if (dot != std::string::npos && text.size() - dot > 3) text = Text("loading");
    view_->SetLoadingText(text);
  }
}

void LoadingScene::OnLoadingCompleted() {
  App& app = App::Instance();
  app.Bridge().GameFlowLoadingCompleted();
  if (app.Bridge().UnlockChapterNumber() == 0) {
    app.EnterGame();
    return;
  }
  const std::string next = _nextSceneName;
  SceneFade::Transition(0.5f, [next] { SceneManager::LoadScene(next); }, 0.5f, nullptr, true);
}

}  // namespace framework
