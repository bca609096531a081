/*
 * Runs the hero's equipped weapons, from their places around the hero to the attacks.
 * PlayerWeaponControl keeps the list, sets the weapons on the locator's slots and updates them in
 * turn. Each GameWeapon update looks for a monster, turns to it and, once the cooldown has run and
 * the monster is within scope, calls DoAttack, which branches on the attack mode. Melee modes play
 * an animation whose callbacks open and close the striking trigger, Shoot fans out bullets through
 * GameWeaponShootControl, and DropBack throws a returning arrow. Init must come first, as updates
 * do nothing without a weapon row.
 */
#include "combat/game_weapon.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/att_group.h"
#include "battle/att_once.h"
#include "battle/in_game_effect.h"
#include "battle/monster.h"
#include "battle/target_finder.h"
#include "battle/template_fields.h"
#include "combat/base_bullet.h"
#include "combat/bullet_sprites.h"
#include "combat/explosion.h"
#include "combat/game_melee_weapon_attack.h"
#include "combat/game_weapon_anim.h"
#include "combat/main_player.h"
#include "combat/player_health.h"
#include "combat/weapon_special_action_control.h"
#include "engine/console.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/templates.h"
#include "engine/time.h"
#include "framework/transform_extension.h"

namespace combat {
namespace {


// The rotation (degrees) that points the up axis along dir.
float UpRotation(engine::Vec2 dir) { return std::atan2(-dir.x, dir.y) * 57.29577951308232f; }

}  // namespace

// ---- GameWeapon ----

battle::Monster* GameWeapon::BestTarget() const { return _bestTarget.Get(); }
// Answers for the find range of the last search; the attack scope is tested separately in
// EnableUpdate. It turns false right after an attack, which clears the target.
bool GameWeapon::HaveMonsterInAttackRange() const { return _bestTarget.Get() != nullptr; }

engine::Transform* GameWeapon::AttackTargetTransform() const {
  engine::GameObject* o = AttackTarget.Get();
  return o ? o->transform() : nullptr;
}

// Keeps the address of row, so the row must outlive the weapon. The parts on the children are
// optional, and their Init calls run before _data is set, so they can't rely on the weapon's own
// row yet.
void GameWeapon::Init(MainPlayer* player, const battle::WeaponData& row, engine::Transform* attackTarget) {
  AttackTarget = attackTarget ? attackTarget->gameObject() : nullptr;
  Player = player;
  _meleeAttack = gameObject()->GetComponentInChildren<GameMeleeWeaponAttack>(true);
  if (_meleeAttack) _meleeAttack->Init(this, row);
  _shootControl = gameObject()->GetComponentInChildren<GameWeaponShootControl>(true);
  if (_shootControl) _shootControl->Init(this, row);
  _anim = gameObject()->GetComponentInChildren<GameWeaponAnim>(true);
  if (_anim) _anim->Init(this);
  Effect = GetComponent<GameWeaponEffect>();
  if (Effect) Effect->Init(this);
  _data = &row;
  _attackCD = row.GetAttackCD();
  _attackMode = row.AttackMode;
  // Points the up axis to the right, which is -90 degrees, until a target or the hero's movement
  // turns it.
  transform()->setRotation(UpRotation({1, 0}));
  NeedFixIntoPlayer = true;
  if (auto* sprite = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true)) {
    if (auto* provider = battle::InGameMaterialProvider::Instance())
      if (auto mat = provider->GetQualityOutlineMat(row.Quality)) sprite->setSharedMaterial(mat);
  }
}

void GameWeapon::EnableUpdate() {
  if (!enabled() || !_data) return;
  const engine::Vec2 here = transform()->position();
  battle::Monster* target = battle::TargetFinder::FindMonster(here, _data->GetMonsterFindRange());
  _bestTarget = target;
  Turn(target);
  // Time adds up even without a target or during a swing, so a rested weapon strikes as soon as a
  // monster is in reach. An attack sets it to 0, and time beyond the cooldown is not carried over.
  _tick += engine::Time::deltaTime();
  if (_tick < _attackCD || !target || IsMeleeAttacking) return;
  const float range = static_cast<float>(_data->GetAttackScope()) * kScopeToWorld;
  // Compares squares to spare the root. A monster found but too far away leaves _tick alone, so
  // the attack stays ready.
  if ((target->transform()->position() - here).SqrLength() > range * range) return;
  _tick = 0;
  // Read again at every attack, so a changed cooldown counts from the next interval on.
  _attackCD = _data->GetAttackCD();
  ++_attacks;
  DoAttack(target);
  _bestTarget = nullptr;
}

