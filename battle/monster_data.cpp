/*
 * Computes a row's wave-scaled numbers on request and finds rows by scanning the table. Contact
 * and shot damage both build on GetWaveAttack, so a change there reaches them too.
 */
#include "battle/monster_data.h"

#include "framework/math_helpers.h"

namespace battle {

using framework::MathHelpers;

float MonsterData::GetHPWaveUPRate(int waveNumber) const {
  if (waveNumber == 1) return 0;
  // The entry nearest the end wins, so an unsorted list is read as written.
  for (auto it = HpChangeNums.rbegin(); it != HpChangeNums.rend(); ++it) {
    // With entries (5, 1.5) and (10, 2), wave 8 skips 10 and takes 1.5, and wave 12 takes 2. Wave
    // 5 gets the default 1, because 5 is not below 5.
    if (it->x < static_cast<float>(waveNumber)) return it->y;
  }
  return 1;
}

int MonsterData::GetWaveHP(int waveIndex) const {
  // Multiplied in 64 bits and then limited to the int range. With HP 100, HPWaveUp 10, index 7 and
  // rate 1.5, growth is 70, scaled to 105, and the result is 205.
  const int growth = MathHelpers::SaturateToInt(static_cast<long long>(waveIndex) * HPWaveUp);
  return MathHelpers::SaturateToInt(
      HP + static_cast<long long>(MathHelpers::RoundToInt(GetHPWaveUPRate(waveIndex + 1) * static_cast<float>(growth))));
}

int MonsterData::GetWaveAttack(int waveIndex) const {
  return MathHelpers::SaturateToInt(Attack + static_cast<long long>(waveIndex) * AttackWaveUp);
}

int MonsterData::GetColliderAttack(int waveIndex) const {
  return MathHelpers::RoundToInt(ColliderDamagePerc * static_cast<float>(GetWaveAttack(waveIndex)));
}

int MonsterData::GetShootDamage(int waveIndex) const {
  return MathHelpers::RoundToInt(BulletDamagePrec * static_cast<float>(GetWaveAttack(waveIndex)));
}

float MonsterData::GetDropXPValue(int waveIndex) const { return XP + XPWaveUp * static_cast<float>(waveIndex); }

framework::ObjectTemplate MonsterData::LoadPrefab() const { return framework::ObjectTemplate::FromPath(TemplatePath()); }

std::vector<const MonsterData*> MonsterDataConfig::GetDataByChapter(int chapter) const {
  std::vector<const MonsterData*> out;
  for (const MonsterData& row : All())
    if (row.Chapter == chapter) out.push_back(&row);
  return out;
}

const MonsterData* MonsterDataConfig::GetChapterMonster(int chapter, int subId) const {
  for (const MonsterData& row : All())
    if (row.Chapter == chapter && row.ChapterSubID == subId) return &row;
  return nullptr;
}

}  // namespace battle
