/*
 * Carries a pooled monster through repeated lives: Awake and Start gather its parts once, Init
 * begins a life from a table row, EnableUpdate steps it, and ClearHandle wipes it and gives it
 * back to the pool. Init raises _life, and delayed callbacks compare that number so that work left
 * over from one life cannot touch the next. EnableUpdate has a whole step and a short one for a
 * monster that merely follows its target; _walking selects the short one, which skips most checks.
 * Code that ends a life or changes what the monster may do must therefore clear _walking, directly
 * or through RefreshWalk.
 */
#include "enemies/monster.h"

#include <algorithm>
#include <typeinfo>

#include "battle/att_group.h"
#include "battle/att_helper.h"
#include "battle/monster_data.h"
#include "battle/monster_pool.h"
#include "engine/console.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/prefetch.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine.h"
#include "engine/templates.h"
#include "engine/time.h"
#include "enemies/monster_animator_helper.h"
#include "enemies/monster_burn_control.h"
#include "enemies/monster_collider.h"
#include "enemies/monster_cure_control.h"
#include "enemies/monster_do_move_delegate.h"
#include "enemies/monster_effect_object.h"
#include "enemies/monster_heart_control.h"
#include "enemies/monster_hp_view.h"
#include "enemies/monster_move.h"
#include "enemies/monster_renderer.h"
#include "enemies/monster_shoot.h"
#include "enemies/monster_slow_control.h"
#include "framework/job_utils.h"

namespace enemies {
namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kHeavyMass = 9999;

// Fades the sprites to alpha 0 over the time, then runs done (the monster's own routine: it ends
// with the monster's life).
engine::Routine FadeOut(std::vector<engine::SpriteRenderer*> sprites, float duration, std::function<void()> done) {
  // Each sprite fades from its own alpha: one at 0.8 is at 0.4 halfway through, so translucent
  // parts keep their proportion.
  std::vector<float> from;
  from.reserve(sprites.size());
  for (engine::SpriteRenderer* s : sprites) from.push_back(s->color.a);
  float t = 0;
  while (t < duration) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
    // Capped at 1 so the last frame lands exactly on alpha 0, even when the frame time overshoots
    // the duration.
    const float k = std::min(1.0f, t / duration);
    for (size_t i = 0; i < sprites.size(); ++i) sprites[i]->color.a = from[i] * (1 - k);
  }
  if (done) done();
}

}  // namespace

// ---- waking and first start ----

void Monster::Awake() {
  InitSimpleElement<battle::Monster>();
  // Looks behaviours up in the element, so it follows InitSimpleElement.
  CacheComponents();
  Rigidbody2D = GetComponent<engine::Rigidbody2D>();
  Animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  Renderer = BodySprite(gameObject());
  _sprites = gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
}

void Monster::Start() {
  if (engine::GameObject* extension = engine::Templates::InstantiateKept(std::string(kExtendObjPath), transform())) {
    engine::Transform* t = extension->transform();  // its place over the monster is the template's
    t->localRotation = 0;
    t->localScale = {1, 1};
    AddSimpleElements<battle::Monster>(extension);
    // The extension brings behaviours and sprites of its own, so both caches are built again;
    // otherwise its controls would stay null and its sprites would be left out of fades.
    CacheComponents();
    _sprites = gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
  }
  if (_hpView) _hpView->gameObject()->SetActive(false);
}

void Monster::CacheComponents() {
  _move = GetBehaviour<MonsterMove>();
  _collider = GetBehaviour<MonsterCollider>();
  _rendererControl = GetBehaviour<MonsterRenderer>();
  _hpView = GetBehaviour<MonsterHPView>();
  _animatorHelper = GetBehaviour<MonsterAnimatorHelper>();
  _heartControl = GetBehaviour<MonsterHeartControl>();
  _burnControl = GetBehaviour<MonsterBurnControl>();
  _poisonousControl = GetBehaviour<MonsterPoisonousControl>();
  _slowControl = GetBehaviour<MonsterSlowControl>();
  _accSlowControl = GetBehaviour<MonsterAccSlowControl>();
  _cureControl = GetBehaviour<MonsterCureControl>();
  _shoot = GetBehaviour<MonsterShoot>();
}

// ---- set-up and step ----

