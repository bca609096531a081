/*
 * Works out how many monsters are due and when, without spawning any. A WaveItem copies its wave's
 * data and makes one pipeline for each uniform and heap entry. The owner ticks a pipeline and asks
 * for the number due; asking does not restart the timer or lower the remainder, so the owner must
 * do both after taking a batch.
 */
#include "battle/fight_flow_monster_pipeline_model.h"

#include <algorithm>
#include <limits>

#include "battle/att_group.h"
#include "framework/math_helpers.h"

namespace battle {

engine::Rect SpawnRectOf(MonsterSpawnPosition direction, engine::Vec2 c, engine::Vec2 u) {
  auto centred = [](engine::Vec2 at, engine::Vec2 size) {
    return engine::Rect{at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
  };
  // One and a half cells reach from the centre to the square's edge. With c at 0,0 and cells of
  // 10, LeftUp is centred on -15,15 and covers x from -20 to -10 and y from 10 to 20.
  const float dx = 1.5f * u.x, dy = 1.5f * u.y;
  switch (direction) {
    case MonsterSpawnPosition::Center: return centred(c, u);
    case MonsterSpawnPosition::LeftUp: return centred({c.x - dx, c.y + dy}, u);
    case MonsterSpawnPosition::Up: return centred({c.x, c.y + dy}, {u.x, 0.5f * u.y});
    case MonsterSpawnPosition::RightUp: return centred({c.x + dx, c.y + dy}, u);
    case MonsterSpawnPosition::Left: return centred({c.x - dx, c.y}, {0.5f * u.x, u.y});
    case MonsterSpawnPosition::Right: return centred({c.x + dx, c.y}, {0.5f * u.x, u.y});
    case MonsterSpawnPosition::LeftDown: return centred({c.x - dx, c.y - dy}, u);
    case MonsterSpawnPosition::Down: return centred({c.x, c.y - dy}, {u.x, 0.5f * u.y});
    case MonsterSpawnPosition::RightDown: return centred({c.x + dx, c.y - dy}, u);
    // None and combined flags end here, with a cell at the origin instead of around c.
    default: return {0, 0, u.x, u.y};
  }
}

int UniformPipeline::GetNeedGenerateNum(float deltaTime) {
  // Stays at 0 once run out, so Num is returned on every call until ResetTime.
  RemainTime = std::max(0.0f, RemainTime - deltaTime);
  return RemainTime <= 0 ? Data.Num : 0;
}

HeapPipeline::HeapPipeline(const ChapterHeapMonster& data, int totalTime)
    : Data(data), Timer(data.CD), RemainNum(data.Num) {
  // A CD of 0 or less gives "infinitely many" batches, which truncates to the largest int.
  const int batches = data.CD > 0 ? framework::MathHelpers::TruncateToInt(static_cast<float>(totalTime) / data.CD)
                                  : std::numeric_limits<int>::max();
  // CD 100 in a 60-second wave gives 0 batches, so the division is skipped. Num 5 over 6 batches
  // divides to 0. Both end with a OnceNum of 1.
  const int once = batches >= 1 ? data.Num / batches : 0;
  OnceNum = once < 1 ? 1 : once;
}

int HeapPipeline::GetNeedGenerateNum() const {
  if (Timer > 0 || RemainNum <= 0) return 0;
  // With OnceNum 4 and 5 left, a batch would leave 1, so all 5 go now; with 8 left, 4 go and 4
  // remain.
  if (RemainNum < OnceNum || RemainNum - OnceNum < OnceNum) return RemainNum;
  return OnceNum;
}

void HeapPipeline::CutRemainNum(int n) { RemainNum = std::max(0, RemainNum - n); }

WaveItem::WaveItem(const WaveData& data) : Data(data) {
  for (const ChapterUniformMonster& u : Data.Uniform) UniformPipelines.emplace_back(u);
  for (const ChapterHeapMonster& h : Data.Heap) HeapPipelines.emplace_back(h, Data.Time);
}

bool WaveItem::HaveMonsterNotGenerate() const {
  // Uniform pipelines have no total to use up, so they do not count here.
  return std::any_of(HeapPipelines.begin(), HeapPipelines.end(), [](const HeapPipeline& h) { return h.RemainNum > 0; });
}

void FightFlowMonsterPipelineModel::WaveChange(const WaveData& data, int meleeWeaponNum) {
  // Drops whatever the old wave had not sent, and ends the life of the WaveItem that earlier
  // GetWaveItem pointers refer to.
  _waveItem.clear();
  _waveItem.emplace_back(data);
  ResetTreeCD(meleeWeaponNum);
}

void FightFlowMonsterPipelineModel::ResetTreeCD(int meleeWeaponNum) {
  (void)meleeWeaponNum;
  const AttGroup* att = AttGroup::Instance();
  const float treeSpawnSpeed = att ? static_cast<float>(att->TreeSpawnSpeed.Value()) : 0.0f;
  // A TreeSpawnSpeed of 20 gives 20 seconds; 0, or no attribute group, gives 25.
  CDTree = (1 - treeSpawnSpeed * 0.01f) * 25;
}

}  // namespace battle
