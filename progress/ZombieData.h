#pragma once
// One zombie kind: base numbers and the rules that turn them into speed, damage and
// hit points for the current difficulty, level, wave and bought upgrades.
#include <string>

#include "core/TheEnumManager.h"
#include "engine/Prefab.h"

class ZombieData {
 public:
  static constexpr float BienThien_EASY = 2.0f;
  static constexpr float BienThien_NORMAL = 3.0f;
  static constexpr float BienThien_HARD = 5.0f;
  static constexpr float fDistanceBaseHp_Easy = 1.0f;
  static constexpr float fDistanceBaseHp_Normal = 1.5f;
  static constexpr float fDistanceBaseHp_Nightmare = 2.0f;

  std::string strName;
  TheEnumManager::ZOMBIE eZombie = TheEnumManager::ZOMBIE::zombie_1;
  bool bIsFlying = false;
  // Template "Zombies/<kind>"; filled by ResolveReferences once templates exist.
  const engine::Prefab* objPrefab = nullptr;
  bool bIsBoss = false;
  bool bCanShot = false;
  int iHpBase = 0;
  float fSpeed = 0;                              // units per second
  float fDamage = 0;                             // per attack
  float fReloadAttackTime = 0;                   // seconds between attacks
  float fBienThien = BienThien_EASY;             // rewritten by GetHp
  float fDistanceBaseHp = fDistanceBaseHp_Easy;  // rewritten by GetHp

  // Upgrades are read at each call, so buying or refunding one counts at once.
  float GetSpeed() const;
  float GetDamage() const;
  // _currenLevel counts from 1, _currentWave from 0; difficulty from the player record.
  int GetHp(int _currenLevel, int _currentWave);

  std::string PrefabPath() const;
  // Looks the template up again when it is still missing.
  void ResolveReferences();
};
