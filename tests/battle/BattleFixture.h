#pragma once
// A battle on the headless back end, with probes on the event bus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/HandOfWeapon.h"
#include "battle/MainCode_Gameplay.h"
#include "battle/Soldier.h"
#include "battle/TheLevel.h"
#include "battle/TheZombieManager.h"
#include "battle/Zombie.h"
#include "core/TheEventManager.h"
#include "progress/GunData.h"
#include "progress/TheWeaponManager.h"
#include "progress/ZombieData.h"
#include "support/GameWorld.h"

// Counts what the battle announces.
struct EventProbe {
  int shots = 0, noBullet = 0, attacks = 0, supportsLanded = 0, zombieShotsLanded = 0, deaths = 0, births = 0;
  float attackDamage = 0;
  std::vector<std::pair<TheEnumManager::WEAPON, Vector2>> bullets;
  std::vector<Vector2> supportPoints;
  std::vector<GunData*> shotsBy;
  void Shot(GunData* g) {
    ++shots;
    shotsBy.push_back(g);
  }
  void NoBullet(GunData*) { ++noBullet; }
  void Attack(float d) {
    ++attacks;
    attackDamage += d;
  }
  void Bullet(TheEnumManager::WEAPON w, Vector2 p, float, int) { bullets.emplace_back(w, p); }
  void Support(TheEnumManager::SUPPORT, Vector2 p) {
    ++supportsLanded;
    supportPoints.push_back(p);
  }
  void ZombieShot(TheEnumManager::ZOMBIE, Vector2) { ++zombieShotsLanded; }
  void Die(Zombie*) { ++deaths; }
  void Born(Zombie*) { ++births; }
  EventProbe() {
    TheEventManager::OnWeaponShot.Subscribe<&EventProbe::Shot>(this);
    TheEventManager::OnWeaponNoBullet.Subscribe<&EventProbe::NoBullet>(this);
    TheEventManager::OnZombieAttack.Subscribe<&EventProbe::Attack>(this);
    TheEventManager::OnBulletCompleted.Subscribe<&EventProbe::Bullet>(this);
    TheEventManager::OnSupportCompleted.Subscribe<&EventProbe::Support>(this);
    TheEventManager::OnZombieBulletCompleted.Subscribe<&EventProbe::ZombieShot>(this);
    TheEventManager::OnZombieDie.Subscribe<&EventProbe::Die>(this);
    TheEventManager::OnZombieBorn.Subscribe<&EventProbe::Born>(this);
  }
  ~EventProbe() {
    TheEventManager::OnWeaponShot.Unsubscribe<&EventProbe::Shot>(this);
    TheEventManager::OnWeaponNoBullet.Unsubscribe<&EventProbe::NoBullet>(this);
    TheEventManager::OnZombieAttack.Unsubscribe<&EventProbe::Attack>(this);
    TheEventManager::OnBulletCompleted.Unsubscribe<&EventProbe::Bullet>(this);
    TheEventManager::OnSupportCompleted.Unsubscribe<&EventProbe::Support>(this);
    TheEventManager::OnZombieBulletCompleted.Unsubscribe<&EventProbe::ZombieShot>(this);
    TheEventManager::OnZombieDie.Unsubscribe<&EventProbe::Die>(this);
    TheEventManager::OnZombieBorn.Unsubscribe<&EventProbe::Born>(this);
  }
};

class BattleTest : public ::testing::Test {
 protected:
  testkit::GameWorld game;
  EventProbe* probe = nullptr;

  void Start(int level = 1, TheEnumManager::DIFFICUFT d = TheEnumManager::DIFFICUFT::easy) {
    game.StartLevel(level, d);
    probe = &probe_;
  }
  MainCode_Gameplay* Game() const { return MainCode_Gameplay::Instance; }
  TheLevel* Level() const { return TheLevel::Instance; }
  Soldier* Soldier_() const { return Soldier::Instance; }
  HandOfWeapon* Hand() const { return Soldier::Instance->WEAPON_MANAGER.CURRENT_WEAPON; }
  GunData* Gun(TheEnumManager::WEAPON w) const { return TheWeaponManager::Instance->GetWeapon(w); }
  // Starts the waves the way a shot at the start target does.
  void HitStartTarget() {
    SceneObject* t = game.world.Find("StartTarget");
    ASSERT_NE(t, nullptr);
    Vector3 p = t->transform.GetPosition();
    TheEventManager::PostEvent_OnBulletCompleted(TheEnumManager::WEAPON::colt_python, {p.x, p.y}, 0.3f, 5);
  }
  // Every live zombie takes a hit it cannot survive.
  void KillAll() {
    std::vector<Zombie*> alive;
    TheZombieManager::Instance->ForEachAlive([&](Zombie* z) { alive.push_back(z); });
    if (Level() && Level()->_boss && Level()->_boss->ALIVE) alive.push_back(Level()->_boss);
    for (Zombie* z : alive) {
      Vector3 c = z->_tranOfCenter->GetPosition();
      z->HitBullet(TheEnumManager::WEAPON::colt_python, {c.x, c.y}, 0.1f, 1000000);
    }
  }
  // A zombie of a kind placed and initialised at a point, its items off.
  Zombie* Spawn(TheEnumManager::ZOMBIE kind, Vector2 at) {
    Zombie* z = TheZombieManager::Instance->GetZombieInPool(kind);
    if (!z) {
      SceneObject* o = engine::Instantiate(Prefabs::Find("Zombies/" + std::string(EnumName(kind))), {at.x, at.y, 0});
      z = o->GetComponent<Zombie>();
    }
    z->Init(at, false);
    z->ITEM_SYSTEM->SetItem(TheEnumManager::HAT_OF_ZOMBIE::NO_HAT);
    z->ITEM_SYSTEM->SetItem(TheEnumManager::WEAPON_OF_ZOMBIE::NO_WEAPON);
    z->ITEM_SYSTEM->SetItem(TheEnumManager::SHIELD_OF_ZOMBIE::NO_SHIELD);
    z->NewHealth();
    z->gameObject()->SetActive(true);
    return z;
  }
  Vector2 CenterOf(Zombie* z) const {
    Vector3 c = z->_tranOfCenter->GetPosition();
    return {c.x, c.y};
  }

 private:
  EventProbe probe_;
};
