/*
 * Runs short tutorial chains over the home screen, one at a time, and records each finished one so
 * it does not start again. Update polls twice a second, TryStartChain picks the first chain that
 * is due, and its step methods then call each other in turn until EndChain. A step uses Spotlight
 * to lay a copy of a real control over the mask; tapping the copy acts on the real control and
 * leads to the next step, often after a delay through After. LateUpdate keeps the copy on its
 * control and stops the chain when the control stays out of sight. Delayed work and taps carry the
 * chain id they began with, so nothing left over from an ended chain can act.
 */
#include "home_ui/home_new_player_guide_ui.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/console.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/analytics_outlet.h"
#include "framework/app.h"
#include "framework/reward_data.h"
#include "framework/scene_element_manager.h"
#include "framework/ui_manager.h"
#include "framework/ui_name.h"
#include "home/character_base_data.h"
#include "home/character_item.h"
#include "home/character_system.h"
#include "home/patrol_system.h"
#include "home/red_dot_manager.h"
#include "home/shop_system.h"
#include "home_ui/home.h"
#include "home_ui/equip_strip.h"
#include "home_ui/home_character_ui.h"
#include "home_ui/home_equip_ui.h"
#include "home_ui/home_equip_upgrade_page.h"
#include "home_ui/home_pages_state.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/mutex_button.h"
#include "home_ui/tip_trigger.h"

