// Saving and loading a full player record (every catalog bound): each under 5 ms.
// Save and load include the durable writes (fsync of the save, or of the backup a
// load refreshes); HOLDLINE_BENCH_DIR picks the folder, so the disk can be compared.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/Engine.h"
#include "progress/ContentLoader.h"
#include "progress/GameData.h"
#include "progress/TheDataManager.h"
#include "tests/support/TestWorld.h"

namespace {

class SaveFixture {
 public:
  SaveFixture() {
    const char* base = std::getenv("HOLDLINE_BENCH_DIR");
    std::string tmpl = ((base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
                        "holdline-bench-XXXXXX")
                           .string();
    dir_ = mkdtemp(tmpl.data());
    AppPaths::SetDataDir(dir_ + "/data");
    AppPaths::SetConfigDir(dir_ + "/config");
    Preferences::Open(dir_ + "/config/prefs.json");
    Log::SetEnabled(false);
    std::string error;
    if (!LoadContent(ContentDir(), error)) Log::Error(error);
    world_ = std::make_unique<testkit::TestWorld>();
    dm_ = CreateGameData(world_->world);
    // A well-played record: stars on every level, everything bought and owned.
    auto& pd = dm_->THE_DATA_PLAYER();
    for (int i = 0; i < 45; ++i) pd.SetStar(i, 3);
    for (auto& w : pd.LIST_WEAPON) w->bUnlocked = true, w->iCurrentAmmo = 500;
    for (auto& u : pd.LIST_UPGRADE) u->bEquiped = true;
    pd.iGem = 123456;
    dm_->SaveDataPlayer();
  }
  ~SaveFixture() {
    world_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TheDataManager* dm() { return dm_; }

 private:
  std::string dir_;
  std::unique_ptr<testkit::TestWorld> world_;
  TheDataManager* dm_ = nullptr;
};

SaveFixture& Fixture() {
  static SaveFixture f;
  return f;
}

void BM_SaveDataPlayer(benchmark::State& state) {
  TheDataManager* dm = Fixture().dm();
  for (auto _ : state)
    if (!dm->SaveDataPlayer()) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveDataPlayer)->Unit(benchmark::kMillisecond);

void BM_LoadDataPlayer(benchmark::State& state) {
  TheDataManager* dm = Fixture().dm();
  for (auto _ : state) {
    auto record = dm->DeserialzerPlayerData();
    if (!record || record->LIST_STAR.size() != 45) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_LoadDataPlayer)->Unit(benchmark::kMillisecond);

// The game's own work without the disk: XML, cipher and Base64 each way.
void BM_EncodeRecord(benchmark::State& state) {
  TheDataManager* dm = Fixture().dm();
  for (auto _ : state) benchmark::DoNotOptimize(TheDataManager::EncodeSaveFile(dm->THE_DATA_PLAYER()));
}
BENCHMARK(BM_EncodeRecord)->Unit(benchmark::kMillisecond);

void BM_DecodeRecord(benchmark::State& state) {
  TheDataManager* dm = Fixture().dm();
  const std::string text = TheDataManager::EncodeSaveFile(dm->THE_DATA_PLAYER());
  for (auto _ : state) {
    TheDataManager::ThePlayerData record;
    std::string why;
    if (!TheDataManager::DecodeSaveFile(text, record, why)) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_DecodeRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
