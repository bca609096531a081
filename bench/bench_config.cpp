// Config tables: a row looked up by id, the way game code reads a table every frame.
//
//   lookup/weapons    WeaponDataConfig::GetConfigByID over every weapon id in turn
//   lookup/monsters   MonsterDataConfig (the B tables) over every monster id in turn
//   missing/weapons   TryGetConfigByID of an id that no row has (the silent miss)
// The time column is the time of one lookup; the table is loaded before the measure.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/monster_data.h"
#include "battle/weapon_data.h"
#include "engine/engine.h"

namespace {

template <class Table>
void Lookup(benchmark::State& state, const Table& table) {
  std::vector<int> ids;
  for (const auto& row : table.All()) ids.push_back(row.ID());
  if (ids.empty()) {
    state.SkipWithError("the table has no rows");
    return;
  }
  size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(table.GetConfigByID(ids[k]));
    if (++k == ids.size()) k = 0;
  }
  state.counters["rows"] = static_cast<double>(ids.size());
}

struct Context {
  Context() {
    engine = std::make_unique<engine::Engine>();
    engine->RegisterScene("Bench", [] {});
    engine->LoadSceneImmediate("Bench");
  }
  std::unique_ptr<engine::Engine> engine;
};

void BM_ConfigLookupWeapons(benchmark::State& state) {
  Context context;
  Lookup(state, battle::WeaponDataConfig::Instance());
}

void BM_ConfigLookupMonsters(benchmark::State& state) {
  Context context;
  Lookup(state, battle::MonsterDataConfig::Instance());
}

void BM_ConfigMissingWeapon(benchmark::State& state) {
  Context context;
  const battle::WeaponDataConfig& table = battle::WeaponDataConfig::Instance();
  const battle::WeaponData* row = nullptr;
  for (auto _ : state) benchmark::DoNotOptimize(table.TryGetConfigByID(-12345, row));
}

BENCHMARK(BM_ConfigLookupWeapons)->Name("lookup/weapons");
BENCHMARK(BM_ConfigLookupMonsters)->Name("lookup/monsters");
BENCHMARK(BM_ConfigMissingWeapon)->Name("missing/weapons");

}  // namespace

BENCHMARK_MAIN();
