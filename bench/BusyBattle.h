#pragma once
// A busy nightmare battle for the drawing benchmarks: 300 zombies of nine kinds kept
// alive across the field, 30 of the player's bullets always in flight. The same seed
// and the same spawns every run, so two runs draw the same frames.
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

class BusyBattle {
 public:
  static constexpr int kZombies = 300;
  testkit::GameWorld game;
  std::vector<Zombie*> zombies;

  BusyBattle() {
    using ZOMBIE = TheEnumManager::ZOMBIE;
    game.platform.audio().record = false;  // the recorder keeps every sound; the game does not
    game.StartLevel(1, TheEnumManager::DIFFICUFT::nightmare);
    // A line that never falls, so the battle stays in play.
    auto& d = Soldier::Instance->DEFENSE_MANAGER;
    for (auto& u : d.LIST_DEFENSE) u.fDefenseValue = 900000.0f;
    d.fTotalDefense = d.GetCurrentDefense();
    const ZOMBIE kinds[] = {ZOMBIE::zombie_1, ZOMBIE::zombie_2,    ZOMBIE::zombie_3,
                            ZOMBIE::zombie_4, ZOMBIE::zombie_5,    ZOMBIE::zombie_6,
                            ZOMBIE::dog,      ZOMBIE::spdier_blue, ZOMBIE::spider_yellow};
    std::vector<ZombieData*> data;
    for (ZOMBIE k : kinds) data.push_back(TheZombieManager::Instance->GetZombie(k));
    TheZombieManager::Instance->InitPool(data);
    for (int i = 0; i < kZombies; ++i) {
      Zombie* z = TheZombieManager::Instance->GetZombieInPool(kinds[i % 9]);
      Spawn(z, i);
      zombies.push_back(z);
    }
    for (int i = 0; i < 600; ++i) Step();  // pools, lists and routine frames reach their size
  }

  // One step of the battle (no drawing: the platform is headless and records none).
  void Step() {
    KeepBullets();
    game.Frame();
  }

 private:
  void Spawn(Zombie* z, int i) {
    z->Init({-3.0f + 13.0f * static_cast<float>(i % 30) / 30.0f, -4.7f + 7.0f * static_cast<float>(i / 30) / 10.0f},
            false);
    z->NewHealth();
    z->HEALTH->iHP = z->HEALTH->iOriginalHp = z->HEALTH->iCurrentTotalHeath = 1e9f;
    z->gameObject()->SetActive(true);
  }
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
  std::vector<Bullet*> bullets_;
};

}  // namespace benchkit