// While IsMeleeAttacking is set the rotation is left alone, so that aiming does not disturb the
// swing.
void GameWeapon::Turn(battle::Monster* target) {
  if (IsMeleeAttacking) return;
  if (target) {
    const engine::Vec2 d = UnitOrZero(target->transform()->position() - transform()->position());
    if (d.SqrLength() > 0) transform()->setRotation(UpRotation(d));
    // Mirrors the weapon for targets on the left: one at (-3, 4) from it gives d = (-0.6, 0.8) and
    // an x scale of -1. A target straight above or below counts as right.
    transform()->localScale = {d.x < 0 ? -1.0f : 1.0f, 1};
    return;
  }
  if (!Player) return;
  const PlayerInputModel& input = *Player->InputModel;
  // Input within 0.1 on both axes counts as standing still, and the weapon keeps its last facing.
  if (std::fabs(input.XAxis) > 0.1f || std::fabs(input.YAxis) > 0.1f) FaceMoveDirection();
}

// Looks just at the sign of XAxis, so moving straight up faces right. Right gives -90 degrees and
// scale 1, left gives 90 degrees and scale -1.
void GameWeapon::FaceMoveDirection() {
  if (!Player) return;
  const bool left = Player->InputModel->XAxis < 0;
  transform()->setRotation(UpRotation({left ? -1.0f : 1.0f, 0}));
  transform()->localScale = {left ? -1.0f : 1.0f, 1};
}

void GameWeapon::Reset() {
  // While this flag is set both Turn and new attacks are blocked, so a reset in mid-swing has to
  // clear it.
  IsMeleeAttacking = false;
  NeedFixIntoPlayer = true;
  if (_anim) _anim->Reset();
  _bestTarget = nullptr;
  FaceMoveDirection();
}

void GameWeapon::SetWeaponColliderEnable(bool on) {
  if (_meleeAttack) _meleeAttack->SetColliderEnable(on);
}

void GameWeapon::DoAttack(battle::Monster* target) {
  const int scope = _data->GetAttackScope();
  auto start = [this] {
    if (_meleeAttack) _meleeAttack->StartEffect();
  };
  auto stop = [this] {
    if (_meleeAttack) _meleeAttack->StopEffect();
  };
  switch (_attackMode) {
    case battle::WeaponAttackMode::Wave:
      if (_anim) {
        engine::Ref<GameWeapon> self(this);
        // The weapon alone is held (a callback this small is kept without an allocation).
        _anim->PlayWave(scope, start, [self] {
          // The weapon may have been removed during the swing; then there is nothing left to
          // close.
          GameWeapon* w = self.Get();
          if (!w) return;
          if (w->_meleeAttack) w->_meleeAttack->StopEffect();
          // Direction and position are read when the swing ends, not when it began.
          if (auto* actions = WeaponSpecialActionControl::Instance())
            actions->WaveWeapon(*w->_data, UnitOrZero(w->transform()->up()), w->transform()->position());
        });
      }
      break;
    case battle::WeaponAttackMode::Stab:
      if (_anim) _anim->PlayStub(scope, start, stop);
      break;
    case battle::WeaponAttackMode::Shoot:
      if (_anim) _anim->PlayShoot();
      // No melee trigger is opened in this mode; the shoot control builds its own hit record.
      if (_shootControl) _shootControl->Shoot(transform()->position(), target);
      break;
    case battle::WeaponAttackMode::SpinCircle:
      if (_anim) _anim->PlaySpin(scope, start, stop);
      break;
    case battle::WeaponAttackMode::CircleRound:
      if (_anim) _anim->PlayCircleRound(scope, start, stop);
      break;
    case battle::WeaponAttackMode::DropAndHold:
      if (_anim) {
        engine::Ref<GameWeapon> self(this);
        _anim->PlayDropAndExplode(scope, start, [self] {
          GameWeapon* w = self.Get();
          if (!w) return;
          // The blast comes before StopEffect so that its damage falls within the attack that
          // StopEffect closes on the damage meter.
          w->DropAndExplode();
          if (w->_meleeAttack) w->_meleeAttack->StopEffect();
        });
      }
      break;
    case battle::WeaponAttackMode::DropBack: ShootArrow(); break;
  }
}