void Monster::Init(engine::Transform* target, const battle::MonsterData* row, int waveIndex) {
  // A null row leaves the monster exactly as it was, without starting a new life.
  if (!row) {
    engine::Console::Error("Monster [" + gameObject()->name() + "] set up without a row.");
    return;
  }
  ++_life;
  _walking = false;
  Model.SetData(*row, waveIndex);
  Data = row;
  // A life that ended in the middle of a knock-back or a critical hit leaves nothing behind.
  Model.RecoverMove();
  Model.Repel = 0;
  Model.LastHitIsCrit = false;
  Target = target;
  _hasInit = true;
  // Makes the first whole step look at the burn, poison and slow controls, even if the previous
  // life ended with them asleep.
  _statusAwake = true;
  engine::Transform* t = transform();
  t->localRotation = 0;
  t->localScale = {row->Body, row->Body};
  // A life that ended in Disappear left the sprites at alpha 0.
  SetSpritesAlpha(1);
  if (_move) _move->Install(battle::AttHelper::GetTrueMoveSpeed(static_cast<float>(row->MoveSpeed)));
  // The order matters: ShootsEachStep reads the new Data, EndShotRest drops a rest left from the
  // last life, and CanWalkAlone reads the results of both along with the target and the movement.
  // A shooter is therefore not walkable until its first shot rest.
  _shootsEachStep = ShootsEachStep();
  EndShotRest();
  _walkable = CanWalkAlone();
  if (_collider) _collider->SetColliderEnabled(true);
  if (Rigidbody2D) {
    // Bosses and trees get a mass so large that collisions with ordinary monsters of mass 1 hardly
    // move them.
    Rigidbody2D->setMass(row->IsBoss() || row->IsTree() ? kHeavyMass : 1.0f);
    Rigidbody2D->setVelocity({});
  }
  engine::Ref<Monster> self(this);
  const uint32_t life = _life;
  framework::JobUtils::DelayNextFrame([self, life] {
    Monster* m = self.Get();
    // Both tests are needed: _life differs if the monster was already reused, while Reset leaves
    // _life alone and only clears _hasInit if it was merely freed.
    if (!m || m->_life != life || !m->_hasInit) return;
    const battle::AttGroup* att = battle::AttGroup::Instance();
    if (att && att->SlowMonsterMoveSpeedWaveNum > 0) m->DoSlowEffect(999, 0.2f);
  });
}

// This and PrefetchStep only hint the processor to load memory ahead of EnableUpdate; they change
// no state, and no result depends on them.
void Monster::PrefetchStepLines() const {
  engine::Prefetch(&Target);  // the step's own line
  engine::Prefetch(gameObject());  // its transform's pose
}

void Monster::PrefetchStep() const {
  // Picks the data for the path the coming step will take, so it has to follow EnableUpdate when
  // that starts to read other fields.
  if (_walking) {
    engine::Prefetch(_walkFacing);
  } else {
    engine::Prefetch(&Data);  // and the model's numbers
    engine::Prefetch(_move);
  }
  engine::Prefetch(Rigidbody2D);
}

void Monster::EnableUpdate() {
  if (_walking) {
    // What the whole step below would do for this monster: its movement's follow step (and the
    // count of a skill resting until its cooldown; when that comes due, the whole step runs).
    if (!isActiveAndEnabled()) return;
    // A skill come due takes the whole step, which counts the shot in its place.
    const bool skillDue = _resting && StepRest();
    // When a shot comes due, StepShotRest has already cleared _shotResting, so control falls
    // through to the whole step and the shot is stepped there exactly once.
    if (!skillDue && (!_shotResting || !StepShotRest())) {
      // No null tests on the body or the target here: CanWalkAlone checked them before walking was
      // allowed. Speed and facing are those stored by StartWalking, so a change in either shows
      // only after the walk is refreshed.
      Rigidbody2D->setVelocity(MonsterDoMoveFollowPlayer::FaceTarget(Position(), Target->position(), _walkFacing) *
                               _walkSpeed);
      return;
    }
  }
  if (!_hasInit || !Model.IsAlive() || !isActiveAndEnabled()) return;
  if (_move) _move->EnableUpdate();
  if (_statusAwake) {
    if (_burnControl) _burnControl->EnableUpdate();
    if (_poisonousControl) _poisonousControl->EnableUpdate();
    if (_slowControl) _slowControl->EnableUpdate();
    // Evaluated after the controls have stepped, so a status that ran out in this step lets the
    // monster start walking in the same step.
    _statusAwake = (_burnControl && !_burnControl->Idle()) || (_poisonousControl && !_poisonousControl->Idle()) ||
                   (_slowControl && !_slowControl->Idle());
  }
  if (_shootsEachStep && (!_shotResting || StepShotRest())) _shoot->EnableUpdate();
  // Life is tested again because the steps above, burning for instance, may have killed or reset
  // the monster.
  if (_walkable && !_statusAwake && !_accSlowed && _hasInit && Model.IsAlive()) StartWalking();
}

bool Monster::ShootsEachStep() const {
  return _shoot && Data && Data->AttackMode == battle::MonsterAttackType::Shoot;
}

