#pragma once
// Monster: what the battle and the hero's combat rules ask of a monster on the map. The monsters'
// own code (movement, skills, status effects, death and drops) derives from this class and fills in
// the operations below; the battle only ever holds a Monster.
//
// Each operation names the behaviour that serves it in the monster's own code:
//   Heart, SimpleHeart, NeedKillDirection, PlayRepealAnim   MonsterHeartControl
//   DoBurnHeart, DoBurnHeartSimple, GetCurrBurnSpeed        MonsterBurnControl
//   DoPoisonousHeart, DoPoisonousHeartSimple                MonsterPoisonousControl
//   DoSlowEffect                                            MonsterSlowControl
//   DoAccSlowEffect                                         MonsterAccSlowControl
//   IsVisible                                               MonsterRenderer
// The defaults do nothing (and a monster is visible), so a stand-in target needs only what it uses.
#include "engine/math.h"
#include "engine/object.h"
#include "framework/event.h"
#include "framework/simple_element.h"
#include "framework/wrapper_data.h"

namespace battle {

class AttOnce;
class Monster;
struct MonsterData;

enum class MonsterState {
  Move = 0,   // walking by its movement kind
  Repel = 1,  // being knocked back
};

// One monster's numbers and events. Made with its monster object and kept across pool reuse:
// SetData gives it the numbers of a row and a wave, Reset clears the parts of one life. Subscribers
// of its events remove their own handlers.
class MonsterModel {
 public:
  // The numbers a monster's step reads come first, in one cache line.
  const MonsterData* Data = nullptr;  // the row of the current life; null between lives
  MonsterState State = MonsterState::Move;
  float AddMoveSpeed = 0;                 // world speed added by skills
  framework::WrapperData<int> CurrHP{0};  // raises (old, new)
  int MaxHP = 0;
  int CurrentAttack = 0;       // wave attack; base of skill damage (the boss rage raises it)
  int ColliderAttack = 0;      // contact damage to the hero while not sprinting
  int ShootAttack = 0;         // damage of aimed and sprint-shoot bullets
  float DropXPValue = 0;       // value of the crystal it drops
  bool IsSprinting = false;
  int SprintAttack = 0;        // contact damage while sprinting
  int Repel = 0;               // strength of the running knock-back
  bool LastHitIsCrit = false;  // the critical flag of the last damaging hit
  int WaveIndex = 0;

  framework::Event<Monster*> OnColliderMonster;                     // the body touched another monster
  framework::Event<engine::Vec2, engine::Vec2> OnColliderAnyWhere;  // first contact's point and normal
  // Raised when the monster dies (and when a vanishing monster vanishes); not by ClearDead.
  framework::Event<Monster*> OnDead;
  framework::Event<> OnRepel;  // a knock-back starts

  bool IsAlive() const { return CurrHP.Value() > 0; }
  bool IsTree() const;
  // The damage the hero takes on contact.
  int GetColliderAttack() const { return IsSprinting ? SprintAttack : ColliderAttack; }

  // The numbers of that row at that wave; CurrHP (without an event) and MaxHP = the wave HP.
  void SetData(const MonsterData& data, int waveIndex);
  // Through the observable value: max(0, CurrHP - value), min(MaxHP, CurrHP + value), 0.
  void CutHp(int value);
  void RecoverHp(int value);
  void SetHpToZero() { CurrHP.Value(0); }
  void StartSprint(int attack) {
    IsSprinting = true;
    SprintAttack = attack;
  }
  void StopSprint() { IsSprinting = false; }
  // State Repel with that strength, then OnRepel.
  void SetRepel(int repel);
  void RecoverMove() { State = MonsterState::Move; }
  void BossRageSetAttack(int attack) { CurrentAttack = attack; }
  // Data cleared, sprint stopped, no skill speed.
  void Reset();
};

class Monster : public framework::SimpleElement {
 public:
  // The row it was set up with; null before Init. (Aligned, before the model: the step reads both,
  // and the model's first numbers, from one cache line.)
  alignas(64) const MonsterData* Data = nullptr;
  MonsterModel Model;

  // Sets the row and the wave-scaled values, the target to chase (the hero's centre), and enables
  // the collider; the wave index scales health, attack and experience.
  virtual void Init(engine::Transform* target, const MonsterData* row, int waveIndex) {
    (void)target, (void)waveIndex;
    Data = row;
  }
  // The per-frame step (skills, movement, status effects); the fight flow calls it while working.
  virtual void EnableUpdate() {}
  // Ask for what EnableUpdate reads first (see engine::Prefetch), in two stages a few monsters
  // apart: the monster's own lines and its object, then the parts those lines point to. The fight
  // calls them for the monsters a little ahead of the one it steps.
  virtual void PrefetchStepLines() const {}
  virtual void PrefetchStep() const {}
  // Health to 0, stop, death animation, back to the pool; raises no death event.
  virtual void ClearDead() {}
  virtual bool IsBurning() const { return false; }
  virtual bool IsPoisonous() const { return false; }
  // Whether the monster's sprite is in view of a camera.
  virtual bool IsVisible() const { return true; }

  // One hit record of the hero's side: life-steal roll, execute kill, damage, knock-back or death.
  virtual void Heart(const AttOnce& hit) { (void)hit; }
  // Plain damage: no critical flag, no knock-back, no life steal.
  virtual void SimpleHeart(int damage) { (void)damage; }
  virtual bool NeedKillDirection() const { return false; }
  virtual void PlayRepealAnim(int repel) { (void)repel; }

  virtual void DoBurnHeart(int time, int damage) { (void)time, (void)damage; }
  virtual void DoBurnHeartSimple(int time, int damage) { (void)time, (void)damage; }
  virtual float GetCurrBurnSpeed() const { return 0; }
  virtual void DoPoisonousHeart(int time, int damage) { (void)time, (void)damage; }
  virtual void DoPoisonousHeartSimple(int time, int damage) { (void)time, (void)damage; }
  // Movement speed x (1 - percentage) for duration seconds of scaled time; replaces a running slow.
  virtual void DoSlowEffect(float duration, float percentage) { (void)duration, (void)percentage; }
  // One more stack of percentage slow, up to maxTime stacks.
  virtual void DoAccSlowEffect(float percentage, float maxTime) { (void)percentage, (void)maxTime; }
};

}  // namespace battle
