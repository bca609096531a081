#pragma once
// The hero's two pickup circles and its level-ups.
//   PlayerXpTrigger           the crystal circle (radius PickUpRange x 0.004): crystals, boxes, ad
//                             boxes, medical bullets, magnets, coins, common rewards, the shop
//                             trader and ad buildings
//   PlayerSupplyStoneTrigger  the supply circle: health stones (half the radius at full health)
//   PlayerUpgradeControl      experience and levels: at most one level per crystal
#include "battle/pickups.h"
#include "engine/physics/collision2d.h"
#include "framework/element_components.h"

namespace engine {
class CircleCollider2D;
}

namespace combat {

class MainPlayer;

class PlayerXpTrigger : public framework::ElementBehavior<MainPlayer>,
                        public engine::ITriggerHandler2D,
                        public battle::IXpStoneCollector {
 public:
  float _outMove = 0.5f;
  float _moveOutDuration = 0.3f;
  float _moveDuration = 0.2f;

  void RefreshData();
  // Collects one crystal: collider off, then the fly-in; collected when it arrives.
  void TriggerXpStone(battle::XpStone* stone) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  engine::CircleCollider2D* Collider() const;
  // Crystals collected so far.
  int Collected() const { return _collected; }

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Away from the hero by _outMove, then into the centre (which it follows); done when it arrives.
  void PlayPickupTo(engine::Transform* target, std::function<void()> done);
  // Straight to where the centre is when it starts, in _moveDuration.
  void PlayDirMoveToCenter(engine::Transform* target, std::function<void()> done);
  void CollectXpStone(battle::XpStone* stone);
  void PullAllCrystals();
  framework::Event<int, int>::Token _token = 0;
  int _collected = 0;
};

class PlayerSupplyStoneTrigger : public framework::ElementBehavior<MainPlayer>, public engine::ITriggerHandler2D {
 public:
  void RefreshData();
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  engine::CircleCollider2D* Collider() const;

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  framework::Event<int, int>::Token _hpToken = 0, _rangeToken = 0;
};

class PlayerUpgradeControl : public framework::ElementBehavior<MainPlayer> {
 public:
  // Experience x (1 + ExtendEXP_Prec %); one level when it passes the need.
  void AddXp(float value);
  void HandleLevelUP();
};

}  // namespace combat
