#pragma once
// The catalog of guns, defenses and supports: binds each entry to the player record
// and keeps the list of guns taken into battle. Lives for the whole run.
#include <vector>

#include "core/Engine.h"
#include "core/SingletonComponent.h"
#include "core/TheEnumManager.h"
#include "progress/DefenseData.h"
#include "progress/GunData.h"
#include "progress/SupportData.h"

class TheWeaponManager : public SingletonComponent<TheWeaponManager> {
 public:
  // The three catalog lists are filled from the loaded content when the manager
  // awakes with them empty. The entries belong to the content, not to the manager.
  std::vector<GunData*> LIST_WEAPON;
  // Guns taken into battle in equip order; the first is the battle's fallback.
  std::vector<GunData*> LIST_EQUIPED_WEAPON;
  std::vector<DefenseData*> LIST_DEFENSE;
  std::vector<SupportData*> LIST_SUPPORT;

  // Binds every gun, defense and support (in list order), then saves.
  void Init();
  GunData* GetWeapon(TheEnumManager::WEAPON weapon) const;
  DefenseData* GetDefense(TheEnumManager::DEFENSE defense) const;
  SupportData* GetSupport(TheEnumManager::SUPPORT support) const;

  void Awake() override;
  void OnDestroy() override;
};
