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
#include "engine/object.h"
#include "framework/event.h"
#include "framework/simple_element.h"
#include "framework/wrapper_data.h"

namespace battle {

class AttOnce;
class Monster;
struct MonsterData;

// The per-monster state the battle reads.
class MonsterModel {
 public:
  framework::WrapperData<int> CurrHP{0};  // raises (old, new)
  int MaxHP = 0;
  bool LastHitIsCrit = false;  // the critical flag of the last damaging hit
  int ColliderAttack = 0;      // contact damage to the hero while not sprinting
  int SprintAttack = 0;        // contact damage while sprinting
  bool IsSprinting = false;
  // Raised when the monster dies (and when a vanishing monster vanishes); not by ClearDead.
  framework::Event<Monster*> OnDead;

  bool IsAlive() const { return CurrHP.Value() > 0; }
};

class Monster : public framework::SimpleElement {
 public:
  MonsterModel Model;
  const MonsterData* Data = nullptr;  // the row it was set up with; null before Init

  // Sets the row and the wave-scaled values, the target to chase (the hero's centre), and enables
  // the collider; the wave index scales health, attack and experience.
  virtual void Init(engine::Transform* target, const MonsterData* row, int waveIndex) {
    (void)target, (void)waveIndex;
    Data = row;
  }
  // The per-frame step (skills, movement, status effects); the fight flow calls it while working.
  virtual void EnableUpdate() {}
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
