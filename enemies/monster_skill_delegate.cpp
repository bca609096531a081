/*
 * Holds what the monster skills share: access to their monster, cooldown and damage arithmetic,
 * bullets, tints, and the factory that turns a row's type into a strategy. Skills reach everything
 * through the movement component given to Init, so most helpers fall back to zero, null or nothing
 * when it or its monster is absent. Work that finishes in a later frame is tied to the monster's
 * life, either by a routine on that component or by a SkillRef that is looked up again when used.
 */
#include "enemies/monster_skill_delegate.h"

#include <algorithm>

#include "battle/att_helper.h"
#include "battle/monster_data.h"
#include "battle/target_finder.h"
#include "combat/base_bullet.h"
#include "combat/main_player.h"
#include "combat/player_health.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "enemies/monster.h"
#include "enemies/monster_circle_bullet_delegate.h"
#include "enemies/monster_move.h"
#include "enemies/monster_shoot.h"
#include "enemies/monster_split_skill_delegate.h"
#include "enemies/monster_sprint_delegate.h"
#include "framework/job_utils.h"
#include "framework/layers.h"
#include "framework/math_helpers.h"

namespace enemies {

void MonsterSkillDelegate::Init(MonsterMove* context, const MonsterSkillData* data) {
  _context = context;
  _skillData = data;
  // A weak pointer lets a skill dropped before the callback be destroyed, and the hook is then
  // skipped. It also means the skill must already be owned by a shared_ptr when Init is called.
  std::weak_ptr<MonsterSkillDelegate> self = weak_from_this();
  framework::JobUtils::DelayNextFrame([self] {
    if (auto skill = self.lock()) skill->OnLastInitFrame();
  });
}

Monster* MonsterSkillDelegate::Owner() const { return _context ? _context->Owner() : nullptr; }

void MonsterSkillDelegate::SetStopMove() {
  if (!_context) return;
  // The flag holds back the coming movement steps, but a walk or a velocity already under way
  // would carry on, so both are ended here as well.
  _context->NeedStopMove = true;
  if (Monster* m = Owner()) {
    m->StopWalking();  // the whole step honours the stop
    if (m->Rigidbody2D) m->Rigidbody2D->setVelocity({});
  }
}

void MonsterSkillDelegate::SetStartMove() {
  // Only the flag is lifted; the velocity stays at zero until something sets it again. The flag
  // belongs to the movement and is not counted, so one call releases it whichever skill set it.
  if (_context) _context->NeedStopMove = false;
}

void MonsterSkillDelegate::Rest() {
  if (_context) _context->Rest(this);
}

void MonsterSkillDelegate::RestUntilCooldown(float& timer) {
  if (_context) _context->RestUntilCooldown(this, timer);
}

// ---- conventions ----

bool MonsterSkillDelegate::StepCooldown(float& timer) const {
  // The excess is lost on firing: with CD 2, a timer at 1.99 and a frame of 0.02 s reach 2.01, and
  // the next count begins at 0. A CD of 0 acts on every call.
  timer += engine::Time::deltaTime();
  if (timer < CD()) return false;
  timer = 0;
  return true;
}

float MonsterSkillDelegate::Scope(float parameter) {
  // Truncation comes before scaling, so 3.7 is scaled as 3.
  return battle::AttHelper::GetTrueScope(framework::MathHelpers::TruncateToInt(parameter));
}

int MonsterSkillDelegate::AttackTimes(float factor) const {
  const Monster* m = Owner();
  // With an attack of 5, factor 0.5 gives 2.5 and so 2, while factor 1.5 gives 7.5 and so 8.
  return m ? framework::MathHelpers::RoundToInt(factor * static_cast<float>(m->Model.CurrentAttack)) : 0;
}

engine::Vec2 MonsterSkillDelegate::DirectionToHero() const {
  const Monster* m = Owner();
  if (!m || !m->Target) return {};
  const engine::Vec2 d = m->Target->position() - m->Position();
  const float length = d.Length();
  // The threshold keeps a monster standing on the hero from dividing by a length of zero.
  return length > 0.00001f ? d / length : engine::Vec2{};
}

engine::Vec2 MonsterSkillDelegate::Position() const {
  const Monster* m = Owner();
  return m ? m->Position() : engine::Vec2{};
}

float MonsterSkillDelegate::BulletSpeed() const {
  const Monster* m = Owner();
  return m && m->Data ? static_cast<float>(m->Data->BulletSpeed) * 0.019f : 0.0f;
}

void MonsterSkillDelegate::FireBullet(engine::Vec2 direction, int damage) const {
  Monster* m = Owner();
  if (!m) return;
  // The shot component is needed only for its sprite; a monster without one still fires, with a
  // null sprite. The damage is passed on as given, so callers scale it first.
  std::shared_ptr<engine::Sprite> sprite = m->Shoot() ? m->Shoot()->LoadBulletResource() : nullptr;
  if (combat::MonsterBullet* bullet = combat::MonsterBullet::Create(direction * BulletSpeed(), damage, sprite))
    bullet->transform()->setPosition(m->Position());
}

void MonsterSkillDelegate::StartRoutine(engine::Routine routine) const {
  // On an inactive component the routine is dropped without running, so a caller can't count on
  // its last step to restore state.
  if (_context && _context->isActiveAndEnabled()) _context->StartRoutine(std::move(routine));
}

uint32_t MonsterSkillDelegate::Life() const {
  const Monster* m = Owner();
  return m ? m->Life() : 0;
}

bool MonsterSkillDelegate::SameLife(uint32_t life) const {
  const Monster* m = Owner();
  // The life number alone is not enough: a monster that is no longer set up fails too, even if its
  // number has not changed yet.
  return m && m->HasInit() && m->Life() == life;
}

SkillRef MonsterSkillDelegate::Self() const {
  SkillRef ref;
  if (!_context) return ref;
  // The place is found by searching the installed list, so a call from a constructor or from Init
  // gives an empty reference.
  const auto& skills = _context->SkillDelegates();
  for (size_t i = 0; i < skills.size(); ++i) {
    if (skills[i].get() != this) continue;
    ref._move = _context;
    ref._life = Life();
    ref._index = static_cast<uint32_t>(i);
    break;
  }
  return ref;
}

MonsterSkillDelegate* SkillRef::Find() const {
  MonsterMove* move = _move.Get();
  const Monster* m = move ? move->Owner() : nullptr;
  // The life is compared before the index is used, because after a reuse the same index may hold a
  // skill of another class, and Get casts without checking.
  if (!m || m->Life() != _life) return nullptr;
  // A new life installs new skills, and a deactivated monster has none: within one life the list
  // only ever loses all of its skills at once.
  const auto& skills = move->SkillDelegates();
  return _index < skills.size() ? skills[_index].get() : nullptr;
}

std::vector<engine::SpriteRenderer*> MonsterSkillDelegate::Sprites() const {
  const Monster* m = Owner();
  if (!m) return {};
  // The argument true takes in inactive children as well, so parts hidden at the moment are listed
  // too.
  return m->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
}

void MonsterSkillDelegate::SetSpritesColor(engine::Color color) const {
  const Monster* m = Owner();
  if (!m) return;
  // The renderers Sprites() lists, in its order, visited where they stand.
  m->gameObject()->VisitHierarchy(true, [&color](engine::GameObject* o) {
    o->VisitComponents<engine::SpriteRenderer>([&color](engine::SpriteRenderer* s) { s->color = color; });
    return true;
  });
}

bool HurtHeroInCircle(engine::Vec2 center, float radius, int damage) {
  for (engine::Collider2D* c :
       battle::TargetFinder::Overlap(center, radius, framework::Layers::onlyIncluding(framework::Layers::PLAYER))) {
    // The hero's pickup and trade triggers lie on its layer too: only its body counts.
    if (c->isTrigger()) continue;
    // The collider may sit on a child object, so the hero is looked for upwards from it.
    combat::MainPlayer* hero = c->gameObject()->GetComponentInParent<combat::MainPlayer>();
    if (!hero) continue;
    if (hero->Controllers().Contains<combat::PlayerColliderControl>())
      hero->GetController<combat::PlayerColliderControl>()->DoMonsterHeart(damage);
    // Returning at the first body collider means one call hurts the hero at most once, however
    // many of its colliders overlap. The result reports presence in the circle, not that damage
    // was taken.
    return true;
  }
  return false;
}

namespace {

engine::Color Mix(const engine::Color& a, const engine::Color& b, float k) {
  // Linear in each channel, alpha included: k = 0 gives a, k = 1 gives b, and from 0.2 to 1.0 at k
  // = 0.25 gives 0.4.
  return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

}  // namespace

// The list is taken by value so that it lives in the routine across frames. Its pointers are used
// without a null check, and the renderers must outlast the tint.
engine::Routine TintTo(std::vector<engine::SpriteRenderer*> sprites, engine::Color to, float duration) {
  std::vector<engine::Color> from;
  from.reserve(sprites.size());
  // Each renderer fades from its own starting colour, matched by index, so parts of different
  // colours all arrive at the target together.
  for (engine::SpriteRenderer* s : sprites) from.push_back(s->color);
  float t = 0;
  while (t < duration) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
    // A long frame can overshoot the duration; at 0.55 s of 0.5 s the share is held at 1 instead
    // of running past the target.
    const float k = std::min(1.0f, t / duration);
    for (size_t i = 0; i < sprites.size(); ++i) sprites[i]->color = Mix(from[i], to, k);
  }
  // With a duration of zero or less the loop never runs, and this alone applies the colour,
  // without waiting a frame.
  for (engine::SpriteRenderer* s : sprites) s->color = to;
}

engine::Routine TintTo(engine::SpriteRenderer* sprite, engine::Color to, float duration) {
  // A null sprite still needs a value here, though it is never shown; the loop then serves as a
  // plain wait.
  const engine::Color from = sprite ? sprite->color : to;
  float t = 0;
  while (t < duration) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
    if (sprite) sprite->color = Mix(from, to, std::min(1.0f, t / duration));
  }
  if (sprite) sprite->color = to;
}

