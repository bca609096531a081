#pragma once
// The running pipelines of a wave and the fight flow's model of them.
//   UniformPipeline   a fixed group every SpawnDuration seconds (frame time)
//   HeapPipeline      a total spread over the wave in batches, on a one-second clock
//   WaveItem          the pipelines of one wave, made new at every wave start
//   FightFlowMonsterPipelineModel   the current WaveItem and the wooden-chest timer
//
// A heap pipeline of Num monsters in a wave of Time seconds sends batches of Num / (Time / CD) (at
// least 1), the last batch taking the rest: CD 10, Num 25, Time 60 sends 4, 4, 4, 4, 4 and 5, one
// every 10 heap seconds from the 10th.
#include <vector>

#include "battle/chapter_data.h"
#include "engine/math.h"
#include "framework/element_components.h"

namespace battle {

// Spawn directions around the hero (flags).
enum class MonsterSpawnPosition {
  None = 0,
  Center = 1,
  LeftUp = 2,
  Up = 4,
  RightUp = 8,
  Left = 16,
  Right = 32,
  LeftDown = 64,
  Down = 128,
  RightDown = 256,
};

// The spawn rectangle of a direction around a square centred on `center` whose cell (a third of the
// square) is `unit`: corner cells centred on the square's corners, half-cell strips on its sides.
engine::Rect SpawnRectOf(MonsterSpawnPosition direction, engine::Vec2 center, engine::Vec2 unit);

class UniformPipeline {
 public:
  explicit UniformPipeline(const ChapterUniformMonster& data) : Data(data), RemainTime(data.SpawnDuration) {}
  ChapterUniformMonster Data;
  float RemainTime;

  // Counts the time down; Num when it has run out, else 0.
  int GetNeedGenerateNum(float deltaTime);
  void ResetTime() { RemainTime = Data.SpawnDuration; }
  void SetNeverGenerate() { RemainTime = 999; }
};

class HeapPipeline {
 public:
  HeapPipeline(const ChapterHeapMonster& data, int totalTime);
  ChapterHeapMonster Data;
  float Timer;
  int RemainNum;
  int OnceNum;

  void TickTime() { Timer -= 1; }
  // 0 while the timer runs or nothing is left; otherwise a batch (the rest when less than two
  // batches remain).
  int GetNeedGenerateNum() const;
  void ResetTimer() { Timer = Data.CD; }
  void CutRemainNum(int n);
};

class WaveItem {
 public:
  explicit WaveItem(const WaveData& data);
  WaveData Data;
  std::vector<UniformPipeline> UniformPipelines;
  std::vector<HeapPipeline> HeapPipelines;

  // Whether a heap pipeline still has monsters to send.
  bool HaveMonsterNotGenerate() const;
};

class FightFlowMonsterPipelineModel : public framework::ElementModel {
 public:
  // None before the first wave starts.
  const WaveItem* GetWaveItem() const { return _waveItem.empty() ? nullptr : &_waveItem.front(); }
  WaveItem* GetWaveItem() { return _waveItem.empty() ? nullptr : &_waveItem.front(); }
  float CDTree = 0;  // seconds until the next wooden chest

  // A new WaveItem of the wave, then ResetTreeCD.
  void WaveChange(const WaveData& data, int meleeWeaponNum);
  // (1 - TreeSpawnSpeed %) x 25 seconds.
  void ResetTreeCD(int meleeWeaponNum);

 private:
  std::vector<WaveItem> _waveItem;  // zero or one
};

}  // namespace battle
