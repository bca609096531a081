#pragma once
// The monster skill table: each row names a skill strategy by its Type and gives its parameters;
// a monster row lists the ids of its skills (MonsterData::Skill). Asset:
// assets/config/MonsterSkillDataConfig.json.
//
//   if (const MonsterSkillData* row = MonsterSkillDataConfig::Instance().GetConfigByID(id)) ...
#include <string>
#include <vector>

#include "framework/config_group.h"
#include "framework/config_reader.h"

namespace enemies {

// Every skill type with its strategy class (MonsterSkillDelegateFactory). Values without a member
// make the do-nothing skill.
enum class MonsterSkillType {
  Normal = 0,              // MonsterNullSkillDelegate
  Sprint = 1,              // MonsterSprintDelegate
  DropStone = 2,           // MonsterDropStoneDelegate
  CircleBullet = 3,        // MonsterCircleBulletDelegate
  SprintShoot = 4,         // MonsterSprintShootDelegate
  DragonBullet = 5,        // MonsterDragonBulletDelegate
  ContinueSprint = 6,      // MonsterContinueSprintDelegate
  ContinueAccelerate = 7,  // MonsterContinueAccelerateDelegate
  Cure = 8,                // MonsterCureSkillDelegate
  Shoot3Split = 9,         // Monster3BulletSplitDelegate
  SplitSpawn = 10,         // MonsterSplitSkillDelegate
  CallMonster = 11,        // MonsterCallSkillDelegate
  ShootObj = 12,           // MonsterShootObjSkillDelegate
  Venom = 13,              // MonsterVenomSkillDelegate
  SelfExplode = 14,        // MonsterSelfExplodeSkillDelegate
  TreasureDrop = 17,       // MonsterTreasureSkillDelegate
  MoveToEdgeShoot = 19,    // MonsterMoveToEdgeShootSkillDelegate
  AfterTimeFree = 23,      // MonsterSkillAfterTimeFreeDelegate
  BossRate01 = 100,        // MonsterRage01Delegate
  BossRate02 = 101,        // MonsterRage02Delegate
  DropADBox = 201,         // MonsterADDropDelegate
};

struct MonsterSkillData : framework::IConfig {
  int IntID = 0;
  std::string Name;               // designer's name, not read
  std::string Des;                // designer's description, not read
  MonsterSkillType Type = MonsterSkillType::Normal;
  std::vector<float> Parameters;  // P0, P1, ... (their meaning is the skill type's)
  float CD = 0;                   // cooldown in seconds, for the types that use one
  int SpawnID = 0;                // summons: the ChapterSubID to summon from the run's chapter

  int ID() const override { return IntID; }
  // Parameter i, or fallback when the row has fewer.
  float Parameter(size_t i, float fallback = 0) const { return i < Parameters.size() ? Parameters[i] : fallback; }

  CONFIG_FIELDS(IntID, Name, Des, Type, Parameters, CD, SpawnID)
};

class MonsterSkillDataConfig : public framework::ScriptableConfigGroup<MonsterSkillData, MonsterSkillDataConfig> {};

}  // namespace enemies
