#pragma once
// PropsSpecialActionHandler: the code of the prop special actions (types 101 to 138). It has no loop
// of its own: the battle calls one of its hooks at the hook's moment (a hero weapon hit, a crystal
// pickup, a monster's death, a burn or poison, a wave change, an applied effect, a prop gained, a
// weapon equipped or dropped), and the hook asks the registry for the active items of its types.
//
// [SECTION] Hits and kills          107 109 116 124 126 138; deaths 105 118; burn 108; poison 137
// [SECTION] Pickups and economy     101 104 113 on crystals; 102 103 114 115 117 120 131
// [SECTION] Hero state              110 127 129 at hits and wave changes; 121 123 130 134 137 on props
// [SECTION] Weapon count and conversions   132; 125 (dodge) and 135 (missing speed)
//
// Notation: n is an item's EffectNum, P0 and P1 its row's parameters; a roll is a uniform float of
// [0, 1] from the shared generator. A row's damage is its shifts applied to OutAttack x P1.
#include <map>
#include <vector>

#include "battle/special_action_group.h"
#include "engine/math.h"
#include "framework/att_effect_data.h"
#include "framework/event.h"
#include "framework/mono_singleton.h"

namespace battle {

class BattleHero;
class InGame;
class Monster;

class PropsSpecialActionHandler : public framework::MonoSingleton<PropsSpecialActionHandler> {
 public:
  using Items = std::vector<SpecialActionItem*>;

  static constexpr const char* Type118BulletPath = "Bullets/BubbleBullet";
  static constexpr float Type107Chance = 0.25f;
  static constexpr float Type108Radius = 2.0f;
  static constexpr float Type137Radius = 1.0f;
  static constexpr float BubbleSpeed = 6.0f;

  // The battle element whose run this is (its hero, its counters); set when it initialises.
  void Init(InGame& context);
  InGame* Context() const { return _context; }

  // [SECTION] Hits and kills
  // A hero weapon's hit on a monster, after the hit's damage and the weapon's own actions.
  void TryDoHit(Monster* monster, int damage);
  // A monster's death: 105 for each active item, then 118 at its position.
  void HandleMonsterDeath(Monster* monster);
  void HandleActionType105(const SpecialActionItem& item);
  void HandleActionType118(engine::Vec2 deadPosition);
  // A monster set burning / poisoned with a time above 0: the effect spreads to neighbours.
  void HandleType108(Monster* burning, int time, int damage);
  void HandleType137Infect(Monster* poisoned, int time, int damage);

  // [SECTION] Pickups and economy
  // An experience crystal collected: 101 and 104 for each active item, then 113.
  void HandleCrystalPickup(BattleHero& hero, float crystalValue);
  void HandleActionType101(const SpecialActionItem& item);
  void HandleActionType104(const SpecialActionItem& item, BattleHero& hero);
  void HandleActionType113(BattleHero& hero, float crystalValue);
  // Whether a dropped crystal is a double one.
  bool HandleActionType102(const Items& items) const;
  // Crystals a picked box adds.
  int HandleActionType103(const Items& items) const;
  // The run's crystals rose by addedCrystals.
  void HandleActionType114(int addedCrystals);
  // A box was recycled for recycleCrystals.
  void HandleType117(InGame& context, int recycleCrystals);
  // The wave end's harvest of `harvesting` crystals.
  void HandleActionType131(InGame& context, int harvesting);
  // Extra penetration of a bullet aimed with bounces.
  int HandleActionType120() const;

  // [SECTION] Hero state
  // The hero takes a monster hit that was not dodged, before its damage.
  void OnBeHeartHandleType129();
  // Each change to the next wave, in this order.
  void OnWaveEndHandleType129();
  void HandleType110(BattleHero& hero);
  void HandleType115(InGame& context);
  void OnWaveStartHandleType127(BattleHero& hero);
  // At run start and after every prop gained: 121, 123, 130, the weapon count (132), 125, 134, 135,
  // 137, in this order.
  void OnGetProps(BattleHero& hero, InGame& context);

  // [SECTION] Weapon count and conversions
  // Every active 132 item's effects stand applied EffectNum times per equipped weapon: these bring
  // the applied total up to date after a weapon was equipped or dropped.
  void EquipWeaponHandleActionType132();
  void DropWeaponHandleActionType132();
  // After every effect the attribute group applies.
  void OnVariableChangeHandleType125();
  void OnVariableChangeHandleType135();

  // The run's state (for the debug views and tests).
  bool HasEffect110() const { return _hasEffect110; }
  int TotalAdd114() const { return _totalAdd114; }
  const std::vector<framework::AttEffectData>& BeHeartRevert129() const { return _beHeartRevert129; }

 protected:
  void OnDestroy() override;

 private:
  static Items Active(int type);
  static float SumP0TimesN(const Items& items);
  static int SumN(const Items& items);
  // The row's damage: its shifts applied to OutAttack x P1.
  static int RowDamage(const SpecialActionItem& item);
  // The alive monster nearest the hero (on screen first); null when none.
  Monster* NearestMonster() const;
  engine::Vec2 HeroPosition() const;
  void Sync132();
  void Convert(int type, int& lastSeen, int watched);

  bool _hasEffect110 = false;
  int _totalAdd114 = 0;
  std::vector<framework::AttEffectData> _beHeartRevert129;
  int _hasDoEffectNum133 = 0;
  int _hasDoEffectNum135 = 0;
  std::map<int, int> _applied132;  // item id -> times its effects stand applied
  InGame* _context = nullptr;
  framework::Event<>::Token _effectToken = 0;
};

}  // namespace battle
