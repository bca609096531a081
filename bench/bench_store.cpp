// Preference store costs: one frame's writes committed as one transaction, and opening a filled store.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/preference_store.h"
#include "framework/persistence_data.h"

namespace {

// A store file in a fresh temp folder, removed afterwards.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-store-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    dir_ = pattern;
    path_ = (dir_ / engine::PreferenceStore::kFileName).string();
    store_.Open(path_);
    engine::PreferenceStore::SetActive(&store_);
  }
  ~BenchStore() {
    engine::PreferenceStore::SetActive(nullptr);
    store_.Close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  engine::PreferenceStore& Store() { return store_; }
  const std::string& Path() const { return path_; }

 private:
  std::filesystem::path dir_;
  std::string path_;
  engine::PreferenceStore store_;
};

// One frame: 100 persistent values assigned (write-through), then the end-of-frame commit.
void BM_FrameOf100PersistentValues(benchmark::State& state) {
  BenchStore bench;
  std::vector<std::unique_ptr<framework::PersistenceData<int>>> values;
  for (int i = 0; i < 100; ++i) {
    values.push_back(std::make_unique<framework::PersistenceData<int>>("BenchModel_Value" + std::to_string(i), 0));
  }
  bench.Store().Commit();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (auto& v : values) v->Value(frame);
    benchmark::DoNotOptimize(bench.Store().Commit());
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_FrameOf100PersistentValues)->Unit(benchmark::kMicrosecond);

// The same frame straight on the engine store, with a mix of kinds.
void BM_FrameOf100RawValues(benchmark::State& state) {
  BenchStore bench;
  std::vector<std::string> keys;
  for (int i = 0; i < 100; ++i) keys.push_back("raw_" + std::to_string(i));
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < 100; ++i) {
      switch (i % 3) {
        case 0: bench.Store().SetInt(keys[i], frame); break;
        case 1: bench.Store().SetFloat(keys[i], frame * 0.5f); break;
        default: bench.Store().SetString(keys[i], "3,0,12," + std::to_string(frame)); break;
      }
    }
    benchmark::DoNotOptimize(bench.Store().Commit());
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_FrameOf100RawValues)->Unit(benchmark::kMicrosecond);

// A frame that changed nothing: the commit must cost next to nothing.
void BM_EmptyFrameCommit(benchmark::State& state) {
  BenchStore bench;
  for (auto _ : state) benchmark::DoNotOptimize(bench.Store().Commit());
}
BENCHMARK(BM_EmptyFrameCommit);

// Boot: opening (integrity check and load) a store holding N keys.
void BM_OpenStore(benchmark::State& state) {
  BenchStore bench;
  for (int i = 0; i < state.range(0); ++i) bench.Store().SetString("key" + std::to_string(i), std::string(40, 'v'));
  bench.Store().Close();
  for (auto _ : state) {
    engine::PreferenceStore store;
    benchmark::DoNotOptimize(store.Open(bench.Path()));
  }
}
BENCHMARK(BM_OpenStore)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
