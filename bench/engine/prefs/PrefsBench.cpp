/*
 * Compares the costs of the SQLite preferences store with those of the in-memory one. Each SQLite
 * benchmark builds its own BenchStore, which seeds a database in a temporary folder and deletes it
 * afterwards. Single reads and writes are timed alone, without a commit in the loop.
 * TwentyChangesThen times a batch of writes together with the commit or flush that its caller
 * passes in.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"

using namespace engine;

namespace {

// A store in a fresh temp folder, filled like a played game: a few hundred small values and some
// larger JSON records.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
    // mkdtemp replaces the six X characters in the string's own buffer, so pattern then holds the
    // name of the new folder.
    if (mkdtemp(pattern.data())) folder_ = pattern;
    store_ = SqlitePrefsStore::Open(folder_);
    for (int i = 0; i < 300; ++i) {
      store_->SetInt("Stock_amount" + std::to_string(i), i);
      store_->SetFloat("SellingPrice_" + std::to_string(i), i * 0.5f);
    }
    for (int i = 0; i < 40; ++i) store_->SetString("Clothe_Rack" + std::to_string(i), std::string(2000, '{'));
    // Flushing the seed values here keeps their cost out of the first timed commit or flush.
    store_->Flush();
  }
  ~BenchStore() {
    // The store must go before its folder is removed; left to member destruction, it would outlive
    // the files it uses.
    store_.reset();
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing from the
    // destructor.
    std::filesystem::remove_all(folder_, ec);
  }
  SqlitePrefsStore& operator*() { return *store_; }
  SqlitePrefsStore* operator->() { return store_.get(); }
  explicit operator bool() const { return store_ != nullptr; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<SqlitePrefsStore> store_;
};

std::vector<std::string> TwentyStockKeys() {
  std::vector<std::string> keys;
  // The keys run from 0 to 19 * 7 = 133, all inside the 300 seeded ones, so the writes replace
  // values and add no rows.
  for (int i = 0; i < 20; ++i) keys.push_back("Stock_amount" + std::to_string(i * 7));
  return keys;
}

void BM_SqliteGetInt(benchmark::State& state) {
  BenchStore store;
  if (!store) return state.SkipWithError("no store");
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("Stock_amount150"));
}
BENCHMARK(BM_SqliteGetInt);

void BM_SqliteGetRecord(benchmark::State& state) {
  BenchStore store;
  if (!store) return state.SkipWithError("no store");
  for (auto _ : state) benchmark::DoNotOptimize(store->GetString("Clothe_Rack20"));
}
BENCHMARK(BM_SqliteGetRecord);

void BM_SqliteSetInt(benchmark::State& state) {
  BenchStore store;
  if (!store) return state.SkipWithError("no store");
  int value = 0;
  // The value rises on each pass, so no write repeats the one before it.
  for (auto _ : state) store->SetInt("Stock_amount150", ++value);
}
BENCHMARK(BM_SqliteSetInt);

void BM_SqliteSetRecord(benchmark::State& state) {
  BenchStore store;
  if (!store) return state.SkipWithError("no store");
  const std::string record(2000, '[');
  for (auto _ : state) store->SetString("Clothe_Rack20", record);
}
BENCHMARK(BM_SqliteSetRecord);

// The end of a frame that changed nothing: what every idle frame pays.
void BM_SqliteCommitNothing(benchmark::State& state) {
  BenchStore store;
  if (!store) return state.SkipWithError("no store");
  for (auto _ : state) store->Commit();
}
BENCHMARK(BM_SqliteCommitNothing);

// Twenty stock keys changed an iteration, each iteration ended by `finish`.
template <typename Finish>
void TwentyChangesThen(benchmark::State& state, Finish finish) {
  BenchStore store;
  if (!store) return state.SkipWithError("no store");
  const std::vector<std::string> keys = TwentyStockKeys();
  int value = 0;
  for (auto _ : state) {
    // A new value for each pass makes all 20 writes real changes; with a constant, later passes
    // would store what is already there.
    ++value;
    for (const std::string& key : keys) store->SetInt(key, value);
    // This runs inside the timed loop, so an iteration covers the 20 writes and their commit or
    // flush.
    finish(*store);
  }
  state.SetItemsProcessed(state.iterations() * 20);
}

// A busy frame: 20 keys changed, then the frame's commit.
void BM_SqliteFrameOf20Changes(benchmark::State& state) {
  TwentyChangesThen(state, [](SqlitePrefsStore& store) { store.Commit(); });
}
BENCHMARK(BM_SqliteFrameOf20Changes);

// A save: 20 keys changed, then a flush to disk.
void BM_SqliteFlushOf20Changes(benchmark::State& state) {
  TwentyChangesThen(state, [](SqlitePrefsStore& store) { store.Flush(); });
}
BENCHMARK(BM_SqliteFlushOf20Changes)->Unit(benchmark::kMillisecond);

// The same reads and writes in memory, for comparison.
void BM_MemoryGetInt(benchmark::State& state) {
  MemoryPrefsStore store;
  // Only the 300 integers are seeded here, not the floats and records that BenchStore adds.
  for (int i = 0; i < 300; ++i) store.SetInt("Stock_amount" + std::to_string(i), i);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("Stock_amount150"));
}
BENCHMARK(BM_MemoryGetInt);

void BM_MemorySetInt(benchmark::State& state) {
  MemoryPrefsStore store;
  for (int i = 0; i < 300; ++i) store.SetInt("Stock_amount" + std::to_string(i), i);
  int value = 0;
  for (auto _ : state) store.SetInt("Stock_amount150", ++value);
}
BENCHMARK(BM_MemorySetInt);

}  // namespace