void GameWeapon::DropAndExplode() {
  const battle::AttGroup* att = battle::AttGroup::Instance();
  // The explode range is halved into a radius; without an attack group it is 1.5 * 0.5 = 0.75.
  const float radius = (att ? att->GetTrueExplodeRange() : 1.5f) * 0.5f;
  // The blast reuses the attack value of the hit record made by StartEffect; without a melee part
  // the damage is 0.
  const int damage = _meleeAttack ? _meleeAttack->GetDamage() : 0;
  engine::Transform* dropped = Effect ? Effect->GetDropAndExplodeBullet() : nullptr;
  // Centred on the dropped object when the effect part has one, else on the weapon.
  const engine::Vec2 center = dropped ? dropped->position() : transform()->position();
  Explosion::TriggerExplodeMonsterSetEffect(*_data, _data->GetExplodeEffectID(), damage, center, radius);
}

// The arrow starts from the hero and not from the weapon, but flies along the weapon's up axis,
// which Turn has just pointed at the monster. It goes out the full attack scope, even past a
// nearer monster.
void GameWeapon::ShootArrow() {
  engine::Transform* owner = AttackTargetTransform();
  if (!owner) return;
  const engine::Vec2 end = owner->position() + transform()->up() * (static_cast<float>(_data->GetAttackScope()) * kScopeToWorld);
  const battle::AttOnce hit = battle::AttOnce::Create(_data->GetAttack(), _data->GetCritPrec(), _data->GetCritDamage(),
                                                      _data->GetStealPercentage());
  WeaponArrowShooter::Shoot(*_data, hit, end, owner, [] {});
}

// ---- GameWeaponLocator ----

const std::vector<engine::Vec2>& GameWeaponLocator::GetLocatorByNum(int n) const {
  // Counts 1 to 5 map to indexes 0 to 4; anything else, be it 6, 0 or 9, gets the list for six.
  return (n >= 1 && n <= 5) ? _locators[n - 1] : _locators[5];
}

// Fills just the counts that have no slots yet, so Deserialize must read the template's own slots
// first.
void GameWeaponLocator::MakeDefaultSlots(float radius) {
  for (int n = 1; n <= 6; ++n) {
    std::vector<engine::Vec2>& slots = _locators[n - 1];
    if (!slots.empty()) continue;
    for (int i = 0; i < n; ++i) {
      // Spreads n slots evenly over a circle starting at 90 degrees. Two weapons are turned a
      // further 90 to stand side by side: 180 and 360 degrees, at radius 0.7, give (-0.7, 0.3) and
      // (0.7, 0.3) after the lift of 0.3.
      const float a = 90.0f + 360.0f * static_cast<float>(i) / static_cast<float>(n) + (n == 2 ? 90.0f : 0.0f);
      slots.push_back(engine::Vec2{radius, 0}.Rotated(a) + engine::Vec2{0, 0.3f});
    }
  }
}

void GameWeaponLocator::Deserialize(const nlohmann::json& data) {
  // The outer index is the weapon count less one. Entries other than pairs of numbers are skipped,
  // and a count left with no valid pair gets the default circle below.
  if (auto it = data.find("slots"); it != data.end() && it->is_array()) {
    for (size_t n = 0; n < it->size() && n < 6; ++n) {
      const auto& list = (*it)[n];
      if (!list.is_array()) continue;
      for (const auto& p : list)
        if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number())
          _locators[n].push_back({p[0].get<float>(), p[1].get<float>()});
    }
  }
  float radius = 0.7f;
  battle::TemplateFields(data, "GameWeaponLocator").Read("radius", radius);
  MakeDefaultSlots(radius);
}

