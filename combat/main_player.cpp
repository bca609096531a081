/*
 * Ties the hero's parts together and is the surface through which other code reaches them. OnInit
 * creates the models, gathers views and controllers from the object tree built beforehand, and
 * adds the three states with their transitions. Update then steps the parts in a fixed order,
 * while the states switch parts on and off as the hero stands by, moves or stops. Most remaining
 * methods pass a call to one part and do nothing when it is absent, whereas those that use
 * DataModel or Model directly need OnInit to have run.
 */
#include "combat/main_player.h"

#include "battle/att_group.h"
#include "battle/equip_att_special_action_handler.h"
#include "battle/weapon_data.h"
#include "combat/base_bullet.h"
#include "combat/bullet_sprites.h"
#include "combat/game_weapon.h"
#include "combat/player_auras.h"
#include "combat/player_buff_controller.h"
#include "combat/player_health.h"
#include "combat/player_input.h"
#include "combat/player_pickup.h"
#include "combat/player_views.h"
#include "combat/weapon_special_action_control.h"
#include "engine/console.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/animator.h"
#include "engine/render/sprite.h"
#include "engine/templates.h"
#include "engine/time.h"
#include "framework/transform_extension.h"

namespace combat {
namespace {

// A part on the hero object itself, or (children) on it or below it; inactive ones only when asked.
template <class T>
T* Find(MainPlayer& hero, bool children, bool includeInactive) {
  return children ? hero.gameObject()->GetComponentInChildren<T>(includeInactive) : hero.GetComponent<T>();
}

template <class T>
void AddView(MainPlayer& hero) {
  // Includes inactive objects, since a view may well be hidden at the time the hero is set up.
  hero.Views().Add(Find<T>(hero, true, true));
}

template <class T>
void AddController(MainPlayer& hero, bool children) {
  // Inactive objects are left out here, so a controller on a child is found only while that child
  // is active.
  hero.Controllers().Add(Find<T>(hero, children, false));
}

template <class T>
T* Controller(const MainPlayer& hero) {
  // Asks Contains first and answers null for a missing part, so callers can test a single pointer
  // and a hero with fewer parts still works.
  return hero.Controllers().Contains<T>() ? hero.GetController<T>() : nullptr;
}

template <class T>
T* View(const MainPlayer& hero) {
  return hero.Views().Contains<T>() ? hero.GetView<T>() : nullptr;
}

void Activate(framework::IElementComponent* c, bool on) {
  // Accepts null, which lets the states pass in lookups untested.
  if (!c) return;
  if (on)
    c->Activate();
  else
    c->Deactivate();
}

class PlayerStandbyState : public framework::SKState<MainPlayer> {
 public:
  // The input controller handles input once more before it is switched off with the rest. Unlike
  // the stop state, this one also turns off the health view and the special-action control.
  void begin() override {
    MainPlayer& hero = *_context;
    if (auto* input = Controller<PlayerInputController>(hero)) input->HandleInput();
    Activate(View<PlayerHPView>(hero), false);
    Activate(Controller<PlayerMove>(hero), false);
    Activate(Controller<PlayerWeaponControl>(hero), false);
    Activate(Controller<PlayerInputController>(hero), false);
    Activate(Controller<PlayerSpecialActionControl>(hero), false);
    Activate(Controller<PlayerContinueStateControl>(hero), false);
  }
};

class PlayerMoveState : public framework::SKState<MainPlayer> {
 public:
  // Entered from standby and again after each stop, so the weapons are reset and both pickup
  // triggers refreshed every time the hero gets going, before the parts are switched on.
  void begin() override {
    MainPlayer& hero = *_context;
    if (auto* weapons = Controller<PlayerWeaponControl>(hero)) weapons->ResetAll();
    if (auto* t = Controller<PlayerXpTrigger>(hero)) t->RefreshData();
    if (auto* t = Controller<PlayerSupplyStoneTrigger>(hero)) t->RefreshData();
    Activate(View<PlayerHPView>(hero), true);
    Activate(Controller<PlayerMove>(hero), true);
    Activate(Controller<PlayerWeaponControl>(hero), true);
    Activate(Controller<PlayerInputController>(hero), true);
    Activate(Controller<PlayerSpecialActionControl>(hero), true);
    Activate(Controller<PlayerContinueStateControl>(hero), true);
  }
  // Switched off on leaving, which is why the stop state does not mention this control.
  void end() override { Activate(Controller<PlayerContinueStateControl>(*_context), false); }
};

class PlayerStopState : public framework::SKState<MainPlayer> {
 public:
  // Input is cleared before the controls go off, so no held direction is left in the model. The
  // health view and the special-action control are not touched and stay as the moving state set
  // them.
  void begin() override {
    MainPlayer& hero = *_context;
    hero.InputModel->ClearInput();
    Activate(Controller<PlayerInputJoystickControl>(hero), false);
    Activate(Controller<PlayerMove>(hero), false);
    Activate(Controller<PlayerWeaponControl>(hero), false);
    Activate(Controller<PlayerInputController>(hero), false);
  }
};

}  // namespace

MainPlayer::MainPlayer() = default;
MainPlayer::~MainPlayer() = default;

void MainPlayer::OnInit(const std::any&) {
  // The models come first, because the states and many methods below read these pointers without a
  // test.
  InputModel = Models().AddNew<PlayerInputModel>();
  DataModel = Models().AddNew<PlayerDataModel>();
  Model = Models().AddNew<PlayerModel>();
  // The namespace is spelled out because inside the class the plain name means the member.
  BuffModule = std::make_unique<combat::BuffModule>();
  WeaponKillModel = std::make_unique<PlayerWeaponKillModel>();

  Rigidbody2D = GetComponent<engine::Rigidbody2D>();
  Transform = transform();
  Pivot = transform()->Find("Pivot");
  AnimParent = transform()->Find("Pivot/AnimParent");
  Center = transform()->Find("Center");
  // The order matters: Pivot gets its substitute first, so that AnimParent can fall back to a
  // Pivot that is never null. On a bare object all three end up as the hero's own transform.
  if (!Pivot) Pivot = transform();
  if (!AnimParent) AnimParent = Pivot;
  if (!Center) Center = transform();

  AddView<PlayerMoveArrowView>(*this);
  // Taken from the hero object alone, while the other views are also searched for below it.
  Views().Add(GetComponent<PlayerAnim>());
  AddView<PlayerHPView>(*this);
  AddView<PlayerEffect>(*this);
  AddView<PlayerBlinkEffect>(*this);

  AddController<PlayerInputDirectControl>(*this, false);
  AddController<PlayerInputJoystickControl>(*this, false);
  AddController<PlayerMove>(*this, false);
  AddController<PlayerInputController>(*this, false);
  AddController<PlayerColliderControl>(*this, false);
  // The flag says where the part lives: true for those on child objects such as Weapons and the
  // pickup triggers, false for those on the hero itself.
  AddController<PlayerWeaponControl>(*this, true);
  AddController<PlayerBuffController>(*this, false);
  AddController<PlayerUpgradeControl>(*this, false);
  AddController<PlayerHPControl>(*this, false);
  AddController<PlayerContinueStateControl>(*this, false);
  AddController<PlayerRoundShootControl>(*this, false);
  AddController<PlayerXpTrigger>(*this, true);
  AddController<PlayerSupplyStoneTrigger>(*this, true);
  AddController<PlayerStandControl>(*this, false);
  AddController<PlayerHaloControl>(*this, false);
  AddController<PlayerPoisonousFogControl>(*this, false);
  AddController<PlayerSpecialActionControl>(*this, false);
  AddController<PlayerFireHaloControl>(*this, true);
  // Switched off only after it was added, so it stays reachable for OpenFireHalo.
  if (auto* fire = Controller<PlayerFireHaloControl>(*this)) fire->setEnabled(false);

  if (auto* actions = WeaponSpecialActionControl::Instance()) actions->Init(this);

  AddState(std::make_unique<PlayerStandbyState>(), PlayerState::Standby);
  AddState(std::make_unique<PlayerMoveState>(), PlayerState::Moving);
  AddState(std::make_unique<PlayerStopState>(), PlayerState::Stop);
  // Standby leads to moving, and from then on the hero goes back and forth between moving and
  // stopped. No transition leads back to standby, or from standby straight to stopped.
  AddStateTransition<PlayerStandbyState, PlayerMoveState>();
  AddStateTransition<PlayerMoveState, PlayerStopState>();
  AddStateTransition<PlayerStopState, PlayerMoveState>();
}

void MainPlayer::Update() {
  // Until OnInit has run there are no parts to step.
  if (!IsElementInited()) return;
  // The two input sources step before the controller, and movement follows them. This method does
  // not look at a part's active flag, so a new part that must rest while switched off has to be
  // checked in its own Step or here.
  if (auto* c = Controller<PlayerInputDirectControl>(*this)) c->Step();
  if (auto* c = Controller<PlayerInputJoystickControl>(*this)) c->Step();
  if (auto* c = Controller<PlayerInputController>(*this)) c->Step();
  if (auto* v = View<PlayerAnim>(*this)) v->Step();
  if (auto* v = View<PlayerMoveArrowView>(*this)) v->Step();
  if (auto* c = Controller<PlayerMove>(*this)) c->Step();
  if (auto* c = Controller<PlayerWeaponControl>(*this)) {
    // Weapons are put on their slots before they step, so they aim and attack from this frame's
    // places.
    c->RefreshWeaponPos();
    c->EnableUpdate();
  }
  if (auto* c = Controller<PlayerBuffController>(*this)) c->Step();
  if (auto* c = Controller<PlayerHPControl>(*this)) c->Step();
  if (auto* c = Controller<PlayerContinueStateControl>(*this)) c->Step();
  if (auto* c = Controller<PlayerRoundShootControl>(*this)) c->Step();
  if (auto* c = Controller<PlayerStandControl>(*this)) c->Step();
  if (auto* c = Controller<PlayerHaloControl>(*this)) c->Step();
  if (auto* c = Controller<PlayerPoisonousFogControl>(*this)) c->Step();
  // Last: the equipment's effects that follow the hero's health this frame.
  if (battle::EquipAttSpecialActionHandler::IsInited() && DataModel) {
    battle::EquipAttSpecialActionHandler::Instance()->PlayerUpdateHandle(DataModel->CurrentHp.Value());
  }
}

void MainPlayer::LoadCharacterTemplate(int heroID) {
  // Model names count from zero while hero ids count from one: hero 1 loads "Characters/C0".
  const std::string path = "Characters/C" + std::to_string(heroID - 1);
  engine::GameObject* model = engine::Templates::Instantiate(path, AnimParent);
  if (!model) {
    // A missing model is reported and Animator keeps its earlier value; the skill and blink set-up
    // below still runs.
    engine::Console::Error("MainPlayer: no hero model " + path);
  } else {
    // Clears the model's local placement so that it sits squarely on AnimParent, whatever the
    // template carried.
    framework::TransformExtension::ResetLocal(model->transform());
    Animator = model->GetComponentInChildren<engine::Animator>(true);
  }
  if (auto* c = Controller<PlayerPoisonousFogControl>(*this)) c->InitSkill();
  if (auto* v = View<PlayerEffect>(*this)) v->InitSkill();
  if (auto* v = View<PlayerBlinkEffect>(*this)) v->Init();
}

// Needs an initialised hero, as DataModel is used untested. Health is given back before the spell
// of invincibility begins, and that second part is skipped when its control is missing.
void MainPlayer::ReviveHandle() {
  DataModel->RecoverHP(PlayerDataModel::MaxHP());
  if (auto* c = Controller<PlayerContinueStateControl>(*this)) c->EnterReviveDamageInvincible();
}

void MainPlayer::RecoverHP(int value) { DataModel->RecoverHP(value); }

void MainPlayer::ResetSpawnPosition() {
  transform()->setPosition({0, 0});
  if (auto* v = View<PlayerEffect>(*this)) v->Reset();
}

engine::Vec2 MainPlayer::Position() const { return transform()->position(); }

void MainPlayer::ResetHPFull() { DataModel->ResetHPFull(); }

void MainPlayer::StopBody() {
  // Zeroes the velocity once and leaves PlayerMove as it is; the stop state is what switches
  // movement off.
  if (Rigidbody2D) Rigidbody2D->setVelocity({});
}

void MainPlayer::StartSetDefaultMoveSpeed() {
  if (auto* c = Controller<PlayerMove>(*this)) c->StartSetDefaultMoveSpeed();
}

void MainPlayer::DestroyJoystick() {
  // The joystick is an object of its own in the scene, not a child of the hero, so it does not go
  // when the hero does. The test covers a joystick already removed.
  if (JoystickUI::IsInited()) engine::GameObject::Destroy(JoystickUI::Instance()->gameObject());
}

void MainPlayer::PlayCharacterDisplayEffect() {
  if (auto* v = View<PlayerEffect>(*this)) v->PlayCharacterDisplayEffect();
}

void MainPlayer::OnWaveEnd() {
  if (auto* c = Controller<PlayerContinueStateControl>(*this)) c->OnWaveEnd();
}

void MainPlayer::OnWaveStart() {
  if (auto* c = Controller<PlayerContinueStateControl>(*this)) c->OnWaveStart();
}

void MainPlayer::AddWeapon(const battle::WeaponData& weapon, int addIndex) {
  if (auto* c = Controller<PlayerWeaponControl>(*this)) c->AddWeapon(weapon, addIndex);
}

void MainPlayer::RemoveWeapon(int index) {
  if (auto* c = Controller<PlayerWeaponControl>(*this)) c->RemoveWeapon(index);
}

void MainPlayer::UpdateBullets() {
  // Update does not call this, so the caller decides when bullets are stepped. After
  // SetBulletsEnabled(false) it does nothing.
  if (auto* c = GetComponent<InGameBulletController>(); c && c->enabled()) c->EnableUpdate();
}

void MainPlayer::SetBulletsEnabled(bool enabled) {
  if (auto* c = GetComponent<InGameBulletController>()) c->setEnabled(enabled);
}

void MainPlayer::ShootUnit(engine::Vec2 from, engine::Vec2 to, const battle::AttOnce& record, battle::Monster* excepted) {
  // The cast gives null when no bullet was created or it is of another kind, and the shot is then
  // dropped silently.
  auto* bullet = dynamic_cast<DirectBullet*>(BaseBullet::Create(DirectBullet::ID));
  if (!bullet) return;
  bullet->transform()->setPosition(from);
  // Compared with ShootDirectBullet, the fixed arguments mean no penetration, no catapult, speed
  // 11.4 and no sprite of its own.
  bullet->SetData(to, 0, 0, 11.4f, nullptr);
  // No weapon is named as the source, and the last argument marks the hit as a melee shot.
  bullet->SetDirectData(record, excepted, nullptr, true);
}

void MainPlayer::OpenFireHalo(int time, int damage, float radius) {
  if (auto* c = Controller<PlayerFireHaloControl>(*this)) c->Open(time, damage, radius);
}

void MainPlayer::OnRewardProps(const battle::GamePropsData& data) {
  // The stand control receives the reward itself; the round-shoot control is merely told that one
  // came.
  if (auto* c = Controller<PlayerStandControl>(*this)) c->OnRewardProps(data);
  if (auto* c = Controller<PlayerRoundShootControl>(*this)) c->OnRewardProps();
}

void MainPlayer::ShootDirectBullet(const DirectShot& shot) {
  auto* bullet = dynamic_cast<DirectBullet*>(BaseBullet::Create(DirectBullet::ID));
  if (!bullet) return;
  bullet->transform()->setPosition(shot.From);
  bullet->SetData(shot.To, shot.Penetrate, shot.Catapult, shot.Speed, BulletSprites::LoadPath(shot.Sprite));
  bullet->SetDirectData(shot.Record, shot.Excepted, shot.Weapon, shot.IsMeleeShot);
}

void MainPlayer::SetInContinueDamage(float percentage) {
  // Flag and percentage are set together. A second call replaces the percentage and does not add
  // to it.
  Model->IsInContinueDamage = true;
  Model->ContinueDamagePercentage = percentage;
}

void MainPlayer::SetInContinueAddPowerDamage(int value) { Model->SetInContinueAddPowerDamage(value); }

void MainPlayer::SetAllWeaponAddCatapult(int value) { DataModel->SetAllWeaponAddCatapult(value); }

void MainPlayer::EquipHandleType119() {
  if (auto* c = Controller<PlayerStandControl>(*this)) c->EquipHandleType119();
}

engine::Vec2 MainPlayer::InputAxes() const {
  // Reads as no input until OnInit has created the model.
  return InputModel ? engine::Vec2{InputModel->XAxis, InputModel->YAxis} : engine::Vec2{};
}

void MainPlayer::SetInputAxes(engine::Vec2 axes) {
  if (!InputModel) return;
  // The axes are stored as given, neither clamped nor normalised, and the call is ignored before
  // OnInit. Entering the stop state clears this same model.
  InputModel->XAxis = axes.x;
  InputModel->YAxis = axes.y;
}

void MainPlayer::SetTouchInputActive(bool active) {
  auto* input = Controller<PlayerInputController>(*this);
  // Leaves early when the controller is already in the wanted state, so Activate and Deactivate
  // are not run twice in a row from here.
  if (!input || input->enabled() == active) return;
  if (active) {
    input->Activate();
  } else {
    input->Deactivate();
  }
}

}  // namespace combat
