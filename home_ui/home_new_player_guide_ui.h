#pragma once
// The home tutorial: a spotlight guide over the home screens in five short chains (hero level-up;
// chest and equipment; patrol reward; daily challenge; hero merge). Each step dims the screen,
// shows a working copy of one control above the dim layer with a bobbing hand over it, and waits
// for the copy to be tapped; the tap performs the real control's action and the chain moves on.
// Every step sends "NewPlayerGuideStep_<number>".
//
// The guide registers itself with the home element and starts at most one chain at a time, when
// the home is idle (no pop-up or fixed page open, nothing queued) and the chain is due: A when the
// battle hero can pay its next level, E when Warmonger can be merged, B when a silver key is held
// and the shop, chest and equipment pages are there, C and D when the hero walks up to the patrol
// or daily challenge building and its marker pops up. A chain that reaches its end is stored as
// done ("HomeGuide_Chain<letter>_Done") and never runs again; one cut short (leaving the home, a
// control that is not there) runs again on a later visit.
//
// The copy and the hand follow their control's rectangle on screen every frame (a page that slides
// in, a list that scrolls), a step whose control sits in a scrolled list first scrolls it into
// view, and a step whose control cannot be seen on screen for a moment ends its chain (cut short)
// instead of leaving the home dimmed with nothing to tap.
//
// The controls the chains point at live in the home's pages and on its map. Template fields
// ("targets") name them as "<page>/<node>" ("HomeMainUI/_homeHeroButton") or "Map/<marker>", found
// when a step needs them; the guide's own nodes are "_handTip", "_maskTransform", "_maskWhite".
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/routine.h"
#include "framework/element_ui.h"
#include "framework/persistence_data.h"
#include "home_ui/home.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace home_ui {

class Home;
class MutexButton;

// The pointing hand: bobs 60 units down and back while enabled.
class HandTipAnim : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class HomeNewPlayerGuideUI : public framework::ElementUI<Home> {
 public:
  // The chains' entries.
  void FirstChapterStep1();
  void StoreOpenBox1();
  void PatrolGuideStep1();
  void DailyChallengeGuideStep1();
  void HeroMergeGuideStep1();

  // Starts the first chain that is due and not done; false when none could start.
  bool TryStartChain();
  // Whether a chain is running (the guide shown).
  bool IsRunning() const { return _running; }
  // The number of the step now waiting for its copy (0: none).
  int CurrentStep() const { return _step; }
  // The copy now shown and its button (null between steps).
  engine::GameObject* CurrentCopy() const { return _copy.Get(); }
  engine::ui::Button* CopyButton() const;
  // The control the current copy stands for (null between steps).
  engine::GameObject* CurrentTarget() const { return _copyTarget.Get(); }
  // Taps the current copy (as the player would).
  void PressCopy();
  // Done (stored), or stopped during this visit for want of a control.
  bool IsChainDone(char chain) const;
  engine::GameObject* HandTip() const { return _handTip.Get(); }
  engine::GameObject* Mask() const { return _maskTransform.Get(); }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnInit() override;

 private:
  using Step = std::function<void()>;

  // Steps of chain A (hero level-up).
  void SucceedSecondChapterStep2();
  void SucceedSecondChapterStep3();
  // Chain B (chest and equipment).
  void FailFirstChapterStep2();
  void FailFirstChapterStep3();
  void FailFirstChapterStep4();
  void FailFirstChapterStep5();
  void FailFirstChapterStep6();
  // Chain C (patrol).
  void PatrolGuideStep2();
  // Chain D (daily challenge).
  void DailyChallengeGuideStep2();
  void DailyChallengeGuideStep3();
  void DailyChallengeGuideStep4();
  // Chain E (hero merge).
  void HeroMergeGuideStep2();
  void HeroMergeGuideStep3();

  // The guide's pieces.
  void BeginChain(char chain);
  void EndChain(bool completed);
  void Abort(const std::string& why);
  void SendStep(int step);
  // The control a field names, in its open page (null when the page or node is not there).
  engine::GameObject* Target(const std::string& field) const;
  engine::GameObject* PageNode(const std::string& page, const std::string& node) const;
  // Shows a copy of target under layer at the target's place, moves the hand there, and runs
  // onTrigger when the copy is tapped (after disposing of it). The copy does nothing of its own:
  // each step performs the real control's action itself.
  void Spotlight(int step, engine::GameObject* target, engine::GameObject* layer, bool showHand, Step onTrigger);
  void DisposeCopy();
  // The target's rectangle on screen (a map marker: a round spot where the home's camera shows it);
  // false when it has none.
  bool ScreenRectOf(engine::GameObject* target, engine::Rect& world) const;
  // Whether a point of the target can be seen: the target is active, the point is on the screen and
  // inside every clipping mask above the target.
  static bool Visible(engine::GameObject* target, engine::Vec2 point);
  // Puts the copy and the hand over the rectangle.
  void PlaceCopy(const engine::Rect& world);
  // Keeps the copy on its target; ends the chain when the target stays out of sight.
  void FollowTarget();
  // Presses a control: a MutexButton is selected (OnClick), a button clicked.
  static void Press(engine::GameObject* control);
  static void Select(engine::GameObject* control);
  void ShowMask(bool show);
  void ShowHand(bool show);
  void StopHand();
  void HideBoth();
  // Runs fn after seconds of game time (or real time), unless the chain has ended meanwhile.
  void After(float seconds, bool realTime, Step fn);
  engine::Routine Wait(float seconds, bool realTime, uint64_t chainId, Step fn);
  engine::Routine MoveStoreContent(uint64_t chainId, Step fn);
  // The local y of the scrolled content that brings the target to the middle of its view (kept
  // within the content's scroll range); false when the target is not in that content.
  static bool ScrollYToShow(engine::GameObject* content, engine::GameObject* target, float& y);
  bool Idle() const;

  engine::Ref<engine::GameObject> _handTip;
  engine::Ref<engine::GameObject> _maskTransform;
  engine::Ref<engine::GameObject> _maskWhite;
  std::map<std::string, std::string> _targets;  // field -> "<page>/<node>"

  engine::Ref<engine::GameObject> _copy;
  engine::Ref<MutexButton> _copyMutex;
  engine::Ref<engine::GameObject> _copyTarget;  // the control the copy stands for
  engine::Ref<engine::GameObject> _copyLayer;
  engine::Rect _copyRect;                       // the target's rectangle the copy was placed at
  float _unseenSeconds = 0;                     // how long the target has been out of sight
  engine::Ref<engine::ui::Button> _copyButton;
  // The copy's label and the control's label it copies: the copy shows it where the control does
  // (a control's label need not fill it: "Tap to continue" low on a page-wide button).
  engine::Ref<engine::GameObject> _copyLabel;
  engine::Ref<engine::GameObject> _copyLabelSource;
  // The copy's picture and the control's icon it shows.
  engine::Ref<engine::GameObject> _copyIcon;
  engine::Ref<engine::GameObject> _copyIconSource;
  std::unique_ptr<framework::PersistenceData<bool>> _doneA, _doneB, _doneC, _doneD, _doneE;
  std::set<char> _stoppedThisVisit;  // chains cut short by a missing control
  char _chain = 0;
  uint64_t _chainId = 0;  // grows with every chain start, so a stale wait does nothing
  int _step = 0;
  bool _running = false;
  bool _registered = false;
  float _pollTimer = 0;
};

}  // namespace home_ui
