/*
 * Builds the battle's screens on one canvas and gives the run the calls that show, update and
 * close them. Build instantiates the templates at once, but the views join the game only in
 * EnsureBound, which does its work once, after the game is inited. A typical call tries that
 * binding, finds its view and hands it the callback; in several of them a missing view means the
 * callback runs at once, so the run goes on. Separately, LateUpdate measures the HUD's bars and
 * tells the follow camera how much of the screen they cover.
 */
#include "battle_ui/in_game_screens.h"

#include <nlohmann/json.hpp>

#include "battle/battle_bridge.h"
#include "battle/battle_scene.h"
#include "battle/game_props_data.h"
#include "battle/game_camera.h"
#include "battle/in_game.h"
#include "battle/in_game_anim_view.h"
#include "battle/battle_hero.h"
#include "battle/pickups.h"
#include "battle/target_finder.h"
#include "battle/in_game_shop_item.h"
#include "battle/in_game_shop_model.h"
#include "battle/upgrade_intensify_data.h"
#include "battle/weapon_data.h"
#include "battle_ui/ad_button.h"
#include "battle_ui/crystal_display_bar.h"
#include "battle_ui/hero_access.h"
#include "battle_ui/in_game_att_view_ui.h"
#include "battle_ui/in_game_choose_box_ui.h"
#include "battle_ui/in_game_daily_challenge_ui.h"
#include "battle_ui/in_game_pause_ui.h"
#include "battle_ui/in_game_player_revive_ui.h"
#include "battle_ui/in_game_playing_ui.h"
#include "battle_ui/in_game_pos_tips_ui.h"
#include "battle_ui/in_game_props_package.h"
#include "battle_ui/in_game_result_ui.h"
#include "battle_ui/in_game_shop_ui.h"
#include "battle_ui/in_game_top_display_ui.h"
#include "battle_ui/in_game_tutorial_ui.h"
#include "battle_ui/in_game_upgrade_intensify_ui.h"
#include "battle_ui/in_game_weapon_panel.h"
#include "battle_ui/in_game_weapon_selected_ui.h"
#include "battle_ui/screen_sounds.h"
#include "battle_ui/screen_views.h"
#include "engine/console.h"
#include "engine/random.h"
#include "engine/render/screen.h"
#include "engine/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui_components.h"