// ---- PlayerWeaponControl ----

void PlayerWeaponControl::OnInit() {
  // Looks up through the parents first, then among the player's children. Without a locator the
  // weapons still work but are not placed.
  _locator = gameObject()->GetComponentInParent<GameWeaponLocator>();
  if (!_locator && Context) _locator = Context->gameObject()->GetComponentInChildren<GameWeaponLocator>(true);
}

void PlayerWeaponControl::AddWeapon(const battle::WeaponData& row, int index) {
  const std::string path = row.WeaponResourcePath();
  if (!engine::Resources::Exists(path)) {
    engine::Console::Error("Error add weapon DataID:" + std::to_string(row.IntID));
    return;
  }
  // Done after the path check, so an unknown resource sets off no equip actions.
  if (auto* actions = WeaponSpecialActionControl::Instance()) actions->HandleEquipWeapon(row);
  engine::GameObject* object = engine::Templates::Instantiate(path, transform());
  if (!object) {
    engine::Console::Error("Error add weapon DataID:" + std::to_string(row.IntID));
    return;
  }
  framework::TransformExtension::ResetLocal(object->transform());
  GameWeapon* weapon = object->GetComponent<GameWeapon>();
  if (!weapon) weapon = object->AddComponent<GameWeapon>();
  weapon->Init(Context, row, Context ? Context->transform() : nullptr);
  // An index of -1 or past the end appends; other negative values are raised to 0 and insert at
  // the front.
  if (index == -1 || index >= static_cast<int>(_weapons.size()))
    _weapons.push_back(weapon);
  else
    _weapons.insert(_weapons.begin() + std::max(0, index), weapon);
  // The layout depends on the number of weapons, so adding one can move all the others.
  RefreshWeaponPos();
}

void PlayerWeaponControl::RemoveWeapon(int index) {
  if (index < 0 || index >= static_cast<int>(_weapons.size())) {
    engine::Console::Error("PlayerWeaponControl: no weapon at slot " + std::to_string(index));
    return;
  }
  GameWeapon* weapon = _weapons[static_cast<size_t>(index)];
  // The drop actions need the weapon's row, so they run before the object is destroyed.
  if (weapon && weapon->Data())
    if (auto* actions = WeaponSpecialActionControl::Instance()) actions->HandleDropWeapon(*weapon->Data());
  // Taken off the list before the destroy, so that neither the refresh below nor a later update
  // meets the removed weapon.
  _weapons.erase(_weapons.begin() + index);
  if (weapon) engine::GameObject::Destroy(weapon->gameObject());
  RefreshWeaponPos();
}

void PlayerWeaponControl::RefreshWeaponPos() {
  const int n = static_cast<int>(_weapons.size());
  if (n == 0 || !_locator) return;
  const std::vector<engine::Vec2>& slots = _locator->GetLocatorByNum(n);
  engine::Transform* owner = _locator->transform();
  for (int i = 0; i < n && i < static_cast<int>(slots.size()); ++i) {
    GameWeapon* w = _weapons[static_cast<size_t>(i)];
    // Slots are local to the locator and turned into world points here. A weapon with
    // NeedFixIntoPlayer off is skipped and keeps its place.
    if (w && w->NeedFixIntoPlayer) w->transform()->setPosition(owner->TransformPoint(slots[static_cast<size_t>(i)]));
  }
}

void PlayerWeaponControl::EnableUpdate() {
  if (!enabled()) return;
  // Goes by index and reads the size anew each time, so a list changed during an update leaves no
  // stale iterator.
  for (size_t i = 0; i < _weapons.size(); ++i)
    if (_weapons[i]) _weapons[i]->EnableUpdate();
}

void PlayerWeaponControl::ResetAll() {
  for (GameWeapon* w : _weapons)
    if (w) w->Reset();
}

