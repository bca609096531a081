#pragma once
// MonsterCollider: the monster's body collider and its contact events. On every solid contact that
// begins: OnColliderMonster(the other monster) when the other object is a monster, then
// OnColliderAnyWhere(point, normal) of the first contact point (the normal points from the other
// body towards this one). Contact damage to the hero is the hero's own collision handling.
#include "engine/physics/collision2d.h"
#include "enemies/monster_behaviour.h"

namespace engine {
class Collider2D;
}

namespace enemies {

class MonsterCollider : public MonsterBehaviour, public engine::ICollisionHandler2D {
 public:
  engine::Collider2D* Collider2d = nullptr;  // taken when the monster collects its components

  void SetColliderEnabled(bool on);
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  bool WantsCollisionEnter2D() const override;
  // Its answer follows its monster's two contact events: each change of their listeners is told.
  bool AnnouncesEnterWants() const override { return true; }
  bool WantsCollisionStay2D() const override { return false; }
  bool WantsCollisionExit2D() const override { return false; }

 protected:
  void OnInit() override;
};

}  // namespace enemies
