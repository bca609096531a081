/*
 * Turns the active special-action items of the attribute group into bullets, attribute changes,
 * tower boosts, poison and burns around the hero. The ring, tower and poison controllers copy
 * parameters from their items into fields at set-up, and their per-frame steps then work from
 * those fields. The ring and poison timers add the frame's delta time in Step, so Step has to run
 * once per frame. The stand and health controllers hang on value-change events instead, and a
 * non-zero token marks a live subscription. Everything reaches the hero through Context, which is
 * checked for null before use.
 */
#include "combat/player_auras.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/att_group.h"
#include "battle/att_helper.h"
#include "battle/att_once.h"
#include "battle/base_tower.h"
#include "battle/character_special_action_handler.h"
#include "battle/damage_helper.h"
#include "battle/damage_shift_data.h"
#include "battle/in_game_static.h"
#include "battle/monster.h"
#include "battle/target_finder.h"
#include "combat/base_bullet.h"
#include "combat/bullet_sprites.h"
#include "combat/main_player.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_emitter.h"
#include "engine/time.h"
#include "framework/composite_format.h"
#include "framework/job_utils.h"
#include "framework/layers.h"
#include "framework/ldebug.h"
#include "framework/math_helpers.h"

namespace combat {

using battle::AttGroup;
using battle::SpecialActionItem;
using framework::MathHelpers;

namespace {

// Without an attribute group the list is empty, so callers handle "no group" and "no active item"
// by the same path.
std::vector<SpecialActionItem*> Active(int type) {
  AttGroup* group = AttGroup::Instance();
  return group ? group->ActionGroup.GetActiveTypeItems(type) : std::vector<SpecialActionItem*>{};
}

}  // namespace

// ---- PlayerRoundShootControl ----

void PlayerRoundShootControl::CheckAndWork() {
  const auto items = Active(111);
  if (items.empty()) return;
  int shots = 0;
  for (const SpecialActionItem* item : items) {
    // Each item is truncated before it is added: P1 1.5 with count 3 gives 4, and two such items
    // give 8, not 9.
    shots += MathHelpers::TruncateToInt(item->Data->Param(1) * static_cast<float>(item->EffectNum));
  }
  const SpecialActionItem& first = *items.front();
  _shootNum = shots;
  _cd = first.Data->Param(0);
  // The damage is fixed here from the current attack, so a later change of attack reaches the ring
  // only when CheckAndWork runs again, at a prop or a wave start. With P2 0.5 and attack 25 the
  // base is 12.
  const int base = MathHelpers::TruncateToInt(first.Data->Param(2) * static_cast<float>(AttGroup::Require().OutAttack));
  _damage = battle::DamageShiftData::GetAttack(first.Data->DamageShiftInfoList, base);
  _isWorking = true;
  _timer = 0;
}

// Starts the ring from given values without consulting the items. A later CheckAndWork that finds
// an active item overwrites all three, and the wave end stops this ring too.
void PlayerRoundShootControl::DoEffect(int shootNum, int damage, float cd) {
  _shootNum = shootNum;
  _damage = damage;
  _cd = cd;
  _isWorking = true;
  _timer = 0;
}

void PlayerRoundShootControl::Step() {
  if (!enabled() || !_isWorking || !battle::InGameStatic::IsGamePlaying) return;
  _timer += engine::Time::deltaTime();
  if (_cd <= _timer) {
    // Time beyond the interval is dropped, not carried over, so a long frame fires one ring at
    // most.
    _timer = 0;
    DoShoot();
  }
}

void PlayerRoundShootControl::DoShoot() {
  // The count check also guards the division of 360 by n below.
  if (!Context || _shootNum <= 0) return;
  const int n = _shootNum;
  const std::shared_ptr<engine::Sprite> petal = BulletSprites::LoadPath(PetalSpritePath);
  const engine::Vec2 from = Context->Position();
  float angle = 0;
  // Four petals, for example, leave at 0, 90, 180 and 270 degrees.
  const float step = 360.0f / static_cast<float>(n);
  for (int i = 0; i < n; ++i, angle += step) {
    const engine::Vec2 v = engine::Vec2{0, 1}.Rotated(angle);
    auto* bullet = dynamic_cast<DirectBullet*>(BaseBullet::Create(DirectBullet::ID));
    if (!bullet) return;
    bullet->transform()->setPosition(from);
    bullet->SetData(from + v * PetalFlight, 0, 0, PetalSpeed, petal);
    bullet->SetDirectData(battle::AttOnce::Create(_damage, 0, 0, 0), nullptr, nullptr, true);
  }
}

// ---- PlayerStandControl ----

void PlayerStandControl::OnInit() {
  _isStand = std::make_unique<framework::WrapperData<bool>>(true);
  _effectDatas.clear();
  _revertEffectDatas.clear();
  _applied = false;
  // An enable that comes before the flag exists returns at once, so the subscription is made up
  // for here.
  if (isActiveAndEnabled()) OnEnable();
}

void PlayerStandControl::OnEnable() {
  if (!_isStand || _token != 0) return;
  _token = _isStand->OnValueChange.Add([this](bool, bool) { Align(); });
  // The flag keeps following the input while the control is disabled, so the bonus may be out of
  // step by now.
  Align();
}

// Only the subscription ends here; a bonus that is applied stays applied until a later Align or
// the wave end takes it back.
void PlayerStandControl::OnDisable() {
  if (_isStand && _token != 0) _isStand->OnValueChange.Remove(_token);
  _token = 0;
}

void PlayerStandControl::Step() {
  if (!_isStand || !Context || !Context->InputModel) return;
  _isStand->Value(!Context->InputModel->HaveInputDirection());
}

void PlayerStandControl::OnRewardProps(const battle::GamePropsData& data) {
  for (const framework::AttEffectData& effect : data.EffectDatas) {
    if (effect.AttID < battle::SpecialActionData::MinId) continue;
    const battle::SpecialActionData* row = nullptr;
    if (battle::SpecialActionConfig::Instance().TryGetConfigByID(effect.AttID, row) && row->SpecialActionType == 119) {
      RewardPropsHandleType119(*row);
    }
  }
}

void PlayerStandControl::RewardPropsHandleType119(const battle::SpecialActionData& data) { Append(data.AttEffects); }

void PlayerStandControl::EquipHandleType119() {
  for (const SpecialActionItem* item : Active(119)) Append(item->Data->AttEffects);
}

void PlayerStandControl::Append(const std::vector<framework::AttEffectData>& effects) {
  if (effects.empty()) return;
  _effectDatas.insert(_effectDatas.end(), effects.begin(), effects.end());
  // The reverts grow in step with the effects, so taking the bonus back also covers effects that
  // joined while it held. If +10 is applied and +5 joins, only the +5 goes to the group now, and
  // both are reverted together later.
  const auto revert = battle::AttHelper::GetRevertAttEffects(effects);
  _revertEffectDatas.insert(_revertEffectDatas.end(), revert.begin(), revert.end());
  // Effects joining while the bonus holds take effect at once, so the applied total is the list.
  if (_applied) {
    if (AttGroup* group = AttGroup::Instance()) group->DoEffect(effects);
  }
  if (enabled()) Align();
}

// Acts only when the flag and the applied state differ, so repeated calls never stack the bonus.
void PlayerStandControl::Align() {
  if (IsStand() != _applied) Apply(IsStand());
}

void PlayerStandControl::Apply(bool on) {
  AttGroup* group = AttGroup::Instance();
  // With no group _applied stays as it was, so the next Align still sees the difference and tries
  // again.
  if (!group) return;
  _applied = on;
  if (on && !_effectDatas.empty()) group->DoEffect(_effectDatas);
  if (!on && !_revertEffectDatas.empty()) group->DoEffect(_revertEffectDatas);
}

void PlayerStandControl::OnWaveStart() { Align(); }

void PlayerStandControl::OnWaveEnd() {
  if (_applied) Apply(false);
}

// ---- PlayerHaloControl ----

void PlayerHaloControl::Step() {
  AttGroup* group = AttGroup::Instance();
  if (!enabled() || !Context || !group || !group->IsOpenEngineerFastHalo) return;
  if (!_isType222Init) {
    const auto items = Active(222);
    // The set-up flag is still false here, so the search repeats each frame until an item turns
    // up; after that the values are never read again.
    if (items.empty()) return;
    _isType222Init = true;
    _type222Radius = battle::AttHelper::GetTrueScope(MathHelpers::TruncateToInt(items.front()->Data->Param(0)));
    _addAttackPerc = items.front()->Data->Param(1);
    return;
  }
  const int towers = framework::Layers::onlyIncluding(framework::Layers::TOWER);
  for (battle::BaseTower* tower :
       battle::TargetFinder::FindComponents<battle::BaseTower>(Context->Position(), _type222Radius, towers)) {
    // Towers in range are refreshed every frame, and a tower that drops out of range simply gets
    // no further call.
    tower->RefreshReduceCDHalo(_addAttackPerc);
  }
}

// ---- PlayerPoisonousFogControl and PoisonousFog ----

void PlayerPoisonousFogControl::InitSkill() {
  const auto items = Active(136);
  _isWorking = !items.empty();
  if (!_isWorking) return;
  // The item is kept as a pointer and read again at each release, so it must stay alive while this
  // control works. The ticks and duration are fixed here, but the damage is worked out per cloud.
  _item = items.front();
  _heartTime = MathHelpers::RoundToInt(_item->Data->Param(2));
  _fogDuration = static_cast<float>(MathHelpers::RoundToInt(_item->Data->Param(0)));
}

void PlayerPoisonousFogControl::Step() {
  if (!enabled() || !_isWorking) return;
  _timer += engine::Time::deltaTime();
  if (_shootDuration <= _timer) {
    _timer = 0;
    ReleaseFog();
  }
}

void PlayerPoisonousFogControl::ReleaseFog() {
  battle::InGamePoolManager* pools = battle::InGamePoolManager::Instance();
  // The object outlives its poison by a second: a duration of 3 keeps it for 4, and the collider
  // goes off at 3.
  engine::GameObject* object = pools ? pools->CreateObject(FogPool, _fogDuration + 1) : nullptr;
  PoisonousFog* fog = object ? object->GetComponent<PoisonousFog>() : nullptr;
  if (!fog || !Context || !_item) return;
  fog->transform()->setPosition(Context->Center ? Context->Center->position() : Context->Position());
  fog->SetData(_heartTime, battle::DamageHelper::GetPoisonousFogDamage(*_item), _fogRadius, _fogDuration);
}

void PoisonousFog::SetData(int heartTime, int damage, float radius, float duration) {
  if (!_collider) _collider = gameObject()->GetComponent<engine::Collider2D>();
  // The job of an earlier use left the collider off, so a reused cloud needs it switched on again.
  if (_collider) _collider->setEnabled(true);
  _heartTime = heartTime;
  _damage = damage;
  if (auto* particle = gameObject()->GetComponentInChildren<engine::ParticleEmitter>(true)) {
    particle->Stop(true);
    particle->duration = duration;
    particle->lifetimeMin = particle->lifetimeMax = duration;
    SetScale(radius);
    particle->Play();
  } else {
    SetScale(radius);
  }
  // A cloud handed out again before this job runs belongs to its new use: the job is of this use only.
  const int use = ++_use;
  engine::Ref<PoisonousFog> self(this);
  framework::JobUtils::Delay(duration, [self, use] {
    if (PoisonousFog* fog = self.Get(); fog && fog->_use == use && fog->_collider) fog->_collider->setEnabled(false);
  });
}

// The radius is doubled into a width: 0.5 gives a scale of 1.
void PoisonousFog::SetScale(float radius) { transform()->localScale = {2 * radius, 2 * radius}; }

// The collider's enabled state is the only record of whether the cloud poisons; before the first
// SetData there is no collider and the answer is false.
bool PoisonousFog::IsPoisoning() const { return _collider && _collider->enabled(); }

void PoisonousFog::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !IsPoisoning()) return;
  engine::GameObject* o = other->gameObject();
  battle::Monster* monster = o->GetComponent<battle::Monster>();
  // The collider that entered may sit on a child of the monster.
  if (!monster) monster = o->GetComponentInParent<battle::Monster>();
  if (monster && monster->Model.IsAlive()) monster->DoPoisonousHeart(_heartTime, _damage);
}

