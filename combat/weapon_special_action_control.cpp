/*
 * Carries out the special effects listed on a weapon's row. Equipping and dropping add and take
 * back attribute effects; hits, bullet hits and swing ends go through the same list and act on the
 * entries whose action type fits that moment. Most actions end in a DirectBullet that carries its
 * own AttOnce damage record, and others slow, burn, explode or count kills. The public entry
 * points return early without an attribute group, because the helpers below them require one.
 */
#include "combat/weapon_special_action_control.h"

#include <cmath>

#include "battle/att_duration_data.h"
#include "battle/att_group.h"
#include "battle/att_helper.h"
#include "battle/att_once.h"
#include "battle/damage_shift_data.h"
#include "battle/explode_helper.h"
#include "battle/game_helper.h"
#include "battle/in_game_static.h"
#include "battle/in_game_tip_text_ui.h"
#include "battle/monster.h"
#include "battle/monster_pool.h"
#include "battle/random_points.h"
#include "battle/target_finder.h"
#include "combat/base_bullet.h"
#include "combat/bullet_sprites.h"
#include "combat/main_player.h"
#include "combat/player_health.h"
#include "engine/random.h"
#include "engine/render/trail_renderer.h"
#include "framework/circle_path.h"
#include "framework/job_utils.h"
#include "framework/math_helpers.h"

