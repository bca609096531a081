#pragma once
// The hero's auras and extra attacks, each a controller of the hero configured from the active
// special-action items of one type:
//   PlayerRoundShootControl     111  a ring of petal bullets every few seconds once a prop grants it
//   PlayerStandControl          119  a bonus that holds while the hero stands still
//   PlayerHaloControl           222  towers near the hero attack faster (the engineer's talent)
//   PlayerPoisonousFogControl   136  poison clouds left behind the poison-fog hero
//   PlayerSpecialActionControl  229  the health-change talent, while the hero moves
//   PlayerFireHaloControl      4006  monsters near the hero burn (equipment), on the "FireHalo" child
// and PoisonousFog, the pooled cloud.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/game_props_data.h"
#include "battle/in_game_pool_manager.h"
#include "battle/special_action_data.h"
#include "battle/special_action_group.h"
#include "engine/physics/collision2d.h"
#include "framework/att_effect_data.h"
#include "framework/element_components.h"
#include "framework/event.h"
#include "framework/wrapper_data.h"

namespace engine {
class Collider2D;
class ParticleEmitter;
}  // namespace engine

namespace combat {

class MainPlayer;

class PlayerRoundShootControl : public framework::ElementBehavior<MainPlayer> {
 public:
  static constexpr const char* PetalSpritePath = "Bullets/花瓣";
  static constexpr float PetalSpeed = 6;
  static constexpr float PetalFlight = 10;

  // A prop was granted: the ring is set up again from the active type-111 items.
  void OnRewardProps() { CheckAndWork(); }
  // Nothing without an active item; otherwise the bullets per ring (each item's P1 x count,
  // truncated, summed), the interval and the damage of the first item, and the timer restarted.
  void CheckAndWork();
  // The per-frame step: a ring every interval while working and the run is being played (the ring
  // waits while the take phase is open).
  void Step();
  // One ring: n petals from straight up, turning counter-clockwise by 360 / n degrees.
  void DoShoot();
  void OnWaveStart() { CheckAndWork(); }
  void OnWaveEnd() { _isWorking = false; }
  void DoEffect(int shootNum, int damage, float cd);

  int ShootNum() const { return _shootNum; }
  int Damage() const { return _damage; }
  float Cd() const { return _cd; }
  bool IsWorking() const { return _isWorking; }

 private:
  int _shootNum = 0;
  int _damage = 0;
  float _cd = 0;
  float _timer = 0;
  bool _isWorking = false;
};

class PlayerStandControl : public framework::ElementBehavior<MainPlayer> {
 public:
  // The per-frame step, also while disabled: the stand flag follows the input (no direction held).
  void Step();
  // A prop was granted: its type-119 effects join the bonus.
  void OnRewardProps(const battle::GamePropsData& data);
  void RewardPropsHandleType119(const battle::SpecialActionData& data);
  // Run start: the effects of every active type-119 item (equipment) join the bonus.
  void EquipHandleType119();
  void OnWaveStart();
  void OnWaveEnd();

  bool IsStand() const { return _isStand ? _isStand->Value() : true; }
  bool IsApplied() const { return _applied; }
  const std::vector<framework::AttEffectData>& EffectDatas() const { return _effectDatas; }

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Append(const std::vector<framework::AttEffectData>& effects);
  // The applied state brought in line: the bonus holds exactly while standing.
  void Align();
  void Apply(bool on);

  std::unique_ptr<framework::WrapperData<bool>> _isStand;
  std::vector<framework::AttEffectData> _effectDatas;
  std::vector<framework::AttEffectData> _revertEffectDatas;
  bool _applied = false;
  framework::Event<bool, bool>::Token _token = 0;
};

class PlayerHaloControl : public framework::ElementBehavior<MainPlayer> {
 public:
  // While the attribute group's engineer halo is on: set up from the first type-222 item (the frame
  // of the set-up does nothing else), then every tower in range gets the faster attack.
  void Step();
  bool IsInit() const { return _isType222Init; }
  float Radius() const { return _type222Radius; }

 private:
  bool _isType222Init = false;
  float _type222Radius = 0;
  float _addAttackPerc = 0;
};

class PlayerPoisonousFogControl : public framework::ElementBehavior<MainPlayer> {
 public:
  static constexpr const char* FogPool = "PoisonousFog";

  // After the hero model loads: working while a type-136 item is active.
  void InitSkill();
  // A cloud every 0.5 s while working.
  void Step();
  bool IsWorking() const { return _isWorking; }

 private:
  void ReleaseFog();

  float _fogRadius = 0.5f;
  float _shootDuration = 0.5f;
  bool _isWorking = false;
  int _heartTime = 0;
  float _fogDuration = 0;
  float _timer = 0;
  battle::SpecialActionItem* _item = nullptr;
};

// A poison cloud (pool "PoisonousFog", returned one second after its poison ends): each monster
// that enters it while it poisons is poisoned once.
class PoisonousFog : public battle::InGamePoolAbstractObject, public engine::ITriggerHandler2D {
 public:
  void SetData(int heartTime, int damage, float radius, float duration);
  void SetScale(float radius);
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  bool WantsTriggerStay2D() const override { return false; }
  bool IsPoisoning() const;

 private:
  engine::Collider2D* _collider = nullptr;
  int _heartTime = 0;
  int _damage = 0;
  int _use = 0;  // one more each SetData
};

class PlayerSpecialActionControl : public framework::ElementBehavior<MainPlayer> {
 protected:
  // While enabled (the hero's Moving state): every new health value goes to the type-229 talent.
  void OnEnable() override;
  void OnDisable() override;
  void OnInit() override;

 private:
  framework::Event<int, int>::Token _token = 0;
};

class PlayerFireHaloControl : public framework::ElementBehavior<MainPlayer> {
 public:
  static constexpr int BurnEveryFrames = 30;

  bool IsOpen = false;

  // Enables the aura with the burn's ticks, its damage per tick and its radius.
  void Open(int time, int damage, float radius);
  int Time() const { return _time; }
  int Damage() const { return _damage; }
  float Radius() const { return _radius; }

  // Template field "effect": the child path of the aura's visual object.
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnInit() override;
  // On frames whose count is a multiple of 30: every monster within the radius burns.
  void Update() override;

 private:
  void ShowEffect(bool on);

  std::string _effectPath = "Effect";
  int _time = 0;
  int _damage = 0;
  float _radius = 0;
};

}  // namespace combat
