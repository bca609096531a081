/*
 * Loads a monster's numbers for one wave from its table row, then changes health through the
 * observable CurrHP.
 */
#include "battle/monster.h"

#include <algorithm>
#include <cstdint>

#include "battle/monster_data.h"

namespace battle {

bool MonsterModel::IsTree() const { return Data && Data->IsTree(); }

void MonsterModel::SetData(const MonsterData& data, int waveIndex) {
  WaveIndex = waveIndex;
  CurrentAttack = data.GetWaveAttack(waveIndex);
  ColliderAttack = data.GetColliderAttack(waveIndex);
  ShootAttack = data.GetShootDamage(waveIndex);
  DropXPValue = data.GetDropXPValue(waveIndex);
  const int hp = data.GetWaveHP(waveIndex);
  CurrHP.ResetValue(hp);
  MaxHP = hp;
  // Only the address is kept, so the row must outlive its use here or be dropped by Reset.
  Data = &data;
}

// In 64 bits, so a huge hit or heal cannot wrap around.
void MonsterModel::CutHp(int value) {
  // With 30 health, a hit of 50 gives -20, which is raised to 0.
  CurrHP.Value(static_cast<int>(std::max<int64_t>(0, int64_t{CurrHP.Value()} - value)));
}

void MonsterModel::RecoverHp(int value) {
  CurrHP.Value(static_cast<int>(std::min<int64_t>(MaxHP, int64_t{CurrHP.Value()} + value)));
}

void MonsterModel::SetRepel(int repel) {
  // State and strength are set before the event, so its handlers already see the new knock-back.
  State = MonsterState::Repel;
  Repel = repel;
  OnRepel.Invoke();
}

void MonsterModel::Reset() {
  Data = nullptr;
  IsSprinting = false;
  AddMoveSpeed = 0;
}

}  // namespace battle
