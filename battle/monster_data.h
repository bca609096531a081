#pragma once
// MonsterData: one row per monster kind: its chapter, kind, movement, base statistics and their
// growth per wave, drop chances, attack mode, skills and template names; and MonsterDataConfig, the
// two-variant monster table whose Instance always reads the B asset (config/MonsterDataConfig_B.json).
//
// Wave formulas (wave index i is 0-based; roundings are half to even, in single precision):
//   HP       HP + round(GetHPWaveUPRate(i + 1) x (i x HPWaveUp))
//   attack   Attack + i x AttackWaveUp
//   contact  round(ColliderDamagePerc x attack)       shot   round(BulletDamagePrec x attack)
//   crystal  XP + XPWaveUp x i
// Rows are shared and read-only; monsters, pools and lists keep pointers to them.
//
//   const MonsterData* row = MonsterDataConfig::Instance().GetChapterMonster(chapter, subId);
#include <string>
#include <vector>

#include "framework/config_group.h"
#include "framework/config_reader.h"
#include "framework/object_template.h"

namespace battle {

enum class MonsterType {
  Normal = 1,
  Boss = 2,
  Tree = 3,
};

enum class MonsterAttackType {
  Self = 1,   // contact only
  Shoot = 2,  // also fires aimed bullets
};

// How a monster walks (any other value follows the hero).
enum class MonsterDoMoveType {
  FollowPlayer = 1,        // straight at the hero
  KeepDistancePlayer = 2,  // walks in to a ring around the hero, backs off inside it
  RandomMove = 3,          // bounces between the map's walls
  Stand = 4,               // never moves
};

// One HP growth step: after wave number x (1-based), HP growth is scaled by y.
struct HpChangeNum {
  float x = 0;
  float y = 1;
  CONFIG_FIELDS(x, y)
};

struct MonsterData : framework::IConfig {
  int IntID = 0;          // row id; also the key of the row's monster pool
  int Chapter = 0;        // the monster chapter the row belongs to
  int ChapterSubID = 0;   // the row's number within its chapter; the spawning pipelines name it
  std::string Name;       // designer's name, not read by the battle
  MonsterType Type = MonsterType::Normal;
  MonsterDoMoveType MoveType = MonsterDoMoveType::FollowPlayer;
  int HP = 1;             // at wave index 0
  int HPWaveUp = 0;       // added per wave index, scaled by the step rate
  int Attack = 0;         // at wave index 0; base of contact, bullet and skill damage
  int AttackWaveUp = 0;   // added per wave index
  int MoveSpeed = 0;      // table units (world = x 0.019); 0 or less: follow and keep-distance stand
  int Resistance = 0;     // subtracted from every knock-back strength
  float XP = 0;           // crystal value at wave index 0
  float XPWaveUp = 0;     // added per wave index
  float XpDropPrec = 0;       // chance 0..1 of a crystal (no luck bonus)
  float SupplyDropPrec = 0;   // chance 0..1 of a supply stone, before the luck bonus
  float BoxDropPrec = 0;      // chance 0..1 of a box stone, before the luck bonus
  MonsterAttackType AttackMode = MonsterAttackType::Self;
  float AttackCD = 0;             // seconds between aimed shots (Shoot only)
  float BulletDamagePrec = 0;     // shot damage = this x wave attack
  bool Collider = true;           // kept from the table; not read
  float ColliderDamagePerc = 0;   // contact damage = this x wave attack
  std::vector<int> Skill;         // MonsterSkillDataConfig ids, in install order
  float Body = 1;                 // uniform scale of the monster's object
  std::string PrefabName;         // loaded from "Monsters/" + PrefabName
  int UnlockStage = 1;            // first wave number (1-based) whose spawner may use the row
  int BulletSpeed = 0;            // table units (world = x 0.019) of every bullet it fires
  std::string BulletResources;    // bullet sprite "MonsterBullets/" + BulletResources
  std::vector<HpChangeNum> HpChangeNums;

  int ID() const override { return IntID; }
  bool IsBoss() const { return Type == MonsterType::Boss; }
  bool IsTree() const { return Type == MonsterType::Tree; }
  // The resource path of the row's template, and the template itself (the pools copy it).
  std::string TemplatePath() const { return "Monsters/" + PrefabName; }
  framework::ObjectTemplate LoadPrefab() const;
  // The resource path of its bullets' sprite.
  static constexpr const char* kBulletFolder = "MonsterBullets/";  // where BulletResources names a sprite
  std::string BulletResourcePath() const { return kBulletFolder + BulletResources; }

  // Wave formulas; the wave index is the run's 0-based wave, the wave number 1-based.
  // HP growth rate: 0 at wave 1; else the y of the entry nearest the end whose x < the wave
  // number; 1 when there is none.
  float GetHPWaveUPRate(int waveNumber) const;
  int GetWaveHP(int waveIndex) const;
  int GetWaveAttack(int waveIndex) const;
  int GetColliderAttack(int waveIndex) const;
  int GetShootDamage(int waveIndex) const;
  float GetDropXPValue(int waveIndex) const;
  // Drop chances plus a luck bonus (GameHelper::GetLuckIncreasePrec at the moment of death).
  float GetSupplyDropPrec(float luckBonus) const { return SupplyDropPrec + luckBonus; }
  float GetBoxDropPrec(float luckBonus) const { return BoxDropPrec + luckBonus; }

  CONFIG_FIELDS(IntID, Chapter, ChapterSubID, Name, Type, MoveType, HP, HPWaveUp, Attack, AttackWaveUp, MoveSpeed,
                Resistance, XP, XPWaveUp, XpDropPrec, SupplyDropPrec, BoxDropPrec, AttackMode, AttackCD,
                BulletDamagePrec, Collider, ColliderDamagePerc, Skill, Body, PrefabName, UnlockStage, BulletSpeed,
                BulletResources, HpChangeNums)
};

class MonsterDataConfig : public framework::ScriptableABConfigGroup<MonsterData, MonsterDataConfig> {
 public:
  static const MonsterDataConfig& Instance() { return GetInstance(true); }

  // Every row of that monster chapter, in table order (empty when none).
  std::vector<const MonsterData*> GetDataByChapter(int chapter) const;
  // The first row with that chapter and sub id, or null.
  const MonsterData* GetChapterMonster(int chapter, int subId) const;
};

}  // namespace battle
