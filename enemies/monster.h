#pragma once
// Monster: a monster on the battle map, one pooled object made from its kind's template. It holds
// its model and finds its components on itself by type; the fight flow takes it from the monster
// pool, sets it up for the wave (Init), steps it while the fight works (EnableUpdate), and when it
// dies or vanishes it resets itself and goes back to its pool.
//
// Life cycle:
//   in the pool (inactive) -> taken (active; wakes the first time) -> Init -> end-of-frame hooks
//   (movement, skills in order, the ad slow) -> first start (first use only: the extension object)
//   -> stepped -> EnterDeadState + death presentation | Disappear (0.5 s fade) | ClearDead
//   -> ClearHandle -> in the pool.
// Whatever a life starts (motions, delayed calls, effects, slows, burns) ends with it: routines and
// jobs end when the object is deactivated, and every delayed call checks that its life is still
// the current one.
//
// The step, in order: movement (skills, then the movement strategy), burn, poison, slow, and the
// shot for monsters that attack by Shoot. Most of a crowd has nothing in that step but walking
// straight at the hero (no skills, no shot, no status running, no stacking slow); such a monster
// walks from the fields of one cache line instead (see StartWalking), with the same result.
//
// Death with drops (EnterDeadState), in order: OnDead (the fight flow counts the kill), body stopped,
// HP view hidden, collider off; the skills' death steps; a crystal (draw <= XpDropPrec and a value
// above 0); a supply stone (draw <= supply chance + luck; a second one while the ad counter doubles
// supplies); a box (unless box drops are frozen; draw <= box chance + luck); the props' kill hooks;
// a tree reports a tree kill.
#include <cstdint>
#include <vector>

#include "battle/monster.h"
#include "engine/math.h"

