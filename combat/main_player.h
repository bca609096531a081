#pragma once
// MainPlayer: the hero of a battle, the one scene element the player steers.
//
// [SECTION] Parts      five models, five views and eighteen controllers registered in a fixed
//                      order when the element initialises (each controller's initialisation sees
//                      those before it)
// [SECTION] States     Standby, Moving and Stop, with the transitions Standby -> Moving,
//                      Moving -> Stop, Stop -> Moving
// [SECTION] Frame      input, facing, movement, then weapons, buffs, health and the auras, in the
//                      order of Update below
// [SECTION] Battle     what the run flow asks of the hero (battle::BattleHero)
//
// The hero object is built by BuildHeroObject (hero_side.h): its body on the PLAYER layer with the
// controllers, and the children "Pivot" (visual root, scaled by the body size and mirrored by the
// facing), "Pivot/AnimParent" (holds the hero model "Characters/C{heroID - 1}"), "Center" (the
// centre point), "Point" (the direct-control marker), "Weapons", the two pickup triggers, the arrow,
// the health bar and the effects.
#include <any>
#include <memory>

#include "battle/battle_hero.h"
#include "combat/buff_module.h"
#include "combat/player_models.h"
#include "framework/generic_scene_element.h"

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine

namespace combat {

class MainPlayer : public framework::GenericSceneElement<MainPlayer, PlayerState>, public battle::BattleHero {
 public:
  MainPlayer();
  ~MainPlayer() override;

  // [SECTION] Parts
  engine::Rigidbody2D* Rigidbody2D = nullptr;
  engine::Transform* Transform = nullptr;
  PlayerInputModel* InputModel = nullptr;
  PlayerDataModel* DataModel = nullptr;
  PlayerModel* Model = nullptr;
  std::unique_ptr<combat::BuffModule> BuffModule;
  std::unique_ptr<PlayerWeaponKillModel> WeaponKillModel;
  engine::Transform* Pivot = nullptr;
  engine::Transform* Center = nullptr;
  engine::Transform* AnimParent = nullptr;
  engine::Animator* Animator = nullptr;  // of the loaded hero model; null before LoadCharacterTemplate

  // Loads "Characters/C{heroID - 1}" under AnimParent, then the skills that depend on the model.
  void LoadCharacterTemplate(int heroID) override;
  void ReviveHandle() override;
  void RecoverHP(int value) override;
  void ResetSpawnPosition();
  PlayerState CurrentState() const { return StateModel().CurrentState(); }

  // [SECTION] Battle
  void EnterStandby() override { StateModel().SetCurrentState(PlayerState::Standby); }
  void EnterMoving() override { StateModel().SetCurrentState(PlayerState::Moving); }
  void EnterStop() override { StateModel().SetCurrentState(PlayerState::Stop); }
  engine::Vec2 Position() const override;
  engine::Transform* CenterTransform() override { return Center; }
  framework::WrapperData<int>* CurrentHp() override { return DataModel ? &DataModel->CurrentHp : nullptr; }
  void ResetHPFull() override;
  void StopBody() override;
  void StartSetDefaultMoveSpeed() override;
  void DestroyJoystick() override;
  void PlayCharacterDisplayEffect() override;
  int Level() const override { return DataModel ? DataModel->Level.Value() : 1; }
  framework::Event<int, int>* OnPickCommonReward() override { return Model ? &Model->OnPickCommonReward : nullptr; }
  framework::Event<>* OnPickBoxStone() override { return Model ? &Model->OnPickBoxStone : nullptr; }
  framework::Event<>* OnPickADBoxStone() override { return Model ? &Model->OnPickADBoxStone : nullptr; }
  framework::Event<int>* OnPickCoin() override { return Model ? &Model->OnPickCoin : nullptr; }
  framework::Event<>* OnTriggerShopNPC() override { return Model ? &Model->OnTriggerShopNPC : nullptr; }
  framework::Event<>* OnDodgeHappen() override { return Model ? &Model->OnDodgeHappen : nullptr; }
  framework::WrapperData<int>* LevelData() override { return DataModel ? &DataModel->Level : nullptr; }
  void OnWaveEnd() override;
  void OnWaveStart() override;
  void AddWeapon(const battle::WeaponData& weapon, int addIndex) override;
  void RemoveWeapon(int index) override;
  void UpdateBullets() override;
  void SetBulletsEnabled(bool enabled) override;
  void ShootUnit(engine::Vec2 from, engine::Vec2 to, const battle::AttOnce& record, battle::Monster* excepted) override;
  void OpenFireHalo(int time, int damage, float radius) override;
  void OnRewardProps(const battle::GamePropsData& data) override;
  void EquipHandleType119() override;
  void ShootDirectBullet(const DirectShot& shot) override;
  void SetInContinueDamage(float percentage) override;
  void SetInContinueAddPowerDamage(int value) override;
  void SetAllWeaponAddCatapult(int value) override;

  // The play-tester's steering: the input model's axes, the touch input's controller, the state.
  engine::Vec2 InputAxes() const override;
  void SetInputAxes(engine::Vec2 axes) override;
  void SetTouchInputActive(bool active) override;
  bool IsMoving() const override { return IsElementInited() && CurrentState() == PlayerState::Moving; }

 protected:
  void OnInit(const std::any& data) override;
  // [SECTION] Frame
  void Update() override;
};

}  // namespace combat
