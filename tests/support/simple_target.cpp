/*
 * Records the hits and effects dealt to a target, so a test can check them afterwards. Direct hits
 * are logged and then go through Damage, which hands over to Kill when health runs out. Burn,
 * poison and slow calls just update fields and take no health.
 */
#include "support/simple_target.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace test_support {

SimpleTarget* SimpleTarget::Spawn(engine::Vec2 pos, int hp, float radius, int layer) {
  engine::GameObject* o = engine::GameObject::Create("SimpleTarget");
  o->setLayer(layer);
  o->transform()->setPosition(pos);
  auto* body = o->AddComponent<engine::Rigidbody2D>();
  body->setBodyType(engine::RigidbodyType2D::Kinematic);
  o->AddComponent<engine::CircleCollider2D>()->setRadius(radius);
  auto* t = o->AddComponent<SimpleTarget>();
  t->Model.MaxHP = hp;
  t->Model.CurrHP.Value(hp);
  t->Model.ColliderAttack = 5;
  t->Model.SprintAttack = 9;
  return t;
}

void SimpleTarget::Damage(int damage, bool crit) {
  if (!Model.IsAlive()) return;
  Model.LastHitIsCrit = crit;
  // Clamped at zero: 5 health hit for 8 leaves 0, not -3.
  Model.CurrHP.Value(std::max(0, Model.CurrHP.Value() - damage));
  if (!Model.IsAlive()) Kill();
}

void SimpleTarget::Kill() {
  Model.CurrHP.Value(0);
  if (auto* c = GetComponent<engine::Collider2D>()) c->setEnabled(false);
  ++deaths;
  // Raised last, so listeners find health at 0, the collider off and the death already counted.
  Model.OnDead.Invoke(this);
}

void SimpleTarget::Heart(const battle::AttOnce& hit) {
  // Logged ahead of Damage's alive check, so a hit on a dead target is still recorded though it
  // takes no health.
  hits.push_back({hit.AttackValue, hit.IsCrit, hit.Repeal});
  if (hit.TryStealLife() && hit.OnStealLife) hit.OnStealLife();
  Damage(hit.AttackValue, hit.IsCrit);
}

void SimpleTarget::SimpleHeart(int damage) {
  hits.push_back({damage, false, 0});
  Damage(damage, false);
}

void SimpleTarget::DoBurnHeart(int time, int damage) {
  burnTime = time;
  burnDamage = damage;
}

void SimpleTarget::DoBurnHeartSimple(int time, int damage) {
  DoBurnHeart(time, damage);
  burnSpread = true;
}

void SimpleTarget::DoPoisonousHeart(int time, int damage) {
  poisonTime = time;
  poisonDamage = damage;
}

void SimpleTarget::DoPoisonousHeartSimple(int time, int damage) {
  DoPoisonousHeart(time, damage);
  poisonSpread = true;
}

void SimpleTarget::DoAccSlowEffect(float percentage, float maxTime) {
  accSlowMax = maxTime;
  // With maxTime 3, the first three calls each add a stack and their percentage; a fourth changes
  // neither total.
  if (static_cast<float>(accSlowStacks) < maxTime) {
    ++accSlowStacks;
    accSlowPercentage += percentage;
  }
}

void SimpleTarget::DoSlowEffect(float duration, float percentage) {
  slowDuration = duration;
  slowPercentage = percentage;
}

void SimpleTarget::ClearDead() {
  Model.CurrHP.Value(0);
  if (auto* c = GetComponent<engine::Collider2D>()) c->setEnabled(false);
}

}  // namespace test_support
