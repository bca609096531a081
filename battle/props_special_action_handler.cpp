/*
 * Turns the special actions of owned props into battle results. Battle events call in here; a
 * handler asks AttGroup for the active items of a numeric type, reads their parameters and
 * EffectNum, often rolls a chance, and then damages monsters, grants crystals or changes the
 * hero's attributes. Some types keep state between calls: a running crystal total, effects to undo
 * at the wave's end, and how much of a count or attribute has already been converted. Init
 * subscribes to applied effects so that the attribute conversions follow each change, and
 * OnDestroy must end that subscription.
 */
#include "battle/props_special_action_handler.h"

#include <algorithm>

#include "battle/att_group.h"
#include "battle/att_helper.h"
#include "battle/battle_hero.h"
#include "battle/damage_shift_data.h"
#include "battle/equip_weapon_provider.h"
#include "battle/game_helper.h"
#include "battle/in_game.h"
#include "battle/in_game_model.h"
#include "battle/in_game_static.h"
#include "battle/monster.h"
#include "battle/monster_pool.h"
#include "battle/target_finder.h"
#include "battle/explode_helper.h"
#include "battle/att_once.h"
#include "battle/random_points.h"
#include "engine/random.h"
#include "framework/composite_format.h"
#include "framework/ldebug.h"
#include "framework/math_helpers.h"

