/*
 * Supplies zombies by kind and keeps the waves going. InitPool builds a pool for each listed kind,
 * GetZombieInPool hands out a zombie that is not alive, and each death heard on the event bus
 * lowers the wave count until the level is asked for its next wave. Awake has to run before
 * InitPool, because a pool finds its prefab through Instance.
 */
#include "battle/TheZombieManager.h"

#include "battle/TheLevel.h"
#include "battle/Zombie.h"
#include "core/TheEventManager.h"
#include "progress/ZombieData.h"

void TheZombieManager::Awake() {
  TakeInstanceIfFree();
  iTotalZombieinGame = static_cast<int>(LIST_ZOMBIE_IN_GAME.size());
}

void TheZombieManager::OnDestroy() { ReleaseInstance(); }

void TheZombieManager::OnEnable() {
  TheEventManager::OnZombieBorn.Subscribe<&TheZombieManager::HandleZombieBorn>(this);
  TheEventManager::OnZombieDie.Subscribe<&TheZombieManager::HandleZombieDie>(this);
}

void TheZombieManager::OnDisable() {
  TheEventManager::OnZombieBorn.Unsubscribe<&TheZombieManager::HandleZombieBorn>(this);
  TheEventManager::OnZombieDie.Unsubscribe<&TheZombieManager::HandleZombieDie>(this);
}

ZombieData* TheZombieManager::GetZombie(TheEnumManager::ZOMBIE kind) const {
  for (ZombieData* z : LIST_ZOMBIE_IN_GAME)
    if (z && z->eZombie == kind) return z;
  return nullptr;
}

void TheZombieManager::InitPool(const std::vector<ZombieData*>& list) {
  for (ZombieData* d : list) {
    UnitZombie u;
    u._zombie = d->eZombie;
    LIST_POOL_OF_ZOMBIE.push_back(std::move(u));
    LIST_POOL_OF_ZOMBIE.back().Init();
  }
}

static Zombie* MakeZombie(const Prefab* prefab) {
  SceneObject* o = Instantiate(prefab, {100, 100, 0});
  if (!o) return nullptr;
  o->SetActive(false);
  return o->GetComponent<Zombie>();
}

void TheZombieManager::UnitZombie::Init() {
  ZombieData* d = Instance ? Instance->GetZombie(_zombie) : nullptr;
  objPrefabZombie = d ? d->objPrefab : nullptr;
  LIST.clear();
  for (int i = 0; i < CountZombie; ++i)
    if (Zombie* z = MakeZombie(objPrefabZombie)) LIST.push_back(z);
  // CountZombie becomes the number really made, so it equals LIST.size() and GetZombie can index
  // by it: 10 asked with 3 failures leaves 7.
  CountZombie = static_cast<int>(LIST.size());
}

// A zombie is free while ALIVE is false, which lasts until its own Init runs; asking again before
// that returns the same one. When none is free the pool grows by one.
Zombie* TheZombieManager::UnitZombie::GetZombie() {
  for (int i = 0; i < CountZombie; ++i)
    if (!LIST[static_cast<size_t>(i)]->ALIVE) return LIST[static_cast<size_t>(i)];
  Zombie* z = MakeZombie(objPrefabZombie);
  if (!z) return nullptr;
  LIST.push_back(z);
  ++CountZombie;
  return z;
}

Zombie* TheZombieManager::GetZombieInPool(TheEnumManager::ZOMBIE kind) {
  for (auto& u : LIST_POOL_OF_ZOMBIE)
    if (u._zombie == kind) return u.GetZombie();
  return nullptr;
}

const TheZombieManager::SpriteBullet* TheZombieManager::GetSpriteBullet(TheEnumManager::ZOMBIE kind) const {
  for (auto& s : LIST_SPRITE_BULLET)
    if (s.eZombie == kind) return &s;
  return nullptr;
}

void TheZombieManager::HandleZombieBorn(Zombie*) {}

void TheZombieManager::HandleZombieDie(Zombie*) {
  // In a wave of 3 the third death brings this to 0 and loads the next wave.
  --iTotalZombieInWave;
  if (iTotalZombieInWave <= 0 && TheLevel::Instance) TheLevel::Instance->LoadWave();
}

int TheZombieManager::CountAlive() const {
  int n = 0;
  ForEachAlive([&](Zombie*) { ++n; });
  return n;
}
