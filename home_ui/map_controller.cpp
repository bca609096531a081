/*
 * Runs the home map's buildings, the building site and the markers that open pages. MapController
 * collects the buildings sorted by BuildId and then works with their positions in that list.
 * Enabling it binds the marker clicks and gift flags, and disabling undoes both. A tap on the site
 * runs BuildRoutine, which raises the saved count, advances the build task and activates the
 * buildings that now stand; a building's own OnEnable can then unlock a feature. The play marker
 * opens the chapter page or, without one, starts TransportPlayer, which moves the hero and tries
 * to enter the game.
 */
#include "home_ui/map_controller.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/json_value.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/audio/audio.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/routine.h"
#include "engine/tween/tweens.h"
#include "framework/app.h"
#include "framework/audio_manager.h"
#include "framework/ui_manager.h"
#include "home/activity_system.h"
#include "home/function_open_system.h"
#include "home/mainline_task_system.h"
#include "home/map_system.h"
#include "home/shop_system.h"
#include "home/system_name.h"
#include "home_ui/home.h"
#include "home_ui/home_hall_ui.h"
#include "home_ui/home_main_ui.h"
#include "home_ui/home_pages_state.h"
#include "home_ui/home_ui_nodes.h"
#include "home_ui/player_controller.h"
#include "home_ui/tip_trigger.h"

