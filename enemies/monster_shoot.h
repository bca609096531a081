#pragma once
// MonsterShoot: the aimed shots of monsters whose row attacks by Shoot. The timer counts frame time
// from the monster's reuse; every AttackCD seconds it restarts and a shot begins with the 1 s
// wind-up (MonsterAnimatorHelper): 1.1 s later, if the monster still lives, one monster bullet flies
// at the hero at BulletSpeed x 0.019 with the monster's shot damage and its row's bullet sprite.
// The cooldown runs on during the wind-up, so shots start every AttackCD seconds.
#include <memory>

#include "engine/math.h"
#include "enemies/monster_behaviour.h"

namespace engine {
class Sprite;
}

namespace enemies {

class MonsterShoot : public MonsterBehaviour {
 public:
  static constexpr float kWindUp = 1.0f;

  void EnableUpdate();
  // The time counted towards the next shot (by the monster while the shot rests: Monster::RestShot).
  float Timer() const;
  // The bullet sprite of the monster's row ("MonsterBullets/" + BulletResources), read once per
  // game and shared (found again by the name, without building the path).
  std::shared_ptr<engine::Sprite> LoadBulletResource() const;

 protected:
  void OnEnable() override { _timer = 0; }
  void OnDisable() override;

 private:
  friend class Monster;  // writes the timer back when the shot's rest ends
  void Fire(uint32_t life);

  float _timer = 0;
};

}  // namespace enemies