namespace battle {

using framework::MathHelpers;

namespace {

float Roll() { return engine::Random::Value(); }

float P(const SpecialActionItem& item, size_t index) { return item.Data->Param(index); }

int ToInt(float value) { return MathHelpers::TruncateToInt(value); }

engine::Vec2 PositionOf(const Monster* monster) { return monster->transform()->position(); }

}  // namespace

void PropsSpecialActionHandler::Init(InGame& context) {
  _context = &context;
  // A zero token means not subscribed. Calling Init again only replaces the context and does not
  // add a second listener.
  if (_effectToken == 0) {
    if (AttGroup* group = AttGroup::Instance()) {
      _effectToken = group->OnEffectApplied.Add([this] {
        OnVariableChangeHandleType125();
        OnVariableChangeHandleType135();
      });
    }
  }
}

void PropsSpecialActionHandler::OnDestroy() {
  // The listener captures this, so it must be removed before the handler goes away. The group may
  // already be gone by then, hence the IsInited test; the token is cleared in both cases so that a
  // later Init can subscribe again.
  if (_effectToken != 0 && AttGroup::IsInited()) AttGroup::Instance()->OnEffectApplied.Remove(_effectToken);
  _effectToken = 0;
}

PropsSpecialActionHandler::Items PropsSpecialActionHandler::Active(int type) {
  AttGroup* group = AttGroup::Instance();
  // Without a group the list is empty, so handlers that loop over it simply do nothing.
  return group ? group->ActionGroup.GetActiveTypeItems(type) : Items{};
}

float PropsSpecialActionHandler::SumP0TimesN(const Items& items) {
  float sum = 0;
  // Each item weighs in by its EffectNum: parameters 0.1 with EffectNum 2 and 0.05 with EffectNum
  // 1 give 0.25.
  for (const SpecialActionItem* item : items) sum += P(*item, 0) * static_cast<float>(item->EffectNum);
  return sum;
}

int PropsSpecialActionHandler::SumN(const Items& items) {
  int sum = 0;
  for (const SpecialActionItem* item : items) sum += item->EffectNum;
  return sum;
}

// Parameter 1 goes through the group to get an attack value, which the row's own shift list then
// turns into damage. Rows used here therefore keep parameter 1 for this, while parameter 0 is free
// for a chance or a count.
int PropsSpecialActionHandler::RowDamage(const SpecialActionItem& item) {
  return DamageShiftData::GetAttack(item.Data->DamageShiftInfoList,
                                            AttGroup::Require().GetMinAttackUseShift(P(item, 1)));
}

engine::Vec2 PropsSpecialActionHandler::HeroPosition() const {
  // Falls back to the origin when there is no context or no hero.
  return _context && _context->Player ? _context->Player->Position() : engine::Vec2{};
}

// Nearest is measured from the hero, even when the caller is dealing with a monster that died
// somewhere else.
Monster* PropsSpecialActionHandler::NearestMonster() const {
  MonsterPool* pool = MonsterPool::Instance();
  if (!pool) return nullptr;
  return GameHelper::GetClosestTarget(HeroPosition(), pool->GetAllAliveMonsters(), true);
}

// ---- [SECTION] Hits and kills ----

void PropsSpecialActionHandler::TryDoHit(Monster* monster, int damage) {
  // Call this after the hit has been applied, since the later checks read LastHitIsCrit and
  // whether the monster is still alive. The order of the blocks matters: if the extra damage of
  // 116 leaves the monster dead, 124 and 126 see that in the same call.
  if (!monster) return;
  for (SpecialActionItem* item : Active(107)) {
    // Each item rolls separately against the same fixed chance, and life is checked again for each
    // one.
    if (Roll() < Type107Chance && monster->Model.IsAlive()) {
      const int burn = DamageShiftData::GetAttack(item->Data->DamageShiftInfoList,
                                                          AttGroup::Require().GetMinAttackUseShift(P(*item, 0)));
      monster->DoBurnHeart(ToInt(P(*item, 1)), burn);
    }
  }
  for (SpecialActionItem* item : Active(109)) monster->DoAccSlowEffect(0.1f, static_cast<float>(ToInt(P(*item, 0))));
  if (const Items items = Active(116); !items.empty() && monster->Model.IsAlive()) {
    // The extra damage is a share of the hit: a sum of 0.25 on a hit of 40 adds 10.
    monster->SimpleHeart(ToInt(SumP0TimesN(items) * static_cast<float>(damage)));
  }
  if (const Items items = Active(124); !items.empty()) {
    // The chance comes from the first item alone, while the crystals granted are the sum of
    // EffectNum over all of them.
    if (monster->Model.LastHitIsCrit && !monster->Model.IsAlive() && Roll() < P(*items.front(), 0)) {
      InGameStaticEvent::OnPickCrystal.Invoke(SumN(items));
    }
  }
  if (const Items items = Active(126); !items.empty()) {
    if (!monster->Model.IsAlive() && P(*items.front(), 0) > Roll()) {
      // All items merge into a single explosion after one roll: row damages 40 with EffectNum 1
      // and 25 with EffectNum 2 make one blast of 90.
      int blast = 0;
      for (const SpecialActionItem* item : items) blast += RowDamage(*item) * item->EffectNum;
      ExplodeHelper::TriggerExplodeMonster(blast, PositionOf(monster), AttGroup::Require().GetTrueExplodeRange());
    }
  }
  // 138 has no effect.
}

void PropsSpecialActionHandler::HandleMonsterDeath(Monster* monster) {
  if (!monster) return;
  for (SpecialActionItem* item : Active(105)) HandleActionType105(*item);
  HandleActionType118(PositionOf(monster));
}

void PropsSpecialActionHandler::HandleActionType105(const SpecialActionItem& item) {
  // EffectNum raises the chance and not the damage: 0.05 with EffectNum 3 passes on rolls below
  // 0.15.
  if (Roll() >= P(item, 0) * static_cast<float>(item.EffectNum)) return;
  if (Monster* target = NearestMonster()) target->SimpleHeart(RowDamage(item));
}

void PropsSpecialActionHandler::HandleActionType118(engine::Vec2 deadPosition) {
  BattleHero* hero = _context ? _context->Player : nullptr;
  for (SpecialActionItem* item : Active(118)) {
    const int damage = RowDamage(*item);
    for (int shot = 0; shot < ToInt(P(*item, 0)); ++shot) {
      engine::Vec2 d;
      // The target is looked up again for every shot. The direction runs from the place of death
      // towards the monster nearest the hero, or at random when no monster is found.
      if (Monster* target = NearestMonster()) {
        const engine::Vec2 to = PositionOf(target) - deadPosition;
        const float length = to.Length();
        // A target standing on the place of death would mean dividing by zero, so the direction
        // becomes the zero vector.
        d = length <= 0.00001f ? engine::Vec2{} : to * (1.0f / length);
      } else {
        d = RandomPoints::InsideUnitCircle();
      }
      if (!hero) continue;
      BattleHero::DirectShot bubble;
      bubble.From = deadPosition;
      // Only the direction depends on the target, not the reach: a death at (2, 0) with direction
      // (1, 0) shoots to (12, 0).
      bubble.To = deadPosition + d * 10.0f;
      bubble.Record = AttOnce::Create(damage, 0, 0, 0);
      bubble.Speed = BubbleSpeed;
      bubble.Sprite = Type118BulletPath;
      hero->ShootDirectBullet(bubble);
    }
  }
}

void PropsSpecialActionHandler::HandleType108(Monster* burning, int time, int damage) {
  if (!burning) return;
  for (SpecialActionItem* item : Active(108)) {
    // Candidates are gathered around the burning monster, but the choice among them goes by
    // distance to the hero.
    const std::vector<Monster*> candidates = TargetFinder::FindMonsters(PositionOf(burning), Type108Radius);
    for (int i = 0; i < item->EffectNum; ++i) {
      // Spreads to at most EffectNum monsters. This relies on DoBurnHeartSimple leaving its target
      // burning, because otherwise the next pass would find the same monster again.
      Monster* next = GameHelper::GetClosestNoBurnTarget(HeroPosition(), candidates);
      if (!next) break;
      next->DoBurnHeartSimple(time, damage);
    }
  }
}

void PropsSpecialActionHandler::HandleType137Infect(Monster* poisoned, int time, int damage) {
  if (!poisoned) return;
  for (SpecialActionItem* item : Active(137)) {
    (void)item;
    const std::vector<Monster*> candidates = TargetFinder::FindMonsters(PositionOf(poisoned), Type137Radius);
    if (Monster* next = GameHelper::GetClosestNoPoisonousTarget(HeroPosition(), candidates, true)) {
      next->DoPoisonousHeartSimple(time, damage);
    }
  }
}

// ---- [SECTION] Pickups and economy ----

void PropsSpecialActionHandler::HandleCrystalPickup(BattleHero& hero, float crystalValue) {
  // 101 and 104 roll once per item, while 113 combines all its items into one roll.
  for (SpecialActionItem* item : Active(101)) HandleActionType101(*item);
  for (SpecialActionItem* item : Active(104)) HandleActionType104(*item, hero);
  HandleActionType113(hero, crystalValue);
}

void PropsSpecialActionHandler::HandleActionType101(const SpecialActionItem& item) {
  if (Roll() >= P(item, 0) * static_cast<float>(item.EffectNum)) return;
  if (Monster* target = NearestMonster()) target->SimpleHeart(RowDamage(item));
}

void PropsSpecialActionHandler::HandleActionType104(const SpecialActionItem& item, BattleHero& hero) {
  if (Roll() >= P(item, 0) * static_cast<float>(item.EffectNum)) return;
  const int heal = ToInt(static_cast<float>(AttGroup::Require().MaxHP.Value()) * 0.01f);
  // Heals one percent of maximum HP with the fraction dropped, but at least 1: a maximum of 250
  // heals 2, and a maximum of 80 still heals 1.
  hero.RecoverHP(std::max(1, heal));
}

void PropsSpecialActionHandler::HandleActionType113(BattleHero& hero, float crystalValue) {
  (void)hero, (void)crystalValue;
  const Items items = Active(113);
  // The summed chance decides a single roll, so several items make the crystal likelier but never
  // give more than one per pickup.
  if (!items.empty() && SumP0TimesN(items) > Roll()) InGameStaticEvent::OnPickCrystal.Invoke(1);
}

bool PropsSpecialActionHandler::HandleActionType102(const Items& items) const {
  // Only answers whether the chance came up; the caller supplies the items and acts on the result.
  return !items.empty() && Roll() < SumP0TimesN(items);
}

int PropsSpecialActionHandler::HandleActionType103(const Items& items) const {
  int crystals = 0;
  // The parameter loses its fraction before it is multiplied, so 2 with EffectNum 3 gives 6
  // crystals.
  for (const SpecialActionItem* item : items) crystals += ToInt(P(*item, 0)) * item->EffectNum;
  return crystals;
}

void PropsSpecialActionHandler::HandleActionType114(int addedCrystals) {
  const Items items = Active(114);
  if (items.empty()) return;
  const int add = addedCrystals * SumN(items);
  // The total carries over between calls. With a need of 100 and an EffectNum sum of 2, gaining 30
  // crystals twice makes 60 and then 120, which triggers the effects; a total of exactly 100 does
  // not.
  _totalAdd114 += add;
  const int need = ToInt(P(*items.front(), 0));
  framework::LDebug::Log(
      "Props", framework::CompositeFormat("accAdd:{0} total:{1} needEffectNum:{2}", {add, _totalAdd114, need}).value_or(""));
  if (need < _totalAdd114) {
    // Cleared before the effects are applied, so crystals gained through them would count towards
    // a fresh total.
    _totalAdd114 = 0;
    AttGroup::Require().DoEffect(items.front()->Data->AttEffects);
  }
}

void PropsSpecialActionHandler::HandleType117(InGame& context, int recycleCrystals) {
  const Items items = Active(117);
  if (items.empty() || !context.Model) return;
  const int add = ToInt(SumP0TimesN(items) * static_cast<float>(recycleCrystals));
  // Recycling pays at least one crystal even when the share rounds down to nothing: 0.1 of 5
  // crystals still gives 1.
  context.Model->AddCrystal(std::max(1, add));
}

void PropsSpecialActionHandler::HandleActionType131(InGame& context, int harvesting) {
  const Items items = Active(131);
  if (items.empty() || !context.Model) return;
  // Rounds to the nearest number and has no minimum, unlike 117: 0.26 of 10 gives 3, and a tiny
  // share can give 0.
  context.Model->AddCrystal(MathHelpers::RoundToInt(SumP0TimesN(items) * static_cast<float>(harvesting)));
}

int PropsSpecialActionHandler::HandleActionType120() const {
  int extra = 0;
  for (const SpecialActionItem* item : Active(120)) extra += ToInt(P(*item, 0)) * item->EffectNum;
  return extra;
}

// ---- [SECTION] Hero state ----

void PropsSpecialActionHandler::OnBeHeartHandleType129() {
  for (SpecialActionItem* item : Active(129)) {
    // Every hit taken applies the effects again and stores as many reversals, so two hits with
    // EffectNum 2 leave four sets to undo.
    for (int i = 0; i < item->EffectNum; ++i) {
      AttGroup::Require().DoEffect(item->Data->AttEffects);
      const auto revert = AttHelper::GetRevertAttEffects(item->Data->AttEffects);
      _beHeartRevert129.insert(_beHeartRevert129.end(), revert.begin(), revert.end());
    }
  }
}

void PropsSpecialActionHandler::OnWaveEndHandleType129() {
  if (_beHeartRevert129.empty()) return;
  // The list is emptied before the reversals are applied, so a call that came back here meanwhile
  // would not undo them twice. The explicit clear is needed because a moved-from vector has no
  // guaranteed content.
  const std::vector<framework::AttEffectData> revert = std::move(_beHeartRevert129);
  _beHeartRevert129.clear();
  AttGroup::Require().DoEffect(revert);
}

void PropsSpecialActionHandler::HandleType110(BattleHero& hero) {
  // The flag makes this a one-time change: once HP has been set to 1, later calls return here and
  // the hero can heal normally.
  if (_hasEffect110 || Active(110).empty()) return;
  _hasEffect110 = true;
  if (framework::WrapperData<int>* hp = hero.CurrentHp()) hp->Value(1);
}

void PropsSpecialActionHandler::HandleType115(InGame& context) {
  const Items items = Active(115);
  if (items.empty() || !context.Model) return;
  // Only the first item counts, and the gain is a share of the crystals held now: 0.25 of 40 adds
  // 10, making 50.
  context.Model->AddCrystal(ToInt(P(*items.front(), 0) * static_cast<float>(context.Model->CrystalNum.Value())));
}

void PropsSpecialActionHandler::OnWaveStartHandleType127(BattleHero& hero) {
  const Items items = Active(127);
  framework::WrapperData<int>* hp = hero.CurrentHp();
  if (items.empty() || !hp) return;
  // The parameter is the share of current HP that is kept, not lost: 0.5 of 30 leaves 15. The
  // minimum of 1 keeps a wave start from bringing the hero to zero.
  hp->Value(std::max(1, MathHelpers::RoundToInt(P(*items.front(), 0) * static_cast<float>(hp->Value()))));
}

void PropsSpecialActionHandler::OnGetProps(BattleHero& hero, InGame& context) {
  (void)context;
  // Reads the active items afresh instead of taking the new prop, so that prop must already be in
  // the group. Repeated calls don't pile up in the 132, 125 and 135 steps, which act only on the
  // difference since last time.
  AttGroup& group = AttGroup::Require();
  // The parameter is a percentage: 5 is passed on as 0.05.
  if (const Items items = Active(121); !items.empty()) hero.SetInContinueDamage(P(*items.front(), 0) * 0.01f);
  if (!Active(123).empty()) group.IsLockHP = true;
  if (const Items items = Active(130); !items.empty()) hero.SetInContinueAddPowerDamage(ToInt(P(*items.front(), 0)));
  Sync132();
  OnVariableChangeHandleType125();
  if (const Items items = Active(134); !items.empty()) hero.SetAllWeaponAddCatapult(SumN(items));
  OnVariableChangeHandleType135();
  if (const Items items = Active(137); !items.empty()) {
    // Replaces the base value instead of adding to it; a parameter of 0.5 is stored as 50.
    group.PoisonousEffectSpeed.Base(ToInt(P(*items.front(), 1) * 100.0f));
  }
}

// ---- [SECTION] Weapon count and conversions ----

void PropsSpecialActionHandler::EquipWeaponHandleActionType132() { Sync132(); }

void PropsSpecialActionHandler::DropWeaponHandleActionType132() { Sync132(); }

void PropsSpecialActionHandler::Sync132() {
  const auto* weapons = EquipWeaponProvider::Instance().EquipWeapons;
  const int count = weapons ? static_cast<int>(weapons->size()) : 0;
  for (SpecialActionItem* item : Active(132)) {
    // A row seen for the first time starts at 0, so the first pass applies its whole target.
    int& applied = _applied132[item->Data->IntID];
    const int target = item->EffectNum * count;
    if (applied == target) continue;
    const auto& effects = item->Data->AttEffects;
    const std::vector<framework::AttEffectData> step =
        target > applied ? effects : AttHelper::GetRevertAttEffects(effects);
    // Only the difference is applied. With EffectNum 2, going from two weapons to three moves the
    // target from 4 to 6 and applies the effects twice; dropping back to two applies the reversed
    // effects twice.
    const int times = std::abs(target - applied);
    applied = target;  // before applying: the conversions the effects raise see a settled count
    for (int i = 0; i < times; ++i) AttGroup::Require().DoEffect(step);
  }
}

void PropsSpecialActionHandler::OnVariableChangeHandleType125() {
  if (AttGroup* group = AttGroup::Instance()) Convert(125, _hasDoEffectNum133, group->Dodge_Prec.Value());
}

void PropsSpecialActionHandler::OnVariableChangeHandleType135() {
  // Same conversion as 125 but fed by move speed, and it counts how far that lies below zero.
  if (AttGroup* group = AttGroup::Instance()) Convert(135, _hasDoEffectNum135, group->MoveSpeed.Value());
}

void PropsSpecialActionHandler::Convert(int type, int& lastSeen, int watched) {
  const Items items = Active(type);
  if (items.empty()) return;
  int seen = 0;
  // Type 125 follows values from zero up, and 135 those from zero down by their size, so -15 is
  // seen as 15.
  if (type == 125) {
    if (watched < 0) return;
    seen = watched;
  } else {
    if (watched > 0) return;
    seen = -watched;
  }
  const int delta = seen - lastSeen;
  lastSeen = seen;
  const SpecialActionItem& first = *items.front();
  const framework::AttEffectData effect = first.Data->FirstEffect();
  const int k = ToInt(P(first, 0));
  // Every full k of change is worth one effect value. With k 5 and value 3, a rise from 2 to 12
  // gives 10 / 5 * 3 = 6, and a fall back to 2 gives -6. A k of zero yields no change instead of a
  // division by zero.
  const int change = (k == 0 ? 0 : delta / k) * ToInt(effect.Value);
  if (change == 0) return;
  AttGroup::Attribute* target = AttGroup::Require().GetVariable(effect.AttID);
  if (!target) return;
  for (const SpecialActionItem* item : items) {
    // The change worked out from the first item is added once per EffectNum of every item, so
    // items with 1 and 2 turn a change of 6 into 18.
    for (int i = 0; i < item->EffectNum; ++i) target->Base(target->Base() + change);
  }
}

}  // namespace battle