namespace home_ui {

using framework::App;
using framework::UIManager;
using framework::UIName;

namespace {

// The chest the chest chain opens: one piece of goods 321, not a fragment chest.
constexpr int kGuideChestGoods = 321;
// The copy of a map marker: a round spot of this many canvas units.
constexpr float kMarkerSize = 170;
// The copy's name, one for every step, so the play-tester finds it by its path.
constexpr const char* kCopyName = "_guideCopy";
// How long (real seconds) a step's control may stay out of sight before the step ends its chain.
constexpr float kUnseenLimit = 1.5f;

// The targets of the chains, as "<page>/<node>"; a template may name others.
const std::map<std::string, std::string>& DefaultTargets() {
  // The keys are the names the steps ask Target for. The part before the slash is a page name,
  // except "Map", which PageNode looks up among the home map's markers instead of the open pages.
  static const std::map<std::string, std::string> targets = {
      {"_characterButton", "HomeMainUI/_homeHeroButton"},
      {"_characterUpgrade", "HomeCharacterUI/_switchUpgrade"},
      {"_upgrade", "HomeCharacterUI/_upgrade"},
      {"_heroMergeButton", "HomeCharacterUI/_sureSelectButton"},
      {"_guideButton", "HomeHallUI/_diamondButton"},  // opens the shop on its chests
      {"_storeContent", "HomeShopUI/Content"},
      {"_openBagNoramlButton", "HomeShopUI/_lotteryButton"},  // the first chest row: the normal chest
      {"_equipMutexButton", "HomeMainUI/_equipButton"},
      {"_patrolButton", "Map/_patrolButton"},  // the patrol building's marker
      {"_gotButton", "HomePatrolPage/GotButton"},
      {"_challengeButton", "Map/_dailyChallengeButton"},
      {"_coinChallengeButton", "HomeDailyChallengeUI/_selectCopies"},  // the first challenge: coins
      {"_challengeFirstRow", "HomeDailyChallengePage/SelectButton"},
      {"_challengePlayButton", "HomeDailyChallengePage/_playButton"},
  };
  return targets;
}

engine::ui::Button* ButtonOf(engine::GameObject* control) {
  return control ? control->GetComponent<engine::ui::Button>() : nullptr;
}

}  // namespace

// ---- HandTipAnim ----

void HandTipAnim::OnEnable() {
  // The end point is taken from the hand's position at this moment, so the hand must stand at its
  // target before it is enabled: from y 100 it swings between 100 and 40, half a second each way.
  engine::Transform* t = transform();
  engine::tween::LocalMoveY(t, t->localPosition.y - 60, 0.5f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

// The loop count of -1 never runs out, so the tween has to be killed here or it would go on moving
// a hidden hand.
void HandTipAnim::OnDisable() { engine::tween::Kill(transform()); }

// ---- set-up ----

void HomeNewPlayerGuideUI::Deserialize(const nlohmann::json& data) {
  // Entries that are not strings are skipped, and names left out keep their default path. A path
  // given here wins whether this runs before or after Awake, since this assigns while Awake only
  // fills gaps.
  if (auto it = data.find("targets"); it != data.end() && it->is_object())
    for (auto& [field, path] : it->items())
      if (path.is_string()) _targets[field] = path.get<std::string>();
}

void HomeNewPlayerGuideUI::Awake() {
  // emplace does not replace an existing key, so paths already read from the template stay.
  for (const auto& [field, path] : DefaultTargets()) _targets.emplace(field, path);
  engine::GameObject* self = gameObject();
  _handTip = FindNode(self, "_handTip");
  _maskTransform = FindNode(self, "_maskTransform");
  _maskWhite = FindNode(self, "_maskWhite");
  // One flag per chain, false until the chain is completed. The strings are the storage keys:
  // under a changed key a finished chain would read as not done and be shown again.
  _doneA = std::make_unique<framework::PersistenceData<bool>>("HomeGuide_ChainA_Done", false);
  _doneB = std::make_unique<framework::PersistenceData<bool>>("HomeGuide_ChainB_Done", false);
  _doneC = std::make_unique<framework::PersistenceData<bool>>("HomeGuide_ChainC_Done", false);
  _doneD = std::make_unique<framework::PersistenceData<bool>>("HomeGuide_ChainD_Done", false);
  _doneE = std::make_unique<framework::PersistenceData<bool>>("HomeGuide_ChainE_Done", false);
}

void HomeNewPlayerGuideUI::OnInit() {
  // Hidden until a chain starts; the object stays active so the guide can watch for due chains.
  ShowMask(false);
  ShowHand(false);
  if (engine::GameObject* white = _maskWhite.Get()) white->SetActive(false);
}

void HomeNewPlayerGuideUI::Start() {
  // Update calls this every frame until it succeeds; the flag keeps the view from being added to
  // the home twice.
  if (_registered) return;
  Home* home = framework::SceneElementManager::Instance().Resolve<Home>();
  if (!home || !home->IsElementInited()) return;  // retried by Update
  _registered = true;
  home->Views().Add(this);
}

bool HomeNewPlayerGuideUI::IsChainDone(char chain) const {
  // A chain that was aborted counts as done for the rest of the visit without its stored flag
  // being touched, so the half-second poll does not restart it at once.
  if (_stoppedThisVisit.count(chain)) return true;
  switch (chain) {
    case 'A': return _doneA && _doneA->Value();
    case 'B': return _doneB && _doneB->Value();
    case 'C': return _doneC && _doneC->Value();
    case 'D': return _doneD && _doneD->Value();
    case 'E': return _doneE && _doneE->Value();
  }
  // An unknown letter counts as done, so it can never be started.
  return true;
}

bool HomeNewPlayerGuideUI::Idle() const {
  // A chain may begin only over the bare main page: no pop-up or fixed page open, none waiting in
  // the queue, and HomeMainUI itself open, since several chains point at its buttons.
  UIManager* pages = UIManager::Instance();
  return pages && PageGroupEmpty(framework::UIGroupName::PopPage) && PageGroupEmpty(framework::UIGroupName::Fixed) &&
         pages->WaitQueueCount() == 0 && pages->GetOpened(UIName::HomeMainUI);
}

void HomeNewPlayerGuideUI::Update() {
  if (!_registered) Start();
  if (_running || !Context) return;
  // Unscaled time keeps the poll going while the game's time scale is zero. The timer restarts
  // from zero, not from the remainder, so frames of 0.2 s give a check on every third frame, at
  // 0.6 s.
  _pollTimer += engine::Time::unscaledDeltaTime();
  if (_pollTimer < 0.5f) return;
  _pollTimer = 0;
  TryStartChain();
}

// The order of the tests is the priority: A, E, B, C, D, and at most one chain starts per call.
// Each test also requires the first control to be on show, because a chain begun without it would
// abort in Spotlight and be blocked for the visit.
bool HomeNewPlayerGuideUI::TryStartChain() {
  if (_running || !Idle()) return false;
  App& app = App::Instance();
  home::CharacterSystem& heroes = app.GetSystem<home::CharacterSystem>();
  // Chain A is due when the selected hero's red dot counts above zero.
  if (!IsChainDone('A') && heroes.SelectCharacterItem && Target("_characterButton") &&
      home::RedDotManager::Instance()->GetValue(heroes.SelectCharacterItem->GetRedTipPath()) > 0) {
    FirstChapterStep1();
    return true;
  }
  if (!IsChainDone('E') && Target("_characterButton") && PageExists(UIName::HomeCharacterUI)) {
    // Chain E is due while this hero is still locked and the fragments cover the price: with a
    // Piece.Count of 10, 10 fragments start it and 9 do not.
    const auto warmonger = heroes.GetCharacterItemByName(framework::CharacterName::Warmonger);
    if (warmonger && !warmonger->IsUnlock && warmonger->BaseData &&
        warmonger->Fragment.Value() >= warmonger->BaseData->Piece.Count) {
      HeroMergeGuideStep1();
      return true;
    }
  }
  // Chain B needs at least one silver key, because its chest step spends one, and all three pages
  // it leads through must exist.
  if (!IsChainDone('B') && Target("_guideButton") && PageExists(UIName::HomeShopUI) &&
      PageExists(UIName::HomeOpenBagPage) && PageExists(UIName::HomeEquipUI) &&
      app.GetSystem<home::ShopSystem>().SilverKey->Value() > 0) {
    StoreOpenBox1();
    return true;
  }
  // Chains C and D have no progress test of their own; they become due when their building's
  // marker has popped up on the map.
  if (!IsChainDone('C') && Target("_patrolButton") && PageExists(UIName::HomePatrolPage)) {
    PatrolGuideStep1();
    return true;
  }
  if (!IsChainDone('D') && Target("_challengeButton") && PageExists(UIName::HomeDailyChallengeUI) &&
      PageExists(UIName::HomeDailyChallengePage)) {
    DailyChallengeGuideStep1();
    return true;
  }
  return false;
}

// ---- the pieces of a step ----

void HomeNewPlayerGuideUI::BeginChain(char chain) {
  _chain = chain;
  // The new id invalidates waits and taps that belong to an earlier chain. It has to change before
  // the first step calls Spotlight or After, which both capture it.
  ++_chainId;
  _running = true;
  Activate();
  transform()->SetAsLastSibling();  // above every page layer
}

void HomeNewPlayerGuideUI::EndChain(bool completed) {
  DisposeCopy();
  HideBoth();
  // HideBoth covers only the dark mask and the hand. The white layer is in use during step 15, so
  // a chain stopped there would otherwise leave it over the home.
  if (engine::GameObject* white = _maskWhite.Get()) white->SetActive(false);
  // Only a completed chain is stored. After an abort the flag stays false and the chain can come
  // up again on a later visit.
  if (completed) {
    switch (_chain) {
      case 'A': _doneA->Value(true); break;
      case 'B': _doneB->Value(true); break;
      case 'C': _doneC->Value(true); break;
      case 'D': _doneD->Value(true); break;
      case 'E': _doneE->Value(true); break;
    }
  }
  _running = false;
  _step = 0;
  _chain = 0;
  ++_chainId;  // pending waits of the chain do nothing now
  // The guide stays on its object (hidden) to watch for the next due chain.
  setEnabled(true);
}

void HomeNewPlayerGuideUI::Abort(const std::string& why) {
  engine::Console::Warning("home tutorial: chain " + std::string(1, _chain ? _chain : '?') + " stopped: " + why);
  // This must come before EndChain, which resets _chain to zero; afterwards the wrong letter would
  // be marked.
  _stoppedThisVisit.insert(_chain);  // not started again before the next visit
  EndChain(false);
}

void HomeNewPlayerGuideUI::SendStep(int step) {
  // Kept so that FollowTarget can name the step when it aborts. The number is also part of the
  // analytics event, as in "NewPlayerGuideStep_10", so renumbering a step changes what is
  // reported.
  _step = step;
  framework::AnalyticsOutlet::Send("NewPlayerGuideStep_" + std::to_string(step));
}

engine::GameObject* HomeNewPlayerGuideUI::PageNode(const std::string& page, const std::string& node) const {
  if (page == "Map") {
    // A marker of the home map: there while it has popped up over its building.
    engine::GameObject* found = Context ? FindNode(Context->gameObject(), node) : nullptr;
    // The node must also carry a TipTrigger, the component Press uses to click a marker; a plain
    // map node of the same name is refused.
    return found && found->activeInHierarchy() && found->GetComponent<TipTrigger>() ? found : nullptr;
  }
  UIManager* pages = UIManager::Instance();
  // An unknown page name, a page that is not open or is closing, and an inactive node all give
  // null. Callers read that as "not available now": TryStartChain does not start the chain, and
  // Spotlight aborts it.
  const auto name = framework::ParseUIName(page);
  framework::UIBase<>* open = pages && name ? pages->GetOpened(*name) : nullptr;
  if (!open || open->IsClosed()) return nullptr;
  engine::GameObject* found = FindNode(open->gameObject(), node);
  return found && found->activeInHierarchy() ? found : nullptr;
}

// Looks the control up afresh on every call, so a step finds the page as it is at the moment of
// the tap and not as it was when the copy was made. "HomeMainUI/_equipButton" splits at the first
// slash into page and node; an unknown field or a path without a slash gives null.
engine::GameObject* HomeNewPlayerGuideUI::Target(const std::string& field) const {
  auto it = _targets.find(field);
  if (it == _targets.end()) return nullptr;
  const size_t slash = it->second.find('/');
  if (slash == std::string::npos) return nullptr;
  return PageNode(it->second.substr(0, slash), it->second.substr(slash + 1));
}

engine::ui::Button* HomeNewPlayerGuideUI::CopyButton() const { return _copyButton.Get(); }

void HomeNewPlayerGuideUI::PressCopy() {
  if (engine::ui::Button* button = _copyButton.Get()) button->Press();
}

// Gives the control's rectangle in screen pixels, from its own layout for UI controls or through
// the home camera for map markers. On false the rectangle is left unset and must not be used.
bool HomeNewPlayerGuideUI::ScreenRectOf(engine::GameObject* target, engine::Rect& world) const {
  if (!target) return false;
  if (auto* rt = target->GetComponent<engine::ui::RectTransform>()) {
    // The list or page around the control may still owe its layout pass this frame.
    if (engine::ui::Canvas* canvas = rt->rootCanvas()) canvas->EnsureLayout();
    world = rt->worldRect();
    return true;
  }
  // A map marker: a round spot where the home's camera shows it.
  engine::Camera* camera = Context ? Context->PlayerCamera.Get() : nullptr;
  engine::GameObject* layer = _copyLayer.Get() ? _copyLayer.Get() : _maskTransform.Get();
  if (!camera || !layer) return false;
  const engine::Vec2 at = camera->WorldToScreenPoint(target->transform()->position());
  // The marker size is in canvas units and the result in pixels, hence the layer's scale: at scale
  // 1.5 the spot is 170 * 1.5 = 255 pixels wide, centred on the marker.
  const float size = kMarkerSize * layer->transform()->lossyScale().x;
  world = {at.x - size * 0.5f, at.y - size * 0.5f, size, size};
  return true;
}

// Tests whether the given point of the control can be seen: inside the screen, edges included, and
// inside each enabled clipping mask above it. A list row scrolled out of its view fails here
// although it is active. Pages drawn on top are not considered.
bool HomeNewPlayerGuideUI::Visible(engine::GameObject* target, engine::Vec2 point) {
  if (!target || !target->activeInHierarchy()) return false;
  if (point.x < 0 || point.y < 0 || point.x > static_cast<float>(engine::Screen::width()) ||
      point.y > static_cast<float>(engine::Screen::height()))
    return false;
  for (engine::Transform* t = target->transform()->parent(); t; t = t->parent())
    if (auto* mask = t->gameObject()->GetComponent<engine::ui::RectMask>())
      if (mask->enabled() && !mask->Contains(point)) return false;
  return true;
}

void HomeNewPlayerGuideUI::PlaceCopy(const engine::Rect& world) {
  engine::GameObject* copy = _copy.Get();
  engine::GameObject* layer = _copyLayer.Get();
  if (!copy || !layer) return;
  // Remembered so that FollowTarget can tell how far the control has moved since the copy was last
  // placed.
  _copyRect = world;
  const engine::Vec2 center{world.x + world.width * 0.5f, world.y + world.height * 0.5f};
  const engine::Vec2 layerScale = layer->transform()->lossyScale();
  auto* rt = copy->GetComponent<engine::ui::RectTransform>();
  // Sizes are set in the layer's units, so pixels are divided by its scale: 300 pixels at scale
  // 1.5 become 200. The lower bound avoids a division by zero when the layer is scaled to nothing.
  rt->setSizeDelta({world.width / std::max(layerScale.x, 1e-4f), world.height / std::max(layerScale.y, 1e-4f)});
  copy->transform()->setPosition(center);
  // The copy's label and picture sit where the control's own do.
  const auto placeLike = [&](engine::GameObject* part, engine::GameObject* source) {
    auto* partRect = part ? part->GetComponent<engine::ui::RectTransform>() : nullptr;
    auto* sourceRect = source ? source->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!partRect || !sourceRect) return;
    const engine::Rect at = sourceRect->worldRect();
    // With both anchors in the centre the size delta is the plain size. This also replaces the
    // stretch the label was created with, which would add the parent's size to it.
    partRect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    partRect->setSizeDelta({at.width / std::max(layerScale.x, 1e-4f), at.height / std::max(layerScale.y, 1e-4f)});
    part->transform()->setPosition({at.x + at.width * 0.5f, at.y + at.height * 0.5f});
  };
  placeLike(_copyIcon.Get(), _copyIconSource.Get());
  placeLike(_copyLabel.Get(), _copyLabelSource.Get());
  if (engine::GameObject* hand = _handTip.Get()) {
    const bool shown = hand->activeSelf();
    // The running tween would keep writing heights measured from the old place, so it is killed
    // before the hand is moved.
    StopHand();
    hand->transform()->setPosition(center);
    if (shown) ShowHand(true);  // the bobbing starts again from the new place
  }
}

void HomeNewPlayerGuideUI::FollowTarget() {
  engine::GameObject* copy = _copy.Get();
  if (!copy || !_running) return;
  engine::GameObject* target = _copyTarget.Get();
  engine::Rect world;
  // When no rectangle could be found, the test below stops at !placed, so the centre computed from
  // the empty rectangle is never judged.
  const bool placed = target && ScreenRectOf(target, world);
  const engine::Vec2 center{world.x + world.width * 0.5f, world.y + world.height * 0.5f};
  if (!placed || !Visible(target, center)) {
    // A page still sliding in or a list still settling gets a moment; then the step ends rather
    // than dimming the home over a control nobody can reach.
    _unseenSeconds += engine::Time::unscaledDeltaTime();
    if (_unseenSeconds > kUnseenLimit) Abort("step " + std::to_string(_step) + ": its control is not on screen");
    return;
  }
  // Only unbroken time out of sight counts towards the limit; one visible frame starts it over.
  _unseenSeconds = 0;
  // The differences in position and size are added up: 0.3 in x plus 0.3 in width makes 0.6 and
  // places the copy again, 0.4 alone does not. The comparison is with the last placed rectangle,
  // so slow drift still adds up. Without the threshold, tiny changes would restart the hand's
  // bobbing every frame.
  const float moved = std::abs(world.x - _copyRect.x) + std::abs(world.y - _copyRect.y) +
                      std::abs(world.width - _copyRect.width) + std::abs(world.height - _copyRect.height);
  if (moved > 0.5f) PlaceCopy(world);
}

void HomeNewPlayerGuideUI::LateUpdate() { FollowTarget(); }

// Points one step at one control by building a tappable copy on the layer. A null target or layer
// aborts the chain, so steps can pass the result of Target without checking it. onTrigger runs
// once the copy is tapped; touching the real control is left to it.
void HomeNewPlayerGuideUI::Spotlight(int step, engine::GameObject* target, engine::GameObject* layer, bool showHand,
                                     Step onTrigger) {
  if (!target || !layer) {
    Abort("step " + std::to_string(step) + " has no control to point at");
    return;
  }
  DisposeCopy();
  _copyLayer = layer;
  _copyTarget = target;
  _unseenSeconds = 0;
  auto* source = target->GetComponent<engine::ui::RectTransform>();

  // A working copy: the control's look, its first label, and a button of its own.
  engine::GameObject* copy = engine::GameObject::Create(kCopyName, layer->transform());
  copy->AddComponent<engine::ui::RectTransform>();
  auto* look = copy->AddComponent<engine::ui::Image>();
  // No RectTransform means a map marker, which has no UI image to borrow, so it gets a drawn
  // circle.
  if (!source) {
    look->setSprite(engine::Sprite::FromJson(nlohmann::json{{"shape", "circle"}, {"outline", 6}, {"outlineColor", "#FFFFFF"}}));
    look->setColor({1.0f, 0.78f, 0.24f, 1});
  } else if (auto* image = target->GetComponent<engine::ui::Image>()) {
    look->setSprite(image->sprite());
    look->setColor(image->color());
  } else {
    // A control without an image of its own gets a faint white plate, so there is still something
    // to see and to tap.
    look->setColor({1, 1, 1, 0.15f});
  }
  look->raycastTarget = true;
  // Its picture (the first icon drawn on it: the Gear button's helmet, the diamond counter's gem).
  for (engine::Transform* child : target->transform()->children()) {
    auto* icon = child->gameObject()->GetComponent<engine::ui::Image>();
    if (!icon || !child->gameObject()->activeSelf() || !icon->sprite() ||
        icon->sprite()->desc().shape != engine::SpriteShape::Icon)
      continue;
    engine::GameObject* picture = engine::GameObject::Create("Icon", copy->transform());
    picture->AddComponent<engine::ui::RectTransform>();
    auto* p = picture->AddComponent<engine::ui::Image>();
    p->setSprite(icon->sprite());
    p->setColor(icon->color());
    p->preserveAspect = icon->preserveAspect;
    // The picture and the label ignore taps, so that the copy's own image and button receive them.
    p->raycastTarget = false;
    _copyIcon = picture;
    _copyIconSource = child->gameObject();
    break;
  }
  if (auto* label = target->GetComponentInChildren<engine::ui::Text>()) {
    engine::GameObject* text = engine::GameObject::Create("Label", copy->transform());
    text->AddComponent<engine::ui::RectTransform>()->Stretch();
    auto* t = text->AddComponent<engine::ui::Text>();
    t->setText(label->text());
    t->setAlignment(label->alignment());
    t->setFontSize(label->fontSize());
    t->setColor(label->color());
    t->setBold(label->bold());
    t->raycastTarget = false;
    _copyLabel = text;
    _copyLabelSource = label->gameObject();
  }
  auto* button = copy->AddComponent<engine::ui::Button>();
  _copy = copy;
  _copyButton = button;
  const uint64_t chain = _chainId;
  auto trigger = [this, chain, onTrigger] {
    // A tap that arrives after the chain has ended or another has begun is dropped.
    if (chain != _chainId || !_running) return;
    // The copy goes before the step's action runs, because that action may call Spotlight and
    // create the next copy; disposing afterwards would remove the new one.
    DisposeCopy();
    onTrigger();
  };
  // The copy gets the same kind of button as its control, and the tap is heard on that one event
  // only, so a step is not triggered twice.
  if (target->GetComponent<MutexButton>()) {
    auto* mutex = copy->AddComponent<MutexButton>();
    _copyMutex = mutex;
    mutex->OnSelect.Add(trigger);
  } else {
    button->onClick.AddListener(trigger);
  }
  engine::Rect world;
  // Without a position the copy starts as an empty rectangle at the origin; FollowTarget then
  // places it or ends the step.
  if (!ScreenRectOf(target, world)) world = {};
  // The hand is shown before PlaceCopy, which restarts the bobbing at the new place only for a
  // hand that is already shown.
  if (showHand) ShowHand(true);
  PlaceCopy(world);
}

// Takes the copy away and forgets its control, after which FollowTarget has nothing to follow. The
// listeners are removed first, so the copy cannot trigger a step again however long its
// destruction takes. Without a copy this only clears the references.
void HomeNewPlayerGuideUI::DisposeCopy() {
  if (MutexButton* mutex = _copyMutex.Get()) mutex->OnSelect.Clear();
  if (engine::ui::Button* button = _copyButton.Get()) button->onClick.RemoveAllListeners();
  if (engine::GameObject* copy = _copy.Get()) engine::GameObject::Destroy(copy);
  _copy.Reset();
  _copyLabel.Reset();
  _copyLabelSource.Reset();
  _copyIcon.Reset();
  _copyIconSource.Reset();
  _copyMutex.Reset();
  _copyButton.Reset();
  _copyTarget.Reset();
  _copyLayer.Reset();
  _unseenSeconds = 0;
}

// Clicks the real control through the first handler that fits: a marker's Click, then a
// MutexButton, then a plain button. The order matters for a control with both buttons, where only
// the mutex one is to run. A null control is ignored, and the chain goes on.
void HomeNewPlayerGuideUI::Press(engine::GameObject* control) {
  if (!control) return;
  if (auto* marker = control->GetComponent<TipTrigger>()) {
    if (marker->Click) marker->Click();
  } else if (auto* mutex = control->GetComponent<MutexButton>()) mutex->OnClick();
  else if (engine::ui::Button* button = ButtonOf(control)) button->onClick.Invoke();
}

void HomeNewPlayerGuideUI::Select(engine::GameObject* control) { Press(control); }

void HomeNewPlayerGuideUI::ShowMask(bool show) {
  if (engine::GameObject* mask = _maskTransform.Get()) mask->SetActive(show);
}

void HomeNewPlayerGuideUI::ShowHand(bool show) {
  engine::GameObject* hand = _handTip.Get();
  if (!hand) return;
  if (show && hand->activeSelf()) hand->SetActive(false);  // showing restarts the bobbing
  hand->SetActive(show);
}

void HomeNewPlayerGuideUI::StopHand() {
  // Ends only the movement; the hand stays visible until ShowHand(false).
  if (engine::GameObject* hand = _handTip.Get()) engine::tween::Kill(hand->transform());
}

void HomeNewPlayerGuideUI::HideBoth() {
  ShowMask(false);
  ShowHand(false);
}

void HomeNewPlayerGuideUI::After(float seconds, bool realTime, Step fn) {
  // The chain id is captured now, at the start of the wait. If the routine cannot start, the chain
  // is aborted, because nothing else would ever move it on and _running would block all other
  // chains.
  if (!StartRoutine(Wait(seconds, realTime, _chainId, std::move(fn)))) Abort("the guide is not active");
}

// The parameters are taken by value because the coroutine outlives the call that started it.
// Scaled waits stand still while the game's time scale is zero; real-time ones go on.
engine::Routine HomeNewPlayerGuideUI::Wait(float seconds, bool realTime, uint64_t chainId, Step fn) {
  if (realTime) co_await engine::WaitForSecondsRealtime(seconds);
  else co_await engine::WaitForSeconds(seconds);
  // The chain may have ended during the wait, and another may even be running, so both the id and
  // the flag are checked.
  if (chainId == _chainId && _running) fn();
}

// ---- chain A: hero level-up ----

void HomeNewPlayerGuideUI::FirstChapterStep1() {
  BeginChain('A');
  SendStep(10);
  ShowMask(true);
  Spotlight(10, Target("_characterButton"), _maskTransform.Get(), true, [this] { SucceedSecondChapterStep2(); });
}

void HomeNewPlayerGuideUI::SucceedSecondChapterStep2() {
  SendStep(11);
  Select(Target("_characterButton"));
  StopHand();
  HideBoth();
  // The next control is on the page the press has just opened, so Target is called inside the
  // delayed step. Looked up before the wait it could still be null, and the chain would abort.
  After(0.5f, false, [this] {
    ShowMask(true);
    Spotlight(11, Target("_characterUpgrade"), _maskTransform.Get(), true, [this] {
      Press(Target("_characterUpgrade"));
      SucceedSecondChapterStep3();
    });
  });
}

void HomeNewPlayerGuideUI::SucceedSecondChapterStep3() {
  SendStep(12);
  StopHand();
  HideBoth();
  After(0.3f, false, [this] {
    ShowMask(true);
    Spotlight(12, Target("_upgrade"), _maskTransform.Get(), true, [this] {
      Press(Target("_upgrade"));
      // The chain is stored as done once the press has been passed on, whatever the upgrade itself
      // results in.
      EndChain(true);
    });
  });
}

// ---- chain B: chest and equipment ----

void HomeNewPlayerGuideUI::StoreOpenBox1() {
  BeginChain('B');
  SendStep(13);
  ShowMask(true);
  Spotlight(13, Target("_guideButton"), _maskTransform.Get(), true, [this] { FailFirstChapterStep2(); });
}

void HomeNewPlayerGuideUI::FailFirstChapterStep2() {
  SendStep(14);
  Select(Target("_guideButton"));
  // The chest chain's shop tab opens the shop whatever the header's lock (the header's counters
  // open it only once its first tab is unlocked, which a new player's home has not yet done).
  if (UIManager* pages = UIManager::Instance(); pages && !pages->GetOpened(UIName::HomeShopUI)) ShowPage(UIName::HomeShopUI);
  StopHand();
  HideBoth();
  After(0.5f, false, [this] {
    StartRoutine(MoveStoreContent(_chainId, [this] {
      // A short pause after the scroll lets the list settle before the copy is laid over the chest
      // row.
      After(0.2f, false, [this] {
        ShowMask(true);
        Spotlight(14, Target("_openBagNoramlButton"), _maskTransform.Get(), true, [this] {
          // The tutorial's chest costs one silver key, whatever the count (never below none).
          auto& key = *App::Instance().GetSystem<home::ShopSystem>().SilverKey;
          key.Value(std::max(0, key.Value() - 1));
          ShowPage(UIName::HomeOpenBagPage,
                   {std::vector<framework::RewardData>{framework::RewardData{kGuideChestGoods, 1}}, false});
          FailFirstChapterStep3();
        });
      });
    }));
  });
}

engine::Routine HomeNewPlayerGuideUI::MoveStoreContent(uint64_t chainId, Step fn) {
  // The chest list scrolls to the chest the next step points at, wherever the shop's layout puts
  // it on this screen (a fixed scroll would leave it off-screen on some).
  engine::GameObject* content = Target("_storeContent");
  float y = 0;
  // If no scroll position can be worked out, the step goes on at once without moving the list;
  // FollowTarget then decides whether the chest is in sight.
  if (content && ScrollYToShow(content, Target("_openBagNoramlButton"), y)) {
    engine::Tween move = engine::tween::LocalMoveY(content->transform(), y, 0.5f);
    co_await move.WaitForCompletion();
  }
  // The scroll takes half a second, in which the chain may have been stopped.
  if (chainId == _chainId && _running) fn();
}

// Works out the local height the content needs for the target to show in the middle of the view. y
// is written only on true; the result is false if the target is not inside the content or there is
// no scroll view above it.
bool HomeNewPlayerGuideUI::ScrollYToShow(engine::GameObject* content, engine::GameObject* target, float& y) {
  if (!content || !target || !target->transform()->IsChildOf(content->transform())) return false;
  auto* contentRt = content->GetComponent<engine::ui::RectTransform>();
  auto* targetRt = target->GetComponent<engine::ui::RectTransform>();
  engine::ui::ScrollRect* scroll = nullptr;
  for (engine::Transform* t = content->transform()->parent(); t && !scroll; t = t->parent())
    scroll = t->gameObject()->GetComponent<engine::ui::ScrollRect>();
  engine::ui::RectTransform* view = scroll ? scroll->viewport() : nullptr;
  if (!contentRt || !targetRt || !view) return false;
  // Remaining scroll motion would otherwise pull against the tween that follows.
  if (scroll) scroll->StopMovement();
  const engine::Rect viewRect = view->worldRect();
  const engine::Rect contentRect = contentRt->worldRect();
  const engine::Rect targetRect = targetRt->worldRect();
  engine::Transform* holder = content->transform()->parent();
  // The content's local position is measured in its parent's units, so the pixel shift is divided
  // by the parent's scale.
  const float scale = std::max(holder ? holder->lossyScale().y : 1.0f, 1e-4f);
  // Screen pixels the content moves up so that the target's middle meets the view's middle,
  // kept so that the content still covers the view (no empty band above or below the list).
  float shift = (viewRect.y + viewRect.height * 0.5f) - (targetRect.y + targetRect.height * 0.5f);
  const float maxShift = viewRect.y - contentRect.y;  // content's bottom meets the view's bottom
  const float minShift = (viewRect.y + viewRect.height) - (contentRect.y + contentRect.height);  // tops meet
  // std::clamp needs a lower bound that is not above the upper one, hence the test. For a view
  // from 200 to 1200, content from -800 to 1200 and a target middle at 200, the shift is 700 - 200
  // = 500 within 0 to 1000; at scale 2 the content moves up by 250 units.
  if (maxShift >= minShift) shift = std::clamp(shift, minShift, maxShift);
  else shift = minShift;  // a list shorter than its view stays at its top
  y = content->transform()->localPosition.y + shift / scale;
  return true;
}

// Runs straight after the chest page is asked for, without a wait, so its close button must exist
// by now or the chain aborts. This step uses the white layer and no hand.
void HomeNewPlayerGuideUI::FailFirstChapterStep3() {
  SendStep(15);
  ShowMask(false);
  ShowHand(false);
  StopHand();
  UIManager* pages = UIManager::Instance();
  framework::UIBase<>* chest = pages ? pages->GetOpened(UIName::HomeOpenBagPage) : nullptr;
  engine::ui::Button* close = chest ? chest->CloseButton() : nullptr;
  if (engine::GameObject* white = _maskWhite.Get()) white->SetActive(true);
  Spotlight(15, close ? close->gameObject() : nullptr, _maskWhite.Get(), false, [this] {
    UIManager* p = UIManager::Instance();
    // Looked up again at the tap, since the page may have closed since the copy was made.
    framework::UIBase<>* page = p ? p->GetOpened(UIName::HomeOpenBagPage) : nullptr;
    if (page && page->CloseButton()) page->CloseButton()->onClick.Invoke();
    FailFirstChapterStep4();
  });
}

void HomeNewPlayerGuideUI::FailFirstChapterStep4() {
  if (engine::GameObject* white = _maskWhite.Get()) white->SetActive(false);
  // Asked for in addition to the close button's own handler, so that the chest page does not stay
  // over the main page's button that step 16 points at.
  if (UIManager* pages = UIManager::Instance()) pages->ClosePopPage(UIName::HomeOpenBagPage);
  SendStep(16);
  ShowMask(true);
  Spotlight(16, Target("_equipMutexButton"), _maskTransform.Get(), true, [this] {
    Select(Target("_equipMutexButton"));
    FailFirstChapterStep5();
  });
}

void HomeNewPlayerGuideUI::FailFirstChapterStep5() {
  SendStep(17);
  ShowHand(false);
  ShowMask(false);
  // The two equipment waits run in real time, so they pass even while the game's time scale is
  // zero.
  After(0.7f, true, [this] {
    StopHand();
    // The first row of the open equipment page's bag; its copy does nothing of its own.
    UIManager* pages = UIManager::Instance();
    auto* equipPage = pages ? dynamic_cast<HomeEquipUI*>(pages->GetOpened(UIName::HomeEquipUI)) : nullptr;
    EquipStrip* row = nullptr;
    if (equipPage)
      for (const auto& [key, strip] : equipPage->Equips)
        if ((row = strip.Get())) break;
    engine::ui::Button* rowButton = row ? row->Button() : nullptr;
    ShowMask(true);
    // The row may be gone by the time of the tap, so a reference is kept and checked then instead
    // of a raw pointer. If the page is not open or has no live row, the null target aborts the
    // chain.
    const engine::Ref<EquipStrip> rowRef = row;
    Spotlight(17, rowButton ? rowButton->gameObject() : nullptr, _maskTransform.Get(), true, [this, rowRef] {
      if (EquipStrip* real = rowRef.Get()) real->ClickStrip();
      FailFirstChapterStep6();
    });
  });
}

void HomeNewPlayerGuideUI::FailFirstChapterStep6() {
  SendStep(18);
  ShowHand(false);
  ShowMask(false);
  StopHand();
  After(0.1f, true, [this] {
    HomeEquipUpgradePage* upgrade = HomeEquipUpgradePage::Instance();
    engine::ui::Button* wear = upgrade ? upgrade->WearButton.Get() : nullptr;
    ShowMask(true);
    Spotlight(18, wear ? wear->gameObject() : nullptr, _maskTransform.Get(), true, [this] {
      // Calls the page's wear action directly instead of pressing its button, on whichever upgrade
      // page is current at the tap.
      if (HomeEquipUpgradePage* page = HomeEquipUpgradePage::Instance()) page->WearEquip();
      EndChain(true);
    });
  });
}

// ---- chain C: patrol ----

void HomeNewPlayerGuideUI::PatrolGuideStep1() {
  BeginChain('C');
  SendStep(21);
  // Enough patrol time for the claim button to have a reward.
  home::PatrolSystem& patrol = App::Instance().GetSystem<home::PatrolSystem>();
  const int minimum = static_cast<int>(patrol.MinPatrolTime.count());
  // Added to the time already collected: with a minimum of 600 and 50 on the counter it becomes
  // 650, so the claim does not depend on how long the patrol has really run.
  patrol.PatrolSecondTime->Value(patrol.PatrolSecondTime->Value() + minimum);
  After(0.1f, false, [this] {
    ShowMask(true);
    Spotlight(21, Target("_patrolButton"), _maskTransform.Get(), true, [this] {
      Press(Target("_patrolButton"));
      PatrolGuideStep2();
    });
  });
}

void HomeNewPlayerGuideUI::PatrolGuideStep2() {
  SendStep(22);
  StopHand();
  HideBoth();
  After(0.5f, false, [this] {
    ShowMask(true);
    Spotlight(22, Target("_gotButton"), _maskTransform.Get(), true, [this] {
      Press(Target("_gotButton"));
      EndChain(true);
    });
  });
}

// ---- chain D: daily challenge ----

void HomeNewPlayerGuideUI::DailyChallengeGuideStep1() {
  BeginChain('D');
  SendStep(26);
  ShowMask(true);
  Spotlight(26, Target("_challengeButton"), _maskTransform.Get(), true, [this] { DailyChallengeGuideStep2(); });
}

void HomeNewPlayerGuideUI::DailyChallengeGuideStep2() {
  SendStep(27);
  Select(Target("_challengeButton"));
  StopHand();
  HideBoth();
  After(0.6f, false, [this] {
    ShowMask(true);
    Spotlight(27, Target("_coinChallengeButton"), _maskTransform.Get(), true, [this] {
      Press(Target("_coinChallengeButton"));
      DailyChallengeGuideStep3();
    });
  });
}

void HomeNewPlayerGuideUI::DailyChallengeGuideStep3() {
  SendStep(28);
  ShowMask(false);
  ShowHand(false);
  StopHand();
  ShowMask(true);
  // Steps 28 and 29 come without a wait: the control is looked up in the same call as the press
  // before it, so the challenge page must already be open or the chain aborts.
  Spotlight(28, Target("_challengeFirstRow"), _maskTransform.Get(), true, [this] {
    Press(Target("_challengeFirstRow"));
    DailyChallengeGuideStep4();
  });
}

void HomeNewPlayerGuideUI::DailyChallengeGuideStep4() {
  SendStep(29);
  StopHand();
  ShowHand(false);
  ShowMask(true);
  Spotlight(29, Target("_challengePlayButton"), _maskTransform.Get(), true, [this] {
    Press(Target("_challengePlayButton"));
    EndChain(true);
  });
}

// ---- chain E: hero merge ----

void HomeNewPlayerGuideUI::HeroMergeGuideStep1() {
  BeginChain('E');
  SendStep(30);
  HideBoth();
  After(0.1f, false, [this] {
    ShowMask(true);
    Spotlight(30, Target("_characterButton"), _maskTransform.Get(), true, [this] { HeroMergeGuideStep2(); });
  });
}

void HomeNewPlayerGuideUI::HeroMergeGuideStep2() {
  SendStep(31);
  Select(Target("_characterButton"));
  StopHand();
  HideBoth();
  After(0.5f, false, [this] {
    UIManager* pages = UIManager::Instance();
    auto* heroPage = pages ? dynamic_cast<HomeCharacterUI*>(pages->GetOpened(UIName::HomeCharacterUI)) : nullptr;
    // The hero page itself chooses the row to point at; without the page or a row the chain aborts
    // in Spotlight.
    engine::ui::Button* row = heroPage ? heroPage->GetCharacterStrip() : nullptr;
    ShowMask(true);
    const engine::Ref<engine::ui::Button> rowRef = row;
    Spotlight(31, row ? row->gameObject() : nullptr, _maskTransform.Get(), true, [this, rowRef] {
      if (engine::ui::Button* real = rowRef.Get()) Press(real->gameObject());
      HeroMergeGuideStep3();
    });
  });
}

void HomeNewPlayerGuideUI::HeroMergeGuideStep3() {
  SendStep(32);
  Select(Target("_characterButton"));
  StopHand();
  HideBoth();
  After(0.3f, false, [this] {
    ShowMask(true);
    Spotlight(32, Target("_heroMergeButton"), _maskTransform.Get(), true, [this] {
      Press(Target("_heroMergeButton"));
      EndChain(true);
    });
  });
}

}  // namespace home_ui
