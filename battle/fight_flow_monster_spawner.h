#pragma once
// The fight flow's two spawning controllers.
//
// FightFlowMonsterGenerator keeps the pipelines' clocks and decides when and how many: uniform
// pipelines on frame time, heap pipelines on a one-second clock (at most one heap second a frame),
// the wooden-chest timer, and the release of the boss that trial play holds back.
//
// FightFlowMonsterSpawner decides where: on the ring around the hero, in a valid piece of a spawn
// rectangle, or at a fixed point; each monster is placed behind a spawn mark, and only if the
// spawner is still enabled (the fight still working) when the mark has played. A boss whose mark
// ends while the fight is halted (a level-up choice, a pause) is kept and placed when the fight
// works again: the last wave is won only on its boss's death, so a lost boss would leave the run
// without an end.
//
// Held-back boss: in trial play a boss fired in the first 5 seconds of a wave waits until the wave
// has 20 seconds left; its release is placed directly (not held back again), so even in a wave of 25
// seconds or less, where 20 seconds left comes within those first 5, the boss arrives.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/fight_flow_monster_pipeline_model.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "framework/element_components.h"
#include "framework/event.h"

namespace battle {

class FightFlow;
class Monster;
struct MonsterData;

class FightFlowMonsterSpawner : public framework::ElementBehavior<FightFlow> {
 public:
  // The spawn square's size (a scene setting); its cell is a third of it.
  engine::Vec2 SpawnSquareSize{12, 18};
  // The most monsters alive (or behind their marks) at once, whatever spawns them: waves, splits,
  // calls. Well above the largest crowd a chapter designs, and as many as a frame can step; a
  // spawn past it is dropped, with one warning a battle. Bosses have kBossRoom more, so a full
  // crowd never keeps out the boss the last wave is won on.
  int MaxAliveMonsters = 1500;
  static constexpr int kBossRoom = 20;
  // Routines a battle runs beside its monsters' (the hero's, its weapons', the effects').
  static constexpr int kOtherRoutines = 256;

  // Moves the spawn square onto the hero.
  void UpdateSpawnSquare();
  engine::Vec2 SpawnSquareCenter() const { return _spawnSquareCenter; }
  engine::Vec2 GetUnitSquare() const { return SpawnSquareSize / 3; }
  engine::Rect GetPosByDirection(MonsterSpawnPosition direction) const;

  // number monsters at random points of validRect.
  void DoSpawn(int number, const MonsterData& data, const engine::Rect& validRect);
  // number monsters on the ring of FightFlow.SpwanRadius around the hero.
  void DoSpawn(int number, const MonsterData& data);
  // number monsters at a fixed point (calling and splitting monsters).
  void DoSpawn(int number, const MonsterData& data, engine::Vec2 fixedPosition);
  // Starts the spawn sequence of one monster and returns at once. In trial play a boss due in a
  // wave's first five seconds is held back instead (also when it is the held-back boss released).
  void DoSpawnMonster(const MonsterData& data, engine::Vec2 pos);
  // Every alive monster's ClearDead, then the list emptied (a won normal run).
  void ClearAllMonster();

  // The hero's position (the origin without a hero).
  engine::Vec2 HeroPosition() const;

  // Spawn sequences waiting on their marks.
  int PendingSpawns() const { return _pending; }

  // Template field "SpawnSquareSize" [w, h].
  void Deserialize(const nlohmann::json& data) override;

 protected:
  // Sizes the physics' contact lists for the largest crowd this battle holds.
  void OnInit() override;
  void OnEnable() override;

 private:
  engine::Routine SpawnSequence(const MonsterData* data, engine::Vec2 pos);
  bool CanSpawn(const MonsterData& data, engine::Vec2 pos) const;
  // True (warning the first time) when the crowd has no room for one more of the kind.
  bool CrowdIsFull(const MonsterData& data);
  void Place(const MonsterData& data, engine::Vec2 pos);

  engine::Vec2 _spawnSquareCenter;
  int _pending = 0;
  bool _crowdCapReported = false;
  // Bosses whose marks ended while the fight was halted, with their points: placed on OnEnable.
  std::vector<std::pair<const MonsterData*, engine::Vec2>> _heldBosses;
};

class FightFlowMonsterGenerator : public framework::ElementBehavior<FightFlow> {
 public:
  // Raised when the wooden-chest timer runs out (the wooden-chest controller places a chest).
  framework::Event<> OnGenerateWoodenChest;

  // The generator's step, once per frame (the fight flow calls it).
  void Step();
  // One monster of the row with that table id at a random point of one valid area.
  void GenerateMonster(int id);

  // The candidate areas of a heap batch: the pieces of the direction rectangles around the hero
  // that lie in the map's move areas, direction by direction.
  std::vector<engine::Rect> GetValidAreas();
  float HeapTick() const { return _tick; }

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HeapStep();
  void SpawnHeap(int n, const MonsterData& row);
  void OnWaveSecond(int waveTime);
  FightFlowMonsterPipelineModel* Pipelines() const;
  FightFlowMonsterSpawner* Spawner() const;

  float _tick = 0;  // the heap clock's accumulator; never reset
  std::vector<std::pair<MonsterSpawnPosition, std::vector<engine::Rect>>> _spawnPositionToRect;
  framework::Event<int>::Token _waveSecondToken = 0;
};

}  // namespace battle
