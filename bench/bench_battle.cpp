// A battle frame with 300 live zombies, 30 projectiles in flight and their effects:
// update time per frame and heap allocations per frame once warm.
#include <benchmark/benchmark.h>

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

class Battle {
 public:
  testkit::GameWorld game;
  std::vector<Zombie*> zombies;

  Battle() {
    game.platform.audio().record = false;  // the recorder keeps every sound; the game does not
    game.StartLevel(1);
    // A line that never falls, so the battle stays in play.
    auto& d = Soldier::Instance->DEFENSE_MANAGER;
    for (auto& u : d.LIST_DEFENSE) u.fDefenseValue = 900000.0f;
    d.fTotalDefense = d.GetCurrentDefense();
    const ZOMBIE kinds[] = {ZOMBIE::zombie_1, ZOMBIE::zombie_2, ZOMBIE::zombie_3, ZOMBIE::zombie_4, ZOMBIE::dog};
    std::vector<ZombieData*> data;
    for (ZOMBIE k : kinds) data.push_back(TheZombieManager::Instance->GetZombie(k));
    TheZombieManager::Instance->InitPool(data);
    for (int i = 0; i < 300; ++i) {
      Zombie* z = TheZombieManager::Instance->GetZombieInPool(kinds[i % 5]);
      Spawn(z, i);
      zombies.push_back(z);
    }
  }
  void Spawn(Zombie* z, int i) {
    z->Init({-3.0f + 13.0f * static_cast<float>(i % 30) / 30.0f, -4.7f + 7.0f * static_cast<float>(i / 30) / 10.0f}, false);
    z->NewHealth();
    z->HEALTH->iHP = z->HEALTH->iOriginalHp = z->HEALTH->iCurrentTotalHeath = 1e9f;
    z->gameObject()->SetActive(true);
  }
  // Keeps 30 player bullets in flight, each landing among the zombies.
  void KeepBullets() {
    int flying = 0;
    for (Bullet* b : bullets_)
      if (b->gameObject()->activeSelf()) ++flying;
    while (flying < 30) {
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

 private:
  std::vector<Bullet*> bullets_;
};
}  // namespace

void BM_BattleFrame300Zombies(benchmark::State& state) {
  Battle battle;
  for (int i = 0; i < 2400; ++i) {  // warm up: pools, lists and routine frames reach their size
    battle.KeepBullets();
    battle.game.Frame();
  }
  long before = AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    battle.KeepBullets();
    battle.game.Frame();
    ++frames;
  }
  const double allocs = static_cast<double>(AllocationCount() - before) / frames;
  state.counters["allocations_per_frame"] = allocs;
  state.counters["zombies_alive"] = TheZombieManager::Instance->CountAlive();
}
BENCHMARK(BM_BattleFrame300Zombies)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