bool Monster::CanWalkAlone() const {
  // A monster with stepping skills, or a shooter whose shot is not resting, needs the whole step
  // each frame.
  if (!_move || _move->StepsSkills() || !Data || Data->MoveSpeed <= 0 || !Target || !Animator ||
      !Rigidbody2D || (ShootsEachStep() && !_shotResting))
    return false;
  const MonsterDoMoveDelegate* movement = _move->DoMoveDelegate();
  // Compares the exact type: a class derived from the follow movement may move differently, and
  // the short step would ignore that. It also justifies the static_cast in StartWalking.
  return movement && typeid(*movement) == typeid(MonsterDoMoveFollowPlayer);
}

void Monster::RestUntilCooldown(float& timer, float cd) {
  _resting = true;
  // Keeps the address of the caller's timer, which must stay valid until the rest ends. Meanwhile
  // the time is counted in _rest, and the timer itself stands still until EndRest or StepRest
  // writes it back.
  _restFor = &timer;
  _rest = {timer, cd};
}

void Monster::EndRest() {
  if (!_resting) return;
  *_restFor = _rest.timer;
  DropRest();
}

bool Monster::StepRest() {
  // CountShort answers true while the cooldown is not yet reached, so false from StepRest means
  // "nothing due", whether or not a rest is on.
  if (!_resting || _rest.CountShort(engine::Time::deltaTime())) return false;
  // Due: the skill counts this frame's time itself in the step that follows.
  *_restFor = _rest.timer;
  DropRest();
  // The timer is written back first, so the woken skill goes on from the counted time.
  if (_move) _move->WakeSkills();
  return true;
}

void Monster::RestShot(float timer, float cd) {
  if (_shotResting || !_shootsEachStep) return;
  // Set before RefreshWalk, because CanWalkAlone lets a shooter walk only while this flag is on.
  _shotResting = true;
  _shotRest = {timer, cd};
  RefreshWalk();
}

void Monster::EndShotRest() {
  if (!_shotResting) return;
  // Cleared before RefreshWalk, so a shooter loses the short step as its rest ends. The counted
  // time goes back to the shot's own timer.
  _shotResting = false;
  if (_shoot) _shoot->_timer = _shotRest.timer;
  RefreshWalk();
}

bool Monster::StepShotRest() {
  // Due: the shot counts this frame's time itself in its step that follows.
  if (_shotRest.CountShort(engine::Time::deltaTime())) return false;
  EndShotRest();
  return true;
}

// Drops to the whole step at once. Walking starts again only at the end of a whole step that finds
// every condition met.
void Monster::RefreshWalk() {
  _walking = false;
  _walkable = _hasInit && CanWalkAlone();
}

void Monster::StartWalking() {
  // A movement switched off (or its object put away) drops its strategy: then nothing walks.
  const MonsterDoMoveDelegate* movement = _move->DoMoveDelegate();
  if (!movement || !_move->isActiveAndEnabled() || _move->NeedStopMove) return;
  _walkFacing = static_cast<const MonsterDoMoveFollowPlayer*>(movement)->FacingTransform();
  _walkSpeed = _move->GetCurrentMoveSpeed();
  // Set last, once the facing and speed that the short step relies on are stored.
  _walking = true;
}

// ---- leaving play ----

void Monster::StopForLeaving() {
  _walking = false;
  // Listeners are told before Data and the model are cleared, so they can still read who died.
  Model.OnDead.Invoke(this);
  if (Rigidbody2D) Rigidbody2D->setVelocity({});
  if (_hpView) _hpView->gameObject()->SetActive(false);
  // Off until the next Init, so a monster still fading out is no longer a body in play.
  if (_collider) _collider->SetColliderEnabled(false);
}

void Monster::EnterDeadState() {
  StopForLeaving();
  if (_move) _move->OnDeadHandle();
  // Read once, so all three drops start from the same point.
  const engine::Vec2 at = Position();
  DropCrystal(at);
  DropSupply(at);
  DropBox(at);
  OnKilledHooks();
}

void Monster::Disappear() {
  // Shares the leaving steps with a death but skips the drops and the kill hooks.
  StopForLeaving();
  std::vector<engine::SpriteRenderer*> active;
  for (engine::SpriteRenderer* s : _sprites)
    if (s->isActiveAndEnabled()) active.push_back(s);
  // With no sprite showing there is nothing to fade, and the monster goes back to the pool at
  // once.
  if (active.empty()) {
    ClearHandle();
    return;
  }
  engine::Ref<Monster> self(this);
  const uint32_t life = _life;
  StartRoutine(FadeOut(std::move(active), kFadeTime, [self, life] {
    if (Monster* m = self.Get(); m && m->_life == life) m->ClearHandle();
  }));
}