namespace home_ui {

using framework::UIName;

// ---- BubbleAnim ----

void BubbleAnim::Deserialize(const nlohmann::json& data) { Speed = engine::JsonValue(data, "speed", Speed); }

// Sets a heading at once; Update alone would give the first one only after 15 seconds.
void BubbleAnim::Start() { NewHeading(); }

void BubbleAnim::Update() {
  _timer += engine::Time::deltaTime();
  if (_timer < 15.0f) return;
  // Restarts from zero, so the part of the frame beyond 15 seconds is dropped and the interval is
  // never shorter than 15.
  _timer = 0;
  NewHeading();
}

// A random point of the unit disc times the speed.
void BubbleAnim::NewHeading() {
  auto* body = GetComponent<engine::Rigidbody2D>();
  if (!body) return;
  engine::Vec2 p;
  // Points of the square outside the disc are drawn again: (0.9, 0.9) has squared length 1.62 and
  // is rejected, (0.6, 0.5) has 0.61 and is kept. The point is not normalised, so the bubble's
  // pace varies between 0 and Speed as well as its direction.
  do {
    p = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
  } while (p.SqrLength() > 1);
  body->setVelocity(p * Speed);
}

// ---- MapBuild ----

void MapBuild::Deserialize(const nlohmann::json& data) {
  // A key missing from the description leaves the field at its present value, except for the tip
  // path, which becomes empty.
  BuildId = engine::JsonValue(data, "buildId", BuildId);
  _systemName = engine::JsonValue(data, "systemName", _systemName);
  _tipPath = engine::JsonValue(data, "tip", std::string());
  _buttonPath = engine::JsonValue(data, "buttonPath", _buttonPath);
}

// Both nodes are optional: without a tip Update does nothing, and without an arrow Tip ends at
// once.
void MapBuild::Awake() {
  if (!_tipPath.empty())
    if (engine::GameObject* tip = FindNode(gameObject(), _tipPath)) _tip = tip->GetComponent<TipTrigger>();
  _arche = FindNode(gameObject(), "_arche");
}

namespace {

// The hint arrow's bounce: up 1 unit and back, six times of 0.4 s.
engine::Tween Bounce(engine::GameObject* arche) {
  engine::Transform* t = arche->transform();
  // The target height is taken from where the arrow stands now. Six legs of 0.4 s last 2.4 s, and
  // the even number brings the arrow back to its starting height.
  return engine::tween::LocalMoveY(t, t->localPosition.y + 1.0f, 0.4f).SetLoops(6, engine::LoopType::Yoyo);
}

}  // namespace

// Plays the arrow hint in place of the building's marker. The marker is not switched on again
// here; Update does that once the hero is within 5 units.
engine::Routine MapBuild::Tip() {
  engine::Ref<engine::GameObject> arche = _arche;
  if (!arche) co_return;
  if (TipTrigger* tip = _tip.Get()) tip->gameObject()->SetActive(false);
  arche->SetActive(true);
  engine::Tween bounce = Bounce(arche.Get());
  co_await bounce.WaitForCompletion();
  // The arrow may have been destroyed during the wait, so the reference is tested again before
  // use.
  if (arche) arche->SetActive(false);
}

void MapBuild::OnEnable() {
  // A building that stands unlocks its feature (one already unlocked is left alone).
  if (_systemName > 0) home::FunctionOpenSystem::UnlockFunctionSystem(static_cast<home::SystemName>(_systemName));
}

// The building's own button on the main HUD appears once the building stands.
void MapBuild::Start() {
  // An empty path means that this building has no button on the HUD.
  if (_buttonPath.empty()) return;
  framework::UIManager* pages = framework::UIManager::Instance();
  framework::UIBase<>* hud = pages ? pages->GetOpened(UIName::HomeMainUI) : nullptr;
  engine::GameObject* button = hud ? FindPath(hud->gameObject(), _buttonPath) : nullptr;
  if (!button) {
    engine::Console::Warning(gameObject()->name() + ": no main HUD button at " + _buttonPath);
    return;
  }
  button->SetActive(true);
}

void MapBuild::Update() {
  TipTrigger* tip = _tip.Get();
  PlayerController* hero = _character.Get();
  if (!IsCanDetetect || !tip || !hero) return;
  const float distance = engine::Vec2::Distance(transform()->position(), hero->transform()->position());
  // Exactly 5 units changes nothing in either direction: at 4.9 a hidden marker appears, at 5.1 a
  // shown one goes, and at 5.0 it stays as it was. The activeSelf tests make ShowAnim run once on
  // approach rather than in every frame.
  if (!tip->gameObject()->activeSelf() && distance < 5.0f) tip->ShowAnim();
  if (tip->gameObject()->activeSelf() && distance > 5.0f) tip->gameObject()->SetActive(false);
}

// ---- WaitBiuding ----

void WaitBiuding::Awake() {
  _buildingAnim = FindNode(gameObject(), "BuildingAnim");
  if (_buildingAnim) _buildingAnim->SetActive(false);
  _tip = FindNode(gameObject(), "_waitUnlockButton");
  _arche = FindNode(gameObject(), "_arche");
}

// Shows the arrow instead of the site's button for two seconds, then swaps them back. The
// references are copied first and tested again after the wait, as either node may be gone by then.
engine::Routine WaitBiuding::UnlockTip() {
  engine::Ref<engine::GameObject> tip = _tip, arche = _arche;
  if (tip) tip->SetActive(false);
  if (arche) {
    engine::tween::Kill(arche->transform());
    arche->SetActive(true);
    Bounce(arche.Get());
  }
  co_await engine::WaitForSeconds(2.0f);
  if (arche) arche->SetActive(false);
  if (tip) tip->SetActive(true);
}

// Puts the site where the building at list index built will stand, or hides it when there is no
// such index. WaitBuildIndex returns -1 for "nothing to build", which takes the hiding branch.
void WaitBiuding::SetWaitBuild(const std::vector<MapBuild*>& builds, int built) {
  // BuildOver hides the site without ending the building look that BuildAnim switched on, so it is
  // cleared here before the site can appear again.
  if (_buildingAnim) _buildingAnim->SetActive(false);
  if (built < 0 || built >= static_cast<int>(builds.size())) {
    gameObject()->SetActive(false);
    return;
  }
  transform()->setPosition(builds[built]->transform()->position());
  gameObject()->SetActive(true);
}

void WaitBiuding::BuildAnim() {
  if (_buildingAnim) _buildingAnim->SetActive(true);
}

void WaitBiuding::BuildOver() { gameObject()->SetActive(false); }

// ---- MapController ----

void MapController::OnInit() {
  engine::GameObject* root = Context ? Context->gameObject() : gameObject();
  // Inactive objects have to be included, because buildings that do not stand yet are switched
  // off.
  _mapBuilds = root->GetComponentsInChildren<MapBuild>(true);
  // From here on a building is known by its position in this list, not by its BuildId, so the
  // order decides which building a task or the site refers to. The stable sort keeps buildings
  // with equal ids in the order they were found.
  std::stable_sort(_mapBuilds.begin(), _mapBuilds.end(),
                   [](const MapBuild* a, const MapBuild* b) { return a->BuildId < b->BuildId; });
  TransportNode = FindNode(root, "TransportNode");
  CloudNode = FindNode(root, "CloudNode");
  if (CloudNode) CloudNode->SetActive(false);
  PlayerController* hero =
      Context && Context->Controllers().Contains<PlayerController>() ? Context->GetController<PlayerController>() : nullptr;
  // Without a player controller the buildings get a null hero, and their distance check in Update
  // then stays idle.
  for (MapBuild* build : _mapBuilds) build->_character = hero;
  _waitUnlcokBuild = root->GetComponentInChildren<WaitBiuding>(true);
  WaitkBuildTip = FindNode(root, "WaitkBuildTip");
  if (engine::GameObject* effect = FindNode(root, "TransportParticle"))
    _transportpParticle = effect->GetComponent<engine::ParticleEmitter>();
}

// Looks the marker up by name on each call and returns null when the node or its TipTrigger is
// missing, so callers must test the result.
TipTrigger* MapController::Marker(const char* name) const {
  engine::GameObject* root = Context ? Context->gameObject() : gameObject();
  engine::GameObject* node = FindNode(root, name);
  return node ? node->GetComponent<TipTrigger>() : nullptr;
}

void MapController::OnEnable() {
  const std::pair<const char*, void (MapController::*)()> bindings[] = {
      {"_shopButton", &MapController::OpenShopUI},
      {"_lotteryButton", &MapController::OpenLotteryUI},
      {"_dailyTaskButton", &MapController::OpenDailyTaskUI},
      {"_dailyChallengeButton", &MapController::OpenDailyChallengeUI},
      {"_drunkeryButton", &MapController::OpenDrunkeryUI},
      {"_patrolButton", &MapController::OpenPatrol},
      {"_equipButton", &MapController::OpenEquip},
      {"_playButton", &MapController::OpenChapterCheck},
      {"_waitUnlockButton", &MapController::UnlockBuild},
      {"_bubbleButton", &MapController::OpenBubble},
      {"_driftBottle", &MapController::OpenDriftBottle},
      {"_garlandButton", &MapController::OpenGarland},
  };
  // The member pointer is copied into the lambda because the bindings array ends with this method,
  // while the click handler lives on. A marker missing from the map is skipped.
  for (const auto& [name, handler] : bindings)
    if (TipTrigger* marker = Marker(name)) marker->Click = [this, h = handler] { (this->*h)(); };
  // The gift markers follow their flags of the day.
  auto& activity = framework::App::Instance().GetSystem<home::ActivitySystem>();
  const std::pair<int, void (MapController::*)(bool, bool)> gifts[] = {
      {3, &MapController::SetBubbleButtonState},
      {4, &MapController::SetDriftBottleButtonState},
      {5, &MapController::SetGarlandButtonState},
  };
  // The id is stored beside the token so that OnDisable can find the same flag again and remove
  // this very subscription. Without that removal, each enabling would add another handler holding
  // this controller.
  for (const auto& [id, setter] : gifts)
    if (framework::PersistenceData<bool>* flag = activity.SignStateData(id))
      _giftTokens.emplace_back(id, flag->OnValueChange.Add([this, s = setter](bool o, bool n) { (this->*s)(o, n); }));
}

// The names here must match the bindings in OnEnable; a marker left out would keep a click handler
// that points at this controller.
void MapController::OnDisable() {
  for (const char* name : {"_shopButton", "_lotteryButton", "_dailyTaskButton", "_dailyChallengeButton",
                           "_drunkeryButton", "_patrolButton", "_equipButton", "_playButton", "_waitUnlockButton",
                           "_bubbleButton", "_driftBottle", "_garlandButton"})
    if (TipTrigger* marker = Marker(name)) marker->Click = nullptr;
  // The application object may already be gone when the scene is torn down, so the flags are
  // reached only while it exists.
  if (framework::App::HasInstance()) {
    auto& activity = framework::App::Instance().GetSystem<home::ActivitySystem>();
    for (const auto& [id, token] : _giftTokens)
      if (framework::PersistenceData<bool>* flag = activity.SignStateData(id)) flag->OnValueChange.Remove(token);
  }
  _giftTokens.clear();
  // Both busy flags are cleared so that a controller enabled again accepts taps on the play marker
  // and the site.
  _transporting = false;
  _building = false;
}

// The subscriptions made in OnEnable report later changes, so the gift states already in force
// have to be applied here. The setters ignore their first argument, which is why false can be
// passed as the old value.
void MapController::Start() {
  const auto& activity = framework::App::Instance().GetSystem<home::ActivitySystem>();
  SetBubbleButtonState(false, activity.GetSignState(3));
  SetDriftBottleButtonState(false, activity.GetSignState(4));
  SetGarlandButtonState(false, activity.GetSignState(5));
  SetAllBuildState();
}

void MapController::ShowMarker(const char* name, bool parentToo, bool shown) const {
  TipTrigger* marker = Marker(name);
  if (!marker) return;
  engine::GameObject* target = marker->gameObject();
  // The bubble marker is switched through its parent, so whatever else hangs under that parent
  // appears and disappears with it; a marker without a parent is switched itself.
  if (parentToo && marker->transform()->parent()) target = marker->transform()->parent()->gameObject();
  target->SetActive(shown);
}

void MapController::SetBubbleButtonState(bool, bool taken) { ShowMarker("_bubbleButton", true, !taken); }
void MapController::SetDriftBottleButtonState(bool, bool taken) { ShowMarker("_driftBottle", false, !taken); }
void MapController::SetGarlandButtonState(bool, bool taken) { ShowMarker("_garlandButton", false, !taken); }

void MapController::ShowBuiltBuildings() {
  const auto& chain = framework::App::Instance().GetSystem<home::MainlineTaskSystem>();
  // The task chain is asked by list index, counted from 0, so this relies on the sorting done in
  // OnInit.
  for (size_t i = 0; i < _mapBuilds.size(); ++i)
    _mapBuilds[i]->gameObject()->SetActive(chain.DetectUnlockBuild(static_cast<int>(i)));
}

void MapController::SetAllBuildState() {
  ShowBuiltBuildings();
  if (_waitUnlcokBuild) _waitUnlcokBuild->SetWaitBuild(_mapBuilds, WaitBuildIndex());
}

// Gives the list index of the building to raise now, or -1 when there is none. SetAllBuildState
// places the site by it and UnlockBuild uses it to decide whether a tap counts.
int MapController::WaitBuildIndex() const {
  framework::App& app = framework::App::Instance();
  // The count has reached the number of buildings: with 8 buildings and a label of 8 nothing is
  // left to raise.
  if (app.GetSystem<home::MapSystem>().BuildUnlockLabel->Value() >= static_cast<int>(_mapBuilds.size())) return -1;
  const auto& chain = app.GetSystem<home::MainlineTaskSystem>();
  const home::MainlineTaskData* task = chain.GetCurrentTaskData();
  // The site stands only while a build task is current and not yet built (a built task waits for
  // its reward to be claimed, so a second tap can never raise two buildings for one task).
  if (!task || task->TaskType != 1 || chain.IsCurrentTaskComplete()) return -1;
  // Guide tags count from 1 and the list from 0, so tag 4 means index 3.
  return task->TaskGuideTag - 1;
}

void MapController::UnlockBuild() {
  if (_building) return;  // a second tap while building is ignored
  if (WaitBuildIndex() < 0) return;  // nothing to build now
  // Set before the routine starts, so that a further tap is refused during its whole two-second
  // wait.
  _building = true;
  StartRoutine(BuildRoutine());
}

void MapController::Deserialize(const nlohmann::json& data) {
  ElementBehavior::Deserialize(data);
  _buildClip = engine::JsonValue(data, "buildClip", _buildClip);
}

// Raises the current task's building after a two-second show. It runs on this controller rather
// than on the site, which BuildOver switches off at the end.
engine::Routine MapController::BuildRoutine() {
  if (!_buildClip.empty())
    if (framework::AudioManager* audio = framework::AudioManager::Instance())
      audio->PlaySoundEffect(engine::Audio::Get().Clip(_buildClip), 2.5f, 1);
  if (_waitUnlcokBuild) _waitUnlcokBuild->BuildAnim();
  co_await engine::WaitForSeconds(2.0f);
  framework::App& app = framework::App::Instance();
  auto& label = *app.GetSystem<home::MapSystem>().BuildUnlockLabel;
  // The count is stored first and then passed on: from 2 it becomes 3, and the bridge receives 3.
  label.Value(label.Value() + 1);
  app.Bridge().UnlockBuild(label.Value());
  // The build is the current build task's progress; the chain then counts the building as standing.
  auto& chain = app.GetSystem<home::MainlineTaskSystem>();
  // The task is fetched before DoTask and kept, so the guide tag tested further down belongs to
  // the task this building was raised for.
  const home::MainlineTaskData* task = chain.GetCurrentTaskData();
  if (task) chain.DoTask(task->InitID, 1, true);
  // Has to follow DoTask, since the chain decides which buildings stand and would otherwise still
  // leave the new one out.
  ShowBuiltBuildings();
  // The buildings of guide tags 3, 6 and 7 each open the shop's next tab (bag, diamond, daily).
  if (task && (task->TaskGuideTag == 3 || task->TaskGuideTag == 6 || task->TaskGuideTag == 7)) {
    auto& progress = *app.GetSystem<home::ShopSystem>().StoreUnlockProgress;
    progress.Value(progress.Value() + 1);
  }
  // The site stays away until the task's reward is claimed (the HUD then places it again).
  if (_waitUnlcokBuild) _waitUnlcokBuild->BuildOver();
  _building = false;
}

// Takes an id counted from 1, as guide tags are: id 3 returns the third building in BuildId order,
// whatever its BuildId. Ids of 0 or less, or beyond the list, give null.
MapBuild* MapController::BuildAt(int id) const {
  if (id < 1 || id > static_cast<int>(_mapBuilds.size())) return nullptr;
  return _mapBuilds[id - 1];
}

// More than a lookup: it also starts the arrow hint on the building if that is active, and the
// site's hint whenever the site is showing, whichever id was asked for.
MapBuild* MapController::GetMapBuildByID(int id) {
  MapBuild* build = BuildAt(id);
  if (!build) return nullptr;  // a task naming no building of this map: no hint
  if (build->gameObject()->activeInHierarchy()) build->StartRoutine(build->Tip());
  if (_waitUnlcokBuild && _waitUnlcokBuild->gameObject()->activeInHierarchy())
    _waitUnlcokBuild->StartRoutine(_waitUnlcokBuild->UnlockTip());
  return build;
}

void MapController::OpenShopUI() { ShowPage(UIName::HomeShopUI, {StoreState::Diamond}); }
// The shop and lottery markers open the same page and differ only in the state handed to it.
void MapController::OpenLotteryUI() { ShowPage(UIName::HomeShopUI, {StoreState::Bag}); }
void MapController::OpenDailyTaskUI() { ShowPage(UIName::HomeDailyTaskPage, {Context}); }
void MapController::OpenDailyChallengeUI() { ShowPage(UIName::HomeDailyChallengeUI); }
void MapController::OpenDrunkeryUI() { ShowPage(UIName::HomeCharacterUI, {Context}); }
void MapController::OpenPatrol() { ShowPage(UIName::HomePatrolPage); }
void MapController::OpenEquip() { ShowPage(UIName::HomeEquipUI, {Context}); }
// The numbers 3, 4 and 5 passed by the three gift markers are the ids of the flags that hide those
// markers again.
void MapController::OpenBubble() { ShowPage(UIName::HomeBubblePopPage, {3}); }
void MapController::OpenDriftBottle() { ShowPage(UIName::HomeBubblePopPage, {4}); }
void MapController::OpenGarland() { ShowPage(UIName::HomeBubblePopPage, {5}); }

void MapController::OpenChapterCheck() {
  if (PageExists(UIName::HomeChapterCheckPage)) {
    ShowPage(UIName::HomeChapterCheckPage, {Context});
    return;
  }
  // Without the chapter list the marker sends the hero off to the selected chapter at once.
  StartTransportPlayer();
}

// Only checks the energy; it is spent after the wait in TransportPlayer, which therefore has to
// cope with a refusal.
void MapController::StartTransportPlayer() {
  if (_transporting) return;  // one hand-over at a time
  if (!HomeMainUI::HasEnergyForPlay()) {
    HomeMainUI::ReportLackOfPower();
    return;
  }
  _transporting = true;
  if (Context && Context->Controllers().Contains<PlayerController>()) {
    if (engine::Collider2D* body = Context->GetController<PlayerController>()->CharacterCollider2D.Get())
      body->setEnabled(false);  // no zone reacts during the hand-over
  }
  StartRoutine(TransportPlayer());
}

// Moves the hero to the transport node, blocks the map for two seconds and then tries to enter the
// game. Whatever is switched before the wait needs its counterpart after a failed entry, including
// the collider that StartTransportPlayer disabled.
engine::Routine MapController::TransportPlayer() {
  if (TransportNode && Context && Context->Controllers().Contains<PlayerController>())
    Context->GetController<PlayerController>()->transform()->setPosition(TransportNode->transform()->position());
  if (engine::ParticleEmitter* effect = _transportpParticle.Get()) {
    effect->Stop(true);
    effect->Play();
  }
  framework::UIManager* pages = framework::UIManager::Instance();
  if (auto* hall = pages ? dynamic_cast<HomeHallUI*>(pages->GetOpened(UIName::HomeHallUI)) : nullptr)
    if (hall->GlobeMask) hall->GlobeMask->SetActive(true);
  // Stops the first building's Update from showing or hiding its marker by the hero's distance
  // during the hand-over.
  if (!_mapBuilds.empty()) _mapBuilds[0]->IsCanDetetect = false;
  if (TipTrigger* play = Marker("_playButton")) play->gameObject()->SetActive(false);
  co_await engine::WaitForSeconds(2.0f);
  // On success _transporting stays set, so further play taps are ignored until OnDisable clears
  // it.
  if (HomeMainUI::SpendAndEnterGame()) co_return;
  // The energy went meanwhile: the hero stays home and the map is handed back.
  pages = framework::UIManager::Instance();
  // The hall page is looked up again because it may have been closed or replaced during the wait.
  if (auto* hall = pages ? dynamic_cast<HomeHallUI*>(pages->GetOpened(UIName::HomeHallUI)) : nullptr)
    if (hall->GlobeMask) hall->GlobeMask->SetActive(false);
  if (!_mapBuilds.empty()) _mapBuilds[0]->IsCanDetetect = true;
  if (TipTrigger* play = Marker("_playButton")) play->gameObject()->SetActive(true);
  if (Context && Context->Controllers().Contains<PlayerController>())
    if (engine::Collider2D* body = Context->GetController<PlayerController>()->CharacterCollider2D.Get())
      body->setEnabled(true);
  // Cleared last, once the map is usable again, so that the next play tap can start a new
  // hand-over.
  _transporting = false;
}

}  // namespace home_ui
