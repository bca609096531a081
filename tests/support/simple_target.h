#pragma once
// SimpleTarget: a stand-in monster for battle and combat tests: a circle collider on the monster
// layer with a kinematic body, a health pool, and a record of what hit it. A hit that takes its
// health to 0 kills it: collider off, then its OnDead event.
#include <vector>

#include "battle/att_once.h"
#include "battle/monster.h"
#include "engine/math.h"
#include "framework/layers.h"

namespace test_support {

class SimpleTarget : public battle::Monster {
 public:
  struct Hit {
    int damage = 0;
    bool crit = false;
    int repeal = 0;
  };

  // A target at pos on the scene root.
  static SimpleTarget* Spawn(engine::Vec2 pos, int hp = 100, float radius = 0.3f,
                             int layer = framework::Layers::MONSTER);

  void Heart(const battle::AttOnce& hit) override;
  void SimpleHeart(int damage) override;
  void DoBurnHeart(int time, int damage) override;
  void DoBurnHeartSimple(int time, int damage) override;
  void DoPoisonousHeart(int time, int damage) override;
  void DoPoisonousHeartSimple(int time, int damage) override;
  void DoSlowEffect(float duration, float percentage) override;
  void DoAccSlowEffect(float percentage, float maxTime) override;
  bool IsVisible() const override { return visible; }
  bool IsBurning() const override { return burnTime > 0; }
  bool IsPoisonous() const override { return poisonTime > 0; }

  // Health to 0 without a death event (as a cleared monster).
  void ClearDead() override;
  void Kill();

  std::vector<Hit> hits;
  int burnTime = 0, burnDamage = 0;
  bool burnSpread = false;  // set burning by a spreading burn (no further spread)
  int poisonTime = 0, poisonDamage = 0;
  bool poisonSpread = false;
  int accSlowStacks = 0;
  float accSlowPercentage = 0, accSlowMax = 0;
  float slowDuration = 0, slowPercentage = 0;
  bool visible = true;
  int deaths = 0;

 private:
  void Damage(int damage, bool crit);
};

}  // namespace test_support