namespace battle_ui {

namespace {

template <class T>
T* ViewIn(engine::GameObject* canvas) {
  return canvas ? canvas->GetComponentInChildren<T>(true) : nullptr;
}

// A screen that could not be built leaves no view and is passed over, which is why the calls below
// test what FindView gives them.
template <class T>
void Register(battle::InGame& game, engine::GameObject* canvas) {
  if (T* view = ViewIn<T>(canvas)) game.Views().Add(view);
}

}  // namespace

// The order becomes the order of the canvas's children. A further screen needs its name here, a
// Register line in EnsureBound and its type in RegisterBattleUIComponents. MeasureHudBands finds
// three of the screens by these same names.
const std::vector<std::string>& InGameScreens::ScreenTemplates() {
  // Bottom to top: the HUD, the pick and the take-phase screens, the result screens, the panels
  // opened over them, the chest over the results, the pause, the tutorial above everything.
  static const std::vector<std::string> names = {
      "InGamePlayingUI",      "InGameTopDisplayUI",   "InGamePosTipsUI",   "InGameDailyChallengeUI", "InGameWeaponSelectedUI",
      "InGameShopUI",         "InGameUpgradeIntensifyUI", "InGameChooseBoxUI", "InGameOpenADBoxUI",
      "InGameCallCharacterHelpUI", "InGamePlayerReviveUI", "InGameWinUI",      "InGameFailedUI",
      "InGameEndADChestUI",   "InGamePauseUI",        "InGameSettingUI",        "InGameAttViewUI",
      "InGamePropsPackage",   "InGameTutorialUI"};
  return names;
}

void InGameScreens::Build() {
  // Has to come before the first Instantiate, since the templates refer to their components by the
  // names registered here.
  RegisterBattleUIComponents();
  engine::GameObject* canvas = engine::GameObject::Create("BattleCanvas", transform());
  engine::ui::RectTransform::Ensure(canvas);
  canvas->AddComponent<engine::ui::Canvas>()->setSortingOrder(10);
  auto* scaler = canvas->AddComponent<engine::ui::CanvasScaler>();
  // Phones fit the reference width; tablets (height / width at most 1.7) fit its height.
  const float aspect = static_cast<float>(engine::Screen::height()) / static_cast<float>(std::max(1, engine::Screen::width()));
  // A 1536 x 2048 tablet gives 2048 / 1536 = 1.33 and matches the height; a 1080 x 2400 phone
  // gives 2.22 and matches the width. The choice is made once, at build. Taking the width as at
  // least 1 rules out a division by zero.
  scaler->matchWidthOrHeight = aspect <= 1.7f ? 1.0f : 0.0f;
  _canvas = canvas;
  // A template that fails is logged and the loop goes on, so one missing screen does not take the
  // others with it.
  for (const std::string& name : ScreenTemplates()) {
    if (!engine::Templates::Instantiate("ui/battle/" + name, canvas->transform()))
      engine::Console::Error("Battle screens: the screen " + name + " could not be built");
  }
}

// Joins the views to the game on the first call that finds it inited. Until then it returns false
// and changes nothing, so later calls simply try again.
bool InGameScreens::EnsureBound() {
  if (_bound) return true;
  if (!_game || !_game->IsElementInited()) return false;
  // Raised before the work below, so that a call coming back in here while a view is being
  // activated does not register the views a second time.
  _bound = true;
  battle::InGame& game = *_game;
  engine::GameObject* canvas = _canvas.Get();
  // The battle element's view order.
  Register<InGamePlayingUI>(game, canvas);
  Register<InGameFailedUI>(game, canvas);
  Register<InGameUpgradeIntensifyUI>(game, canvas);
  Register<InGameWeaponSelectedUI>(game, canvas);
  Register<InGamePauseUI>(game, canvas);
  Register<InGameAttViewUI>(game, canvas);
  Register<InGameShopUI>(game, canvas);
  Register<InGamePropsPackage>(game, canvas);
  Register<InGameWinUI>(game, canvas);
  Register<InGameChooseBoxUI>(game, canvas);
  Register<InGameTopDisplayUI>(game, canvas);
  Register<InGamePlayerReviveUI>(game, canvas);
  Register<InGameDailyChallengeUI>(game, canvas);
  Register<InGamePosTipsUI>(game, canvas);
  Register<InGameTutorialUI>(game, canvas);
  Register<InGameOpenADBoxUI>(game, canvas);
  Register<InGameEndADChestUI>(game, canvas);
  Register<InGameCallCharacterHelpUI>(game, canvas);
  Register<InGameSettingUI>(game, canvas);
  // A run whose shop model was never filled gets the offers of the unlocked chapters, so the shop
  // never opens empty.
  if (game.ShopModel && game.ShopModel->AllItems().empty()) {
    // A negative chapter number is taken as 0. Offers already in the model are kept, because this
    // runs only when it holds no items.
    const int chapter = std::max(0, battle::BattleBridge::Current().UnlockChapterNumber());
    game.ShopModel->InitModel(battle::WeaponDataConfig::Instance().GetDatasByChapterNum(chapter),
                              battle::GamePropsDataConfig::Instance().GetDatasByChapterNum(chapter));
  }
  // The HUD is on screen for the whole battle.
  if (auto* playing = FindView<InGamePlayingUI>(_game)) playing->Activate();
  if (auto* top = FindView<InGameTopDisplayUI>(_game)) top->Activate();
  if (auto* pointers = FindView<InGamePosTipsUI>(_game)) pointers->Activate();
  return true;
}

// Returns how deep the HUD's bars reach in from the top and bottom edges, in pixels with y counted
// upwards. On a screen 1920 high, a bar at y 1700 and 120 high has its centre at 1760, above 960,
// so top becomes 1920 - 1700 = 220; a bar at y 40 and 150 high makes bottom 190. The deepest bar
// on each side decides, and the gap between it and the edge counts as covered.
InGameScreens::CoveredBands InGameScreens::MeasureHudBands() const {
  CoveredBands bands;
  engine::GameObject* canvas = _canvas.Get();
  if (!canvas) return bands;
  const float h = static_cast<float>(engine::Screen::height());
  // The HUD's screens on show, and of each the part inside the safe area (the announcements
  // outside it come and go in the middle of the screen).
  for (const char* name : {"InGamePlayingUI", "InGameTopDisplayUI", "InGameDailyChallengeUI"}) {
    engine::Transform* screen = canvas->transform()->Find(name);
    if (!screen || !screen->gameObject()->activeInHierarchy()) continue;
    engine::Transform* safe = screen->Find("Safe");
    if (!safe) continue;
    // An explicit stack replaces recursion. Children are pushed before their parent is judged, so
    // bars inside a skipped container are still measured.
    std::vector<engine::Transform*> stack{safe};
    while (!stack.empty()) {
      engine::Transform* t = stack.back();
      stack.pop_back();
      for (engine::Transform* child : t->children()) stack.push_back(child);
      engine::GameObject* node = t->gameObject();
      const auto* image = node->GetComponent<engine::ui::Image>();
      // The alphas of colour and tint multiply: 0.1 and 0.1 give 0.01, which counts as invisible.
      // A node with a Text counts as drawn whatever its alpha.
      const bool drawn = (image && image->enabled() && image->color().a * image->tint().a > 0.02f) ||
                         node->GetComponent<engine::ui::Text>();
      auto* rt = node->GetComponent<engine::ui::RectTransform>();
      if (!drawn || !rt) continue;
      const engine::Rect r = rt->worldRect();
      if (r.height <= 0 || r.width <= 0 || r.height > h / 2) continue;  // a container, not a bar
      if (r.Center().y > h / 2) bands.top = std::max(bands.top, h - r.y);
      else bands.bottom = std::max(bands.bottom, r.y + r.height);
    }
  }
  return bands;
}

void InGameScreens::LateUpdate() {
  if (!_bound || !_game || !_game->GameCamera) return;
  // The bands are needed only by the follow controller, so without one the walk over the HUD is
  // skipped and GetController is not called. With one, they are measured again on each pass, as
  // HUD screens come and go.
  if (!_game->GameCamera->Controllers().Contains<battle::FixedCameraFollow>()) return;
  const CoveredBands bands = MeasureHudBands();
  _game->GameCamera->GetController<battle::FixedCameraFollow>()->SetCoveredBands(bands.top, bands.bottom);
}

// The update is dropped while the game is not inited. The first call that gets through also binds
// the views and puts the HUD on screen.
void InGameScreens::UpdatePlayingUI() {
  if (!EnsureBound()) return;
  if (auto* view = FindView<InGamePlayingUI>(_game)) view->EnableUpdate();
}

void InGameScreens::UpdateTopDisplayUI() {
  if (!EnsureBound()) return;
  if (auto* view = FindView<InGameTopDisplayUI>(_game)) view->EnableUpdate();
}

void InGameScreens::ShowWeaponSelected() {
  EnsureBound();
  if (auto* view = FindView<InGameWeaponSelectedUI>(_game)) view->Activate();
}

// The callback is moved only in the branch that has a view; in the other it is still whole and is
// run at once, so a caller waiting for the entrance goes on. ShowShop and ShowRevive follow the
// same rule.
void InGameScreens::PlayTrialEnter(Callback onCompleted) {
  EnsureBound();
  if (auto* view = FindView<InGamePlayingUI>(_game))
    view->PlayTrialEnter(std::move(onCompleted));
  else if (onCompleted)
    onCompleted();
}

void InGameScreens::ShowShop(Callback onCompleted) {
  EnsureBound();
  if (auto* view = FindView<InGameShopUI>(_game))
    view->Show(std::move(onCompleted));
  else if (onCompleted)
    onCompleted();
}

void InGameScreens::ShowChooseBox() {
  EnsureBound();
  if (auto* view = FindView<InGameChooseBoxUI>(_game)) view->Activate();
}

// Does not bind the views itself and so counts on an earlier call, such as ShowChooseBox, having
// done it. A missing view or fly animation ends the step at once.
void InGameScreens::PlayBoxFly(Callback onCompleted) {
  auto* view = FindView<InGameChooseBoxUI>(_game);
  if (view && view->FlyAnim())
    view->FlyAnim()->PlayFly(std::move(onCompleted));
  else if (onCompleted)
    onCompleted();
}

void InGameScreens::ShowSelectedBox(Callback closed) {
  auto* view = FindView<InGameChooseBoxUI>(_game);
  // The tests for the game and its shop model stand first because HeroLevel takes the game by
  // dereference. A null item covers both a missing model and a draw that finds nothing.
  battle::InGameShopItem* item =
      _game && _game->ShopModel ? _game->ShopModel->GetRandomOneProps(HeroLevel(*_game)) : nullptr;
  if (!view || !item) {
    // No prop left to find: the box opens empty.
    if (closed) closed();
    return;
  }
  view->ShowSelected(item, std::move(closed));
}

void InGameScreens::HideChooseBox() {
  if (auto* view = FindView<InGameChooseBoxUI>(_game)) view->Deactivate();
}

// Without a view or an item the answer is false with a null item, so the receiver has to look at
// the flag before it uses the pointer.
void InGameScreens::ShowOpenADBox(battle::InGameShopItem* item,
                                  std::function<void(bool claimed, battle::InGameShopItem* item)> onCompleted) {
  EnsureBound();
  auto* view = FindView<InGameOpenADBoxUI>(_game);
  if (!view || !item) {
    if (onCompleted) onCompleted(false, nullptr);
    return;
  }
  view->Activate();
  view->ShowSelected(item, std::move(onCompleted));
}

void InGameScreens::ShowIntensify(std::function<void(const framework::AttEffectData&)> onCompleted) {
  EnsureBound();
  auto* view = FindView<InGameUpgradeIntensifyUI>(_game);
  if (!view) return;  // the run waits, as without screens
  // The view reports the whole chosen option while the run wants only its Att, so a small wrapper
  // translates and tolerates an empty callback. Unlike in ShowShop, a missing view leaves
  // onCompleted uncalled.
  view->ShowIntensify([onCompleted = std::move(onCompleted)](const battle::UpgradeIntensifyData& option) {
    if (onCompleted) onCompleted(option.Att);
  });
}

// data may be null and is dereferenced only after the test. A missing view or missing data is
// answered with false at once.
void InGameScreens::ShowCallCharacterHelp(const battle::AuxiliaryCombatData* data, std::function<void(bool)> onCompleted) {
  EnsureBound();
  auto* view = FindView<InGameCallCharacterHelpUI>(_game);
  if (!view || !data) {
    if (onCompleted) onCompleted(false);
    return;
  }
  view->ShowSelected(*data, std::move(onCompleted));
}

// activeSelf reads the view's own switch and not that of its parents. A missing view, or a value
// without a case, leaves the pointer null and gives false.
bool InGameScreens::IsDialogActive(DebugDialog dialog) const {
  const engine::Component* view = nullptr;
  switch (dialog) {
    case DebugDialog::OpenADBox: view = FindView<InGameOpenADBoxUI>(_game); break;
    case DebugDialog::CallCharacterHelp: view = FindView<InGameCallCharacterHelpUI>(_game); break;
    case DebugDialog::ChooseBox: view = FindView<InGameChooseBoxUI>(_game); break;
    case DebugDialog::UpgradeIntensify: view = FindView<InGameUpgradeIntensifyUI>(_game); break;
    case DebugDialog::PlayerRevive: view = FindView<InGamePlayerReviveUI>(_game); break;
    case DebugDialog::Failed: view = FindView<InGameFailedUI>(_game); break;
  }
  return view && view->gameObject()->activeSelf();
}

// Calls the view's click method directly, whether or not the dialog is open, so ask IsDialogActive
// first. For Failed, for example, ClickOk sets the run to Quit even while the screen is hidden.
void InGameScreens::ClickDialog(DebugDialog dialog) {
  switch (dialog) {
    case DebugDialog::OpenADBox:
      if (auto* view = FindView<InGameOpenADBoxUI>(_game)) view->ClickLoseIt();
      break;
    case DebugDialog::CallCharacterHelp:
      if (auto* view = FindView<InGameCallCharacterHelpUI>(_game)) view->ClickLoseIt();
      break;
    case DebugDialog::ChooseBox:
      if (auto* view = FindView<InGameChooseBoxUI>(_game)) view->ClickTake();
      break;
    case DebugDialog::UpgradeIntensify:
      if (auto* view = FindView<InGameUpgradeIntensifyUI>(_game)) view->TestClickStrip01();
      break;
    case DebugDialog::PlayerRevive:
      if (auto* view = FindView<InGamePlayerReviveUI>(_game)) view->ClickClose();
      break;
    case DebugDialog::Failed:
      if (auto* view = FindView<InGameFailedUI>(_game)) view->ClickOk();
      break;
  }
}

void InGameScreens::SetPauseVisible(bool visible) {
  EnsureBound();
  auto* view = FindView<InGamePauseUI>(_game);
  if (!view) return;
  if (visible)
    view->Activate();
  else
    view->Deactivate();
}

// Activation is enough, because the view fills itself in OnEnable. The run's reward data must
// therefore be in place before this call, or the panel is shown a default-built record.
void InGameScreens::ShowWin() {
  EnsureBound();
  if (auto* view = FindView<InGameWinUI>(_game)) view->Activate();
}

void InGameScreens::ShowFailed() {
  EnsureBound();
  if (auto* view = FindView<InGameFailedUI>(_game)) view->Activate();
}

// With no revive screen to ask on, the cancel callback runs at once, as though the revive had been
// declined.
void InGameScreens::ShowRevive(Callback onCancelRevive) {
  EnsureBound();
  if (auto* view = FindView<InGamePlayerReviveUI>(_game))
    view->Show(std::move(onCancelRevive));
  else if (onCancelRevive)
    onCancelRevive();
}

int InGameScreens::ReviveTime() const {
  auto* view = FindView<InGamePlayerReviveUI>(_game);
  return view ? view->ReviveTime() : 0;
}

void InGameScreens::InitDailyChallenge(framework::DailyChallengeType type) {
  EnsureBound();
  if (auto* view = FindView<InGameDailyChallengeUI>(_game)) {
    view->Activate();
    view->Init(type);
  }
}

void InGameScreens::TryShowTutorial(framework::InGameTutorialPos pos, Callback onCompleted) {
  if (!EnsureBound()) return;
  // The battle_ui:: qualifier picks the free function, as the plain name would find this member.
  // If binding has not succeeded, the call has already ended above and onCompleted is not run.
  battle_ui::TryShowTutorial(*_game, pos, std::move(onCompleted));
}

void InGameScreens::CollectAllStones(bool coins, Callback onCompleted) {
  battle::BattleHero* hero = _game ? _game->Player : nullptr;
  engine::Transform* center = hero ? hero->CenterTransform() : nullptr;
  // The stones fly to the hero's centre node when there is one, otherwise to the hero's position;
  // without a hero the target is a default-built Vec2.
  const engine::Vec2 to = center ? center->position() : (hero ? hero->Position() : engine::Vec2{});
  // The stone type is a template argument, fixed at compile time, so the runtime flag has to
  // choose between two otherwise equal calls.
  if (coins) {
    battle::InGameAnimView::PlayGetAllStoneAnim(to, battle::TargetFinder::FindAllStone<battle::CoinStone>(),
                                                std::move(onCompleted));
  } else {
    battle::InGameAnimView::PlayGetAllStoneAnim(to, battle::TargetFinder::FindAllStone<battle::CommonRewardStone>(),
                                                std::move(onCompleted));
  }
}

// The strings are the names under which templates ask for these types: a changed string needs the
// templates changed with it, while the C++ class name may differ. A component used in a battle
// template needs its line here.
void RegisterBattleUIComponents() {
  using engine::ComponentRegistry;
  framework::RegisterFrameworkUIComponents();
  ComponentRegistry::Register<ADButton>("ADButton");
  ComponentRegistry::Register<InGamePlayingUI>("InGamePlayingUI");
  ComponentRegistry::Register<InGameBossHPUI>("InGameBossHPUI");
  ComponentRegistry::Register<InGameTopDisplayUI>("InGameTopDisplayUI");
  ComponentRegistry::Register<CrystalDisplayBar>("CrystalDisplayBar");
  ComponentRegistry::Register<CrystalColorText>("CrystalColorText");
  ComponentRegistry::Register<InGameWeaponSelectedUI>("InGameWeaponSelectedUI");
  ComponentRegistry::Register<InGameWeaponSelectedStrip>("InGameWeaponSelectedStrip");
  ComponentRegistry::Register<InGameShopUI>("InGameShopUI");
  ComponentRegistry::Register<InGameShopStrip>("InGameShopStrip");
  ComponentRegistry::Register<InGameShopStripAnim>("InGameShopStripAnim");
  ComponentRegistry::Register<InGameWeaponPanel>("InGameWeaponPanel");
  ComponentRegistry::Register<ShopWeaponStrip>("ShopWeaponStrip");
  ComponentRegistry::Register<ShopWeaponStripDrag>("ShopWeaponStripDrag");
  ComponentRegistry::Register<InGameWeaponDetailPanel>("InGameWeaponDetailPanel");
  ComponentRegistry::Register<InGameUpgradeIntensifyUI>("InGameUpgradeIntensifyUI");
  ComponentRegistry::Register<IntensifyChooseStrip>("IntensifyChooseStrip");
  ComponentRegistry::Register<RollIconAnim>("RollIconAnim");
  ComponentRegistry::Register<InGameChooseBoxUI>("InGameChooseBoxUI");
  ComponentRegistry::Register<InGameBoxFlyAnim>("InGameBoxFlyAnim");
  ComponentRegistry::Register<InGameOpenADBoxUI>("InGameOpenADBoxUI");
  ComponentRegistry::Register<WeaponLevelUPPanel>("WeaponLevelUPPanel");
  ComponentRegistry::Register<InGameWinUI>("InGameWinUI");
  ComponentRegistry::Register<InGameFailedUI>("InGameFailedUI");
  // The two derived animations are registered instead of their base, whose constructor needs
  // isWin. The same holds for the win and failed screens above, whose base has a protected
  // constructor.
  ComponentRegistry::Register<InGameWinUIEnterAnim>("InGameWinUIEnterAnim");
  ComponentRegistry::Register<InGameFailedUIEnterAnim>("InGameFailedUIEnterAnim");
  ComponentRegistry::Register<InGameRewardDisplayPanel>("InGameRewardDisplayPanel");
  ComponentRegistry::Register<InGameRewardSpecialStrip>("InGameRewardSpecialStrip");
  ComponentRegistry::Register<InGameRewardGoodsStrip>("InGameRewardGoodsStrip");
  ComponentRegistry::Register<InGameEndADChestUI>("InGameEndADChestUI");
  ComponentRegistry::Register<InGamePlayerReviveUI>("InGamePlayerReviveUI");
  ComponentRegistry::Register<InGamePauseUI>("InGamePauseUI");
  ComponentRegistry::Register<InGameSettingUI>("InGameSettingUI");
  ComponentRegistry::Register<InGameAttViewUI>("InGameAttViewUI");
  ComponentRegistry::Register<InGameAttributePanel>("InGameAttributePanel");
  ComponentRegistry::Register<InGameAttributeStrip>("InGameAttributeStrip");
  ComponentRegistry::Register<AttributesDetailPanel>("AttributesDetailPanel");
  ComponentRegistry::Register<InGamePropsPackage>("InGamePropsPackage");
  ComponentRegistry::Register<PropsPackageStrip>("PropsPackageStrip");
  ComponentRegistry::Register<InGamePropsDetailPanel>("InGamePropsDetailPanel");
  ComponentRegistry::Register<InGameTutorialUI>("InGameTutorialUI");
  ComponentRegistry::Register<InGameTutorialPage>("InGameTutorialPage");
  ComponentRegistry::Register<InGameTutorialMask>("InGameTutorialMask");
  ComponentRegistry::Register<InGameDailyChallengeUI>("InGameDailyChallengeUI");
  ComponentRegistry::Register<RewardSimpleStrip>("RewardSimpleStrip");
  ComponentRegistry::Register<InGameCallCharacterHelpUI>("InGameCallCharacterHelpUI");
  ComponentRegistry::Register<InGamePosTipsUI>("InGamePosTipsUI");
  ComponentRegistry::Register<ScreenTipsStrip>("ScreenTipsStrip");
}

// Puts the screens on a GameObject of their own and returns the component, which belongs to that
// object. The game is handed over before Build, but its views are registered only later, by the
// first EnsureBound that finds it inited.
InGameScreens* AddBattleScreens(battle::BattleSceneParts& parts) {
  engine::GameObject* object = engine::GameObject::Create("BattleScreens");
  auto* screens = object->AddComponent<InGameScreens>();
  screens->SetGame(parts.Game);
  screens->Build();
  return screens;
}

}  // namespace battle_ui
