#pragma once
// The configuration of one level, registered under "Levels/Configs/Level_<n>"
// (and "Levels/Configs/Level_default") by the content loader.
#include <string>
#include <vector>

#include "core/TheEnumManager.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"

class LevelData {
 public:
  struct Zombie {
    TheEnumManager::ZOMBIE ZOMBIE = TheEnumManager::ZOMBIE::zombie_1;
    TheEnumManager::HAT_OF_ZOMBIE eHat = TheEnumManager::HAT_OF_ZOMBIE::NO_HAT;
    float fPercent_HasHat = 0;  // 0..1
    TheEnumManager::WEAPON_OF_ZOMBIE eWeapon = TheEnumManager::WEAPON_OF_ZOMBIE::NO_WEAPON;
    float fPercent_HasWeapon = 0;
    TheEnumManager::SHIELD_OF_ZOMBIE eShield = TheEnumManager::SHIELD_OF_ZOMBIE::NO_SHIELD;
    float fPercent_HasShield = 0;
    float _randomValue = 0;  // the last draw
    char bSpace = 0;

    // A chance of exactly 1 gives the item without drawing; otherwise a draw r in
    // [0, 1] gives it when r <= chance (so 0 still gives it on a draw of exactly 0).
    bool IsHat();
    bool IsWeapon();
    bool IsShield();
  };

  const engine::Sprite* sprBackgroundFrame = nullptr;
  const engine::Sprite* sprBackground = nullptr;
  int iTotalWave = 0;
  const engine::Prefab* prefabBoss = nullptr;  // "Zombies/<boss kind>" or none
  std::vector<Zombie> LIST_ZOMBIE_IN_LEVEL;
  float iConfigSpecialStatus = 0;  // percent, 0..100

  // First entry of that kind, or null.
  Zombie* GetZombie(TheEnumManager::ZOMBIE kind);

  // Names from the content, kept so references can be resolved after start-up
  // registration (templates and sprites may be registered after the content).
  struct Refs {
    std::string background, backgroundFrame, bossPath;
  } refs;
  void ResolveReferences();
};
