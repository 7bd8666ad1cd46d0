/*
 * Times the raising of game events and the reading and writing of cash and a selling price. The
 * event benchmarks hook local objects up before the timed loop and unhook them after it. The
 * others run in a fixture that swaps the process-wide prefs store for its own, fills it through DB
 * and puts the earlier store back at the end, so DB calls in the loops reach the store under test.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "game/core/DB.h"
#include "game/core/EventsManager.h"

namespace {

using game::ClotheDataType;
using game::DB;
namespace EventsManager = game::EventsManager;

struct Listener {
  float total = 0;
  void Heard(float v) { total += v; }
};

void BM_RaiseEventTenHandlers(benchmark::State& state) {
  std::vector<Listener> listeners(10);
  // The event is given addresses of elements in the vector, so the vector must not grow or move
  // until the handlers are removed.
  for (Listener& l : listeners) EventsManager::OnProductScanned.Add(&l, &Listener::Heard);
  for (auto _ : state) EventsManager::DOFireOnProductScanned(1.5f);
  for (Listener& l : listeners) {
    benchmark::DoNotOptimize(l.total);
    // Removed before the vector goes out of scope, or the shared event would keep pointers to dead
    // listeners.
    EventsManager::OnProductScanned.Remove(&l, &Listener::Heard);
  }
}
BENCHMARK(BM_RaiseEventTenHandlers);

struct Answerer {
  bool dirty = true;
  bool AnyDirt() const { return dirty; }
};

void BM_Query(benchmark::State& state) {
  Answerer answerer;
  EventsManager::IsThereAnyTrashDirt.Add(&answerer, &Answerer::AnyDirt);
  for (auto _ : state) benchmark::DoNotOptimize(EventsManager::DOFireIsThereTrashDirt());
  EventsManager::IsThereAnyTrashDirt.Remove(&answerer, &Answerer::AnyDirt);
}
BENCHMARK(BM_Query);

// The game state through the memory store (arg 0) or the SQLite store (arg 1), with the keys
// already present. Sets on SQLite are only recorded; the frame's commit writes them.
class GameState : public benchmark::Fixture {
 public:
  void SetUp(benchmark::State& state) override {
    std::unique_ptr<engine::PrefsStore> store;
    if (state.range(0) == 1) {
      // The process id keeps two runs at the same time out of each other's database folder.
      folder_ = std::filesystem::temp_directory_path() / ("gamecore_bench_" + std::to_string(getpid()));
      store = engine::SqlitePrefsStore::Open(folder_);
      if (!store) state.SkipWithError("the SQLite store could not be opened");
    } else {
      store = std::make_unique<engine::MemoryPrefsStore>();
    }
    // The replaced store comes back from SetPrefs and is held until TearDown.
    previous_ = engine::SetPrefs(std::move(store));
    DB::SetCash(100, game::LedgerCause::TestGrant);
    DB::SetSellingPrice(ClotheDataType::Dress3, 4.5f);
    // Committed here so that the two writes above are not still pending when timing starts.
    engine::Prefs().Commit();
  }
  void TearDown(benchmark::State&) override {
    // The benchmark's own store comes back as an unused temporary and dies with this statement,
    // before its folder is removed below.
    engine::SetPrefs(std::move(previous_));
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

 private:
  std::unique_ptr<engine::PrefsStore> previous_;
  std::filesystem::path folder_;
};

BENCHMARK_DEFINE_F(GameState, GetCash)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DB::Cash());
}
BENCHMARK_DEFINE_F(GameState, SetCash)(benchmark::State& state) {
  // Counts 1, 2, 3 upwards instead of setting one amount over and over. There is no commit in this
  // loop, so for SQLite it measures the recording alone.
  float cash = 0;
  for (auto _ : state) DB::SetCash(cash += 1, game::LedgerCause::TestGrant);
}
BENCHMARK_DEFINE_F(GameState, GetSellingPrice)(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(DB::GetSellingPrice(ClotheDataType::Dress3));
}
BENCHMARK_DEFINE_F(GameState, SetSellingPrice)(benchmark::State& state) {
  float price = 0;
  for (auto _ : state) DB::SetSellingPrice(ClotheDataType::Dress3, price += 0.01f);
}
// A frame that changes the balance once: the set and the frame's commit.
BENCHMARK_DEFINE_F(GameState, SetCashAndCommit)(benchmark::State& state) {
  float cash = 0;
  for (auto _ : state) {
    DB::SetCash(cash += 1, game::LedgerCause::TestGrant);
    engine::Prefs().Commit();
  }
}
// The argument reaches SetUp as state.range(0) and shows in the benchmark's name as sqlite:0 or
// sqlite:1.
BENCHMARK_REGISTER_F(GameState, GetCash)->ArgName("sqlite")->Arg(0)->Arg(1);
BENCHMARK_REGISTER_F(GameState, SetCash)->ArgName("sqlite")->Arg(0)->Arg(1);
BENCHMARK_REGISTER_F(GameState, GetSellingPrice)->ArgName("sqlite")->Arg(0)->Arg(1);
BENCHMARK_REGISTER_F(GameState, SetSellingPrice)->ArgName("sqlite")->Arg(0)->Arg(1);
BENCHMARK_REGISTER_F(GameState, SetCashAndCommit)->ArgName("sqlite")->Arg(1);

}  // namespace
