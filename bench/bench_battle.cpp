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
#include "battle/Bullet.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Pools.h"
#include "battle/Soldier.h"
#include "battle/TheZombieManager.h"
#include "battle/Zombie.h"
#include "support/GameWorld.h"

namespace {
using ZOMBIE = TheEnumManager::ZOMBIE;
constexpr int kProjectiles = 30;
constexpr int kColumns = 30;

class Battle {
 public:
  testkit::GameWorld game;
  std::vector<Zombie*> zombies;
  const int count;

  explicit Battle(int n) : count(n) {
    game.platform.audio().record = false;  // the recorder keeps every sound; the game does not
    game.StartLevel(1);
    // The start target put away: no landing starts the level's own waves, so the
    // field holds the zombies asked for and nothing is built while measuring.
    if (SceneObject* target = game.world.Find("StartTarget")) target->SetActive(false);
    // A line that never falls, so the battle stays in play.
    auto& d = Soldier::Instance->DEFENSE_MANAGER;
    for (auto& u : d.LIST_DEFENSE) u.fDefenseValue = 900000.0f;
    d.fTotalDefense = d.GetCurrentDefense();
    const ZOMBIE kinds[] = {ZOMBIE::zombie_1, ZOMBIE::zombie_2, ZOMBIE::zombie_3, ZOMBIE::zombie_4, ZOMBIE::dog};
    std::vector<ZombieData*> data;
    for (ZOMBIE k : kinds) data.push_back(TheZombieManager::Instance->GetZombie(k));
    TheZombieManager::Instance->InitPool(data);
    for (int i = 0; i < count; ++i) {
      Zombie* z = TheZombieManager::Instance->GetZombieInPool(kinds[i % 5]);
      Spawn(z, i);
      zombies.push_back(z);
    }
    for (int i = 0; i < 2400; ++i) Frame();  // warm up: pools, lists and routine frames reach their size
  }
  void Frame() {
    KeepBullets();
    game.Frame();
  }

 private:
  // Rows of 30 over the same field (10 rows at 300).
  void Spawn(Zombie* z, int i) {
    const int rows = std::max(1, (count + kColumns - 1) / kColumns);
    z->Init({-3.0f + 13.0f * static_cast<float>(i % kColumns) / kColumns,
             -4.7f + 7.0f * static_cast<float>(i / kColumns) / static_cast<float>(rows)},
            false);
    z->NewHealth();
    z->HEALTH->iHP = z->HEALTH->iOriginalHp = z->HEALTH->iCurrentTotalHeath = 1e9f;
    z->gameObject()->SetActive(true);
  }
  // Keeps the player's bullets in flight, each landing among the zombies.
  void KeepBullets() {
    int flying = 0;
    for (Bullet* b : bullets_)
      if (b->gameObject()->activeSelf()) ++flying;
    while (flying < kProjectiles) {
      SceneObject* o = TakePooled(TheEnumManager::POOLING_OBJECT::bullet);
      auto* b = o->GetComponent<Bullet>();
      if (std::find(bullets_.begin(), bullets_.end(), b) == bullets_.end()) bullets_.push_back(b);
      float y = engine::Random::Range(-4.5f, 2.0f);
      b->SetBullet(TheEnumManager::WEAPON::ak47, {-6, 1}, {engine::Random::Range(-4.0f, 8.0f), y}, 0, 0.6f, 1, nullptr,
                   {1, 1, 1});
      o->SetActive(true);
      ++flying;
    }
    for (size_t i = 0; i < zombies.size(); ++i)
      if (!zombies[i]->ALIVE) Spawn(zombies[i], static_cast<int>(i));
  }

  std::vector<Bullet*> bullets_;
};

// One battle at a time (the game's managers are single); kept between the runs
// benchmark makes of one size, so the long warm-up is paid once.
std::unique_ptr<Battle> current;
Battle& BattleOf(int zombies) {
  if (!current || current->count != zombies) {
    current.reset();
    current = std::make_unique<Battle>(zombies);
  }
  return *current;
}
}  // namespace

void BM_BattleFrame(benchmark::State& state) {
  Battle& battle = BattleOf(static_cast<int>(state.range(0)));
  long before = AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    battle.Frame();
    ++frames;
  }
  const double allocs = static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
  state.counters["allocations_per_frame"] = allocs;
  state.counters["zombies_alive"] = TheZombieManager::Instance->CountAlive();
  state.counters["projectiles"] = kProjectiles;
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
