/*
 * Builds a battle run and is the front through which other battle code changes it. OnInit gathers
 * the scene's collaborators, creates the models, controllers and states, then lets the mode
 * strategy set up the hero before the map is loaded. Afterwards the short methods either request a
 * state change or apply a weapon or prop change to the hero and the matching model together.
 * Update drives the bullets and screens each frame once initialisation is done.
 */
#include "battle/in_game.h"

#include "battle/att_group.h"
#include "battle/battle_allies.h"
#include "battle/battle_bridge.h"
#include "battle/battle_hero.h"
#include "battle/battle_screens.h"
#include "battle/equip_att_special_action_handler.h"
#include "battle/fight_flow.h"
#include "battle/game_props_data.h"
#include "battle/game_camera.h"
#include "battle/game_map.h"
#include "battle/game_mode_delegate.h"
#include "battle/game_props_data.h"
#include "battle/in_game_anim_view.h"
#include "battle/in_game_controls.h"
#include "battle/in_game_intensify_model.h"
#include "battle/in_game_tip_text_ui.h"
#include "battle/in_game_crystal_control.h"
#include "battle/in_game_weapon_model.h"
#include "battle/equip_weapon_provider.h"
#include "battle/in_game_daily_challenge_model.h"
#include "battle/in_game_model.h"
#include "battle/in_game_shop_model.h"
#include "battle/in_game_states.h"
#include "battle/in_game_static.h"
#include "battle/weapon_data.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/templates.h"
#include "engine/audio/audio.h"
#include "framework/app.h"
#include "framework/audio_manager.h"
#include "framework/ldebug.h"

