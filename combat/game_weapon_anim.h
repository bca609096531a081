#pragma once
// The melee motions of a weapon's animation point, built from tweens, and the effect objects some
// motions show or move. Each motion raises the weapon's IsMeleeAttacking for its whole length,
// runs its on-start action (the hit window opens) and at a set moment its on-back action (the hit
// window closes), then restores the point. The tweens belong to the weapon's objects, so a weapon
// destroyed mid-motion (sold) takes its motions with it and no completion step runs.
//
// Lengths with the default timings: Wave 0.32 s, Stab about 0.27 s, SpinCircle 3 s, CircleRound
// 1 s, DropAndHold 1.5 s.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween/tween.h"

namespace combat {

class GameWeapon;

class GameWeaponEffect : public engine::Component {
 public:
  void Init(GameWeapon* weapon) { _context = weapon; }
  void PlayStubEffect();
  void SetSpinEffectAction(bool on);
  engine::Transform* GetSpinBullet() const;
  void SetCircleRoundEffectActive(bool on);
  // Detaches the thrown object to the scene root and shows it / re-attaches and hides it.
  void SetDropAndExplodeEffectActive(bool on);
  engine::Transform* GetDropAndExplodeBullet() const;
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::GameObject* Child(const std::string& path) const;
  GameWeapon* _context = nullptr;
  std::string _stubEffect = "StubEffect", _spinEffect = "SpinEffect", _circleRoundEffect = "CircleRoundEffect",
              _dropAndExplodeEffect = "DropEffect";
  engine::Ref<engine::GameObject> _dropObject;
};

class GameWeaponAnim : public engine::Component {
 public:
  using Action = std::function<void()>;

  float _liftUpf = 0.02f;
  float _waveUpf = 0.15f;
  float _waveDownf = 0.15f;
  float _stubDuration = 0.2f;
  float _spinUpDurationf = 0.5f;
  float _spinCircleDuration = 3;
  float _spinCircleOffsetAngle = -60;
  float _circleRoundDuration = 1;
  int _circleRoundNum = 6;
  float _dropAndExplodeDropDuration = 0.5f;
  float _dropAndExplodeWait = 1;

  void Init(GameWeapon* weapon);
  void PlayWave(int range, Action onStart, Action onBack);
  void PlayStub(int range, Action onStart, Action onBack);
  void PlayShoot();
  void PlaySpin(int range, Action onStart, Action onBack);
  void PlayCircleRound(int range, Action onStart, Action onBack);
  void PlayDropAndExplode(int range, Action onStart, Action onBack);
  // Stops the free-running turns on the point (the sequences run on).
  void Reset();
  engine::Vec2 MeleeAnimPointPosition() const;
  engine::Transform* Point() const;
  void Deserialize(const nlohmann::json& data) override;

 private:
  void Restore(bool rotationToo);
  // Keeps the free-running turn, dropping those that have ended.
  void KeepTurn(engine::Tween turn);
  // Runs the playing attack's onBack once (it is let go first: it may start the next attack).
  void CallBack();
  GameWeapon* _context = nullptr;
  // The playing attack's onBack and circle path, kept here so that the motions' callbacks hold no
  // more than the anim itself and fit in their own small room (one attack plays at a time).
  Action _onBack;
  std::vector<engine::Vec2> _path;
  std::string _pointPath = "Point";
  engine::Vec2 _localPointPosition;
  std::vector<engine::Tween> _freeTurns;
};

}  // namespace combat