// ---- PlayerSpecialActionControl ----

void PlayerSpecialActionControl::OnInit() {
  if (isActiveAndEnabled()) OnEnable();
}

void PlayerSpecialActionControl::OnEnable() {
  // The token check prevents a second subscription when both OnInit and the enabling call this.
  if (_token != 0 || !Context || !Context->DataModel) return;
  _token = Context->DataModel->CurrentHp.OnValueChange.Add([](int, int hp) {
    if (auto* talents = battle::CharacterSpecialActionHandler::Instance()) talents->HPChangeHandleType229(hp);
  });
}

void PlayerSpecialActionControl::OnDisable() {
  if (_token != 0 && Context && Context->DataModel) Context->DataModel->CurrentHp.OnValueChange.Remove(_token);
  _token = 0;
}

// ---- PlayerFireHaloControl ----

void PlayerFireHaloControl::OnInit() {
  IsOpen = false;
  ShowEffect(false);
}

void PlayerFireHaloControl::Deserialize(const nlohmann::json& data) {
  // A missing or non-text field keeps the default path.
  if (auto it = data.find("effect"); it != data.end() && it->is_string()) _effectPath = it->get<std::string>();
}

void PlayerFireHaloControl::ShowEffect(bool on) {
  if (engine::Transform* effect = transform()->Find(_effectPath)) effect->gameObject()->SetActive(on);
}

// Opening again replaces the earlier values; nothing adds up.
void PlayerFireHaloControl::Open(int time, int damage, float radius) {
  framework::LDebug::Log(
      framework::CompositeFormat("OPen item:{0} damage:{1} radius:{2}", {time, damage, radius}).value_or("OPen item"));
  setEnabled(true);
  IsOpen = true;
  ShowEffect(true);
  _time = time;
  _damage = damage;
  _radius = radius;
}

void PlayerFireHaloControl::Update() {
  // The beat follows the global frame count, not the opening: at 60 frames per second monsters
  // burn twice a second, and the first burn may come up to 29 frames after Open.
  if (!IsOpen || !Context || engine::Time::frameCount() % BurnEveryFrames != 0) return;
  for (battle::Monster* monster : battle::TargetFinder::FindMonsters(Context->Position(), _radius)) {
    monster->DoBurnHeart(_time, _damage);
  }
}

}  // namespace combat
