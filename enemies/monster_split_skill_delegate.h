#pragma once
// The death, summon, healing and boss skills.
//
//   SplitSpawn (10)     at death, P0 (whole) monsters of SpawnID where the monster died
//   CallMonster (11)    every CD, P1 (whole) monsters of SpawnID where the caller stands
//   Venom (13)          at death, a venom pool of P0 x the hero's MaxHP living P1 seconds
//   SelfExplode (14)    at death, a blast of P2 x CurrentAttack, radius scope(P1), P0 seconds later
//   DropADBox (201)     at death, an ad box
//   AfterTimeFree (23)  P0 seconds after its set-up the monster vanishes (no drops)
//   Cure (8)            touching another monster at least CD after its last heal: every monster
//                       within scope(P0) heals P1 x its MaxHP (truncated) 0.5 s later
//   BossRate01 (100)    in extra time: P1 (rounded) seconds at P0 x speed, then CD seconds normal
//   BossRate02 (101)    in extra time, once per life: CurrentAttack x P0 and the "BossRage" effect
//
// SpawnID is the ChapterSubID of a kind of the run's monster chapter; a SpawnID that names none
// summons nothing and says so in the console.
#include <memory>

#include "engine/math.h"
#include "engine/object.h"
#include "battle/explode_helper.h"
#include "framework/event.h"
#include "enemies/monster_skill_delegate.h"

namespace battle {
class InGame;
class Monster;
struct MonsterData;
}  // namespace battle

namespace framework {
class Job;
}

namespace enemies {

// The blasts of the battle: the two on monsters (battle::ExplodeHelper) and the one a self-exploding
// monster sets off on the hero.
class ExplodeHelper : public battle::ExplodeHelper {
 public:
  // The explosion effect at the centre sized to the radius; the hero within the radius takes the
  // damage through its one damage entry (invincibility, dodge and reductions apply).
  static void TriggerExplodePlayer(int damage, engine::Vec2 center, float radius);
};

// Spawns monsters of the run's monster chapter through the fight flow's spawner.
class MonsterSummonSkill : public MonsterSkillDelegate {
 protected:
  // count monsters of the kind SpawnID names at that point; false (logged) when there is no
  // battle, no such kind or nothing to spawn.
  bool Summon(int count, engine::Vec2 at);
  battle::InGame* _inGame = nullptr;
};

class MonsterSplitSkillDelegate : public MonsterSummonSkill {
 public:
  void EnableUpdate() override {}
  bool StepsEachFrame() const override { return false; }
  void OnDeadHandle() override;
};

class MonsterCallSkillDelegate : public MonsterSummonSkill {
 public:
  void EnableUpdate() override;

 private:
  float _timer = 0;
};

class MonsterVenomSkillDelegate : public MonsterSkillDelegate {
 public:
  void EnableUpdate() override {}
  bool StepsEachFrame() const override { return false; }
  void OnDeadHandle() override;
};

class MonsterSelfExplodeSkillDelegate : public MonsterSkillDelegate {
 public:
  static constexpr const char* kTrigger = "TriggerExplosion";
  void EnableUpdate() override {}
  bool StepsEachFrame() const override { return false; }
  void OnDeadHandle() override;
};

class MonsterADDropDelegate : public MonsterSkillDelegate {
 public:
  void EnableUpdate() override {}
  bool StepsEachFrame() const override { return false; }
  void OnDeadHandle() override;
};

class MonsterSkillAfterTimeFreeDelegate : public MonsterSkillDelegate {
 public:
  void EnableUpdate() override;
  void OnLastInitFrame() override;

 private:
  bool _isInit = false;
  float _disappearTime = 0;
  float _timer = 0;
};

class MonsterCureSkillDelegate : public MonsterSkillDelegate {
 public:
  static constexpr float kCureDelay = 0.5f;
  void EnableUpdate() override;
  void OnLastInitFrame() override;
  void OnDisable() override;

 private:
  void OnTouch();
  // Subscribes to (or leaves) the monster's touches of other monsters.
  void Listen(bool on);
  // Ends the pending cure, if any, with the heals it was to give.
  void DropPendingCure();
  float _timer = 0;
  std::shared_ptr<framework::Job> _delayCure;
  uint64_t _pendingCure = 0;  // the pending cure's number among the heals waiting (0: none)
  framework::Event<battle::Monster*>::Token _token = 0;
  bool _subscribed = false;
  bool _initDone = false;  // OnLastInitFrame has run (it listened first then)
};

class MonsterRage01Delegate : public MonsterSkillDelegate {
 public:
  void EnableUpdate() override;
  void OnLastInitFrame() override;
  bool IsInEffect() const { return _isInEffect; }

 private:
  float _addMoveSpeed = 0;
  float _duration = 0;
  float _timer = 0;
  bool _isInEffect = false;
  bool _ready = false;
};

class MonsterRage02Delegate : public MonsterSkillDelegate {
 public:
  static constexpr const char* RageEffectId = "BossRage";
  void EnableUpdate() override;
  void OnDeadHandle() override;
  void OnDisable() override;
  void OnLastInitFrame() override { _isEffect = false; }
  bool IsEffect() const { return _isEffect; }

 private:
  void FreeEffect();
  bool _isEffect = false;
  engine::Ref<engine::GameObject> _rageEffect;
};

}  // namespace enemies