namespace combat {

using battle::AttGroup;
using battle::SpecialActionData;
using framework::MathHelpers;

namespace {

// The special-action row's shifts on OutAttack x factor.
int Shifted(const SpecialActionData& action, float factor) {
  return battle::DamageShiftData::GetAttack(action.DamageShiftInfoList, AttGroup::Require().GetMinAttackUseShift(factor));
}

// The row of a special-action entry, through the run's registry (built from the table); an id
// without a row gets the table's missing-row message.
const SpecialActionData* ActionOf(const framework::AttEffectData& entry) {
  // Ids below MinId are plain attribute effects. Walk applies those itself, and the hit and swing
  // paths skip them on this null.
  if (entry.AttID < SpecialActionData::MinId) return nullptr;
  if (AttGroup* group = AttGroup::Instance()) {
    if (battle::SpecialActionItem* item = group->ActionGroup.GetItemByID(entry.AttID)) return item->Data;
  }
  return battle::SpecialActionConfig::Instance().GetConfigByID(entry.AttID);
}

}  // namespace

void WeaponSpecialActionControl::HandleEquipWeapon(const battle::WeaponData& row) { Walk(row, true); }

void WeaponSpecialActionControl::HandleDropWeapon(const battle::WeaponData& row) { Walk(row, false); }

// Dropping applies the reverse of what equipping applied, so the two calls must come in pairs with
// the same row, or the attributes drift.
void WeaponSpecialActionControl::Walk(const battle::WeaponData& row, bool equip) {
  AttGroup* att = AttGroup::Instance();
  if (!att) return;
  for (const framework::AttEffectData& entry : row.SpecialEffect) {
    if (entry.AttID < SpecialActionData::MinId) {
      att->DoEffect(equip ? entry : battle::AttHelper::GetRevertAttEffect(entry));
      continue;
    }
    const SpecialActionData* action = ActionOf(entry);
    // Of the special actions, only type 11 changes attributes on equip. The other types wait for a
    // hit or a swing.
    if (!action || action->SpecialActionType != 11) continue;
    att->DoEffect(equip ? action->AttEffects : battle::AttHelper::GetRevertAttEffects(action->AttEffects));
  }
}

// ---- on hit ----

void WeaponSpecialActionControl::TryDoHit(const battle::WeaponData& row, battle::Monster* monster, engine::Vec2 hitPoint) {
  if (!monster || !AttGroup::Instance()) return;
  for (const framework::AttEffectData& entry : row.SpecialEffect) {
    if (const SpecialActionData* action = ActionOf(entry)) DoAction(row, *action, monster, hitPoint);
  }
}

void WeaponSpecialActionControl::DoAction(const battle::WeaponData& row, const SpecialActionData& action,
                                          battle::Monster* monster, engine::Vec2 p) {
  const battle::MonsterModel& m = monster->Model;
  switch (action.SpecialActionType) {
    case 2: SplitShards(row, action, monster, p, false); break;
    case 3:
      // Needs a kill by a critical hit, and then P0 is the chance. Only the pickup event is
      // raised; no experience is added here.
      if (!m.IsAlive() && m.LastHitIsCrit && engine::Random::Value() <= action.Param(0)) {
        battle::InGameStaticEvent::OnPickCrystal.Invoke(1);
      }
      break;
    case 4:
      // Only a monster that survived the hit can burn. P0 scales the damage, while P1 loses its
      // fraction, so 2.9 is passed as 2.
      if (m.IsAlive()) monster->DoBurnHeart(MathHelpers::TruncateToInt(action.Param(1)), Shifted(action, action.Param(0)));
      break;
    case 5:
    case 6:
    case 7:
      // The hit has already been applied to the model, so a monster that is not alive here counts
      // as a kill.
      if (!m.IsAlive()) CountKill(row, action);
      break;
    case 8: {
      const int n = MathHelpers::RoundToInt(action.Param(0));
      const int catapult = MathHelpers::RoundToInt(action.Param(1));
      // One damage record serves all the bullets. The two zeros are crit chance and crit damage,
      // so these shots carry no crit of their own.
      const battle::AttOnce record = battle::AttOnce::Create(Shifted(action, action.Param(2)), 0, 0, row.GetStealPercentage());
      for (int i = 0; i < n; ++i) {
        // Asked for each bullet: with no other target every shot gets its own random direction.
        const engine::Vec2 d = GetDirectionToMonster(p, monster);
        ShootUnit(row, p, p + d * SplitFlight, record, monster, catapult);
      }
      break;
    }
    case 9:
      // The comparison is strict, so a chance of 0 never explodes.
      if (engine::Random::Value() < action.Param(0)) {
        battle::ExplodeHelper::TriggerExplodeMonster(Shifted(action, action.Param(1)), p, AttGroup::Require().GetTrueExplodeRange());
      }
      break;
    case 12:
      // Type 12 is type 2 with life steal, plus a slow around the hit point.
      SplitShards(row, action, monster, p, true);
      HandleRangeSlow(action.UseBuffId, p);
      break;
    case 15:
      if (m.LastHitIsCrit) {
        battle::AttOnce record = battle::AttOnce::Create(row.GetAttack(), 0, 0, row.GetStealPercentage());
        record.Repeal = 0;
        AddStealLife(record);
        const engine::Vec2 d = GetDirectionToMonster(p, monster);
        // The catapult count is one less than P0: a P0 of 3 passes 2.
        ShootUnit(row, p, p + d * SplitFlight, record, monster, MathHelpers::TruncateToInt(action.Param(0)) - 1);
      }
      break;
    case 16: HandleRangeSlow(action.UseBuffId, p); break;
    default: break;  // 1, 10, 11, 13, 14, 17 and above: nothing on a hit
  }
}

void WeaponSpecialActionControl::SplitShards(const battle::WeaponData& row, const SpecialActionData& action,
                                             battle::Monster* monster, engine::Vec2 p, bool steal) {
  const int n = MathHelpers::TruncateToInt(action.Param(0));
  // Picked once, so all shards turn from the same base direction.
  const engine::Vec2 d = GetDirectionToMonster(p, monster);
  for (int i = 0; i < n; ++i) {
    const int r = engine::Random::Range(0, 360);
    // Shard 0 is not turned and flies at the chosen target. A later shard turns by its index times
    // its own random number: index 2 with 100 gives 200.
    const engine::Vec2 direction = d.Rotated(static_cast<float>(i * r));
    battle::AttOnce record = battle::AttOnce::Create(Shifted(action, action.Param(1)), 0, 0, steal ? row.GetStealPercentage() : 0);
    record.Repeal = 0;
    if (steal) AddStealLife(record);
    ShootUnit(row, p, p + direction * SplitFlight, record, monster, 0);
  }
}

// The count belongs to the weapon id, so two weapons of the same id add to one count.
void WeaponSpecialActionControl::CountKill(const battle::WeaponData& row, const SpecialActionData& action) {
  if (!_context || !_context->WeaponKillModel) return;
  PlayerWeaponKillModel& kills = *_context->WeaponKillModel;
  kills.AddKill(row.IntID);
  // With P0 at 10, nine kills end here; the tenth grants the effects and sets the count back to 0.
  if (kills.WeaponIdToKillNum[row.IntID] < MathHelpers::TruncateToInt(action.Param(0))) return;
  AttGroup::Require().DoEffect(action.AttEffects);
  kills.ClearKill(row.IntID);
  if (battle::InGameTipTextUI* tips = battle::InGameTipTextUI::Instance()) {
    tips->ShowAddAttTips(action.FirstEffect().AttID, 1);
  }
}

void WeaponSpecialActionControl::AddStealLife(battle::AttOnce& record) const {
  // The record travels with a bullet that can outlast the hero, so the callback holds a Ref. It
  // also checks for the health controller before asking for it.
  engine::Ref<MainPlayer> hero(_context);
  record.OnStealLife = [hero] {
    if (MainPlayer* h = hero.Get(); h && h->Controllers().Contains<PlayerHPControl>()) {
      h->GetController<PlayerHPControl>()->HandlePlayerStealLife();
    }
  };
}

// ---- bullet hit: the pierce ----

void WeaponSpecialActionControl::BulletHit(const battle::WeaponData& row, battle::Monster* monster, engine::Vec2 targetPoint) {
  if (!monster || !AttGroup::Instance()) return;
  for (const framework::AttEffectData& entry : row.SpecialEffect) {
    const SpecialActionData* action = ActionOf(entry);
    if (!action || action->SpecialActionType != 14) continue;
    // The sign of the value doesn't matter: 25 and -25 both take a quarter off. An attack of 50
    // becomes 37.5 and is cut to 37.
    const float v = std::fabs(action->FirstEffect().Value * 0.01f);
    const int attack = MathHelpers::TruncateToInt((1 - v) * static_cast<float>(row.GetAttack()));
    // Unlike the split shots, the pierce keeps the weapon's crit chance and crit damage.
    const battle::AttOnce record =
        battle::AttOnce::Create(attack, row.GetCritPrec(), row.GetCritDamage(), row.GetStealPercentage());
    auto* bullet = dynamic_cast<DirectBullet*>(BaseBullet::Create(DirectBullet::ID));
    if (!bullet) continue;
    // Starts at the monster that was hit and flies on to targetPoint.
    bullet->transform()->setPosition(monster->transform()->position());
    bullet->SetData(targetPoint, 0, 0, row.GetBulletSpeed(), BulletSprites::Load(row));
    bullet->SetDirectData(record, monster, &row, false);
  }
}

// ---- swing end: the sword spirit ----

void WeaponSpecialActionControl::WaveWeapon(const battle::WeaponData& row, engine::Vec2 u, engine::Vec2 w) {
  AttGroup* att = AttGroup::Instance();
  if (!att) return;
  for (const framework::AttEffectData& entry : row.SpecialEffect) {
    const SpecialActionData* action = ActionOf(entry);
    if (!action || action->SpecialActionType != 17) continue;
    // A P0 of 2 gives 2 pierces, or 1001 while an action of type 227 is active.
    const int pierce = MathHelpers::RoundToInt(action->Param(0)) + HandleType227();
    const int damage = Shifted(*action, action->Param(1));
    // Table ranges become world units at 0.008 each: 300 from the row and 50 from the attribute
    // give 2.8.
    const float flight = static_cast<float>(row.BulletFlyRage + att->SwordSpiritRange.Value()) * 0.008f;
    battle::AttOnce record = battle::AttOnce::Create(damage, 0, 0, HandleType228() + row.GetStealPercentage());
    AddStealLife(record);
    const engine::Vec2 start = w + u * (static_cast<float>(row.AttackScope) * 0.008f);
    auto* bullet = dynamic_cast<DirectBullet*>(BaseBullet::Create(DirectBullet::SwordSpiritID));
    if (!bullet) continue;
    if (auto* range = bullet->GetComponent<framework::ScaleRangeSetter>()) {
      range->SetRange(static_cast<float>(att->SwordSpiritRadius.Value()) * 0.008f);
    }
    bullet->transform()->setPosition(start);
    bullet->SetData(start + u * flight, pierce, 0, row.GetBulletSpeed(), BulletSprites::Load(row));
    // No monster is handed over, because a swing end has no hit behind it.
    bullet->SetDirectData(record, nullptr, &row, true);
    // A pooled spirit would otherwise draw a streak from where it was last used.
    engine::Ref<DirectBullet> ref(bullet);
    // The bullet may be gone by the next frame, hence the Ref.
    framework::JobUtils::DelayNextFrame([ref] {
      if (DirectBullet* b = ref.Get()) {
        if (auto* trail = b->gameObject()->GetComponentInChildren<engine::TrailRenderer>(true)) trail->Clear();
      }
    });
  }
}

// ---- helpers ----

void WeaponSpecialActionControl::HandleRangeSlow(int durationId, engine::Vec2 centre) {
  const battle::AttDurationData* area = battle::AttDurationDataConfig::Instance().GetConfigByID(durationId);
  // An unknown id or a row without effects slows nothing.
  if (!area || area->EffectDatas.empty()) return;
  // Only the first effect is used, and its sign is dropped: -30 gives a slow of 0.3.
  const float s = std::fabs(area->EffectDatas.front().Value * 0.01f);
  for (battle::Monster* monster : battle::TargetFinder::FindMonsters(centre, static_cast<float>(area->EffectRange) * 0.008f)) {
    monster->DoSlowEffect(area->Duration, s);
  }
}

engine::Vec2 WeaponSpecialActionControl::GetDirectionToMonster(engine::Vec2 hitPoint, const battle::Monster* monster) {
  battle::MonsterPool* pool = battle::MonsterPool::Instance();
  battle::Monster* next = pool ? battle::GameHelper::GetClosestTarget(monster, pool->GetAllAliveMonsters(), true) : nullptr;
  if (next) {
    const engine::Vec2 to = next->transform()->position() - hitPoint;
    const float length = to.Length();
    // Scales to length 1. A target practically on the hit point has no usable direction and would
    // mean dividing by almost 0, so it falls through to the random one.
    if (length > 0.00001f) return to * (1.0f / length);
  }
  return battle::RandomPoints::RandomDirection();
}

void WeaponSpecialActionControl::ShootUnit(const battle::WeaponData& row, engine::Vec2 origin, engine::Vec2 target,
                                           const battle::AttOnce& record, battle::Monster* monster, int catapult) {
  auto* bullet = dynamic_cast<DirectBullet*>(BaseBullet::Create(DirectBullet::ID));
  if (!bullet) return;
  bullet->transform()->setPosition(origin);
  // Pierce is fixed at 0 here; only the catapult count varies between callers.
  bullet->SetData(target, 0, catapult, row.GetBulletSpeed(), BulletSprites::Load(row));
  bullet->SetDirectData(record, monster, &row, true);
}

int WeaponSpecialActionControl::HandleType227() {
  AttGroup* att = AttGroup::Instance();
  // Large enough to act as piercing without a practical limit; it is added to the row's own count.
  return att && !att->ActionGroup.GetActiveTypeItems(227).empty() ? 999 : 0;
}

float WeaponSpecialActionControl::HandleType228() {
  AttGroup* att = AttGroup::Instance();
  if (!att) return 0;
  const auto items = att->ActionGroup.GetActiveTypeItems(228);
  // Turns a percentage into a fraction, so 5 becomes 0.05. Further active items of this type add
  // nothing.
  return items.empty() ? 0.0f : items.front()->Data->FirstEffect().Value * 0.01f;
}

}  // namespace combat
