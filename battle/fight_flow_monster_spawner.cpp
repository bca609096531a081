/*
 * Decides when and where monsters come, and brings them onto the map. The generator runs the
 * wave's pipelines: uniform groups on frame time, placed on a ring around the hero, and heap
 * batches on a one-second clock, placed in spawn rectangles cut to the map's move areas. The
 * spawner takes each request through DoSpawnMonster, which may drop it for the crowd limit or hold
 * back a boss, then shows a mark and places a pooled monster once the mark is done. Requests still
 * waiting on a mark are counted in _pending, so they weigh on the crowd limit too.
 */
#include "battle/fight_flow_monster_spawner.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "battle/battle_hero.h"
#include "battle/chapter_data.h"
#include "battle/fight_flow.h"
#include "battle/fight_flow_controls.h"
#include "battle/game_helper.h"
#include "battle/game_map.h"
#include "battle/game_mode_delegate.h"
#include "battle/in_game.h"
#include "battle/in_game_daily_challenge_model.h"
#include "battle/in_game_pool_manager.h"
#include "battle/in_game_static.h"
#include "battle/in_game_weapon_model.h"
#include "battle/monster.h"
#include "battle/monster_data.h"
#include "battle/monster_pool.h"
#include "battle/rect_helper.h"
#include "battle/spawn_mark.h"
#include "battle/template_fields.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/physics/physics2d.h"
#include "engine/random.h"
#include "engine/time.h"
#include "framework/job.h"
#include "framework/ldebug.h"

