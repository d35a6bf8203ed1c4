// A post to 300 subscribers: time per post and heap allocations per post (none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/TheEventManager.h"

#include "AllocationCounter.h"

namespace {

// With the posted x of 1 and range of 3 the test in HitBullet passes, so each target does a small
// write of its own per post.
struct Target {
  float sum = 0;
  int hits = 0;
  void HitBullet(TheEnumManager::WEAPON, engine::Vector2 pos, float range, int damage) {
    if (pos.x < range) sum += static_cast<float>(damage);
  }
  void OnWave() { ++hits; }
};

void BM_PostTo300Subscribers(benchmark::State& state) {
  // Full size from the start: subscriptions point at the elements, which growth would move.
  std::vector<Target> targets(300);
  for (Target& t : targets) TheEventManager::OnBulletCompleted.Subscribe<&Target::HitBullet>(&t);
  TheEventManager::PostEvent_OnBulletCompleted(TheEnumManager::WEAPON::ak47, {1, 2}, 3.0f, 10);  // warm up
  const long before = AllocationCount();
  for (auto _ : state) {
    TheEventManager::PostEvent_OnBulletCompleted(TheEnumManager::WEAPON::ak47, {1, 2}, 3.0f, 10);
    // Makes the compiler treat memory as read here, so the handlers' writes are carried out in
    // each pass.
    benchmark::ClobberMemory();
  }
  const long allocations = AllocationCount() - before;
  state.counters["allocs_per_post"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  benchmark::DoNotOptimize(targets.front().sum);
  // The targets die with this function, so their subscriptions must go first.
  ClearAllGameEvents();
  // Tests the raw count, since one allocation in a long run would all but vanish in the average.
  if (allocations != 0) state.SkipWithError("a post allocated");
}
BENCHMARK(BM_PostTo300Subscribers);

// A post whose handlers post again (the battle does this when a hit kills).
struct Relay {
  void OnWin() { TheEventManager::PostEvent_OnStartNewWave(); }
};

void BM_NestedPost(benchmark::State& state) {
  std::vector<Relay> relays(50);
  std::vector<Target> targets(300);
  for (Relay& r : relays) TheEventManager::OnGameWin.Subscribe<&Relay::OnWin>(&r);
  for (Target& t : targets) TheEventManager::OnStartNewWave.Subscribe<&Target::OnWave>(&t);
  // Warms up both events: one win post reaches 50 relays, each posting to 300 targets, so a pass
  // makes 15,000 OnWave calls.
  TheEventManager::PostEvent_OnGameWin();
  const long before = AllocationCount();
  for (auto _ : state) TheEventManager::PostEvent_OnGameWin();
  const long allocations = AllocationCount() - before;
  state.counters["allocs_per_post"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  ClearAllGameEvents();
  if (allocations != 0) state.SkipWithError("a post allocated");
}
BENCHMARK(BM_NestedPost);

}  // namespace

BENCHMARK_MAIN();
