#pragma once
// A battle kept busy for the benchmarks: zombies of the given kinds kept alive in rows
// across the field, 30 of the player's bullets always in flight and landing among them,
// a line that never falls. The same seed and the same spawns every run, so two runs
// step (and draw) the same frames.
#include <algorithm>
#include <vector>

#include "battle/Bullet.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Pools.h"
#include "battle/Soldier.h"
#include "battle/TheZombieManager.h"
#include "battle/Zombie.h"
#include "support/GameWorld.h"

namespace benchkit {

struct BusyBattleSetup {
  using ZOMBIE = TheEnumManager::ZOMBIE;
  int zombies = 300;
  TheEnumManager::DIFFICUFT difficulty = TheEnumManager::DIFFICUFT::nightmare;
  std::vector<ZOMBIE> kinds{ZOMBIE::zombie_1, ZOMBIE::zombie_2,    ZOMBIE::zombie_3,
                            ZOMBIE::zombie_4, ZOMBIE::zombie_5,    ZOMBIE::zombie_6,
                            ZOMBIE::dog,      ZOMBIE::spdier_blue, ZOMBIE::spider_yellow};
  int warmUpSteps = 600;  // pools, lists and routine frames reach their size
  // Put away, no landing starts the level's own waves: the field holds just the
  // zombies asked for and nothing is built while measuring.
  bool putAwayStartTarget = false;
};

class BusyBattle {
 public:
  using ZOMBIE = TheEnumManager::ZOMBIE;
  static constexpr int kProjectiles = 30;
  static constexpr int kColumns = 30;
  using Setup = BusyBattleSetup;

  testkit::GameWorld game;
  std::vector<Zombie*> zombies;
  const int count;

  explicit BusyBattle(const Setup& setup = Setup()) : count(setup.zombies) {
    game.platform.audio().record = false;  // the recorder keeps every sound; the game does not
    game.StartLevel(1, setup.difficulty);
    if (setup.putAwayStartTarget)
      if (SceneObject* target = game.world.Find("StartTarget")) target->SetActive(false);
    auto& d = Soldier::Instance->DEFENSE_MANAGER;
    for (auto& u : d.LIST_DEFENSE) u.fDefenseValue = 900000.0f;
    d.fTotalDefense = d.GetCurrentDefense();
    std::vector<ZombieData*> data;
    for (ZOMBIE k : setup.kinds) data.push_back(TheZombieManager::Instance->GetZombie(k));
    TheZombieManager::Instance->InitPool(data);
    for (int i = 0; i < count; ++i) {
      Zombie* z = TheZombieManager::Instance->GetZombieInPool(setup.kinds[i % setup.kinds.size()]);
      Spawn(z, i);
      zombies.push_back(z);
    }
    for (int i = 0; i < setup.warmUpSteps; ++i) Step();
  }

  // One step of the battle (no drawing: the platform is headless and records none).
  void Step() {
    KeepBullets();
    game.Frame();
  }

 private:
  // Rows of 30 over the same field whatever the count (10 rows at 300).
  void Spawn(Zombie* z, int i) {
    const int rows = std::max(1, (count + kColumns - 1) / kColumns);
    z->Init({-3.0f + 13.0f * static_cast<float>(i % kColumns) / kColumns,
             -4.7f + 7.0f * static_cast<float>(i / kColumns) / static_cast<float>(rows)},
            false);
    z->NewHealth();
    z->HEALTH->iHP = z->HEALTH->iOriginalHp = z->HEALTH->iCurrentTotalHeath = 1e9f;
    z->gameObject()->SetActive(true);
  }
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

}  // namespace benchkit