namespace battle {

namespace {

// The first component of class T in the active scene, inactive objects included.
template <class T>
T* FindInScene() {
  engine::Engine* context = engine::Engine::Get();
  if (!context || !context->ActiveScene()) return nullptr;
  // Roots are searched in scene order and the first match wins, so a second component of the same
  // class is ignored.
  for (engine::GameObject* root : context->ActiveScene()->GetRootGameObjects()) {
    if (T* found = root->GetComponentInChildren<T>(true)) return found;
  }
  return nullptr;
}

// The controller of class C on the element's object; one the scene left out is added, so the
// element always has its own controllers.
template <class C>
void AddController(InGame& element) {
  C* controller = element.gameObject()->GetComponent<C>();
  if (!controller) controller = element.gameObject()->AddComponent<C>();
  element.Controllers().Add(controller);
}

}  // namespace

std::string ToString(InGameState state) {
  switch (state) {
    case InGameState::Null: return "Null";
    case InGameState::Standby: return "Standby";
    case InGameState::Playing: return "Playing";
    case InGameState::Take: return "Take";
    case InGameState::Pause: return "Pause";
    case InGameState::Win: return "Win";
    case InGameState::Failed: return "Failed";
    case InGameState::Quit: return "Quit";
  }
  // Reached only by a value outside the enumerators, which is printed as its number.
  return std::to_string(static_cast<int>(state));
}

InGame::InGame() = default;
// The address check leaves the provider alone when another element has already registered its own
// list.
InGame::~InGame() {
  // The provider must not outlive the list it shares.
  if (WeaponModel && EquipWeaponProvider::Instance().EquipWeapons == &WeaponModel->EquipWeapons)
    EquipWeaponProvider::Instance().Init(nullptr);
}

void InGame::DeclareInjections(framework::ElementInjections& inject) {
  GenericSceneElement::DeclareInjections(inject);
  inject.Element(FightFlow);
  inject.Element(GameCamera);
}

// The order matters: hero set-up calls back into AddNewWeapon and RewardProps, so the
// collaborators, WeaponModel and PropsModel must exist before the strategy's EnterGameHandle runs.
void InGame::OnInit(const std::any&) {
  // Collaborators of the layers above the battle; a battle without one runs on the defaults.
  Player = FindInScene<BattleHero>();
  if (!Player) Player = (_noHero = std::make_unique<BattleHero>()).get();
  Screens = FindInScene<BattleScreens>();
  if (!Screens) Screens = (_noScreens = std::make_unique<BattleScreens>()).get();
  Allies = FindInScene<BattleAllies>();
  if (!Allies) Allies = (_noAllies = std::make_unique<BattleAllies>()).get();
  if (InGameTipTextUI* tips = InGameTipTextUI::Instance()) {
    tips->SetPlayer(Player->CenterTransform(), Player->CurrentHp(), Player->OnDodgeHappen());
  }
  _strategy = GameModeDelegateFactory::Current();

  WeaponModel = std::make_unique<InGameWeaponModel>();
  // The provider gets the address of the model's list, not a copy, so replacing WeaponModel later
  // would require registering again.
  EquipWeaponProvider::Instance().Init(&WeaponModel->EquipWeapons);
  Model = std::make_unique<InGameModel>();
  PropsModel = std::make_unique<InGamePropsModel>();
  IntensifyModel = std::make_unique<InGameIntensifyModel>();
  ShopModel = std::make_unique<InGameShopModel>();
  DailyChallengeModel = std::make_unique<InGameDailyChallengeModel>();
  if (_strategy->Mode() == framework::GameMode::DailyChallenge) {
    const int id = framework::App::Instance().LevelModel().EnterGameID;
    DailyChallengeModel->LevelData = BattleBridge::Current().GetDailyChallengeLevel(id);
    // A missing row is only logged; initialisation carries on without level data.
    if (!DailyChallengeModel->LevelData) {
      framework::LDebug::LogError("InGame", "No daily challenge level row of id " + std::to_string(id));
    }
  }
  // The shop offers what the highest unlocked chapter opens, whichever chapter is played.
  const int unlocked = BattleBridge::Current().UnlockChapterNumber();
  ShopModel->InitModel(WeaponDataConfig::Instance().GetDatasByChapterNum(unlocked),
                       GamePropsDataConfig::Instance().GetDatasByChapterNum(unlocked));
  ResultModel = std::make_unique<InGameResultModel>();

  // The pickup animations on the element's own object (the screens register their views first, in
  // the element's view order; this one is reached by its class).
  if (!gameObject()->GetComponent<InGameAnimView>()) gameObject()->AddComponent<InGameAnimView>();

  AddController<InGameStateControl>(*this);
  AddController<InGameCrystalControl>(*this);
  AddController<InGameWeaponControl>(*this);
  AddController<InGameBoxOpenHandle>(*this);
  AddController<InGameDailyCoinDropController>(*this);
  AddController<InGameCommonRewardDropController>(*this);
  AddController<InGameFinishControl>(*this);
  AddController<InGameShopNPCControl>(*this);
  AddController<InGameADBuildControl>(*this);
  AddController<InGameWoodenChestController>(*this);
  Allies->OnBattleInit(*this);

  AddState(std::make_unique<InGameStandbyState>(), InGameState::Standby);
  AddState(std::make_unique<InGamePlayingState>(), InGameState::Playing);
  AddState(std::make_unique<InGamePauseState>(), InGameState::Pause);
  AddState(std::make_unique<InGameTakeState>(), InGameState::Take);
  AddState(std::make_unique<InGameFailedState>(), InGameState::Failed);
  AddState(std::make_unique<InGameWinState>(), InGameState::Win);
  AddState(std::make_unique<InGameQuitState>(), InGameState::Quit);
  // Each transition runs one way. Take leads back only to Playing, Pause to Playing or Quit, and
  // nothing leaves Quit. Failed to Playing is the path Revive uses, and Standby leads nowhere but
  // Playing.
  AddStateTransition<InGameStandbyState, InGamePlayingState>();
  AddStateTransition<InGamePlayingState, InGameTakeState>();
  AddStateTransition<InGamePlayingState, InGamePauseState>();
  AddStateTransition<InGamePlayingState, InGameWinState>();
  AddStateTransition<InGamePauseState, InGamePlayingState>();
  AddStateTransition<InGameTakeState, InGamePlayingState>();
  AddStateTransition<InGamePlayingState, InGameFailedState>();
  AddStateTransition<InGameFailedState, InGamePlayingState>();
  AddStateTransition<InGamePauseState, InGameQuitState>();
  AddStateTransition<InGameWinState, InGameQuitState>();
  AddStateTransition<InGameFailedState, InGameQuitState>();

  // Handlers are set up before EnterGameHandle because the props given there can carry special
  // actions as well as attribute changes.
  Player->InitSpecialActionHandlers(*this);
  if (auto* equipment = EquipAttSpecialActionHandler::Instance()) equipment->Init(this);
  _strategy->EnterGameHandle(*this);
  // Follows EnterGameHandle, which installs the hero's base attributes, so the worn equipment's
  // effects are applied to those values.
  InitOutEquipEffect();
  InGameMapLoader::LoadMapUnit(_strategy->GetMapLoadName());
  // Comes after LoadMapUnit, so the new map has been put in the scene by the time the camera data
  // is set. A camera without the follow controller is left as it is.
  if (GameCamera && GameCamera->Controllers().Contains<FixedCameraFollow>()) {
    GameCamera->GetController<FixedCameraFollow>()->InitMapCameraData();
  }

  if (auto* audio = framework::AudioManager::Instance()) audio->PlayBGM(engine::Audio::Get().Clip(BattleMusic), 1);

  framework::App& app = framework::App::Instance();
  // With a PlayTime of 1 the opening animation plays, which stops the music started just above,
  // and the crystals go through the crystal control. Otherwise they are added straight to the
  // model.
  if (app.GameStatic().PlayTime.Value() == 1) {
    PlayFirstStartAnim();
    GetController<InGameCrystalControl>()->SetStartupCrystal(_strategy->GetDefaultCrystalNum());
  } else {
    Model->AddCrystal(_strategy->GetDefaultCrystalNum());
  }
  BattleBridge::Current().GameFlowEnterGame();
}

void InGame::Update() {
  // Player and Screens are assigned in OnInit, so a frame before that has nothing to update.
  if (!IsElementInited()) return;
  Player->UpdateBullets();
  Screens->UpdatePlayingUI();
  Screens->UpdateTopDisplayUI();
}

void InGame::StartGame() { _strategy->AfterSelectedWeaponDo(*this); }

void InGame::Revive() {
  // The hero is revived first, so that Playing does not resume with a fallen hero.
  Player->ReviveHandle();
  SetState(InGameState::Playing);
}

void InGame::WinGame() { SetState(InGameState::Win); }

void InGame::ChangeToTakeState() {
  // Once the flow has finished, a late request is dropped and the run stays in its current state.
  // Without a fight flow the request goes through.
  if (FightFlow && FightFlow->CurrentState() == FightFlowState::Finish) {
    framework::LDebug::Log("InGame", "The fight has finished: no take phase");
    return;
  }
  SetState(InGameState::Take);
}

// Ends the take phase, and also serves as the exit of the daily challenge's first shop, where it
// starts play for the first time.
void InGame::CompletedIntensify() { SetState(InGameState::Playing); }
void InGame::Continue() { SetState(InGameState::Playing); }
void InGame::Pause() { SetState(InGameState::Pause); }

void InGame::AddNewWeapon(const WeaponData& weapon, int addIndex) {
  // The same index goes to hero and model so that their weapon lists stay in step; the action type
  // 132 handler runs last, when both hold the new weapon.
  Player->AddWeapon(weapon, addIndex);
  WeaponModel->AddEquipWeapon(&weapon, addIndex);
  Player->EquipWeaponHandleActionType132();
}

void InGame::DropWeapon(int index) {
  // Both sides drop the same index, so removing from only one would shift every later weapon out
  // of line. The handler again runs after both.
  Player->RemoveWeapon(index);
  WeaponModel->RemoveEquipWeapon(index);
  Player->DropWeaponHandleActionType132();
}

// The prop is recorded and its effects applied before the hero is told, so both hero callbacks see
// the updated attributes.
void InGame::RewardProps(const GamePropsData& data) {
  PropsModel->GetProps(data);
  AttGroup::Require().DoEffect(data.EffectDatas);
  Player->OnRewardProps(data);
  Player->OnGetProps(*this);
}

void InGame::InitOutEquipEffect() {
  AttGroup::Require().DoEffect(BattleBridge::Current().WornEquipmentEffects());
  // The handler was given this element earlier in OnInit; its entry step runs after the plain
  // equipment effects are in.
  if (auto* equipment = EquipAttSpecialActionHandler::Instance()) equipment->EnterGameHandle();
}

void InGame::StopMusic() {
  if (auto* audio = framework::AudioManager::Instance()) audio->StopBGM();
}

void InGame::PlayFirstStartAnim() {
  StopMusic();
  const char* path = "FirstEnterAnim/FirstEnterAnim";
  // Without the template the method stops here, with the music already off.
  if (!engine::Resources::Exists(path)) return;
  if (engine::GameObject* anim = engine::Templates::Instantiate(std::string(path), transform())) {
    // Clears any offset, rotation or scale stored in the template, so the animation sits exactly
    // on this element's transform.
    anim->transform()->localPosition = {};
    anim->transform()->localRotation = 0;
    anim->transform()->localScale = {1, 1};
  }
}

}  // namespace battle