// ---- factory ----

std::shared_ptr<MonsterSkillDelegate> MonsterSkillDelegateFactory::Create(MonsterSkillType type) {
  switch (type) {
    case MonsterSkillType::Sprint: return std::make_shared<MonsterSprintDelegate>();
    case MonsterSkillType::DropStone: return std::make_shared<MonsterDropStoneDelegate>();
    case MonsterSkillType::CircleBullet: return std::make_shared<MonsterCircleBulletDelegate>();
    case MonsterSkillType::SprintShoot: return std::make_shared<MonsterSprintShootDelegate>();
    case MonsterSkillType::DragonBullet: return std::make_shared<MonsterDragonBulletDelegate>();
    case MonsterSkillType::ContinueSprint: return std::make_shared<MonsterContinueSprintDelegate>();
    case MonsterSkillType::ContinueAccelerate: return std::make_shared<MonsterContinueAccelerateDelegate>();
    case MonsterSkillType::Cure: return std::make_shared<MonsterCureSkillDelegate>();
    case MonsterSkillType::Shoot3Split: return std::make_shared<Monster3BulletSplitDelegate>();
    case MonsterSkillType::SplitSpawn: return std::make_shared<MonsterSplitSkillDelegate>();
    case MonsterSkillType::CallMonster: return std::make_shared<MonsterCallSkillDelegate>();
    case MonsterSkillType::ShootObj: return std::make_shared<MonsterShootObjSkillDelegate>();
    case MonsterSkillType::Venom: return std::make_shared<MonsterVenomSkillDelegate>();
    case MonsterSkillType::SelfExplode: return std::make_shared<MonsterSelfExplodeSkillDelegate>();
    case MonsterSkillType::TreasureDrop: return std::make_shared<MonsterTreasureSkillDelegate>();
    case MonsterSkillType::MoveToEdgeShoot: return std::make_shared<MonsterMoveToEdgeShootSkillDelegate>();
    case MonsterSkillType::AfterTimeFree: return std::make_shared<MonsterSkillAfterTimeFreeDelegate>();
    case MonsterSkillType::BossRate01: return std::make_shared<MonsterRage01Delegate>();
    case MonsterSkillType::BossRate02: return std::make_shared<MonsterRage02Delegate>();
    case MonsterSkillType::DropADBox: return std::make_shared<MonsterADDropDelegate>();
    // Takes Normal as well as any number in the table that has no enumerator, so callers get a
    // usable skill and need no null check.
    default: return std::make_shared<MonsterNullSkillDelegate>();
  }
}

}  // namespace enemies
