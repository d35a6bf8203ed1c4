// A battle frame with 30, 300 and 3,000 live zombies, 30 projectiles in flight and
// their effects: update time per frame and heap allocations per frame once warm.
// The zombies stand on the same field whatever their number, so a landing finds ten
// times as many around it at 3,000: the cost per zombie should stay flat.
//
// BM_Reference is a fixed piece of arithmetic and BM_ReferenceMemory a fixed walk
// through memory, run in the same process: they tell a slow (or busy) machine from a
// slow frame when figures of two runs are compared.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "AllocationCounter.h"
#include "BusyBattle.h"

namespace {
using Battle = benchkit::BusyBattle;

// Five kinds on easy, the start target put away. Warm up for 100 s of play: pools,
// lists and routine frames reach their size, and the crowd has gathered at the line.
// Before that a frame's cost falls as fewer zombies walk (by half at 3,000 zombies,
// around 80 s), so a window would measure whatever moment it started at.
Battle::Setup SetupOf(int zombies) {
  using ZOMBIE = Battle::ZOMBIE;
  Battle::Setup s;
  s.zombies = zombies;
  s.difficulty = TheEnumManager::DIFFICUFT::easy;
  s.kinds = {ZOMBIE::zombie_1, ZOMBIE::zombie_2, ZOMBIE::zombie_3, ZOMBIE::zombie_4, ZOMBIE::dog};
  s.warmUpSteps = 6000;
  s.putAwayStartTarget = true;
  return s;
}

// One battle at a time (the game's managers are single); kept between the runs
// benchmark makes of one size, so the long warm-up is paid once.
std::unique_ptr<Battle> current;
Battle& BattleOf(int zombies) {
  if (!current || current->count != zombies) {
    current.reset();
    current = std::make_unique<Battle>(SetupOf(zombies));
  }
  return *current;
}
}  // namespace

void BM_BattleFrame(benchmark::State& state) {
  Battle& battle = BattleOf(static_cast<int>(state.range(0)));
  long before = AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    battle.Step();
    ++frames;
  }
  const double allocs = static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
  state.counters["allocations_per_frame"] = allocs;
  state.counters["zombies_alive"] = TheZombieManager::Instance->CountAlive();
  state.counters["projectiles"] = Battle::kProjectiles;
}
BENCHMARK(BM_BattleFrame)->ArgName("zombies")->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

// 100,000 dependent multiply-adds and square roots: a machine's speed, nothing of the game's.
void BM_Reference(benchmark::State& state) {
  for (auto _ : state) {
    float x = 1.0f;
    for (int i = 0; i < 100000; ++i) {
      x = std::sqrt(x * 1.000001f + 0.5f);
      benchmark::DoNotOptimize(x);
    }
  }
}
BENCHMARK(BM_Reference)->Unit(benchmark::kMillisecond);

// 20,000 dependent reads at random places of 64 MB: what a miss costs on this machine
// now (the frames at 3,000 zombies are bound by it; other programs' use of the shared
// cache moves it from run to run).
void BM_ReferenceMemory(benchmark::State& state) {
  constexpr uint32_t kSlots = 16u << 20;  // 4 bytes each
  std::vector<uint32_t> next(kSlots);
  for (uint32_t i = 0; i < kSlots; ++i) next[i] = i;
  std::mt19937 rng(1);
  for (uint32_t i = kSlots - 1; i > 0; --i) std::swap(next[i], next[rng() % i]);  // one cycle through all
  uint32_t at = 0;
  for (auto _ : state) {
    for (int i = 0; i < 20000; ++i) at = next[at];
    benchmark::DoNotOptimize(at);
  }
}
BENCHMARK(BM_ReferenceMemory)->Unit(benchmark::kMillisecond);

// The battle goes before the program's statics (the shared resources it uses).
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  current.reset();
  benchmark::Shutdown();
  return 0;
}
