/*
 * Turns rows of the engineering table into objects in the scene and holds what those objects do
 * afterwards. A strategy picked by the factory chooses the position, Build instantiates the row's
 * template there and returns the wanted component, and SetData then binds the row. Towers read
 * damage, range and speed from that row at each shot, with the two unit constants converting table
 * numbers. The halo moves through its CircleMoveObj and takes its slow from a separate
 * timed-effect row. It keeps the rows by pointer, so they must outlive it.
 */
#include "enemies/engineering_objects.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/att_duration_data.h"
#include "battle/att_once.h"
#include "battle/battle_hero.h"
#include "battle/damage_helper.h"
#include "battle/damage_shift_data.h"
#include "battle/fight_flow.h"
#include "battle/game_helper.h"
#include "battle/in_game.h"
#include "battle/medical_bullet.h"
#include "battle/monster.h"
#include "battle/random_points.h"
#include "battle/target_finder.h"
#include "combat/base_bullet.h"
#include "combat/bullet_sprites.h"
#include "engine/console.h"
#include "engine/json_value.h"
#include "engine/templates.h"
#include "engine/time.h"
#include "framework/type_name.h"

namespace enemies {

namespace {

// A row value of 250 comes to 250 * 0.008 = 2 world units.
constexpr float kRangeUnit = 0.008f;  // table range units to world units
constexpr float kSpeedUnit = 0.019f;  // table speed units to world units per second

// The template instantiated at pos with its component T; null (logged, the object destroyed) when
// the template is missing or lacks T.
template <class T>
T* Build(const battle::EngineeringObjData& data, engine::Vec2 pos) {
  const std::string path = data.GetFullEngineeringObjResPath();
  engine::GameObject* object = engine::Templates::Instantiate(path);
  T* built = object ? object->GetComponent<T>() : nullptr;
  if (!built) {
    engine::Console::Error("Engineering object " + std::to_string(data.IntID) + ": template '" + path +
                           "' is missing or has no " + std::string(framework::ShortTypeName<T>()));
    // No caller gets a pointer to this instance, so without the destroy it would stay in the scene
    // unowned.
    if (object) engine::GameObject::Destroy(object);
    return nullptr;
  }
  // The position has to be set before the caller runs SetData: the halo's start angle is measured
  // from where the object stands.
  object->transform()->setPosition(pos);
  return built;
}

}  // namespace

// ---- towers ----

void ShootTower::DoShoot(engine::Vec2 targetPos) {
  // Worked out anew for each shot, unlike the medical tower's heal.
  const int damage = battle::DamageHelper::GetEngineeringObjDamage(_data->IntID);
  // Direct is the fallback: a DamageType other than Explode or Burn keeps it.
  const char* id = combat::DirectBullet::ID;
  if (_data->DamageType == battle::DamageTypeE::Explode) id = combat::ExplodeBullet::ID;
  if (_data->DamageType == battle::DamageTypeE::Burn) id = combat::FireBullet::ID;
  combat::BaseBullet* bullet = combat::BaseBullet::Create(id);
  if (!bullet) return;
  bullet->transform()->setPosition(MuzzlePosition());
  // A row speed of 500 becomes 500 * 0.019 = 9.5 world units per second.
  bullet->SetData(targetPos, _data->Penetrate, 0, static_cast<float>(_data->BulletSpeed) * kSpeedUnit,
                  combat::BulletSprites::LoadNamed(battle::EngineeringObjData::kBulletFolder, _data->BulletResources));
  battle::AttOnce hit = battle::AttOnce::Create(damage, 0, 0, 0);
  // Marked before the hit is handed to a bullet below, so the bullet receives it already marked.
  hit.SetEngineering();
  // The payload follows the class of the bullet actually obtained, since each class has its own
  // setter. Explode and direct bullets take the whole hit, the fire bullet only the damage number.
  if (auto* explode = dynamic_cast<combat::ExplodeBullet*>(bullet)) {
    explode->SetExplodeData(hit);
  } else if (auto* fire = dynamic_cast<combat::FireBullet*>(bullet)) {
    fire->SetFireData(3, damage);
  } else if (auto* direct = dynamic_cast<combat::DirectBullet*>(bullet)) {
    direct->SetDirectData(hit, nullptr, nullptr, true);
  }
}

// The target position is ignored, because the area is centred on the tower itself. An AttackScope
// of 300 reaches 300 * 0.008 = 2.4 world units, and each monster found takes the same damage.
void CircleRangeTower::DoShoot(engine::Vec2) {
  const int damage = battle::DamageHelper::GetEngineeringObjDamage(_data->IntID);
  const float radius = static_cast<float>(_data->AttackScope) * kRangeUnit;
  for (battle::Monster* monster : battle::TargetFinder::FindMonsters(transform()->position(), radius))
    monster->SimpleHeart(damage);
}

void MedicalTower::OnSetData() { _medicalValue = battle::DamageShiftData::GetAttack(_data->DamageShifts, _data->BasicDamage()); }

// The position passed in is unused: the bullet gets BestTarget() as it stands at the moment of the
// shot. The speed is the class constant, already in world units, so neither the row's BulletSpeed
// nor kSpeedUnit plays a part.
void MedicalTower::DoShoot(engine::Vec2) {
  auto* bullet = battle::InGamePoolAbstractObject::Create<battle::MedicalBullet>();
  if (!bullet) return;
  bullet->transform()->setPosition(MuzzlePosition());
  bullet->SetData(BestTarget(), _medicalValue, BulletSpeed);
}

// ---- the halo ----

void CircleMoveObj::Deserialize(const nlohmann::json& data) {
  _rotateSpeed = engine::JsonValue(data, "rotateSpeed", _rotateSpeed);
  _radius = engine::JsonValue(data, "radius", _radius);
}

// With the target 3 right of and 3 above the mover and a right axis of (1, 0), the cosine is 3 /
// 4.243 = 0.707 and the start angle 45 degrees. A null target leaves the angle at 0.
void CircleMoveObj::SetTarget(engine::Transform* target) {
  _target = target ? target->gameObject() : nullptr;
  _a = 0;
  if (!target) return;
  const engine::Vec2 to = target->position() - transform()->position();
  const engine::Vec2 right = transform()->right();
  const float denominator = std::sqrt(to.SqrLength() * right.SqrLength());
  // The mover stands on the target, where no angle exists. Dividing would give NaN, which would
  // then spread into each later goal and position.
  if (denominator < 1e-15f) return;
  // Rounding can push the quotient slightly past 1, and acos of that is NaN.
  const float cosine = std::clamp(engine::Vec2::Dot(to, right) / denominator, -1.0f, 1.0f);
  _a = std::acos(cosine) * 57.29578f;
}

// An angle of 90 with a radius of 2 gives the centre plus (0, 2). Without a live target the
// mover's own position serves as the centre.
engine::Vec2 CircleMoveObj::Goal() const {
  engine::GameObject* target = _target.Get();
  const engine::Vec2 center = target ? target->transform()->position() : transform()->position();
  const float theta = _a * 0.017453292f;
  return center + engine::Vec2{std::cos(theta), std::sin(theta)} * _radius;
}

// The angle moves on first, so the position chases the new goal. At 90 degrees per second a frame
// of 0.02 s adds 1.8 degrees and closes 0.02 * 10 = 20% of the remaining gap.
void CircleMoveObj::Step() {
  if (!enabled()) return;
  const float dt = engine::Time::deltaTime();
  _a += _rotateSpeed * dt;
  if (_a >= 360) _a = 0;
  const engine::Vec2 at = transform()->position();
  // The clamp makes a frame of 0.1 s or longer land exactly on the goal instead of overshooting
  // it.
  transform()->setPosition(at + (Goal() - at) * std::clamp(dt * 10, 0.0f, 1.0f));
}

void HaloTower::Deserialize(const nlohmann::json& data) { _moverPath = engine::JsonValue(data, "mover", _moverPath); }

// The named child is tried first, then the object itself. With neither, the mover stays null and
// the halo still slows monsters from where it stands.
void HaloTower::Awake() {
  Transform = transform();
  engine::Transform* child = transform()->Find(_moverPath);
  _circleMOveObj = child ? child->gameObject()->GetComponent<CircleMoveObj>() : nullptr;
  if (!_circleMOveObj) _circleMOveObj = GetComponent<CircleMoveObj>();
}

void HaloTower::SetData(const battle::EngineeringObjData& data, battle::BattleHero* target) {
  _data = &data;
  if (_circleMOveObj) _circleMOveObj->SetTarget(target ? target->CenterTransform() : nullptr);
  _durationData = battle::AttDurationDataConfig::Instance().GetConfigByID(data.UseDurationDataID);
  if (!_durationData || _durationData->EffectDatas.empty())
    engine::Console::Error("Halo " + std::to_string(data.IntID) + ": timed-effect row " +
                           std::to_string(data.UseDurationDataID) + " is missing or has no effect; it slows nothing");
}

void HaloTower::EnableUpdate() {
  if (_circleMOveObj) _circleMOveObj->Step();
  // Movement runs at each call, the costlier monster search only when the frame number divides by
  // 5. The counter is shared, so all halos search in the same frames.
  if (engine::Time::frameCount() % QueryEveryFrames != 0) return;
  if (!_durationData || _durationData->EffectDatas.empty()) return;
  const float radius = static_cast<float>(_durationData->EffectRange) * kRangeUnit;
  // Value is a percentage whose sign is dropped: -30 and 30 both give 0.3.
  const float fraction = std::fabs(_durationData->EffectDatas[0].Value * 0.01f);
  for (battle::Monster* monster : battle::TargetFinder::FindMonsters(transform()->position(), radius))
    monster->DoSlowEffect(_durationData->Duration, fraction);
}

// ---- strategies ----

battle::EnableUpdateBehaviour* EngineeringShootTowerDelegate::Create(const battle::EngineeringObjData& data,
                                                                     engine::Vec2 pos, battle::FightFlow&) {
  ShootTower* tower = Build<ShootTower>(data, pos);
  if (tower) tower->SetData(data);
  return tower;
}

// The medical and range strategies inherit this placement. Without a model the search starts from
// the zero point.
engine::Vec2 EngineeringShootTowerDelegate::GetSpawnPosition(battle::FightFlow& context) {
  return battle::GameHelper::GetEngineerObjSpawnPoint(context.Model ? context.Model->EngineeringNearPoint
                                                                    : engine::Vec2{});
}

battle::EnableUpdateBehaviour* EngineeringMedicalTowerDelegate::Create(const battle::EngineeringObjData& data,
                                                                       engine::Vec2 pos, battle::FightFlow&) {
  MedicalTower* tower = Build<MedicalTower>(data, pos);
  if (tower) tower->SetData(data);
  return tower;
}

battle::EnableUpdateBehaviour* EngineeringRangeTowerDelegate::Create(const battle::EngineeringObjData& data,
                                                                     engine::Vec2 pos, battle::FightFlow&) {
  CircleRangeTower* tower = Build<CircleRangeTower>(data, pos);
  if (tower) tower->SetData(data);
  return tower;
}

battle::EnableUpdateBehaviour* EngineeringCircleMoveDelegate::Create(const battle::EngineeringObjData& data,
                                                                     engine::Vec2 pos, battle::FightFlow& context) {
  HaloTower* halo = Build<HaloTower>(data, pos);
  if (halo) halo->SetData(data, context.InGame ? context.InGame->Player : nullptr);
  return halo;
}

engine::Vec2 EngineeringCircleMoveDelegate::GetSpawnPosition(battle::FightFlow& context) {
  const engine::Vec2 hero = context.InGame && context.InGame->Player ? context.InGame->Player->Position() : engine::Vec2{};
  return hero + battle::RandomPoints::RandomDirection();
}

// The default case means the result is never null, and callers rely on that by using it unchecked.
// A new ObjType without a case here is built as a shooting tower.
std::unique_ptr<EngineeringDelegate> EngineeringDelegateFactory::Create(battle::ObjType type) {
  switch (type) {
    case battle::ObjType::CircleMove: return std::make_unique<EngineeringCircleMoveDelegate>();
    case battle::ObjType::Medical: return std::make_unique<EngineeringMedicalTowerDelegate>();
    case battle::ObjType::RangeTower: return std::make_unique<EngineeringRangeTowerDelegate>();
    default: return std::make_unique<EngineeringShootTowerDelegate>();
  }
}

}  // namespace enemies
