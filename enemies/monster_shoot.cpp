/*
 * Counts frame time towards the next shot, lets the monster do the counting while nothing else is
 * due, and fires through a callback that the wind-up animation runs later. Since the monster may
 * die or be reused before that callback comes, the shot carries the life it began in and is
 * checked again on firing.
 */
#include "enemies/monster_shoot.h"

#include "battle/monster_data.h"
#include "combat/base_bullet.h"
#include "combat/bullet_sprites.h"
#include "engine/render/sprite.h"
#include "engine/time.h"
#include "enemies/monster.h"
#include "enemies/monster_animator_helper.h"

namespace enemies {

void MonsterShoot::EnableUpdate() {
  Monster* m = Owner();
  if (!enabled() || !m || !m->Data) return;
  _timer += engine::Time::deltaTime();
  if (_timer < m->Data->AttackCD) {
    m->RestShot(_timer, m->Data->AttackCD);  // until then it only counts
    return;
  }
  // Time beyond the cooldown is dropped, not carried into the next count.
  _timer = 0;
  const uint32_t life = m->Life();
  // The callback holds a reference it can test, not a bare pointer, as it may run after this
  // component is gone.
  engine::Ref<MonsterShoot> self(this);
  auto shot = [self, life] {
    if (MonsterShoot* s = self.Get()) s->Fire(life);
  };
  if (MonsterAnimatorHelper* helper = m->AnimatorHelper()) {
    // Without an animator helper the shot leaves at once, with no wind-up.
    helper->PlayAccAnim(shot, kWindUp);
  } else {
    shot();
  }
}

float MonsterShoot::Timer() const {
  const Monster* m = Owner();
  return m && m->ShotResting() ? m->ShotRestTimer() : _timer;
}

void MonsterShoot::OnDisable() {
  // Switched off, the shot counts no more: its rest ends with its timer where it stood.
  if (Monster* m = Owner()) m->EndShotRest();
}

void MonsterShoot::Fire(uint32_t life) {
  Monster* m = Owner();
  // A shot begun in an earlier life, or by a monster now dead, ends here without a bullet.
  if (!m || m->Life() != life || !m->HasInit() || !m->Model.IsAlive() || !m->Data) return;
  const float speed = static_cast<float>(m->Data->BulletSpeed) * 0.019f;
  engine::Vec2 direction;
  if (m->Target) {
    const engine::Vec2 d = m->Target->position() - m->Position();
    const float length = d.Length();
    if (length > 0.00001f) direction = d / length;
  }
  if (combat::MonsterBullet* bullet = combat::MonsterBullet::Create(direction * speed, m->Model.ShootAttack,
                                                                    LoadBulletResource())) {
    bullet->transform()->setPosition(m->Position());
  }
}

std::shared_ptr<engine::Sprite> MonsterShoot::LoadBulletResource() const {
  const Monster* m = Owner();
  if (!m || !m->Data) return nullptr;
  return combat::BulletSprites::LoadNamed(battle::MonsterData::kBulletFolder, m->Data->BulletResources);
}

}  // namespace enemies
