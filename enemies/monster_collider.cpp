#include "enemies/monster_collider.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "enemies/monster.h"

namespace enemies {

void MonsterCollider::OnInit() {
  if (!Collider2d) Collider2d = GetComponent<engine::Collider2D>();
  // Its answer is its body's alone: the other members' kept answers stand (a healer's skill listens
  // only while it can heal, so it comes and goes all through a fight).
  const engine::Ref<engine::Collider2D> body(Collider2d);
  auto announce = [body] { engine::Physics2D::EnterWantsChanged(body.Get()); };
  if (Monster* self = Owner()) {
    self->Model.OnColliderMonster.SetCountObserver(announce);
    self->Model.OnColliderAnyWhere.SetCountObserver(announce);
  }
  announce();  // the owner it answers for is new
}

void MonsterCollider::SetColliderEnabled(bool on) {
  if (Collider2d && Collider2d->enabled() != on) Collider2d->setEnabled(on);
}

// Most monsters' skills listen to neither event; a crowd makes thousands of new touches a second.
bool MonsterCollider::WantsCollisionEnter2D() const {
  const Monster* self = Owner();
  return self && (self->Model.OnColliderMonster.Count() > 0 || self->Model.OnColliderAnyWhere.Count() > 0);
}

void MonsterCollider::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!WantsCollisionEnter2D()) return;
  Monster* self = Owner();
  if (collision.gameObject && self->Model.OnColliderMonster.Count() > 0) {
    if (auto* other = collision.gameObject->GetComponent<battle::Monster>()) self->Model.OnColliderMonster.Invoke(other);
  }
  const engine::ContactPoint2D& contact = collision.GetContact(0);
  self->Model.OnColliderAnyWhere.Invoke(contact.point, contact.normal);
}

}  // namespace enemies
