#pragma once
// The hero's engineering objects on the battle map and the strategies that build them.
//
//   ShootTower        fires one projectile per shot by the row's DamageType (direct, explode, fire)
//   CircleRangeTower  hurts every monster within its range with each shot
//   MedicalTower      shoots healing projectiles at the hero while the hero is in range; the heal is
//                     fixed when the row is set
//   HaloTower         circles the hero and, every fifth frame, slows the monsters around it
//   CircleMoveObj     the circling: a goal point going round the target, trailed smoothly
//
//   EngineeringDelegateFactory::Create(type)  the strategy of a row's ObjType: CircleMove 3 builds a
//   halo, Medical 5 a medical tower, RangeTower 8 an area tower, every other value a shooting tower.
//   A strategy places its object and builds it from the template "EngineeringObj/" + the row's
//   EngineeringObjResources; a template without the strategy's component builds nothing (logged).
//
// Template forms: { "type": "ShootTower" | "CircleRangeTower" | "MedicalTower", "muzzle": "Muzzle",
// "shootBaseAnim": true } with a collider on the TOWER layer; { "type": "HaloTower", "mover":
// "Mover" } with a { "type": "CircleMoveObj", "rotateSpeed": 90, "radius": 2 } on that child or on
// itself.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "battle/base_tower.h"
#include "battle/engineering_obj_data.h"
#include "engine/math.h"

namespace battle {
class FightFlow;
class BattleHero;
struct AttDurationData;
}  // namespace battle

namespace enemies {

class ShootTower : public battle::BaseTower {
 protected:
  void DoShoot(engine::Vec2 targetPos) override;
};

class CircleRangeTower : public battle::BaseTower {
 protected:
  void DoShoot(engine::Vec2 targetPos) override;
};

class MedicalTower : public battle::BaseTower {
 public:
  static constexpr float BulletSpeed = 10;  // world units per second
  int MedicalValue() const { return _medicalValue; }

 protected:
  void OnSetData() override;
  void DoShoot(engine::Vec2 targetPos) override;

 private:
  int _medicalValue = 0;
};

class CircleMoveObj : public engine::Component {
 public:
  float _rotateSpeed = 5;  // degrees per second
  float _radius = 5;       // world units

  // The circled transform; the angle starts at the one between the way to it and the right axis.
  void SetTarget(engine::Transform* target);
  // One step (only while enabled): the angle goes on, the mover trails the goal point.
  void Step();
  float Angle() const { return _a; }
  engine::Vec2 Goal() const;

  void Deserialize(const nlohmann::json& data) override;

 private:
  engine::Ref<engine::GameObject> _target;
  float _a = 0;
};

class HaloTower : public battle::EnableUpdateBehaviour {
 public:
  static constexpr int QueryEveryFrames = 5;

  engine::Transform* Transform = nullptr;

  // The row, the hero's centre as the circled target, and the timed-effect row of UseDurationDataID.
  void SetData(const battle::EngineeringObjData& data, battle::BattleHero* target);
  void EnableUpdate() override;
  CircleMoveObj* Mover() const { return _circleMOveObj; }
  const battle::AttDurationData* DurationData() const { return _durationData; }

  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;

 private:
  CircleMoveObj* _circleMOveObj = nullptr;
  std::string _moverPath = "Mover";
  const battle::EngineeringObjData* _data = nullptr;
  const battle::AttDurationData* _durationData = nullptr;
};

class EngineeringDelegate {
 public:
  virtual ~EngineeringDelegate() = default;
  // The built object, or null when its template is missing or lacks the strategy's component.
  virtual battle::EnableUpdateBehaviour* Create(const battle::EngineeringObjData& data, engine::Vec2 pos,
                                                battle::FightFlow& context) = 0;
  virtual engine::Vec2 GetSpawnPosition(battle::FightFlow& context) = 0;
};

class EngineeringShootTowerDelegate : public EngineeringDelegate {
 public:
  battle::EnableUpdateBehaviour* Create(const battle::EngineeringObjData& data, engine::Vec2 pos,
                                        battle::FightFlow& context) override;
  engine::Vec2 GetSpawnPosition(battle::FightFlow& context) override;
};

class EngineeringMedicalTowerDelegate : public EngineeringShootTowerDelegate {
 public:
  battle::EnableUpdateBehaviour* Create(const battle::EngineeringObjData& data, engine::Vec2 pos,
                                        battle::FightFlow& context) override;
};

class EngineeringRangeTowerDelegate : public EngineeringShootTowerDelegate {
 public:
  battle::EnableUpdateBehaviour* Create(const battle::EngineeringObjData& data, engine::Vec2 pos,
                                        battle::FightFlow& context) override;
};

class EngineeringCircleMoveDelegate : public EngineeringDelegate {
 public:
  battle::EnableUpdateBehaviour* Create(const battle::EngineeringObjData& data, engine::Vec2 pos,
                                        battle::FightFlow& context) override;
  // The hero's position plus a random unit direction (the hero's position itself when it comes out zero).
  engine::Vec2 GetSpawnPosition(battle::FightFlow& context) override;
};

class EngineeringDelegateFactory {
 public:
  static std::unique_ptr<EngineeringDelegate> Create(battle::ObjType type);
};

}  // namespace enemies