namespace engine {
class Animator;
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace enemies {

class MonsterAccSlowControl;
class MonsterAnimatorHelper;
class MonsterBurnControl;
class MonsterCollider;
class MonsterCureControl;
class MonsterHeartControl;
class MonsterHPView;
class MonsterMove;
class MonsterPoisonousControl;
class MonsterRenderer;
class MonsterShoot;
class MonsterSlowControl;

class Monster : public battle::Monster {
 public:
  static constexpr float _dropOffset = 0.3f;        // scatter radius of the drops
  static constexpr const char* kExtendObjPath = "Monsters/MonsterExtendObj";

  // What the monster walks to, aims at and measures distances to: the hero's centre. It and the
  // fields after it up to _shootsEachStep are what a step reads first: they share one cache line.
  alignas(64) engine::Transform* Target = nullptr;
  engine::Rigidbody2D* Rigidbody2D = nullptr;  // movement sets its velocity

 private:
  // While walking, the facing transform and the speed of the walk (fixed until it stops).
  engine::Transform* _walkFacing = nullptr;
  MonsterMove* _move = nullptr;
  float _walkSpeed = 0;
  bool _walking = false;   // the step is the walk alone
  bool _walkable = false;  // this life's set-up allows walking alone (see CanWalkAlone)
  bool _hasInit = false;
  bool _statusAwake = true;
  bool _accSlowed = false;
  bool _shootsEachStep = false;  // ShootsEachStep, for this life (set up with it)
  // A cooldown counted for a resting skill or shot as it counts itself (StepCooldown): each frame's
  // time added, float for float, while the sum stays short of the cooldown.
  struct RestCount {
    float timer = 0;
    float cd = 0;
    // Adds the frame time and true; false, the timer left as it was, once the sum would reach cd.
    bool CountShort(float dt) {
      const float next = timer + dt;
      if (next >= cd) return false;
      timer = next;
      return true;
    }
  };
  // A skill resting until its cooldown (see RestUntilCooldown), and the shot resting so (RestShot).
  bool _resting = false;
  bool _shotResting = false;
  RestCount _rest;
  RestCount _shotRest;

 public:
  engine::Animator* Animator = nullptr;        // the first animator among its children
  engine::SpriteRenderer* Renderer = nullptr;  // the first sprite renderer among its children

 private:
  MonsterShoot* _shoot = nullptr;
  float* _restFor = nullptr;  // the resting skill's timer, written back when it wakes

 public:
  // ---- battle::Monster ----
  void Init(engine::Transform* target, const battle::MonsterData* row, int waveIndex) override;
  void EnableUpdate() override;
  void PrefetchStepLines() const override;
  void PrefetchStep() const override;
  void ClearDead() override;
  bool IsBurning() const override;
  bool IsPoisonous() const override;
  bool IsVisible() const override;
  void Heart(const battle::AttOnce& hit) override;
  void SimpleHeart(int damage) override;
  bool NeedKillDirection() const override;
  void PlayRepealAnim(int repel) override;
  void DoBurnHeart(int time, int damage) override;
  void DoBurnHeartSimple(int time, int damage) override;
  float GetCurrBurnSpeed() const override;
  void DoPoisonousHeart(int time, int damage) override;
  void DoPoisonousHeartSimple(int time, int damage) override;
  void DoSlowEffect(float duration, float percentage) override;
  void DoAccSlowEffect(float percentage, float maxTime) override;

  // ---- life cycle ----
  // Death with drops; the heart control then plays the death presentation.
  void EnterDeadState();
  // Leaves play without drops: OnDead, stop, then a 0.5 s fade and back to the pool.
  void Disappear();
  // Resets and goes back to the pool.
  void ClearHandle();
  // The model's life cleared, burn and poison reset.
  void Reset();
  // Heals and plays the healed effect.
  void BeCure(int hp);

  engine::Vec2 Position() const { return transform()->position(); }
  bool HasInit() const { return _hasInit; }
  // Counts the lives of this object: a delayed call made in one life does nothing in a later one.
  uint32_t Life() const { return _life; }
  // The transform whose x scale sign is the facing (the animator's), or null.
  engine::Transform* ScaleDirectionTransform() const;
  engine::Collider2D* BodyCollider() const;

  // The components, cached when they were collected (null when the template has none).
  MonsterMove* Move() const { return _move; }
  MonsterCollider* Collider() const { return _collider; }
  MonsterRenderer* RendererControl() const { return _rendererControl; }
  MonsterHPView* HPView() const { return _hpView; }
  MonsterAnimatorHelper* AnimatorHelper() const { return _animatorHelper; }
  MonsterHeartControl* HeartControl() const { return _heartControl; }
  MonsterBurnControl* BurnControl() const { return _burnControl; }
  MonsterPoisonousControl* PoisonousControl() const { return _poisonousControl; }
  MonsterSlowControl* SlowControl() const { return _slowControl; }
  MonsterAccSlowControl* AccSlowControl() const { return _accSlowControl; }
  MonsterCureControl* CureControl() const { return _cureControl; }
  MonsterShoot* Shoot() const { return _shoot; }
  // A burn, poison or slow began: the status controls are stepped each frame until all are over
  // (most monsters carry none, and stepping three idle controls a frame touches three objects).
  void WakeStatus() {
    _statusAwake = true;
    _walking = false;
  }
  // False while every status control is idle (no slow then, so the speed need not read it).
  bool StatusAwake() const { return _statusAwake; }
  // Whether a stacking slow may hold a share of the speed (set by its first stack, cleared when
  // it is reset), so the speed need not read it otherwise.
  bool AccSlowed() const { return _accSlowed; }
  void AccSlowed(bool slowed) {
    _accSlowed = slowed;
    if (slowed) _walking = false;
  }
  // Whether the step is the walk alone now.
  bool Walking() const { return _walking; }
  // Back to the whole step (its movement stopped or was dropped); set-up and the step's own checks
  // start the walk again.
  void StopWalking() { _walking = false; }
  // The skills that step each frame changed (one rests or they woke): whether this life may walk
  // alone is asked again, and a walk in progress goes back to the whole step.
  void RefreshWalk();
  // The movement's one stepped skill leaves the step until its cooldown timer, counted on here by
  // the frame time as the skill counts it, reaches `cd`: the timer is then written back and the
  // skill woken, in time to act in that frame's step as it would have. EndRest writes the timer
  // back at once; DropRest forgets it (the skill is gone).
  void RestUntilCooldown(float& timer, float cd);
  void EndRest();
  void DropRest() {
    _resting = false;
    _restFor = nullptr;
  }
  // Counts the resting skill's timer on for this frame; true when it came due and the skill woke.
  bool StepRest();
  // The same for the shot (MonsterShoot): it leaves the step while it counts down to its next shot,
  // the monster counting for it; EndShotRest writes its timer back at once.
  void RestShot(float timer, float cd);
  void EndShotRest();
  bool ShotResting() const { return _shotResting; }
  float ShotRestTimer() const { return _shotRest.timer; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The stop of every way out of play: OnDead, velocity zero, HP view hidden, collider off.
  void StopForLeaving();
  void DropCrystal(engine::Vec2 at);
  void DropSupply(engine::Vec2 at);
  void DropBox(engine::Vec2 at);
  // The props' kill hooks and the tree-kill report.
  void OnKilledHooks();
  void CacheComponents();
  void SetSpritesAlpha(float alpha);
  // Whether this life's step is nothing but its movement following the hero, as long as no status
  // runs and no stacking slow holds: no shot and no skill that acts each frame, a shot or skill
  // resting until its cooldown counting for none (the speed's other parts change only in those
  // skills; a skill that acts on events and holds the monster still ends the walk through
  // SetStopMove).
  bool CanWalkAlone() const;
  // A monster that attacks by Shoot steps its shot each frame.
  bool ShootsEachStep() const;
  // Called by the step once no status runs: from then on the step is the walk alone, at the speed
  // the movement gives now, until a status wakes, a stacking slow comes, the movement is dropped or
  // the monster leaves play.
  void StartWalking();
  // Counts the resting shot's timer on for this frame; true when it came due (its timer written
  // back, for the shot's own step to count this frame and shoot).
  bool StepShotRest();

  uint32_t _life = 0;
  std::vector<engine::SpriteRenderer*> _sprites;  // every sprite renderer of the object, at waking

  MonsterCollider* _collider = nullptr;
  MonsterRenderer* _rendererControl = nullptr;
  MonsterHPView* _hpView = nullptr;
  MonsterAnimatorHelper* _animatorHelper = nullptr;
  MonsterHeartControl* _heartControl = nullptr;
  MonsterBurnControl* _burnControl = nullptr;
  MonsterPoisonousControl* _poisonousControl = nullptr;
  MonsterSlowControl* _slowControl = nullptr;
  MonsterAccSlowControl* _accSlowControl = nullptr;
  MonsterCureControl* _cureControl = nullptr;
};

}  // namespace enemies