namespace battle {

// ---- FightFlowMonsterSpawner ----

engine::Vec2 FightFlowMonsterSpawner::HeroPosition() const {
  const BattleHero* hero = Context && Context->InGame ? Context->InGame->Player : nullptr;
  // Without a hero the origin stands in, so ring and distance checks still work.
  return hero ? hero->Position() : engine::Vec2{};
}

// The centre is a snapshot: the spawn rectangles stay where they are until the next call, even
// while the hero moves.
void FightFlowMonsterSpawner::UpdateSpawnSquare() { _spawnSquareCenter = HeroPosition(); }

engine::Rect FightFlowMonsterSpawner::GetPosByDirection(MonsterSpawnPosition direction) const {
  return SpawnRectOf(direction, _spawnSquareCenter, GetUnitSquare());
}

namespace {

// One call places at most one pipeline's worth of monsters: a larger count is cut, with an error.
int BoundedSpawnCount(int number, const MonsterData& data) {
  // Zero and negative counts pass unchanged; the callers' loops then place nothing.
  if (number <= kMaxPipelineMonsters) return number;
  framework::LDebug::LogError("FightFlowMonsterSpawner", "Asked to spawn " + std::to_string(number) + " of monster " +
                                                             std::to_string(data.IntID) + " at once; spawning " +
                                                             std::to_string(kMaxPipelineMonsters));
  return kMaxPipelineMonsters;
}

}  // namespace

void FightFlowMonsterSpawner::DoSpawn(int number, const MonsterData& data, const engine::Rect& validRect) {
  number = BoundedSpawnCount(number, data);
  // Each monster draws its own point in the rectangle.
  for (int i = 0; i < number; ++i) DoSpawnMonster(data, GameHelper::GetRandomInRect(validRect));
}

void FightFlowMonsterSpawner::DoSpawn(int number, const MonsterData& data) {
  number = BoundedSpawnCount(number, data);
  // The ring has radius 7.5 when there is no fight flow to ask.
  const float radius = Context ? Context->SpwanRadius : 7.5f;
  for (int i = 0; i < number; ++i)
    DoSpawnMonster(data, MonsterSpawnerHelper::GetRandomCircleLine(HeroPosition(), radius));
}

void FightFlowMonsterSpawner::DoSpawn(int number, const MonsterData& data, engine::Vec2 fixedPosition) {
  number = BoundedSpawnCount(number, data);
  for (int i = 0; i < number; ++i) DoSpawnMonster(data, fixedPosition);
}

bool FightFlowMonsterSpawner::CrowdIsFull(const MonsterData& data) {
  const size_t alive = Context && Context->MonsterModel ? Context->MonsterModel->AliveMonsters.size() : 0;
  // Bosses get kBossRoom on top of the limit, so a full crowd of ordinary monsters does not keep a
  // boss out. A negative maximum counts as 0, and the 64-bit sum cannot overflow for a very large
  // one.
  const int64_t limit = int64_t{std::max(0, MaxAliveMonsters)} + (data.IsBoss() ? kBossRoom : 0);
  // Monsters behind a mark are not in AliveMonsters yet. Without _pending, a batch asked for in
  // one frame would see the same count for each monster and overrun the limit: with room for 100,
  // 95 alive and 5 marked, the next ordinary one is refused.
  if (static_cast<int64_t>(alive) + std::max(0, _pending) < limit) return false;
  // Warned once per spawner; the flag is not lowered again.
  if (!_crowdCapReported) {
    _crowdCapReported = true;
    engine::Console::Warning("FightFlowMonsterSpawner: " + std::to_string(MaxAliveMonsters) +
                             " monsters are alive, the most a battle holds; further spawns are dropped while "
                             "the crowd is that large");
  }
  return true;
}

void FightFlowMonsterSpawner::DoSpawnMonster(const MonsterData& data, engine::Vec2 pos) {
  if (CrowdIsFull(data)) return;
  // In trial play a boss asked for while WaveTime is 0 to 5 is handed to the monster model, and
  // the generator's OnWaveSecond brings it near the wave's end. The model has room for one, so a
  // later boss replaces an earlier one. From second 6 on a boss spawns directly.
  if (data.IsBoss() && GameModeDelegateFactory::Current()->Mode() == framework::GameMode::TrialPlay &&
      Context && Context->Model->WaveTime <= 5) {
    Context->MonsterModel->SetDelayBoss(&data);
    return;
  }
  // The sequence outlives a pause of the fight (the spawner is disabled meanwhile), so it runs as a
  // job of the scene rather than as a routine of this component.
  framework::Job::MakeImmediately(SpawnSequence(&data, pos), this);
}

engine::Routine FightFlowMonsterSpawner::SpawnSequence(const MonsterData* data, engine::Vec2 pos) {
  // The spawner can be destroyed while the mark is shown, so after the wait it is reached only
  // through this reference. The data row is held as a plain pointer and must outlive the wait.
  engine::Ref<FightFlowMonsterSpawner> self(this);
  ++_pending;
  SpawnMark* mark = SpawnMark::Create(data->IsTree() ? SpawnMark::Color::Green : SpawnMark::Color::Red);
  // When no mark can be had the sequence goes on without waiting.
  if (mark) {
    engine::Ref<SpawnMark> markRef(mark);
    co_await mark->ShowSpawn(pos);
    // The mark may be gone after the wait as well, so it is freed only if the reference still
    // finds it.
    if (SpawnMark* m = markRef.Get()) m->Free();
  }
  FightFlowMonsterSpawner* spawner = self.Get();
  if (!spawner) co_return;
  // Lowered before placing, so that the monster is not counted both as pending and as alive.
  --spawner->_pending;
  if (spawner->CanSpawn(*data, pos)) {
    spawner->Place(*data, pos);
  } else if (data->IsBoss() && !spawner->enabled()) {
    spawner->_heldBosses.emplace_back(data, pos);
  }
}

void FightFlowMonsterSpawner::OnInit() {
  // A crowd's touching pairs and its routines (a shooter's wind-up, a hit's blink, a sound) reach
  // their peaks now and then through the whole battle; their room is taken here, for the most
  // monsters alive at once: four pairs and a routine a monster, and the hero's and the effects'.
  // A bounded pool's copies (a crowd's hit sparks) each wait out their time in a routine as well.
  const int most = std::max(0, MaxAliveMonsters) + kBossRoom;
  engine::Physics2D::Get().ReserveCrowdContacts(most);
  const size_t looks = InGamePoolManager::IsInited() ? InGamePoolManager::Instance()->BoundedCopies() : 0;
  if (engine::Engine* engine = engine::Engine::Get())
    engine->Routines().Reserve(static_cast<size_t>(most) + kOtherRoutines + looks);
}

void FightFlowMonsterSpawner::OnEnable() {
  std::vector<std::pair<const MonsterData*, engine::Vec2>> held;
  // Emptied before placing, so each held boss gets one attempt and an addition during the loop
  // cannot disturb it. Held bosses are placed without a second mark or crowd check.
  held.swap(_heldBosses);
  for (const auto& [data, pos] : held)
    if (CanSpawn(*data, pos)) Place(*data, pos);
}

bool FightFlowMonsterSpawner::CanSpawn(const MonsterData& data, engine::Vec2 pos) const {
  if (!enabled() || !Context) return false;
  const WaveItem* wave = Context->PipelineModel ? Context->PipelineModel->GetWaveItem() : nullptr;
  const bool nothingLeft = !wave || !wave->HaveMonsterNotGenerate();
  // When at most trees are alive and no heap monster is left to come, the distance rule below is
  // waived. A missing wave counts as nothing left.
  if (Context->MonsterModel->IsAllMoveMonsterDeadExceptTree() && nothingLeft) return true;
  // Ordinary monsters must appear at least 1 unit from the hero, who may have walked onto the mark
  // meanwhile. The comparison is on the squared length: an offset of 0.6,0.6 gives 0.72 and is
  // refused, while 1,1 gives 2 and passes.
  return data.IsBoss() || (HeroPosition() - pos).SqrLength() >= 1;
}

void FightFlowMonsterSpawner::Place(const MonsterData& data, engine::Vec2 pos) {
  MonsterPool* pool = MonsterPool::Instance();
  Monster* monster = pool ? pool->CreateObject(data.IntID) : nullptr;
  if (!monster) {
    framework::LDebug::LogError("FightFlowMonsterSpawner", "No monster of id " + std::to_string(data.IntID));
    return;
  }
  BattleHero* hero = Context->InGame ? Context->InGame->Player : nullptr;
  // The wave index is read at placing, not at the request, so a monster whose mark spans a wave
  // change is set up for the new wave.
  monster->Init(hero ? hero->CenterTransform() : nullptr, &data, Context->Model->WaveIndex);
  // Set before SpawnMonster, so that listeners of OnMonsterSpawn find the monster in its place.
  monster->transform()->setPosition(pos);
  Context->MonsterModel->SpawnMonster(monster);
  // Hooks up the death handler that later takes the monster off the alive list; a placed monster
  // without it would stay listed.
  if (auto* events = Context->GetController<FightFlowEventControl>()) events->NewMonsterAddToMap(monster);
}

void FightFlowMonsterSpawner::ClearAllMonster() {
  if (Context) Context->ClearAllMonster();
}

void FightFlowMonsterSpawner::Deserialize(const nlohmann::json& data) {
  const TemplateFields fields(data, "FightFlowMonsterSpawner");
  fields.Read("SpawnSquareSize", SpawnSquareSize);
  // OnInit sizes its reservations from this value, so a change read after it no longer affects
  // them.
  fields.Read("MaxAliveMonsters", MaxAliveMonsters);
}

// ---- FightFlowMonsterGenerator ----

FightFlowMonsterPipelineModel* FightFlowMonsterGenerator::Pipelines() const {
  return Context ? Context->PipelineModel : nullptr;
}

FightFlowMonsterSpawner* FightFlowMonsterGenerator::Spawner() const {
  return Context ? Context->GetController<FightFlowMonsterSpawner>() : nullptr;
}

void FightFlowMonsterGenerator::OnInit() {
  _spawnPositionToRect.clear();
  // Bits 1 to 8 give the flags 2 to 256, LeftUp to RightDown. Center, flag 1, is left out, so heap
  // batches come from the edge of the square rather than its middle.
  for (int bit = 1; bit <= 8; ++bit) _spawnPositionToRect.push_back({static_cast<MonsterSpawnPosition>(1 << bit), {}});
}

void FightFlowMonsterGenerator::OnEnable() {
  // A token other than 0 means already subscribed; a second handler would run OnWaveSecond twice
  // each second.
  if (!Context || !Context->Model || _waveSecondToken != 0) return;
  _waveSecondToken = Context->Model->OnWaveTimeChange.Add([this](int t) { OnWaveSecond(t); });
}

void FightFlowMonsterGenerator::OnDisable() {
  if (Context && Context->Model && _waveSecondToken != 0) Context->Model->OnWaveTimeChange.Remove(_waveSecondToken);
  _waveSecondToken = 0;
}

void FightFlowMonsterGenerator::Step() {
  FightFlowMonsterPipelineModel* model = Pipelines();
  WaveItem* wave = model ? model->GetWaveItem() : nullptr;
  FightFlowMonsterSpawner* spawner = Spawner();
  // While disabled no time is counted at all, so chest, uniform and heap clocks resume where they
  // stopped.
  if (!enabled() || !wave || !spawner) return;
  GameModeDelegate& strategy = *GameModeDelegateFactory::Current();
  const float dt = engine::Time::deltaTime();

  if (strategy.NeedSpawnTree()) {
    model->CDTree -= dt;
    if (model->CDTree <= 0) {
      const InGameWeaponModel* weapons = Context->InGame ? Context->InGame->WeaponModel.get() : nullptr;
      // The timer is restarted before the event, so listeners see the new interval. Time past 0 is
      // not carried over.
      model->ResetTreeCD(weapons ? weapons->GetEquipMeleeWeaponNum() : 0);
      OnGenerateWoodenChest.Invoke();
    }
  }

  const bool coinChallenge = strategy.Mode() == framework::GameMode::DailyChallenge && Context->InGame &&
                             Context->InGame->DailyChallengeModel &&
                             Context->InGame->DailyChallengeModel->Type() == framework::DailyChallengeType::Coin;
  const int monsterChapter = InGameStatic::MonsterChapterID();
  for (UniformPipeline& pipeline : wave->UniformPipelines) {
    const int n = pipeline.GetNeedGenerateNum(dt);
    if (n <= 0) continue;
    pipeline.ResetTime();
    // Must follow ResetTime, which would overwrite the 999 seconds it sets. In the coin challenge
    // each uniform group thus comes once and is then put off that long.
    if (coinChallenge) pipeline.SetNeverGenerate();
    const MonsterData* row = MonsterDataConfig::Instance().GetChapterMonster(monsterChapter, pipeline.Data.MonsterID);
    // The timer has been reset by now, so a missing row is reported once per interval instead of
    // every frame.
    if (!row) {
      framework::LDebug::LogError("FightFlowMonsterGenerator", "Chapter " + std::to_string(monsterChapter) +
                                                                   " has no monster " + std::to_string(pipeline.Data.MonsterID));
      continue;
    }
    spawner->DoSpawn(n, *row);
  }

  _tick += dt;
  // A clock of its own, separate from the wave seconds. It takes one heap step a frame at most and
  // keeps the rest for the next frame.
  if (_tick >= 1) {
    _tick -= 1;
    HeapStep();
  }
}

void FightFlowMonsterGenerator::HeapStep() {
  WaveItem* wave = Pipelines() ? Pipelines()->GetWaveItem() : nullptr;
  if (!wave) return;
  const int monsterChapter = InGameStatic::MonsterChapterID();
  for (HeapPipeline& pipeline : wave->HeapPipelines) {
    // The timer starts at CD and is lowered before the check, so with CD 10 the first batch falls
    // due on the tenth heap second.
    pipeline.TickTime();
    const int n = pipeline.GetNeedGenerateNum();
    if (n <= 0) continue;
    pipeline.ResetTimer();
    // Taken off before the spawn, so monsters that the spawner drops, or whose row is missing, are
    // not sent again later. HaveMonsterNotGenerate can then still become false.
    pipeline.CutRemainNum(n);
    const MonsterData* row = MonsterDataConfig::Instance().GetChapterMonster(monsterChapter, pipeline.Data.MonsterID);
    if (!row) {
      framework::LDebug::LogError("FightFlowMonsterGenerator", "Chapter " + std::to_string(monsterChapter) +
                                                                   " has no monster " + std::to_string(pipeline.Data.MonsterID));
      continue;
    }
    SpawnHeap(n, *row);
  }
}

void FightFlowMonsterGenerator::SpawnHeap(int n, const MonsterData& row) {
  FightFlowMonsterSpawner* spawner = Spawner();
  if (!spawner) return;
  const std::vector<engine::Rect> areas = GetValidAreas();
  if (areas.empty()) {
    // No spawn rectangle meets a move area: the batch comes on the ring instead of being lost.
    spawner->DoSpawn(n, row);
    return;
  }
  // One rectangle serves the whole batch. Each piece has the same chance, whatever its size.
  spawner->DoSpawn(n, row, areas[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(areas.size())))]);
}

