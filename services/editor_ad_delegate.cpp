/*
 * Simulates ads with panels in the scene. EditorADDelegate takes the ad calls and passes each
 * full-screen one to EditorADManager with a completion that wraps the caller's callback. The
 * manager stores that completion, shows the panel and waits for a button; the close hides the
 * panel and runs the completion once. Panels and buttons are looked up by node name on first use.
 */
#include "services/editor_ad_delegate.h"

#include <string>
#include <utility>

#include "engine/ui/button.h"
#include "framework/ldebug.h"

namespace services {

namespace {

// The first node of that name below root (root included), inactive ones too.
engine::GameObject* FindNamed(engine::GameObject* root, std::string_view name) {
  engine::GameObject* found = nullptr;
  if (root)
    root->VisitHierarchy(true, [&](engine::GameObject* o) {
      if (o->name() == name) found = o;
      // Returning false ends the visit at the first match.
      return found == nullptr;
    });
  return found;
}

// A missing node and a node without a Button log the same error. The null result is tolerated:
// OnEnable and OnDisable skip that button.
engine::ui::Button* ButtonNamed(engine::GameObject* root, std::string_view name) {
  engine::GameObject* node = FindNamed(root, name);
  auto* button = node ? node->GetComponent<engine::ui::Button>() : nullptr;
  if (!button) framework::LDebug::LogError("EditorADManager", "no button " + std::string(name));
  return button;
}

void Show(engine::GameObject* panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

}  // namespace

// ---- EditorADManager ----

void EditorADManager::Resolve() {
  // Called by OnEnable and by the panel getters, whichever comes first. The search runs once, so a
  // node added or renamed later is not picked up.
  if (_resolved) return;
  _resolved = true;
  engine::GameObject* self = gameObject();
  _bannerPanel = FindNamed(self, "_bannerPanel");
  _interstitialPanel = FindNamed(self, "_interstitialPanel");
  _rewardedPanel = FindNamed(self, "_rewardedPanel");
  _btnCloseInterstitial = ButtonNamed(self, "_btnCloseInterstitial");
  _btnCloseRewarded = ButtonNamed(self, "_btnCloseRewarded");
  _btnCloseAndGetRewarded = ButtonNamed(self, "_btnCloseAndGetRewarded");
}

engine::GameObject* EditorADManager::BannerPanel() {
  Resolve();
  return _bannerPanel.Get();
}
engine::GameObject* EditorADManager::InterstitialPanel() {
  Resolve();
  return _interstitialPanel.Get();
}
engine::GameObject* EditorADManager::RewardedPanel() {
  Resolve();
  return _rewardedPanel.Get();
}

// The listeners capture a bare this, so OnDisable has to remove them by the ids kept here. Without
// that, disabling and enabling again would attach each handler twice.
void EditorADManager::OnEnable() {
  Resolve();
  if (auto* b = _btnCloseInterstitial.Get()) _closeInterstitial = b->onClick.AddListener([this] { CloseInterstitial(); });
  if (auto* b = _btnCloseRewarded.Get()) _closeRewarded = b->onClick.AddListener([this] { CloseRewarded(); });
  if (auto* b = _btnCloseAndGetRewarded.Get()) _closeAndGet = b->onClick.AddListener([this] { CloseRewardedAndGet(); });
}

void EditorADManager::OnDisable() {
  if (auto* b = _btnCloseInterstitial.Get()) b->onClick.RemoveListener(_closeInterstitial);
  if (auto* b = _btnCloseRewarded.Get()) b->onClick.RemoveListener(_closeRewarded);
  if (auto* b = _btnCloseAndGetRewarded.Get()) b->onClick.RemoveListener(_closeAndGet);
  _closeInterstitial = _closeRewarded = _closeAndGet = 0;
}

void EditorADManager::ShowBanner() { Show(BannerPanel(), true); }
void EditorADManager::HideBanner() { Show(BannerPanel(), false); }

void EditorADManager::ShowInterstitial(std::function<void()> onCompleted) {
  // Stored before the panel appears, so the completion is in place for any click. One still
  // waiting from an earlier show is dropped without being called.
  _onPlayInterstitialCompleted = std::move(onCompleted);
  Show(InterstitialPanel(), true);
}

void EditorADManager::ShowRewarded(std::function<void(bool)> onCompleted) {
  _onPlayRewardedCompleted = std::move(onCompleted);
  Show(RewardedPanel(), true);
}

void EditorADManager::CloseInterstitial() {
  // Hidden before the completion runs: if that shows the next ad, hiding afterwards would close
  // the new panel. A second close finds no completion and only hides.
  Show(InterstitialPanel(), false);
  // Taken out first: the completion may show the next ad.
  if (auto done = std::exchange(_onPlayInterstitialCompleted, nullptr)) done();
}

void EditorADManager::CloseRewarded() { EndRewarded(false); }
void EditorADManager::CloseRewardedAndGet() { EndRewarded(true); }

// Shared end of both buttons, in the same order as CloseInterstitial; got tells the caller whether
// the reward was earned.
void EditorADManager::EndRewarded(bool got) {
  Show(RewardedPanel(), false);
  if (auto done = std::exchange(_onPlayRewardedCompleted, nullptr)) done(got);
}

// ---- EditorADDelegate ----

void EditorADDelegate::ShowBanner() {
  if (EditorADManager* panels = EditorADManager::Instance()) panels->ShowBanner();
  // Set even without a manager, so IsBannerShowing reports the last request, not a visible panel.
  _isBannerShow = true;
}

void EditorADDelegate::HideBanner() {
  if (EditorADManager* panels = EditorADManager::Instance()) panels->HideBanner();
  _isBannerShow = false;
}

void EditorADDelegate::ShowInterstitialAds(std::string_view, AdCallback callBack) {
  EditorADManager* panels = EditorADManager::Instance();
  if (!panels) {  // no engine to show a panel in: the ad did not play
    if (callBack) callBack(false);
    return;
  }
  // An interstitial has one way to close, and that counts as played.
  panels->ShowInterstitial([callBack = std::move(callBack)] {
    if (callBack) callBack(true);
  });
}

void EditorADDelegate::ShowRewardedAd(std::string_view, AdCallback callBack) {
  EditorADManager* panels = EditorADManager::Instance();
  // As with interstitials, the callback gets false before this call returns, although
  // IsRewardedAdReady answers true.
  if (!panels) {
    if (callBack) callBack(false);
    return;
  }
  panels->ShowRewarded([callBack = std::move(callBack)](bool got) {
    if (callBack) callBack(got);
  });
}

// The medium rectangle has no panel; only the flag and the log show the change.
void EditorADDelegate::ShowMRec() {
  _isMRecShow = true;
  framework::LDebug::Log("Show MRec");
}

void EditorADDelegate::HideMRec() {
  _isMRecShow = false;
  framework::LDebug::Log("Hide MRec");
}

}  // namespace services