void Monster::ClearDead() {
  // The short step does not test whether the monster is alive, so zero health alone would not stop
  // a walking one. Neither OnDead nor any drop is triggered on this path.
  _walking = false;
  Model.SetHpToZero();
  if (Rigidbody2D) Rigidbody2D->setVelocity({});
  if (!_heartControl) {
    ClearHandle();
    return;
  }
  engine::Ref<Monster> self(this);
  const uint32_t life = _life;
  _heartControl->PlayDeadAnim(0, [self, life] {
    if (Monster* m = self.Get(); m && m->_life == life) m->ClearHandle();
  });
}

void Monster::ClearHandle() {
  // Taken before Reset, which nulls Data; the pool needs the id to file the monster under its
  // kind. The model's row and then 0 stand in when Data is already null.
  const int id = Data ? Data->IntID : (Model.Data ? Model.Data->IntID : 0);
  Reset();
  battle::MonsterPool* pool = battle::MonsterPool::Instance();
  if (pool) {
    pool->Free(id, this);
  } else {
    gameObject()->SetActive(false);
  }
}

void Monster::Reset() {
  Model.Reset();
  if (_burnControl) _burnControl->Reset();
  if (_poisonousControl) _poisonousControl->Reset();
  // _life is deliberately not touched here: a callback from the ended life is told apart by this
  // flag until the next Init raises the number.
  _hasInit = false;
  _walking = false;
  _walkable = false;
  _shootsEachStep = false;
  Data = nullptr;
}

void Monster::BeCure(int hp) {
  Model.RecoverHp(hp);
  if (_cureControl) _cureControl->BeCure();
}

// ---- what the battle asks ----

bool Monster::IsBurning() const { return _burnControl && _burnControl->IsInBurning(); }
bool Monster::IsPoisonous() const { return _poisonousControl && _poisonousControl->IsInPoisonous(); }
bool Monster::IsVisible() const { return _rendererControl && _rendererControl->IsVisible(); }

// Here and in the calls below, a monster without the matching control ignores the request, or
// answers false or 0.
void Monster::Heart(const battle::AttOnce& hit) {
  if (_heartControl) _heartControl->Heart(hit);
}
void Monster::SimpleHeart(int damage) {
  if (_heartControl) _heartControl->SimpleHeart(damage);
}
bool Monster::NeedKillDirection() const { return _heartControl && _heartControl->NeedKillDirection(); }
void Monster::PlayRepealAnim(int repel) {
  if (_heartControl) _heartControl->PlayRepealAnim(repel);
}
void Monster::DoBurnHeart(int time, int damage) {
  if (_burnControl) _burnControl->DoBurnHeart(time, damage);
}
void Monster::DoBurnHeartSimple(int time, int damage) {
  if (_burnControl) _burnControl->DoBurnHeartSimple(time, damage);
}
float Monster::GetCurrBurnSpeed() const { return _burnControl ? _burnControl->GetCurrBurnSpeed() : 0; }
void Monster::DoPoisonousHeart(int time, int damage) {
  if (_poisonousControl) _poisonousControl->DoPoisonousHeart(time, damage);
}
void Monster::DoPoisonousHeartSimple(int time, int damage) {
  if (_poisonousControl) _poisonousControl->DoPoisonousHeartSimple(time, damage);
}
void Monster::DoSlowEffect(float duration, float percentage) {
  if (_slowControl) _slowControl->DoSlowEffect(duration, percentage);
}
void Monster::DoAccSlowEffect(float percentage, float maxTime) {
  // The time limit loses its fraction: 2.9 is passed on as 2.
  if (_accSlowControl) _accSlowControl->DoSlowEffect(percentage, static_cast<int>(maxTime));
}

// ---- helpers ----

engine::Transform* Monster::ScaleDirectionTransform() const { return Animator ? Animator->transform() : nullptr; }

engine::Collider2D* Monster::BodyCollider() const { return _collider ? _collider->Collider2d : nullptr; }

void Monster::SetSpritesAlpha(float alpha) {
  for (engine::SpriteRenderer* s : _sprites) s->color.a = alpha;
}

void MonsterBehaviour::Init(framework::SimpleElement* element) {
  // Null when the element is not a Monster. It is set before the base Init, so code run from there
  // can already reach the owner.
  _owner = dynamic_cast<Monster*>(element);
  framework::SimpleElementComponent<battle::Monster>::Init(element);
}

engine::Transform* MonsterBehaviour::Root() const {
  const Monster* m = Owner();
  // Without an owner, as before Init, the behaviour's own transform serves as the root.
  return m ? m->transform() : transform();
}

}  // namespace enemies
