#pragma once
// The soldier's equipped guns: one hand object per gun, one shown at a time.
#include <vector>

#include "core/Engine.h"
#include "core/TheEnumManager.h"

class GunData;
class HandOfWeapon;
class Soldier;

class WeaponSystems {
 public:
  struct Weapon {
    GunData* GUN_DATA = nullptr;
    SceneObject* objHandWeapon = nullptr;
  };
  GunData* CURRENT_GUN_DATA = nullptr;
  HandOfWeapon* CURRENT_WEAPON = nullptr;
  std::vector<Weapon> LIST_WEAPON;

  void Init(const std::vector<GunData*>& list, Soldier* soldier);
  void ChooseWeapon(TheEnumManager::WEAPON w);
};
