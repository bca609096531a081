#pragma once
// BattleHero: what the run flow asks of the hero's side (the hero element with its controls, its
// weapons and bullets, and the hero's special-action handlers). Those live above the battle, so the
// battle reaches them through this class: the hero element of the scene derives from it, and the
// in-game element finds it among the scene's components when it initialises.
//
// The defaults answer as a battle without a hero: nothing moves, nothing is hurt, nothing dies.
// Each operation names the call it stands for.
#include <string>

#include "battle/att_once.h"
#include "engine/math.h"
#include "engine/object.h"
#include "framework/event.h"
#include "framework/wrapper_data.h"

namespace battle {

class InGame;
class Monster;
struct GamePropsData;
struct WeaponData;

class BattleHero {
 public:
  virtual ~BattleHero() = default;

  // ---- the hero element (MainPlayer) ----
  // The hero element's states Standby, Moving and Stop.
  virtual void EnterStandby() {}
  virtual void EnterMoving() {}
  virtual void EnterStop() {}
  virtual engine::Vec2 Position() const { return {}; }
  // MainPlayer.Center: the hero's centre point (monsters chase it, pickups fly to it); null without one.
  virtual engine::Transform* CenterTransform() { return nullptr; }
  // The observable current health (PlayerDataModel.CurrentHp); null without a hero.
  virtual framework::WrapperData<int>* CurrentHp() { return nullptr; }
  // DataModel.ResetHPFull / MainPlayer.ReviveHandle / MainPlayer.RecoverHP (capped at MaxHP).
  virtual void ResetHPFull() {}
  virtual void ReviveHandle() {}
  virtual void RecoverHP(int hp) { (void)hp; }
  // The hero's body velocity to zero.
  virtual void StopBody() {}
  // PlayerMove.StartSetDefaultMoveSpeed / MainPlayer.LoadCharacterTemplate / the joystick's object.
  virtual void StartSetDefaultMoveSpeed() {}
  virtual void LoadCharacterTemplate(int heroId) { (void)heroId; }
  virtual void DestroyJoystick() {}
  // PlayerEffect.PlayCharacterDisplayEffect: the hero's entry effect when play starts.
  virtual void PlayCharacterDisplayEffect() {}
  // The hero's level in this run.
  virtual int Level() const { return 1; }
  // PlayerModel.OnPickCommonReward: raised with (goods id, count) for every reward pickup the hero
  // collects; null without a hero.
  virtual framework::Event<int, int>* OnPickCommonReward() { return nullptr; }
  // PlayerModel.OnPickBoxStone / OnPickADBoxStone / OnPickCoin (the coins' value), and the run
  // level PlayerDataModel.Level (raises old, new); null without a hero.
  virtual framework::Event<>* OnPickBoxStone() { return nullptr; }
  virtual framework::Event<>* OnPickADBoxStone() { return nullptr; }
  // PlayerModel.OnTriggerShopNPC: the hero touched the shop trader; null without a hero.
  virtual framework::Event<>* OnTriggerShopNPC() { return nullptr; }
  virtual framework::Event<int>* OnPickCoin() { return nullptr; }
  virtual framework::WrapperData<int>* LevelData() { return nullptr; }
  // PlayerContinueStateControl.OnWaveEnd / OnWaveStart.
  virtual void OnWaveEnd() {}
  virtual void OnWaveStart() {}

  // ---- weapons and bullets ----
  // The hero's weapon control: add a weapon object at a slot (-1 appends) / remove one.
  virtual void AddWeapon(const WeaponData& weapon, int addIndex) { (void)weapon, (void)addIndex; }
  virtual void RemoveWeapon(int index) { (void)index; }
  // InGameBulletController: its per-frame step and its enabled state.
  virtual void UpdateBullets() {}
  virtual void SetBulletsEnabled(bool enabled) { (void)enabled; }

  // PlayerStandControl.OnRewardProps(data), then PlayerRoundShootControl.OnRewardProps().
  virtual void OnRewardProps(const GamePropsData& data) { (void)data; }

  // ---- special-action handlers (props, equipment) ----
  // The props handler's hooks; the defaults run the battle's PropsSpecialActionHandler with this
  // hero. Its Init: the battle element becomes its context.
  virtual void InitSpecialActionHandlers(InGame& context);
  // PropsSpecialActionHandler.OnGetProps(hero, context).
  virtual void OnGetProps(InGame& context);
  // PropsSpecialActionHandler.EquipWeaponHandleActionType132 / DropWeaponHandleActionType132.
  virtual void EquipWeaponHandleActionType132();
  virtual void DropWeaponHandleActionType132();
  // PlayerStandControl.EquipHandleType119: the standing bonus's equipment effects at run start.
  virtual void EquipHandleType119() {}
  // PlayerFireHaloControl.Open(time, damage, radius): the equipment's fire halo.
  virtual void OpenFireHalo(int time, int damage, float radius) { (void)time, (void)damage, (void)radius; }
  // A melee-made "DirectBullet" from the battle pool at `from`, aimed at `to` (penetrate 0,
  // catapult 0, speed 11.4), carrying the record and skipping `excepted`.
  virtual void ShootUnit(engine::Vec2 from, engine::Vec2 to, const AttOnce& record, Monster* excepted) {
    (void)from, (void)to, (void)record, (void)excepted;
  }
  // The props handler at a wave start: OnWaveEndHandleType129, HandleType110(hero),
  // HandleType115(context), OnWaveStartHandleType127(hero), in this order.
  virtual void OnWaveStartPropsActions(InGame& context);

  // ---- the hero's state set by prop special actions ----
  // PlayerModel: continuous self-damage of that share of health per second (type 121), the power
  // built up while hit (130); the hero data's extra bounces of every weapon (134).
  virtual void SetInContinueDamage(float percentage) { (void)percentage; }
  virtual void SetInContinueAddPowerDamage(int value) { (void)value; }
  virtual void SetAllWeaponAddCatapult(int value) { (void)value; }
  // PlayerModel.OnDodgeHappen: raised when the hero dodges a hit; null without a hero.
  virtual framework::Event<>* OnDodgeHappen() { return nullptr; }

  // A "DirectBullet" of the hero's side from the battle pool: placed at From, aimed at To with the
  // penetration, bounces, speed (world units per second) and sprite (empty: the template's own),
  // carrying the record; it skips Excepted. A melee-made shot starts no weapon or prop actions of
  // its own; Weapon is the source weapon row, null for an effect's shot.
  struct DirectShot {
    engine::Vec2 From;
    engine::Vec2 To;
    AttOnce Record{false, 0, 0};
    Monster* Excepted = nullptr;
    int Penetrate = 0;
    int Catapult = 0;
    float Speed = 6;
    std::string Sprite;
    const WeaponData* Weapon = nullptr;
    bool IsMeleeShot = true;
  };
  virtual void ShootDirectBullet(const DirectShot& shot) { (void)shot; }

  // ---- developer tools (the play-tester's steering) ----
  // PlayerInputModel.XAxis and YAxis: the movement input the hero follows.
  virtual engine::Vec2 InputAxes() const { return {}; }
  virtual void SetInputAxes(engine::Vec2 axes) { (void)axes; }
  // PlayerInputController activated or deactivated: while inactive it stops writing the axes.
  virtual void SetTouchInputActive(bool active) { (void)active; }
  // Whether the hero element is in its Moving state (PlayerState.Moving).
  virtual bool IsMoving() const { return false; }
};

}  // namespace battle