// ---- GameWeaponShootControl ----

void GameWeaponShootControl::Init(GameWeapon* weapon, const battle::WeaponData& row) {
  _context = weapon;
  _weaponData = &row;
}

engine::Transform* GameWeaponShootControl::Muzzle() const {
  engine::Transform* m = transform()->Find("Muzzle");
  return m ? m : transform();
}

std::vector<float> GameWeaponShootControl::GetAllBulletOffset(int ballistics, int diffusion) {
  std::vector<float> angles;
  for (int i = 0; i < std::max(1, ballistics); ++i) angles.push_back(BulletOffset(i, diffusion));
  return angles;
}

// Alternates the sides around the aim: with diffusion 10, i = 0 to 4 gives 0, 10, -10, 20, -20.
// The first bullet of a fan thus flies straight.
float GameWeaponShootControl::BulletOffset(int i, int diffusion) {
  const int k = (i + 1) / 2;
  return static_cast<float>(i % 2 == 1 ? k * diffusion : -k * diffusion);
}

// The passed position is unused; shots start at the muzzle, or at this object when it has no such
// child.
void GameWeaponShootControl::Shoot(engine::Vec2, battle::Monster* target) {
  if (!_weaponData || !target) return;
  engine::Transform* muzzle = Muzzle();
  const engine::Vec2 p = muzzle->position();
  if (auto* effects = battle::InGameEffect::Instance()) effects->PlayShootEffect(muzzle);
  engine::Vec2 d = UnitOrZero(target->transform()->position() - p);
  // Drawn once per shot, so the whole fan is shifted by the same angle, between 0 and BulletShift
  // degrees.
  if (_weaponData->BulletShift > 0) d = d.Rotated(engine::Random::Range(0.0f, static_cast<float>(_weaponData->BulletShift)));
  const battle::AttGroup* att = battle::AttGroup::Instance();
  // One record is built for the whole fan, so its bullets are all given the same attack value and
  // crit flag.
  battle::AttOnce hit = battle::AttOnce::Create(_weaponData->GetAttack(), _weaponData->GetCritPrec(),
                                                _weaponData->GetCritDamage(), _weaponData->GetStealPercentage());
  hit.Repeal = _weaponData->Repel + (att ? att->Repel.Value() : 0);
  if (_context && _context->Player) {
    engine::Ref<MainPlayer> hero(_context->Player);
    hit.OnStealLife = [hero] {
      if (MainPlayer* h = hero.Get())
        if (h->Controllers().Contains<PlayerHPControl>()) h->GetController<PlayerHPControl>()->HandlePlayerStealLife();
    };
  }
  // The end point lies at the full flight distance, not at the monster, so bullets are aimed
  // beyond a nearer target.
  const float flight = static_cast<float>(_weaponData->GetBulletFlyRage()) * kScopeToWorld;
  // Angle by angle: a shot builds no list of them.
  for (int i = 0; i < std::max(1, _weaponData->Ballistics); ++i)
    ShootUnit(p, p + d.Rotated(BulletOffset(i, _weaponData->Diffusion)) * flight, hit);
}

void GameWeaponShootControl::ShootUnit(engine::Vec2 origin, engine::Vec2 targetPoint, const battle::AttOnce& hit) {
  // Gives null both when no bullet was created and when it is of another type; that bullet of the
  // fan is then left out.
  auto* bullet = dynamic_cast<DirectBullet*>(BaseBullet::Create(DirectBullet::ID));
  if (!bullet) return;
  bullet->transform()->setPosition(origin);
  // With a player the bonus for all weapons goes into the catapult count; without one the row's
  // plain value is used.
  const int catapult = _context && _context->Player
                           ? _weaponData->GetCatapult(_context->Player->DataModel->AllWeaponAddCatapult)
                           : _weaponData->Catapult;
  bullet->SetData(targetPoint, _weaponData->Penetrate, catapult, _weaponData->GetBulletSpeed(),
                  BulletSprites::Load(*_weaponData));
  bullet->SetDirectData(hit, nullptr, _weaponData, false);
}

}  // namespace combat
