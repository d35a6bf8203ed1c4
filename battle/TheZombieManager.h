#pragma once
// The zombie catalog, one pool of zombie objects per kind used in the level, and the
// count of zombies still alive in the current wave (which starts the next wave).
#include <vector>

#include "core/Engine.h"
#include "core/SingletonComponent.h"
#include "core/TheEnumManager.h"

class Zombie;
class ZombieData;

class TheZombieManager : public SingletonComponent<TheZombieManager> {
 public:
  struct UnitZombie {
    TheEnumManager::ZOMBIE _zombie{};
    const Prefab* objPrefabZombie = nullptr;
    std::vector<Zombie*> LIST;
    int CountZombie = 10;
    void Init();
    Zombie* GetZombie();
  };
  struct SpriteBullet {
    TheEnumManager::ZOMBIE eZombie{};
    const Sprite* sprBulletSprite = nullptr;
  };

  int iTotalZombieinGame = 0;
  std::vector<ZombieData*> LIST_ZOMBIE_IN_GAME;
  int iTotalZombieInWave = 0;
  std::vector<UnitZombie> LIST_POOL_OF_ZOMBIE;
  std::vector<SpriteBullet> LIST_SPRITE_BULLET;

  ZombieData* GetZombie(TheEnumManager::ZOMBIE kind) const;
  void InitPool(const std::vector<ZombieData*>& list);
  Zombie* GetZombieInPool(TheEnumManager::ZOMBIE kind);
  const SpriteBullet* GetSpriteBullet(TheEnumManager::ZOMBIE kind) const;
  void HandleZombieBorn(Zombie* zombie);
  void HandleZombieDie(Zombie* zombie);
  // Zombies of every pool that are alive now (for reports and the bot).
  int CountAlive() const;
  template <class F>
  void ForEachAlive(F&& f) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

#include "battle/Zombie.h"

template <class F>
void TheZombieManager::ForEachAlive(F&& f) const {
  for (const auto& u : LIST_POOL_OF_ZOMBIE)
    for (Zombie* z : u.LIST)
      if (z->ALIVE) f(z);
}
