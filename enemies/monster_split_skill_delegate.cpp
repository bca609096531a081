#include "enemies/monster_split_skill_delegate.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/fight_flow.h"
#include "battle/fight_flow_monster_spawner.h"
#include "battle/in_game.h"
#include "battle/in_game_effect.h"
#include "battle/in_game_pool_manager.h"
#include "battle/in_game_static.h"
#include "battle/monster_data.h"
#include "battle/pickups.h"
#include "battle/target_finder.h"
#include "engine/console.h"
#include "engine/context_slot.h"
#include "engine/random.h"
#include "engine/render/animator.h"
#include "engine/time.h"
#include "enemies/monster.h"
#include "enemies/monster_circle_bullet_delegate.h"
#include "enemies/monster_cure_control.h"
#include "enemies/monster_move.h"
#include "framework/job.h"
#include "framework/job_utils.h"
#include "framework/math_helpers.h"
#include "framework/scene_element_manager.h"

namespace enemies {
namespace {

// The heals of every healer waiting for their delay, in one list with the hits of a healer's search:
// a crowd's healers touch every few seconds, each for the first time in its life, and none of them
// then allocates once the lists have grown.
struct PendingHeals {
  struct Heal {
    uint64_t cure;  // the cure it belongs to
    engine::Ref<Monster> monster;
    uint32_t life;  // the monster's life at the touch
  };
  std::vector<Heal> heals;
  std::vector<battle::Monster*> hits;
  uint64_t lastCure = 0;
};

engine::ContextSlot<PendingHeals>& PendingSlot() {
  static engine::ContextSlot<PendingHeals> slot;
  return slot;
}

PendingHeals& Pending() {
  return PendingSlot().Require([](engine::Engine&) {
    // Room for a crowd's cures from the start, so a cure touching more monsters than any before it
    // seldom grows the lists in the middle of a battle.
    auto pending = std::make_unique<PendingHeals>();
    pending->heals.reserve(4096);
    pending->hits.reserve(1024);
    return pending;
  });
}

// A cure's heals: those of one cure lie together, in the order the cures began (each touch
// appends its heals under a larger cure number, and removals keep the order), so a cure finds its
// own by halving rather than by a walk over every cure of the crowd.
std::pair<size_t, size_t> HealsOf(const PendingHeals& pending, uint64_t cure) {
  const auto below = [](const PendingHeals::Heal& h, uint64_t c) { return h.cure < c; };
  const auto first = std::lower_bound(pending.heals.begin(), pending.heals.end(), cure, below);
  auto last = first;
  while (last != pending.heals.end() && last->cure == cure) ++last;
  return {static_cast<size_t>(first - pending.heals.begin()), static_cast<size_t>(last - pending.heals.begin())};
}

// Drops the cure's heals (nothing once the battle's engine has gone).
void ForgetCure(uint64_t cure) {
  if (PendingHeals* pending = PendingSlot().Find()) {
    const auto [first, last] = HealsOf(*pending, cure);
    pending->heals.erase(pending->heals.begin() + static_cast<std::ptrdiff_t>(first),
                         pending->heals.begin() + static_cast<std::ptrdiff_t>(last));
  }
}

// Gives the cure's heals: share x MaxHP (truncated) to each monster still in the life it was in.
void GiveCure(uint64_t cure, float share) {
  PendingHeals& pending = Pending();
  for (size_t i = HealsOf(pending, cure).first; i < pending.heals.size() && pending.heals[i].cure == cure; ++i) {
    const PendingHeals::Heal h = pending.heals[i];
    Monster* monster = h.monster.Get();
    // A monster that died (or went back to its pool) meanwhile is not brought back.
    if (!monster || monster->Life() != h.life || !monster->HasInit() || !monster->Model.IsAlive()) continue;
    monster->BeCure(framework::MathHelpers::TruncateToInt(share * static_cast<float>(monster->Model.MaxHP)));
  }
  ForgetCure(cure);
}

}  // namespace

// ---- blasts ----

void ExplodeHelper::TriggerExplodePlayer(int damage, engine::Vec2 center, float radius) {
  if (battle::InGameEffect::IsInited()) battle::InGameEffect::Instance()->PlayExplodeEffect(center, radius);
  HurtHeroInCircle(center, radius, damage);
}

// ---- summons ----

bool MonsterSummonSkill::Summon(int count, engine::Vec2 at) {
  if (!_inGame) _inGame = framework::SceneElementManager::Instance().Resolve<battle::InGame>();
  if (!_inGame || !_inGame->FightFlow || count <= 0 || !_skillData) return false;
  const battle::MonsterData* row =
      battle::MonsterDataConfig::Instance().GetChapterMonster(battle::InGameStatic::MonsterChapterID(), _skillData->SpawnID);
  if (!row) {
    engine::Console::Warning("Monster skill " + std::to_string(_skillData->IntID) + " summons kind " +
                             std::to_string(_skillData->SpawnID) + ", which monster chapter " +
                             std::to_string(battle::InGameStatic::MonsterChapterID()) + " does not have.");
    return false;
  }
  battle::FightFlow& flow = *_inGame->FightFlow;
  if (!flow.IsElementInited() || !flow.Controllers().Contains<battle::FightFlowMonsterSpawner>()) return false;
  flow.GetController<battle::FightFlowMonsterSpawner>()->DoSpawn(count, *row, at);
  return true;
}

void MonsterSplitSkillDelegate::OnDeadHandle() {
  Summon(framework::MathHelpers::TruncateToInt(P(0)), Position());
}

void MonsterCallSkillDelegate::EnableUpdate() {
  if (StepCooldown(_timer)) Summon(framework::MathHelpers::TruncateToInt(P(1)), Position());
  else RestUntilCooldown(_timer);
}

// ---- death skills ----

void MonsterVenomSkillDelegate::OnDeadHandle() {
  if (VenomArea* venom = VenomArea::Create(P(1))) {
    venom->Transform()->setPosition(Position());
    venom->SetData(P(0));
  }
}

void MonsterSelfExplodeSkillDelegate::OnDeadHandle() {
  Monster* m = Owner();
  if (!m) return;
  const float delay = P(0);
  const float radius = Scope(P(1));
  const int damage = AttackTimes(P(2));
  if (m->Animator) m->Animator->SetTrigger(kTrigger);
  // Where it died: the body lies still until the blast, and by then its object may already be
  // back in the pool (and out again elsewhere).
  const engine::Vec2 at = m->Position();
  framework::JobUtils::Delay(delay, [damage, at, radius] {
    // A run that ended meanwhile has no blast.
    if (battle::InGameStatic::IsGamePlaying) ExplodeHelper::TriggerExplodePlayer(damage, at, radius);
  });
}

void MonsterADDropDelegate::OnDeadHandle() {
  const engine::Vec2 at = Position();
  if (auto* box = battle::InGamePoolAbstractObject::Create<battle::ADBoxStone>()) {
    box->Transform()->setPosition(at);
    box->PlaySpawnAnim(at + engine::Random::InsideUnitCircle() * Monster::_dropOffset);
  }
}

// ---- vanish after a time ----

void MonsterSkillAfterTimeFreeDelegate::OnLastInitFrame() {
  _disappearTime = P(0);
  _isInit = true;
}

void MonsterSkillAfterTimeFreeDelegate::EnableUpdate() {
  Monster* m = Owner();
  if (!_isInit || !m) return;
  _timer += engine::Time::deltaTime();
  if (_disappearTime > _timer) return;
  _timer = 0;
  _isInit = false;  // it leaves play once
  m->Disappear();
}

// ---- healing ----

void MonsterCureSkillDelegate::OnLastInitFrame() {
  _initDone = true;
  if (_timer >= CD()) Listen(true);
}

// Touches are listened to only while the skill can heal: in the cooldown a touch would do nothing,
// and unheard touches of a crowd cost the physics nothing.
void MonsterCureSkillDelegate::Listen(bool on) {
  if (on == _subscribed) return;
  Monster* m = Owner();
  if (on) {
    if (!m) return;
    _token = m->Model.OnColliderMonster.Add([self = Self()](battle::Monster*) {
      if (auto* skill = self.Get<MonsterCureSkillDelegate>()) skill->OnTouch();
    });
  } else if (m) {
    m->Model.OnColliderMonster.Remove(_token);
  }
  _subscribed = on;
}

void MonsterCureSkillDelegate::DropPendingCure() {
  if (_delayCure) _delayCure->Kill();
  _delayCure.reset();
  if (_pendingCure != 0) ForgetCure(_pendingCure);
  _pendingCure = 0;
}

void MonsterCureSkillDelegate::OnDisable() {
  DropPendingCure();
  Listen(false);
  _initDone = false;
}

void MonsterCureSkillDelegate::EnableUpdate() {
  _timer += engine::Time::deltaTime();
  if (!_initDone || _subscribed) return;
  // Cooling down, it only counts (a touch meanwhile finds the timer short either way).
  if (_timer >= CD()) Listen(true);
  else RestUntilCooldown(_timer);
}

void MonsterCureSkillDelegate::OnTouch() {
  Monster* m = Owner();
  if (!m || _timer < CD()) return;
  _timer = 0;
  Listen(false);
  DropPendingCure();
  PendingHeals& pending = Pending();
  const uint64_t cure = ++pending.lastCure;
  battle::TargetFinder::FindMonsters(m->Position(), Scope(P(0)), pending.hits);
  for (battle::Monster* found : pending.hits)
    if (auto* monster = dynamic_cast<Monster*>(found)) pending.heals.push_back({cure, engine::Ref<Monster>(monster), monster->Life()});
  if (MonsterCureControl* control = m->CureControl()) control->DoCure();
  _pendingCure = cure;
  const float share = P(1);
  _delayCure = framework::JobUtils::Delay(kCureDelay, [cure, share] { GiveCure(cure, share); });
}

// ---- boss rages ----

void MonsterRage01Delegate::OnLastInitFrame() {
  const Monster* m = Owner();
  _duration = static_cast<float>(framework::MathHelpers::RoundToInt(P(1)));
  const float factor = std::max(P(0) - 1, 0.0f);
  _addMoveSpeed = m && m->Data ? factor * static_cast<float>(m->Data->MoveSpeed) * 0.019f : 0.0f;
  _isInEffect = false;
  _timer = _duration;
  _ready = true;
}

void MonsterRage01Delegate::EnableUpdate() {
  Monster* m = Owner();
  if (!_ready || !m || !battle::InGameStatic::IsEnterExtraTime || (_context && _context->NeedStopMove)) return;
  _timer += engine::Time::deltaTime();
  if (!_isInEffect) {
    if (_timer < CD()) return;
    _timer = 0;
    _isInEffect = true;
    m->Model.AddMoveSpeed += _addMoveSpeed;
    engine::Console::Info(" add move speed " + std::to_string(m->Model.AddMoveSpeed));
    if (_context) _context->WakeSkills();  // an accelerating skill at full speed watches it
  } else if (_timer >= _duration) {
    _timer = 0;
    _isInEffect = false;
    m->Model.AddMoveSpeed -= _addMoveSpeed;
    engine::Console::Info(" remove move speed " + std::to_string(m->Model.AddMoveSpeed));
    if (_context) _context->WakeSkills();
  }
}

void MonsterRage02Delegate::EnableUpdate() {
  Monster* m = Owner();
  if (!m || _isEffect || !battle::InGameStatic::IsEnterExtraTime) return;
  _isEffect = true;
  m->Model.BossRageSetAttack(AttackTimes(P(0)));
  battle::InGamePoolManager* pools = battle::InGamePoolManager::Instance();
  if (engine::GameObject* effect = pools ? pools->CreateObject(RageEffectId) : nullptr) {
    effect->transform()->SetParent(m->transform(), false);
    effect->transform()->localPosition = {};
    _rageEffect = engine::Ref<engine::GameObject>(effect);
  }
}

void MonsterRage02Delegate::FreeEffect() {
  engine::GameObject* effect = _rageEffect.Get();
  _rageEffect = {};
  if (!effect || !battle::InGamePoolManager::IsInited()) return;
  battle::InGamePoolManager* pools = battle::InGamePoolManager::Instance();
  if (engine::Transform* root = pools->GetRootTransform(RageEffectId)) effect->transform()->SetParent(root, true);
  pools->FreeObject(RageEffectId, effect);
}

void MonsterRage02Delegate::OnDeadHandle() { FreeEffect(); }

// A boss that leaves without dying (cleared at a won run, or vanishing) must not carry its rage
// effect into the pool and its next life.
void MonsterRage02Delegate::OnDisable() { FreeEffect(); }

}  // namespace enemies
