#pragma once
// One gun of the armory: designer values plus the stored record (WeData) that lives
// in the player record.
//
// Ownership: m_data is shared with ThePlayerData::LIST_WEAPON after Init, so the
// catalog entry and the player record hold the very same WeData object and a change
// through DATA() is what the next save writes. Records are held by shared_ptr so a
// record stays valid even when the player record is replaced (load, reset).
#include <memory>
#include <string>
#include <vector>

#include "core/TheEnumManager.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"

class GunData {
 public:
  struct WeData {
    TheEnumManager::WEAPON eWeapon = TheEnumManager::WEAPON::colt_python;
    TheEnumManager::ITEM_LEVEL eLevel = TheEnumManager::ITEM_LEVEL::level_1;
    bool bUnlocked = false;
    bool bEquiped = false;
    int iCurrentAmmo = 0;
    int iCurrentAmmoInMagazin = 0;
    bool bIsDefaultGun = false;
    bool operator==(const WeData&) const = default;
  };

  WeData ORIGINAL_DATA;
  std::shared_ptr<WeData> m_data = std::make_shared<WeData>();
  std::string strNAME;
  const engine::Prefab* objPrefabHand = nullptr;  // "Guns/<gun>"
  const engine::Sprite* sprIcon = nullptr;
  const engine::Sprite* sprIcon_gray = nullptr;
  const engine::Sprite* spriteOfWeaponShell = nullptr;
  const engine::Sprite* sprBullet = nullptr;
  engine::Vector2 vScaleOfBullet{1, 1};
  float fRangeOfBullet = 0;
  float fTimeloadOrBullet = 0;
  std::vector<int> LIST_DAMAGE;  // by ITEM_LEVEL, seven entries
  int iBulletInEachGroup = 1;
  int iMaxAmmo = 0;
  int iAmmoToBuy = 0;
  int iPriceToBuyAmmo = 0;
  int iAmmoInMagazine = 0;
  bool bIsOnlyCoinUnlock = false;
  int iLevelToUnlock = 0;
  int iPriceToUnlock = 0;
  std::vector<int> LIST_UPGRADE_PRICE;  // by current ITEM_LEVEL

  WeData& DATA() { return *m_data; }
  const WeData& DATA() const { return *m_data; }
  void DATA(std::shared_ptr<WeData> value);

  bool bUNLOCKED() const { return m_data->bUnlocked; }
  // Unlocking a locked gun first opens the reward popup with its unlock reward.
  void bUNLOCKED(bool value);

  int GetDamage(TheEnumManager::ITEM_LEVEL level) const;
  int GetPriceToUpgrade(TheEnumManager::ITEM_LEVEL level) const;
  void CheckUnlockWithLevel();
  // Binds m_data to the player record (seeding it from ORIGINAL_DATA when missing).
  void Init();

  static TheEnumManager::REWARD UnlockReward(TheEnumManager::WEAPON weapon);

  struct Refs {
    std::string handPath, icon, iconGray, shell, bullet;
  } refs;
  void ResolveReferences();
};