std::vector<engine::Rect> FightFlowMonsterGenerator::GetValidAreas() {
  std::vector<engine::Rect> candidates;
  const GameMap* map = GameMap::Current();
  FightFlowMonsterSpawner* spawner = Spawner();
  if (!map || !map->Range || !spawner) return candidates;
  const std::vector<engine::Rect> moveAreas = map->Range->GetAllMoveAreas();
  for (auto& [direction, rects] : _spawnPositionToRect) {
    // Worked out anew on each call, because the spawner's square may have moved since the last
    // batch.
    rects.clear();
    rects.push_back(spawner->GetPosByDirection(direction));
  }
  for (const auto& entry : _spawnPositionToRect)
    for (const engine::Rect& r : entry.second)
      for (const engine::Rect& piece : RectHelper::SlipToValidRects(moveAreas, r)) candidates.push_back(piece);
  return candidates;
}

void FightFlowMonsterGenerator::GenerateMonster(int id) {
  // Looks the id up directly in the monster table, not by chapter as the pipelines do. An unknown
  // id is ignored without an error.
  const MonsterData* row = MonsterDataConfig::Instance().GetConfigByID(id);
  if (row) SpawnHeap(1, *row);
}

void FightFlowMonsterGenerator::OnWaveSecond(int) {
  if (!Context) return;
  FightFlowMonsterModel& monsters = *Context->MonsterModel;
  // Runs on each wave second. In a 60-second wave a held boss is let go at WaveTime 40, when
  // RemainTime is 20.
  if (Context->Model->RemainTime() > FightFlowMonsterModel::LastSecond || !monsters.DelayBoss) return;
  const MonsterData* boss = monsters.DelayBoss;
  // Cleared before the spawn, because in a short wave DoSpawnMonster can hold the same boss again
  // while WaveTime is at most 5; clearing afterwards would lose it.
  monsters.ClearDelayBoss();
  const GameMap* map = GameMap::Current();
  const engine::Vec2 pos = map && map->Range ? map->Range->GetRandomPlace({1, 1}) : engine::Vec2{};
  // Takes the usual way through DoSpawnMonster, so the crowd limit and the mark apply to this boss
  // too.
  if (FightFlowMonsterSpawner* spawner = Spawner()) spawner->DoSpawnMonster(*boss, pos);
}

}  // namespace battle
